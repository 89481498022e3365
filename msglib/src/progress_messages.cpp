// Progress texts, the prompts for the alternative list and the summary of a
// verbose run; all on handle 1. Prompts and progress texts end without a
// line end: what follows continues on the same line.
#include <string>

#include "console_out.h"
#include "message_texts.h"
#include "znd_ad.h"

namespace {

uint32_t progress_out(const std::string& text) {
  return znd::msg_out(znd::standard_output, text);
}

// Byte totals are unsigned 64-bit: areas of several GiB are common, and a
// 32-bit total would wrap to a small number.
unsigned long long byte_total(uint64_t bytes) { return bytes; }

}  // namespace

extern "C" {

uint32_t altname(void) { return progress_out(znd::texts.altname); }
uint32_t alttit(void) { return progress_out(znd::texts.alttit); }
uint32_t area_rd_msg(void) { return progress_out(znd::texts.area_rd); }

uint32_t wrkbrd_msg(int area, const char* area_name) {
  return progress_out(znd::format(znd::texts.wrkbrd, area, znd::shown(area_name).c_str()));
}

uint32_t path_work_msg(const char* directory) {
  return progress_out(znd::format(znd::texts.path_work, znd::shown(directory).c_str()));
}

uint32_t worked_msg(int areas_worked, int files) {
  return progress_out(znd::format(znd::texts.worked, areas_worked, files));
}

uint32_t new_files(int files, uint64_t bytes, int days) {
  return progress_out(znd::format(znd::texts.new_files, files, byte_total(bytes), days));
}

uint32_t worked_2(uint64_t bytes) {
  return progress_out(znd::format(znd::texts.worked_2, byte_total(bytes)));
}

uint32_t worked_3(uint64_t bytes, int files) {
  return progress_out(znd::format(znd::texts.worked_3, byte_total(bytes), files));
}

uint32_t spec_end(void) { return progress_out(znd::texts.spec_end); }

uint32_t path_files_msg(int files, uint64_t bytes) {
  return progress_out(znd::format(znd::texts.path_files, files, byte_total(bytes)));
}

}  // extern "C"
