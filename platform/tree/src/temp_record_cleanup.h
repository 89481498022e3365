// Putting right what a record of temporaries names, when a program opens
// a record that a killed one left and when it closes its own: temporaries
// removed, complete content copied into its target, a file an exchange put
// aside removed; only what is still the file the record names is touched.
#pragma once
#include <map>
#include <string>

#include "temp_record_entry.h"

namespace os2::detail {

// Puts right all that `in_flight` (the temporaries by Linux path) names,
// complete content first (it may lie in a recorded directory), and takes
// out of it what was put right; what cannot be is kept.
void put_right_all(std::map<std::string, twin>& in_flight);

}  // namespace os2::detail
