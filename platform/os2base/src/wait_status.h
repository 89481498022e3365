// A child's status from waitpid as the run_result the ways of running a
// program report.
#pragma once
#include "os2base/process.h"

namespace os2::detail {

// exited with its exit code, or signalled with the signal's number.
run_result from_wait_status(int status);

}  // namespace os2::detail
