// The DOS side's names (os2base/dos_names.h) applied to a directory's
// listing: the name each entry is shown by, and the lookup by those names.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "os2base/files.h"

namespace os2::detail {

// Gives every entry of `listed` (in listing order) the name the DOS side
// sees it by. An entry keeps its bytes when its DOS form is, but for
// ASCII letter case, the name of another entry on disk: a lookup of that
// form reaches the other entry first, so only the bytes lead back to this
// one.
void assign_dos_names(std::vector<dir_entry>& listed);

// Whether `wanted`, in either form, is the DOS name of `disk_name`
// regardless of the case of code page 850 letters.
bool same_dos_name(std::string_view disk_name, std::string_view wanted);

// The entries of one listing by their DOS names regardless of the case of
// code page 850 letters, for the lookups the names on disk do not answer.
// Only entries whose DOS name is not ASCII are held: an ASCII name is
// answered by the names on disk alone. `listed` must outlive the index.
class dos_name_index {
 public:
  explicit dos_name_index(const std::vector<dir_entry>& listed);
  // Positions in the listing of the entries `wanted` names: the one whose
  // DOS name it is exactly first, then one equal but for ASCII letter
  // case, then the others; each kind in listing order.
  std::vector<std::size_t> matches(std::string_view wanted) const;

 private:
  struct keyed {
    std::string key;
    std::size_t at;
  };
  const std::vector<dir_entry>& listed_;
  std::vector<keyed> keys_;  // by key, then listing order
};

}  // namespace os2::detail
