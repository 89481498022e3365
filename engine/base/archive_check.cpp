/*
 * Holds one process-wide check; setting another replaces it, and null clears it.
 */
#include "archive_check.h"

namespace {
archive_check the_check = nullptr;
}  // namespace

void set_archive_check(archive_check check) { the_check = check; }

bool archive_is_whole(const std::string& dos_path) {
  return the_check == nullptr || the_check(dos_path);
}
