// The per-process cache of directory listings behind case-insensitive name
// resolution: one listing per directory, however many names are looked up.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace os2::detail {

// ASCII letters folded to lower case; other bytes (code page 850 or UTF-8)
// are compared as they are.
std::string fold_case(const std::string& name);

// The on-disk spelling of `name` inside the Linux directory `dir`: the exact
// name when present, else the entry that matches ignoring case and comes
// first in listing order (os2::listed_before);
// nothing when neither exists.
std::optional<std::string> find_entry(const std::string& dir, const std::string& name);

// Replaces the cached listing of `dir` with entries just read (in order).
void remember_listing(const std::string& dir, const std::vector<std::string>& names);

// Bookkeeping for what this layer itself creates and removes.
void note_created(const std::string& linux_path);
void note_removed(const std::string& linux_path);

void forget_all_listings();
// Drops the cached listing of one directory (its subdirectories' stay).
void forget_listing(const std::string& dir);

// Splits a Linux path into its directory ("/" for top-level names) and name.
void split_linux_path(const std::string& path, std::string& dir, std::string& name);

}  // namespace os2::detail
