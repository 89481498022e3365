/*
 * Holds at most one open log behind a function-local static pointer; null means the log is off,
 * and file_log_line and file_log_close then do nothing.
 */
#include "file_log.h"

#include <memory>

#include "os2base/text_files.h"

namespace {
std::unique_ptr<os2::text_writer>& log_stream() {
  static std::unique_ptr<os2::text_writer> stream;
  return stream;
}
}  // namespace

bool file_log_open() {
  auto stream = std::make_unique<os2::text_writer>();
  if (!stream->open(file_log_name, os2::text_writer::mode::truncate,
                    os2::share::deny_read_write))
    return false;
  // Stored only after a successful open, so a failed one leaves the pointer as it was.
  log_stream() = std::move(stream);
  return true;
}

bool file_log_on() { return log_stream() != nullptr; }

void file_log_line(std::string_view name) {
  if (!log_stream()) return;
  log_stream()->write(name);
  log_stream()->write("\n");
  log_stream()->flush();
}

void file_log_close() {
  if (!log_stream()) return;
  log_stream()->commit();
  log_stream().reset();
}
