// Archives of the current area: virus check, integrity test and the
// description found inside them (or in a picture's comment).
#pragma once
#include <string>

// The description found by the last get_description that returned 0: its
// lines joined by DESCSEP, after "_" and DESCSEP when there were several.
extern std::string extracted_desc;

// Virus check of `name` in the current area: unpacked whole into the work
// directory and scanned; a find goes to VIRLOG and, with VIRKILL, the
// archive is deleted. `forced` is the entry's is_new. The work directory is
// empty afterwards. Returns why the check could not be completed (also
// written to VIRLOG; the archive is left alone), or "" when it was clean,
// a find, or not to be checked.
std::string scan_archive(const std::string& name, int forced);

// What the integrity test of an upload came to.
struct archive_test {
  bool moved = false;       // broken: moved to BAD_DEST
  std::string not_tested;   // why it could not be tested (it could not be
                            // copied: no regular file any more, above all)
};

// Integrity test of `name` in the current area, on a copy in the work
// directory; a broken archive is moved to BAD_DEST. Nothing set when it
// was sound or is not to be tested.
archive_test test_archive(const std::string& name);

// Whether the archive at `dos_path` (a list archive) is whole: its type's
// test command, where one is set, ends with 0; without one a zip archive's
// central directory must be whole. Other archives have nothing to go by
// and count as whole.
bool archive_is_sound(const std::string& dos_path);

// 0 when a description of `name` in the current area is in extracted_desc,
// else not 0. `forced` (the entry's is_new) examines a file older than
// LASTRUN as well.
int get_description(const std::string& name, int forced);
