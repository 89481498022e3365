// Errors that end the engine's run, and its one warning; all on handle 2.
#include <string>

#include "console_out.h"
#include "message_texts.h"
#include "os2base/os2def.h"
#include "znd_ad.h"

namespace {

// Turns each error call of the engine into one finished text and writes it to the error handle.
// The exported functions convert their text arguments to UTF-8, fill a pattern from the language
// table znd::texts and pass the result on, either straight to this function or through fatal_out,
// which first puts the common header in front. The return code of the write travels back unchanged
// to the caller. The functions only print; stopping the run is left to the caller.
uint32_t error_out(const std::string& text) {
  return znd::msg_out(znd::standard_error, text);
}

// Header and body are joined before the write, so other output cannot come between them. The body
// is already formatted here, so a percent sign in it is printed as it stands.
uint32_t fatal_out(const std::string& body) {
  return error_out(znd::texts.fatal_header + body);
}

// The pattern must take exactly one string. The argument is passed as data and never as the
// pattern, so a path such as "50%s" is printed literally, and a null pointer shows as "(null)".
// The temporary string from shown() lives until the whole expression ends, which keeps its c_str()
// valid during the call.
uint32_t fatal_with_text(const char* pattern, const char* argument) {
  return fatal_out(znd::format(pattern, znd::shown(argument).c_str()));
}

// The reason text for a platform error code; codes without a text of their
// own are shown by number.
std::string reason_text(uint32_t code) {
  const znd::message_texts& t = znd::texts;
  switch (code) {
    case ERROR_FILE_NOT_FOUND: return t.reason_file_not_found;
    case ERROR_PATH_NOT_FOUND: return t.reason_path_not_found;
    case ERROR_ACCESS_DENIED: return t.reason_access_denied;
    case ERROR_NOT_ENOUGH_MEMORY: return t.reason_no_memory;
    case ERROR_WRITE_PROTECT: return t.reason_write_protect;
    case ERROR_SHARING_VIOLATION: return t.reason_in_use;
    case ERROR_DISK_FULL: return t.reason_disk_full;
    case ERROR_INVALID_NAME: return t.reason_invalid_name;
    case ERROR_NOT_REGULAR_FILE: return t.reason_not_regular_file;
    // The cast fixes the type that goes through the variadic call, where nothing converts it to
    // what the pattern expects. Code 999 ends up here and gives "system error 999" in the English
    // build.
    default: return znd::format(t.reason_other, static_cast<unsigned>(code));
  }
}

}  // namespace

extern "C" {

// Texts without arguments skip format(), so a percent sign in them needs no doubling.
uint32_t mem_error(void) { return fatal_out(znd::texts.mem_error); }

uint32_t vir_error(const char* virus_log) {
  return fatal_with_text(znd::texts.vir_error, virus_log);
}

uint32_t wrong_o(const char* argument) { return fatal_with_text(znd::texts.wrong_o, argument); }
uint32_t wrong_n(const char* argument) { return fatal_with_text(znd::texts.wrong_n, argument); }
uint32_t wrong_i(const char* argument) { return fatal_with_text(znd::texts.wrong_i, argument); }
uint32_t wrong_b(const char* argument) { return fatal_with_text(znd::texts.wrong_b, argument); }
uint32_t wrong_s(const char* argument) { return fatal_with_text(znd::texts.wrong_s, argument); }

uint32_t noalt_msg(void) { return fatal_out(znd::texts.noalt); }
uint32_t noalttit_msg(void) { return fatal_out(znd::texts.noalttit); }

uint32_t lrun_error(const char* profile) { return fatal_with_text(znd::texts.lrun_error, profile); }

// The letter arrives as an int that may be sign-extended; shown_char() uses only its low byte.
uint32_t arg_error(int option_letter) {
  return error_out(znd::format(znd::texts.arg_error, znd::shown_char(option_letter).c_str()));
}

// The pattern has to expect a long, matching the cast. A negative delay keeps its sign, as in "Not
// -5 minutes".
uint32_t last_error(int32_t minimum_delay_minutes) {
  return error_out(znd::format(znd::texts.last_error, static_cast<long>(minimum_delay_minutes)));
}

uint32_t boardlist_err(const char* board_list) {
  return fatal_with_text(znd::texts.boardlist_err, board_list);
}

uint32_t dir_err(const char* directory) { return fatal_with_text(znd::texts.dir_err, directory); }

// The number comes before the path, so the pattern of each language must take its arguments in
// that order.
uint32_t files_err(int max_files, const char* area_directory) {
  return fatal_out(
      znd::format(znd::texts.files_err, max_files, znd::shown(area_directory).c_str()));
}

uint32_t bbserr_msg(const char* area_directory, const char* new_files_bbs) {
  return fatal_out(znd::format(znd::texts.bbserr, znd::shown(area_directory).c_str(),
                               znd::shown(new_files_bbs).c_str()));
}

uint32_t pathfile_error(const char* directory_list_file) {
  return error_out(
      znd::format(znd::texts.pathfile_error, znd::shown(directory_list_file).c_str()));
}

uint32_t ovwr_error(void) { return error_out(znd::texts.ovwr_error); }

uint32_t area_limit_msg(int option_letter, int most_areas, int first_dropped) {
  return error_out(znd::format(znd::texts.area_limit, znd::shown_char(option_letter).c_str(),
                               most_areas, first_dropped));
}

// The reason goes in as an argument, not as a pattern, so the text that reason_text() has already
// formatted is not interpreted a second time.
uint32_t reason_msg(uint32_t error_code) {
  return error_out(znd::format(znd::texts.reason, reason_text(error_code).c_str()));
}

uint32_t bbs_busy_msg(const char* files_bbs) {
  return error_out(znd::format(znd::texts.bbs_busy, znd::shown(files_bbs).c_str()));
}

uint32_t bbs_inuse_msg(const char* files_bbs) {
  return error_out(znd::format(znd::texts.bbs_inuse, znd::shown(files_bbs).c_str()));
}

uint32_t pack_err(const char* text_list, const char* archive, int previous_kept) {
  // Any nonzero value selects the text saying that the previous archive stays. Both patterns take
  // the list first and the archive second.
  return error_out(znd::format(previous_kept ? znd::texts.pack_err_kept : znd::texts.pack_err_none,
                               znd::shown(text_list).c_str(), znd::shown(archive).c_str()));
}

}  // extern "C"
