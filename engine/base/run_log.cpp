/*
 * Keeps one log stream for the process; until an open succeeds, writing and closing do nothing, so
 * callers need not ask whether there is a log.
 */
#include "run_log.h"

#include <memory>

#include "os2base/text_files.h"

namespace {
std::unique_ptr<os2::text_writer>& log_stream() {
  static std::unique_ptr<os2::text_writer> stream;
  return stream;
}
}  // namespace

bool run_log_open(const std::string& path) {
  auto stream = std::make_unique<os2::text_writer>();
  if (!stream->open(path, os2::text_writer::mode::append, os2::share::deny_none)) return false;
  // Stored only after a successful open, so a failed one leaves the earlier stream in place.
  log_stream() = std::move(stream);
  return true;
}

void run_log_write(std::string_view text) {
  if (!log_stream()) return;
  log_stream()->write(text);
  log_stream()->flush();
}

void run_log_close() {
  if (!log_stream()) return;
  log_stream()->commit();
  log_stream().reset();
}
