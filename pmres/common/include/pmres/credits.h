// The credit pairs of the product-information boxes: two pairs, each a
// thank-you naming a person and what for, set into two static texts.
#pragma once
#include "pm/os2pm.h"

namespace pmres {

struct credit_pair {
  const char* thanks;   // UTF-8
  const char* what_for; // UTF-8
};
constexpr LONG credit_pair_count = 2;

// Sets item first_id of dialog to the pair's first text and item second_id
// to its second; the result of the second WinSetWindowText. A pair index
// other than 0 or 1 sets nothing and gives FALSE.
BOOL set_credit_pair(HWND dialog, const credit_pair (&pairs)[credit_pair_count], LONG pair,
                     USHORT first_id, USHORT second_id);

}  // namespace pmres
