/*
 * Runs an unpacker under a disk budget and sorts its end into complete, failed or stopped. Free
 * space is measured before the start to set the budget, watched while the tool runs, and read once
 * more after a normal end.
 */
#include "bounded_unpack.h"

#include <cstdint>

#include "os2base/free_space.h"
#include "tool_command.h"

namespace {

unpack_result failed(std::string reason) {
  return {unpack_result::end::failed, std::move(reason)};
}

}  // namespace

unpack_result run_unpacker(const std::string& command_line, const std::string& linux_work_dir) {
  if (command_line.empty()) return failed("the unpacker's command is too long");
  std::uint64_t free_at_start = 0;
  if (!os2::free_bytes(linux_work_dir, free_at_start)) {
    return failed("the free space of the work file system cannot be read");
  }
  if (free_at_start == 0) return failed("the work file system is full");
  // With 1000 bytes free the bound is 500. With a single byte free, half would round down to 0, so
  // 1 is used instead.
  const std::uint64_t bound = free_at_start / 2 > 0 ? free_at_start / 2 : 1;

  os2::run_options options;
  // No one file beyond the bound, and all of them together watched.
  options.max_file_bytes = bound;
  options.keep_running = [&] {
    std::uint64_t now = 0;
    if (!os2::free_bytes(linux_work_dir, now)) return true;
    // With 1000 free at the start and a bound of 500, the tool goes on at 500 free and is stopped
    // at 499. Space freed by others can raise `now` above the start value, and testing that first
    // keeps the unsigned subtraction from wrapping.
    return now > 0 && (now >= free_at_start || free_at_start - now <= bound);
  };
  const os2::run_result result = run_tool_in_work_dir(command_line, options);
  using outcome = os2::run_result::outcome;
  switch (result.how) {
    case outcome::stopped:
      return {unpack_result::end::stopped,
              "the unpacker was stopped after writing more than " + std::to_string(bound) +
                  " bytes"};
    case outcome::not_started:
      return failed("the unpacker could not be started");
    case outcome::signalled:
      return failed("the unpacker was ended by signal " + std::to_string(result.code));
    case outcome::exited:
      break;
  }
  if (result.code != 0) return failed("the unpacker ended with status " + std::to_string(result.code));
  std::uint64_t free_at_end = 0;
  // A status of 0 is not enough: a file system left with nothing free counts as failed.
  if (os2::free_bytes(linux_work_dir, free_at_end) && free_at_end == 0) {
    return failed("the work file system is full");
  }
  return {unpack_result::end::complete, ""};
}
