// The listings behind case-insensitive name resolution: one listing per
// held directory (tree/held_directory.h), however many names are looked up
// there, let go with it; elsewhere an exact name is found without a
// listing, and a name in another case by one pass that keeps nothing.
#pragma once
#include <dirent.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os2base/files.h"

namespace os2::detail {

// A directory's entries as one reading found them, in listing order
// (os2::listed_before). Never changed once read: the cache and any
// directory_snapshot of the directory share one copy.
using listed_entries = std::shared_ptr<const std::vector<dir_entry>>;

// The one comparison of names as a DOS path sees them, for lookups in a
// listing and for matching paths against the directories held: zero for
// names equal but for ASCII letter case, else the sign of listed_before's
// first key (letters upper-cased, bytes unsigned, the shorter name first).
int compare_ignoring_case(std::string_view a, std::string_view b);

// ASCII letters folded to lower case; other bytes (code page 850 or UTF-8)
// are compared as they are.
std::string fold_case(const std::string& name);

// The entries of `found` in listing order (os2::listed_before), moved out
// of it.
std::vector<dir_entry> in_listing_order(std::vector<dir_entry>& found);

// The on-disk spelling of `name` inside the Linux directory `dir`: the exact
// name when present, else the entry that matches ignoring case and comes
// first in listing order (os2::listed_before);
// nothing when neither exists.
std::optional<std::string> find_entry(const std::string& dir, const std::string& name);

// The spelling of `name` among the entries of the open directory `d`,
// read once to its end or to the exact name: the exact name, else the
// entry equal to it but for letter case that comes first in listing order.
std::optional<std::string> first_spelling(DIR* d, std::string_view name);
// The entry of the open directory `d` whose name as the DOS side sees it is
// `name` (code page 850 letters in any case; dos_name_listing.h), or
// nothing.
std::optional<std::string> first_dos_spelling(DIR* d, std::string_view name);

// find_entry, and whether the cached listing of `dir` is the reading
// `read`; if so, the entry of `read` the spelling found is, unless this
// layer has made or removed that name since (else null).
struct found_entry {
  std::optional<std::string> spelled;
  bool same_reading = false;
  const dir_entry* listed = nullptr;
  // The name was just seen on disk as no symbolic link: the link rule
  // need not look at it again.
  bool seen_not_link = false;
};
found_entry find_listed_entry(const std::string& dir, std::string_view name,
                              const std::vector<dir_entry>* read);

// Makes `read`, just read from the Linux directory `dir`, its cached
// listing.
void remember_listing(const std::string& dir, listed_entries read);

// Bookkeeping for what this layer itself creates and removes.
void note_created(const std::string& linux_path);
void note_removed(const std::string& linux_path);
// What stands below the directory `linux_path` changed (a tree delete that
// left some of it): its listing and those below it are read afresh.
void note_subtree_changed(const std::string& linux_path);

void forget_all_listings();
// Drops the cached listing of one directory (its subdirectories' stay).
void forget_listing(const std::string& dir);

// Splits a Linux path into its directory ("/" for top-level names) and name.
void split_linux_path(const std::string& path, std::string& dir, std::string& name);
// The path of `name` inside the Linux directory `dir`, the reverse of
// split_linux_path.
std::string join_linux_path(const std::string& dir, std::string_view name);

}  // namespace os2::detail
