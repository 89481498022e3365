// Unpacking into the work directory within a bound: an archive may unpack
// to at most half of what the work file system has free when its unpacker
// starts, so that no archive fills the file system the engine and others
// work on, and none hides what it holds behind more than could be written.
#pragma once
#include <string>

struct unpack_result {
  enum class end {
    complete,  // the unpacker ended with 0 and the file system has room left
    failed,    // it could not run, ended otherwise, or left the file system full
    stopped,   // it wrote more than the bound and was stopped
  };
  end how = end::failed;
  std::string reason;  // why it is not complete, for the run log ("" when complete)
};

// Runs the unpacker's command line in the held work directory, whose Linux
// path `linux_work_dir` serves only to measure its free space, and waits
// for its end or stops it at the bound.
unpack_result run_unpacker(const std::string& command_line, const std::string& linux_work_dir);
