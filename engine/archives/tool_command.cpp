/*
 * Builds the command line for a tool and runs it. run_tool and run_tool_in_work_dir both end in
 * run_tool_with, which turns away an empty line, so the "" that tool_command_line gives for an
 * overlong command never starts anything.
 */
#include "tool_command.h"

#include "os2base/drives.h"
#include "os2base/process.h"
#include "work_dir.h"

std::string tool_command_line(const std::string& tool, const std::string& tail,
                              const std::vector<std::string>& args) {
  // A '%' of the profile's command is its own text, not a place for an
  // argument.
  std::string line = os2::fill_command(os2::literal_template(tool) + tail, args);
  // A line of exactly max_command_length still passes.
  return line.size() > max_command_length ? std::string() : line;
}

bool run_tool(const std::string& command_line, const std::string& linux_dir) {
  return run_tool_with(command_line, linux_dir, {}).ok();
}

os2::run_result run_tool_with(const std::string& command_line, const std::string& linux_dir,
                              os2::run_options options) {
  if (command_line.empty()) return {};
  options.work_dir = linux_dir;
  options.discard_output = true;
  const os2::run_result result = os2::run_command(command_line, options);
  // Done whatever the result, since a tool that failed may have written files first.
  os2::forget_cached_listings();
  return result;
}

os2::run_result run_tool_in_work_dir(const std::string& command_line, os2::run_options options) {
  options.work_dir_handle = work_dir_handle().handle();
  // Never the engine's own current directory instead.
  if (options.work_dir_handle < 0) return {};
  // run_tool_with overwrites work_dir but leaves the handle set here.
  return run_tool_with(command_line, "", options);
}
