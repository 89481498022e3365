// Writing new content into an existing file, keeping its inode (a file
// with several names, or one whose owner the process may not give to a new
// file), while the BBS may append to it.
//
// The file takes its new length first, then the content is written over
// it: what the BBS appends during the copy lands behind the new content
// and stays. Before the length changes, the caller is told where the copy
// starts from, so that after a kill in the middle a later process can tell
// what the BBS appended since (appended_from) and keep it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "os2base/files.h"

namespace os2::detail {

// written_meanwhile: the target grew while the copy was about to start
// (another program appended to it), and was left untouched. in_use:
// another program held it open for writing longer than a writer of a line
// needs, and it was left untouched.
enum class copy_outcome { done, untouched, written_meanwhile, in_use, broken };

class change_guard;

// Where a copy in place starts: the target's length before and the new
// content's length, and for a shorter content a hash of the old bytes the
// new length cuts off (they show whether the cut was made yet).
struct in_place_start {
  std::uint64_t old_size = 0, new_size = 0, cut_hash = 0;
};

// Copies all of the open file `from` into the existing regular file
// `target`, keeping its inode; it takes the modification time of `from`.
// `starting` (when given) is called once the target is open, before it is
// changed; false from it leaves the target untouched. `untouched` when the
// copy failed before the target was changed, `broken` when in the middle.
// With `guard` whose fence holds a lease on the target from its reading,
// no other program can open the target from then until the copy is done.
copy_outcome copy_content(int from, const std::string& target, durability how,
                          const std::function<bool(const in_place_start&)>& starting = {},
                          change_guard* guard = nullptr);

// After a copy that started from `start` was cut off: where in the target,
// now `size` bytes long and open for reading as `target`, the bytes the
// BBS appended since begin. `content` is the complete new content, open.
// For tests: when set, called with the target once the copy's start is
// recorded, right before the target takes its new length.
extern std::function<void(const std::string&)> before_cut_hook;

std::uint64_t appended_from(int target, int content, const in_place_start& start,
                            std::uint64_t size);

}  // namespace os2::detail
