#include "os2base/dos_names.h"

#include <algorithm>
#include <vector>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "test_support.h"

namespace {

using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

TEST(dos_names, the_dos_form_of_names_on_disk) {
  struct row {
    const char* what;
    const char* disk;
    const char* dos;
  } rows[] = {
      {"ASCII", "FILE.ZIP", "FILE.ZIP"},
      {"UTF-8 with a code page 850 form", "\xC3\x9C" "bung.zip", "\x9A" "bung.zip"},
      {"sharp s and o umlaut", "gr\xC3\xB6\xC3\x9F" "e.zip", "gr\x94\xE1" "e.zip"},
      {"box drawing", "\xE2\x95\x94.txt", "\xC9.txt"},
      {"a character code page 850 lacks", "Euro\xE2\x82\xAC.zip", "Euro\xE2\x82\xAC.zip"},
      {"lacking one keeps the whole name", "\xC3\x84rger\xE2\x82\xAC.zip",
       "\xC3\x84rger\xE2\x82\xAC.zip"},
      {"outside the BMP", "\xF0\x9F\x98\x80.jpg", "\xF0\x9F\x98\x80.jpg"},
      {"code page 850 bytes: no UTF-8", "\x9A" "bung.zip", "\x9A" "bung.zip"},
      {"Latin-1 bytes: no UTF-8", "caf\xE9.zip", "caf\xE9.zip"},
      {"cut sequence", "ab\xC3", "ab\xC3"},
      {"overlong form", "\xC0\xAF" "x", "\xC0\xAF" "x"},
      {"surrogate", "\xED\xA0\x80" "x", "\xED\xA0\x80" "x"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(os2::dos_form(r.disk), r.dos);
    const bool converted = std::string(r.disk) != r.dos;
    std::string other = "untouched";
    EXPECT_EQ(os2::other_dos_form(r.disk, other), converted);
    EXPECT_EQ(other, converted ? r.dos : "untouched");
  }
}

TEST(dos_names, paths_take_the_dos_form_component_by_component) {
  EXPECT_EQ(os2::dos_path_form("D:\\Bilder\\\xC3\x96lgem\xC3\xA4lde.jpg"),
            "D:\\Bilder\\\x99lgem\x84lde.jpg");
  EXPECT_EQ(os2::dos_path_form("D:\\Euro\xE2\x82\xAC/\xC3\x84rger.jpg"),
            "D:\\Euro\xE2\x82\xAC/\x8Erger.jpg");
  EXPECT_EQ(os2::dos_path_form("C:\\plain\\name.txt"), "C:\\plain\\name.txt");
}

TEST(dos_names, names_made_by_the_dos_side_are_utf8_on_disk) {
  struct row {
    const char* dos;
    const char* disk;
  } rows[] = {
      {"GOOD.ZIP", "GOOD.ZIP"},
      {"GR\x94\xE1" "E.ZIP", "GR\xC3\xB6\xC3\x9F" "E.ZIP"},   // code page 850
      {"\xC3\x9C" "BUNG.ZIP", "\xC3\x9C" "BUNG.ZIP"},          // UTF-8 already
      {"EURO\xE2\x82\xAC.ZIP", "EURO\xE2\x82\xAC.ZIP"},         // UTF-8 without a form
  };
  for (const row& r : rows) {
    EXPECT_EQ(os2::disk_name_to_create(r.dos), r.disk) << r.dos;
  }
  // Whatever the DOS side makes that is no UTF-8 is listed back to it as
  // it was given.
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const std::string name = "A" + std::string(1, static_cast<char>(byte)) + ".TXT";
    EXPECT_EQ(os2::dos_form(os2::disk_name_to_create(name)), name) << byte;
  }
}

TEST(dos_names, case_keys_fold_the_letters_of_code_page_850) {
  struct row {
    const char* a;
    const char* b;
    bool same;
  } rows[] = {
      {"readme.txt", "README.TXT", true},
      {"\x81", "\x9A", true},   // ü Ü
      {"\x94", "\x99", true},   // ö Ö
      {"\x84", "\x8E", true},   // ä Ä
      {"\x87", "\x80", true},   // ç Ç
      {"\x91", "\x92", true},   // æ Æ
      {"\x9B", "\x9D", true},   // ø Ø
      {"\xA4", "\xA5", true},   // ñ Ñ
      {"\xEC", "\xED", true},   // ý Ý
      {"\xE7", "\xE8", true},   // þ Þ
      {"\xE1", "SS", false},    // ß has no capital here
      {"\xD5", "I", false},     // dotless i stays
      {"\x98", "Y", false},     // ÿ: its capital is not in the code page
      {"\xE6", "M", false},     // µ
      {"\xF6", "\xD6", false},  // ÷ is no letter
      {"\x81", "\x9B", false},
  };
  for (const row& r : rows) {
    EXPECT_EQ(os2::dos_case_key(r.a) == os2::dos_case_key(r.b), r.same) << r.a << " " << r.b;
  }
  // Upper case is its own key: folding is done once.
  for (int byte = 0; byte < 0x100; ++byte) {
    const std::string key = os2::dos_case_key(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(os2::dos_case_key(key), key) << byte;
  }
}

// A directory on drive D: as a BBS moved from OS/2 has it, looked up and
// listed through the layer.
class dos_name_lookup : public os2_test::drive_d_scratch {
 protected:
  void make(const std::string& dir, const std::vector<std::string>& names) {
    for (const std::string& name : names) write_raw(path(dir + "/" + name), name);
  }
  // The name on disk a DOS path in `dir` reaches; "" when none.
  std::string reached(const std::string& dir, const std::string& name) {
    const std::string linux_path = os2::to_linux("D:\\" + dir + "\\" + name);
    if (!os2_test::exists_raw(linux_path)) return "";
    return linux_path.substr(linux_path.find_last_of('/') + 1);
  }
  std::vector<std::string> listed(const std::string& dir) {
    std::vector<os2::dir_entry> entries;
    EXPECT_TRUE(os2::list_directory("D:\\" + dir, entries));
    std::vector<std::string> names;
    for (const os2::dir_entry& e : entries) names.push_back(e.dos_name());
    return names;
  }
};

const std::string uebung = "\xC3\x9C" "bung.zip";       // Übung.zip
const std::string uebung_small = "\xC3\xBC" "bung.zip";  // übung.zip
const std::string groesse = "gr\xC3\xB6\xC3\x9F" "e.zip";
const std::string oelbild = "\xC3\x96lgem\xC3\xA4lde.jpg";
const std::string euro = "Euro\xE2\x82\xAC.zip";
const std::string cafe = "caf\xE9.zip";
const std::string uebung_cp850 = "\x9A" "bung.zip";

TEST_F(dos_name_lookup, names_are_found_in_either_form_and_any_case) {
  make("moved", {uebung, uebung_small, groesse, oelbild, euro, cafe, "plain.txt"});
  struct row {
    const char* wanted;
    std::string expected;
  } rows[] = {
      {"PLAIN.TXT", "plain.txt"},
      {"MISSING.TXT", ""},
      {"\x9A" "bung.zip", uebung},              // its DOS name exactly
      {"\x9A" "BUNG.ZIP", uebung},              // upper-cased as the engine does
      {"\x81" "BUNG.ZIP", uebung_small},        // the other one, not Übung.zip
      {"\xC3\x9C" "BUNG.ZIP", uebung},          // written from the bytes on disk
      {"GR\x94\xE1" "E.ZIP", groesse},
      {"GR\x99\xE1" "E.ZIP", groesse},          // Ö finds ö
      {"GR\xC3\x96\xC3\x9F" "E.ZIP", groesse},  // in UTF-8, Ö finds ö
      {"GRSSE.ZIP", ""},
      {"GR\x94SSE.ZIP", ""},                    // ß is no SS
      {"\x94lgem\x84lde.jpg", oelbild},         // ö finds Ö
      {"\xC3\xB6lgem\xC3\xA4lde.jpg", oelbild}, // typed in UTF-8
      {"EURO\xE2\x82\xAC.ZIP", euro},           // by its bytes only
      {"EURO?.ZIP", ""},
      {"CAF\xE9.ZIP", cafe},
      {"CAF\x90.ZIP", ""},                      // É is another name than the byte E9
  };
  for (const row& r : rows) {
    EXPECT_EQ(reached("moved", r.wanted), r.expected) << r.wanted;
  }
}

TEST_F(dos_name_lookup, listings_show_names_as_the_dos_side_sees_them) {
  make("moved", {uebung, groesse, euro, cafe, "plain.txt"});
  EXPECT_EQ(listed("moved"), (std::vector<std::string>{"caf\xE9.zip", "Euro\xE2\x82\xAC.zip",
                                                       "gr\x94\xE1" "e.zip", "plain.txt",
                                                       "\x9A" "bung.zip"}));
}

// A name on disk that is the code page 850 form of another name keeps it:
// the exact bytes are found first. The other one keeps its bytes, by which
// it is found as before.
TEST_F(dos_name_lookup, a_code_page_850_form_taken_on_disk_stays_with_that_name) {
  const std::string aepfel = "\xC3\x84pfel.zip", aepfel_cp850_upper = "\x8EPFEL.ZIP";
  make("both", {uebung, uebung_cp850, aepfel, aepfel_cp850_upper, groesse});
  EXPECT_EQ(listed("both"), (std::vector<std::string>{"gr\x94\xE1" "e.zip", aepfel_cp850_upper,
                                                      uebung_cp850, aepfel, uebung}));
  struct row {
    std::string wanted;
    std::string expected;
  } rows[] = {
      {"\x9A" "BUNG.ZIP", uebung_cp850},
      {"\x81" "BUNG.ZIP", uebung_cp850},  // only the name on disk is ü's form
      {"\xC3\x9C" "BUNG.ZIP", uebung},
      {"\x8E" "pfel.zip", aepfel_cp850_upper},
      {"\xC3\x84PFEL.ZIP", aepfel},
      {"GR\x94\xE1" "E.ZIP", groesse},
  };
  for (const row& r : rows) {
    EXPECT_EQ(reached("both", r.wanted), r.expected) << r.wanted;
  }
}

TEST_F(dos_name_lookup, names_the_dos_side_makes_are_utf8_and_found_again) {
  make("made", {"old.txt"});
  EXPECT_EQ(listed("made").size(), 1u);  // the listing is cached before the file is made
  ASSERT_TRUE(os2::write_file("D:\\made\\GR\x94\xE1" "E.TXT", "new"));
  EXPECT_EQ(names_in(path("made")), (std::set<std::string>{"GR\xC3\xB6\xC3\x9F" "E.TXT", "old.txt"}));
  std::string bytes;
  EXPECT_TRUE(os2::read_file("D:\\made\\gr\x94\xE1" "e.txt", bytes));
  EXPECT_EQ(bytes, "new");
  std::filesystem::create_directories(path("bad"));
  ASSERT_TRUE(os2::copy_file("D:\\made\\GR\x99\xE1" "E.TXT", "D:\\bad\\\x9A" "BUNG.TXT"));
  EXPECT_EQ(read_raw(path("bad/\xC3\x9C" "BUNG.TXT")), "new");
  // Only the letter case changes: the file takes the new spelling in UTF-8.
  ASSERT_TRUE(os2::move_file("D:\\bad\\\x9A" "BUNG.TXT", "D:\\bad\\\x9A" "bung.txt"));
  EXPECT_EQ(names_in(path("bad")), (std::set<std::string>{"\xC3\x9C" "bung.txt"}));
}

}  // namespace
