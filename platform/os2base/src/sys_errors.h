// errno to the platform's error codes, and the per-thread last file error.
#pragma once
#include "os2base/os2def.h"

namespace os2::detail {

APIRET error_from_errno(int err);
// Records the failure that last_file_error() reports.
void set_file_error(APIRET code);
void set_file_error_from_errno();

}  // namespace os2::detail
