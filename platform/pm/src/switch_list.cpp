// The switch list: entries the program adds for its windows.
#include <vector>
#include "model.h"
#include "session_script.h"

namespace {
// Keeps the switch list in two parallel vectors: copies of the entries, and a flag telling which
// are still there. A handle is the entry's index plus one, so removal just clears the flag and
// later handles stay valid.
std::vector<SWCNTRL> entries;
std::vector<bool> live;
}  // namespace

HSWITCH WinAddSwitchEntry(PSWCNTRL entry) {
  if (!entry || !zpm::find(entry->hwnd)) return 0;
  SWCNTRL e = *entry;
  e.szSwtitle[sizeof e.szSwtitle - 1] = '\0';
  entries.push_back(e);
  live.push_back(true);
  return static_cast<HSWITCH>(entries.size());
}

ULONG WinRemoveSwitchEntry(HSWITCH h) {
  // 0 is what a failed add returns. Removing the same handle twice gives 1 the second time.
  if (h == 0 || h > entries.size() || !live[h - 1]) return 1;
  live[h - 1] = false;
  return 0;
}

std::vector<SWCNTRL> zpm::live_switch_entries() {
  std::vector<SWCNTRL> v;
  for (size_t i = 0; i < entries.size(); ++i)
    if (live[i]) v.push_back(entries[i]);
  return v;
}
