// Changing a file's length under the watch: see watched_cut.h.
#include "watched_cut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include "file_io.h"
#include "open_watch.h"

namespace os2::detail {

namespace {

// Appends the bytes of the open file `fd` in [from, to) to `out`, without
// the NULs of the gaps a write behind the end leaves (a line of the BBS
// holds none).
void take_written(int fd, off_t from, off_t to, std::string& out) {
  read_range(fd, from, to, [&out](const char* data, std::size_t n) {
    std::copy_if(data, data + n, std::back_inserter(out), [](char c) { return c != '\0'; });
  });
}

}  // namespace

bool set_length_watched(int out, int look, off_t old_length, off_t length, open_watch* watch,
                        const std::function<bool()>& wait_for_writers, std::string& foreign) {
  // A BBS that opens the file again at every change would keep this going:
  // a few rounds catch any writer that came by chance.
  constexpr int rounds = 8;
  for (int round = 1;; ++round) {
    const off_t wanted = length + static_cast<off_t>(foreign.size());
    const int mark = watch ? watch->opens_seen() : 0;
    if (ftruncate(out, wanted) != 0) return false;
    // Who opens from now on finds the new end; unchanged, the end is the
    // same for all.
    if (!watch || wanted == old_length || !watch->opened_since(mark) || round == rounds) return true;
    // Every byte from the lesser of the two ends on is theirs: what was
    // behind the new end is gone, what is between is a gap. A writer that
    // will not finish within what is left of the wait is not waited for.
    wait_for_writers();
    struct stat now;
    if (fstat(out, &now) != 0) return false;
    const std::size_t had = foreign.size();
    take_written(look, std::min(old_length, wanted), now.st_size, foreign);
    if (foreign.size() == had) return true;
    old_length = now.st_size;
  }
}

}  // namespace os2::detail
