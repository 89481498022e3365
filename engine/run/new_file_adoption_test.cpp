#include "new_file_adoption.h"

#include <gtest/gtest.h>

namespace {

// Which entries are taken for the engine's own adoptions, to give way to a
// line the BBS wrote for the same file.
TEST(is_adoption_guess, knows_the_lines_adoption_writes_and_no_others) {
  engine_settings settings;
  settings.NODESC = "No description";
  settings.MODDESC = "Music module";
  current_area area;
  area.adopted["FOUND.ZIP"] = "Found in the archive";
  const struct {
    const char* name;
    std::int32_t downloads;
    const char* description;
    bool is_new, guess;
  } cases[] = {
      {"NEW.ZIP", 0, "No description", false, true},
      {"SONG.MOD", 0, "Music module", false, true},
      {"PIC.GIF", 0, "No description [ Resinfo: 10 x 10 x 2 ]", false, true},
      {"NEW.ZIP", 0, "anything", true, true},                 // adopted in this reading
      {"FOUND.ZIP", 0, "Found in the archive", false, true},  // adopted in this run
      {"FOUND.ZIP", 0, "The BBS's text", false, false},
      {"OTHER.ZIP", 0, "Found in the archive", false, false},
      {"NEW.ZIP", 1, "No description", false, false},  // downloaded since
      {"NEW.ZIP", 0, "No description at all", false, false},
      {"NEW.ZIP", 0, "", false, false},
  };
  for (const auto& c : cases) {
    file_entry entry;
    entry.name = c.name;
    entry.downloads = c.downloads;
    entry.description = c.description;
    entry.is_new = c.is_new;
    EXPECT_EQ(is_adoption_guess(entry, settings, area), c.guess) << c.name << " " << c.description;
  }
}

}  // namespace
