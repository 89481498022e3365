// Running a tool from the profile on files of the engine.
#pragma once
#include <string>
#include <vector>

#include "os2base/process.h"

// Longest command line the engine builds; a longer one is not run.
inline constexpr std::size_t max_command_length = 2047;

// The profile's command (taken as it stands, options and all) followed by
// `tail`, a template whose every "%s" takes one of `args` as a single
// quoted argument. "" when the result would exceed max_command_length.
std::string tool_command_line(const std::string& tool, const std::string& tail,
                              const std::vector<std::string>& args);

// Runs the command line in the Linux directory `linux_dir`, input from the
// null device, output to it, and waits. Listings the platform cached are
// dropped afterwards, since the tool may have written anywhere it was run.
// True when the command ran and ended with status 0; false for an empty
// command line.
bool run_tool(const std::string& command_line, const std::string& linux_dir);

// run_tool with further `options` (limits); the whole result comes back.
// not_started for an empty command line.
os2::run_result run_tool_with(const std::string& command_line, const std::string& linux_dir,
                              os2::run_options options);

// run_tool_with in the held work directory (work_dir.h), whatever its path
// has become since the run held it.
os2::run_result run_tool_in_work_dir(const std::string& command_line, os2::run_options options);
