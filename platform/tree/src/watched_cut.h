// Giving a file its new length where no lease keeps the BBS's writers out
// (open_watch.h): one that opened the file in the instant between the last
// look for writers and the change may have sought the old end, and writes
// there after the change, inside the new content or behind a gap.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>

namespace os2::detail {

class open_watch;

// Sets the length of the file open for writing as `out` (open for reading
// as `look`, `old_length` long when `watch` last looked for writers) to
// `length` plus what others write meanwhile. When the watch saw an open in
// that instant, the writers are let finish (`wait_for_writers`), what they wrote
// around the old and the new end is taken into `foreign` (in the order it
// lies in the file, gaps left out) and the length set again, until a
// change passes that no one opened the file around. The caller writes
// its content, then `foreign` behind it. false with errno when the length
// could not be set.
bool set_length_watched(int out, int look, off_t old_length, off_t length, open_watch* watch,
                        const std::function<bool()>& wait_for_writers, std::string& foreign);

}  // namespace os2::detail
