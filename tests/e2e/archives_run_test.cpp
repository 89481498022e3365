// Runs of the real engine with archives in the areas: descriptions taken
// from inside them (ADOPTID, CHKID), the virus check (VIRCHK, VIRKILL) and
// the integrity test (ARCTEST), with the real unpackers and scanner scripts
// of the test's own; hostile archives must not reach outside the work
// directory.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace fs = std::filesystem;

namespace {

// A ZIP archive of stored entries, written byte by byte so that the test
// can hold entries no archiver would make: "../" names and links.
struct zip_entry {
  std::string name;
  std::string data;           // for a link: its target
  // When set, zip_bytes writes a link entry with fixed permission bits, so mode has no effect on
  // it.
  bool symlink = false;
  unsigned mode = 0644;       // permission bits of a file
};

// Bitwise CRC-32 with the reflected polynomial, the checksum a ZIP archive holds for each entry.
// The register starts with all bits set and is inverted at the end, so empty data gives 0.
std::uint32_t crc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  // The bytes must be taken as unsigned: a sign-extended byte above 0x7F would disturb the upper
  // 24 bits of the register as well.
  for (unsigned char byte : data) {
    crc ^= byte;
    // 0u - (crc & 1u) is a mask without a branch: all ones when the low bit is set, else 0. The
    // polynomial is thus applied just when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// ZIP numbers are little-endian, so the low byte goes first: 0x0021 becomes 21 00. Bits above the
// sixteenth are dropped without notice, so name lengths and entry counts must stay below 65536.
void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// Built from two put16 calls, low half first: 0x04034b50 comes out as the bytes 50 4B 03 04, the
// "PK" signature.
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Builds the archive in one pass: each entry's local header, name and data go to `out`, while its
// directory record gathers in `central`, which is appended once all entries are written. Names and
// link targets are taken as given, without any check or normalizing, and entries keep the order of
// the vector, which matters where one entry is to be unpacked through an earlier one.
std::string zip_bytes(const std::vector<zip_entry>& entries) {
  std::string out, central;
  for (const zip_entry& e : entries) {
    // Taken before the local header is written, because the directory record must point at the
    // start of that header.
    const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = crc32(e.data);
    const auto size = static_cast<std::uint32_t>(e.data.size());
    put32(out, 0x04034b50);
    put16(out, 10);  // version needed
    put16(out, 0);   // flags
    put16(out, 0);   // stored
    put16(out, 0);   // time
    put16(out, 0x21);  // date 1980-01-01
    put32(out, crc);
    // The size is written twice, as packed and as unpacked size; for a stored entry the two are
    // equal.
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<std::uint32_t>(e.name.size()));
    put16(out, 0);
    out += e.name + e.data;

    put32(central, 0x02014b50);
    put16(central, (3u << 8) | 20);  // made on Unix: the mode below counts
    put16(central, 10);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0x21);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    put16(central, static_cast<std::uint32_t>(e.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    // The upper 16 bits of the external attributes hold the Unix file type and permissions. `|`
    // binds tighter than `?:`, so e.mode joins the regular file type alone: 0644 gives 0100644, or
    // 0x81A4, stored as 0x81A40000, while a link gives 0120777, stored as 0xA1FF0000.
    put32(central, (e.symlink ? 0120777u : 0100000u | e.mode) << 16);
    put32(central, offset);
    central += e.name;
  }
  // Must be read before the directory is appended, as the end record gives the place where the
  // directory begins.
  const std::uint32_t central_offset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  // The entry count appears twice, for this disk and for the whole archive; with a single disk
  // both are the same.
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(central.size()));
  put32(out, central_offset);
  put16(out, 0);
  return out;
}

// The clock handed to the engine. File times and LASTRUN are set relative to it, so whether a file
// counts as newer than the last run does not depend on the day the test is run.
constexpr long long fake_now = 1700000000;

// Fixture with one upload area and a directory beside it that no run may touch. gtest builds a new
// object for each test, so settings and files of one test do not reach the next.
class ArchivesRun : public testing::Test {
 protected:
  void SetUp() override {
    up = tree.add_area("Uploads", 1, "UP");
    outside = tree / "outside";
    ASSERT_TRUE(zt::write_bytes(outside + "/secret.txt", "Secret of the system\r\n"));
  }

  // Writes the tree out on each call, so settings changed since the previous run take effect, and
  // then starts the engine under the fixed clock. A nonzero exit status is reported as a failure,
  // but the output is still returned and the test goes on.
  zt::run_output run(const std::vector<std::string>& args = {}) {
    EXPECT_TRUE(tree.write());
    zt::run_setup s = tree.setup();
    s.env["ZARNO_FAKE_TIME"] = std::to_string(fake_now);
    zt::run_output r = tree.run_zarno(args, s);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    return r;
  }
  // The default time lies 60 seconds back, which is later than the LASTRUN of 100 seconds back
  // that some tests set, so such a file counts as changed. A failing ASSERT here leaves this
  // helper, not the calling test.
  void add(const std::string& name, const std::string& bytes, long long mtime = fake_now - 60) {
    ASSERT_TRUE(tree.add_file(up, name, bytes, mtime));
  }
  // An executable script in the tree; returns its Linux path.
  std::string script(const std::string& name, const std::string& body) {
    const std::string path = tree / name;
    EXPECT_TRUE(zt::write_bytes(path, "#!/bin/sh\n" + body));
    // Without the execute bit the script could not be started by its path; owner_all replaces the
    // bits the file was created with by 0700.
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  // Bytes of the area's files as the list header counts them.
  unsigned long long area_bytes() const {
    unsigned long long total = 0;
    for (const auto& e : fs::directory_iterator(up)) {
      const std::string name = e.path().filename();
      // The list and its backup are left out, so that the sum stays comparable with a header. It
      // still counts each other file present, so it does not fit tests where an archive stays
      // unadopted.
      if (name != "files.bbs" && name != "files.bak") total += fs::file_size(e.path());
    }
    return total;
  }
  // Packs what the test put into `source` (a directory of the tree) with
  // the real zip tool, links stored as links, into the area as `name`.
  void add_zipped(const std::string& name, const std::string& source) {
    // The archive is made outside `source`, otherwise zip would find its own output among the
    // files to pack. Changing into the directory first keeps the stored names relative to it.
    const std::string archive = tree / ("packed-" + name);
    ASSERT_EQ(std::system(("cd '" + tree / source + "' && zip -q -r --symlinks '" + archive +
                           "' . >/dev/null 2>&1").c_str()),
              0);
    add(name, zt::read_bytes(archive));
    fs::remove(archive);
  }
  std::string files_bbs() const { return zt::read_bytes(up + "/files.bbs"); }
  std::string run_log() const { return zt::read_bytes(tree / "virus.log"); }
  // The directory must exist, since the iterator throws otherwise. The order of the names is
  // unspecified, so compare the result just with an empty list or a single name.
  std::vector<std::string> work_dir_contents() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tree / "work")) names.push_back(e.path().filename());
    return names;
  }
  // Checks both the content of the file and the full listing: the first shows a write through a
  // link, the second a file planted next to it or the removal of the secret.
  void expect_outside_untouched() {
    EXPECT_EQ(zt::read_bytes(outside + "/secret.txt"), "Secret of the system\r\n");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(outside)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"secret.txt"});
  }

  zt::bbs_tree tree;
  std::string up, outside;
};

TEST_F(ArchivesRun, AdoptedFilesGetTheDescriptionsInsideThem) {
  tree.settings.number("ADOPTID", 1);
  // Without MULTILINE the lines are joined with blanks and the empty one is dropped; a text of
  // several lines is preceded by "_", as the expected list shows.
  add("two.zip", zip_bytes({{"file_id.diz", "Line one\r\n\r\nLine two\r\n"}, {"other.txt", "x"}}));
  // An upper-case name and read-only permissions: the text must still be found, and the unpacked
  // file must still be gone when the work directory is checked at the end.
  add("upper.zip", zip_bytes({{"FILE_ID.DIZ", "Upper case name\r\n", false, 0444}}));
  add("sdi.zipx", zip_bytes({{"desc.sdi", "From desc.sdi\n"}}));
  // A file_id.diz that holds nothing but an empty line still takes precedence: desc.sdi is not
  // consulted and the entry gets "No description".
  add("empty.zip", zip_bytes({{"file_id.diz", "\r\n"}, {"desc.sdi", "Not taken\r\n"}}));
  add("nodiz.zip", zip_bytes({{"readme.txt", "no description here"}}));
  add("old.zip", zip_bytes({{"file_id.diz", "Adopted files are examined whatever their age\r\n"}}),
      fake_now - 1000000);
  add("song.mod", "M.K.");
  add("plain.txt", "text");
  const std::string comment = "Harbour at night";
  // The length of a JPEG segment includes its own two bytes, so the 16 characters of the comment
  // give 18. The string constructors need explicit lengths because the literals contain zero
  // bytes, at which they would otherwise end.
  add("pic.jpg", std::string("\xFF\xD8\xFF\xFE\x00", 5) + static_cast<char>(comment.size() + 2) +
                     comment +
                     std::string("\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00\xFF\xD9", 15));
  // Named like a list archive, but not in the list directory: an upload.
  add("full.zip", zip_bytes({{"file_id.diz", "Named like a list archive\r\n"}}));
  const std::string arj_dir = tree / "arjsrc";
  ASSERT_TRUE(zt::write_bytes(arj_dir + "/FILE_ID.DIZ", "From an ARJ archive\r\n"));
  // Packed by the real arj tool one level above the source directory and moved into the area
  // afterwards, so the area receives just the finished archive.
  ASSERT_EQ(std::system(("cd '" + arj_dir + "' && arj a -y ../game.arj FILE_ID.DIZ >/dev/null 2>&1").c_str()), 0);
  fs::rename(tree / "game.arj", up + "/GAME.ARJ");
  // Places old.zip before the last run and the files with the default time after it; old.zip must
  // get its description all the same.
  tree.settings.number("LASTRUN", static_cast<std::int32_t>(fake_now - 100));
  // Taken before the run, while the area holds nothing but the uploads.
  const unsigned long long bytes = area_bytes();
  run();
  // Entries come out sorted by name and in upper case, whatever the order and case in which the
  // files were added. The 11 in the header counts the uploads above.
  EXPECT_EQ(files_bbs(), zt::expected_area_header("Uploads", 1, 11, bytes) +
                             "EMPTY.ZIP [000] No description\r\n"
                             "FULL.ZIP [000] Named like a list archive\r\n"
                             "GAME.ARJ [000] From an ARJ archive\r\n"
                             "NODIZ.ZIP [000] No description\r\n"
                             "OLD.ZIP [000] Adopted files are examined whatever their age\r\n"
                             "PIC.JPG [000] Harbour at night\r\n"
                             "PLAIN.TXT [000] No description\r\n"
                             "SDI.ZIPX [000] From desc.sdi\r\n"
                             "SONG.MOD [000] Music module\r\n"
                             "TWO.ZIP [000] _ Line one Line two\r\n"
                             "UPPER.ZIP [000] Upper case name\r\n");
  EXPECT_TRUE(work_dir_contents().empty());
}

// A CR of a description would end the line there for a BBS that reads
// lines up to CR, and what follows would read as an entry of its own; ESC
// and 0x1A are no text either. Each becomes a blank.
TEST_F(ArchivesRun, ControlCharactersOfADescriptionBecomeBlanks) {
  tree.settings.number("ADOPTID", 1);
  tree.settings.number("MULTILINE", 1);
  // The first line also begins with ">", which must survive as text behind the " +" of a
  // continuation line. In the second line ESC, 0x1A, the tab and 0x7F each turn into one blank, so
  // two blanks stand before "end" and one after it.
  add("evil.zip", zip_bytes({{"file_id.diz", ">first\rFAKE.ZIP [999] injected\r\n"
                                              "\x1b[2Jclear\x1a\tend\x7f\r\n"}}));
  // A lone CR does not split the text: "one\rline" stays a single line and therefore gets no "_"
  // in front, even with MULTILINE on.
  add("desc.zip", zip_bytes({{"desc.sdi", "one\rline\n"}}));
  const unsigned long long bytes = area_bytes();
  run();
  EXPECT_EQ(files_bbs(),
            zt::expected_area_header("Uploads", 1, 2, bytes) +
                "DESC.ZIP [000] one line\r\n"
                "EVIL.ZIP [000] _\r\n +>first FAKE.ZIP [999] injected\r\n + [2Jclear  end \r\n");
}

// LASTRUN lies 100 seconds back, between the two archives: fresh.zip, 10 seconds old, gets its
// text replaced, while old.zip, 1000 seconds old, keeps its own. The download counters must
// survive in both cases, 3 becoming [003]. pic.txt is newer than the last run too, but offers no
// description, so its text stays.
TEST_F(ArchivesRun, CheckIdRedescribesFilesChangedSinceTheLastRun) {
  tree.settings.number("CHKID", 1);
  tree.settings.number("MULTILINE", 1);
  tree.settings.number("LASTRUN", static_cast<std::int32_t>(fake_now - 100));
  ASSERT_TRUE(zt::write_bytes(up + "/files.bbs",
                              "FRESH.ZIP [3] Old text\r\nOLD.ZIP [4] Old text\r\nPIC.TXT [0] Kept\r\n"));
  add("fresh.zip", zip_bytes({{"file_id.diz", "Fresh one\r\nFresh two\r\n"}}), fake_now - 10);
  add("old.zip", zip_bytes({{"file_id.diz", "Never read\r\n"}}), fake_now - 1000);
  add("pic.txt", "t");
  const unsigned long long bytes = area_bytes();
  run();
  EXPECT_EQ(files_bbs(), zt::expected_area_header("Uploads", 1, 3, bytes) +
                             "FRESH.ZIP [003] _\r\n +Fresh one\r\n +Fresh two\r\n"
                             "OLD.ZIP [004] Old text\r\n"
                             "PIC.TXT [000] Kept\r\n");
  EXPECT_TRUE(work_dir_contents().empty());
}

TEST_F(ArchivesRun, HostileArchivesStayInsideTheWorkDirectory) {
  tree.settings.number("ADOPTID", 1);
  tree.settings.number("VIRCHK", 1);
  // Both description names are links to the secret, one by an absolute and one by a relative path.
  // Following either would put the secret's text into the list, so "No description" is the proof
  // that neither was read.
  add("link.zip", zip_bytes({{"file_id.diz", outside + "/secret.txt", true},
                             {"desc.sdi", "../outside/secret.txt", true}}));
  // Order matters here: dir_link must be unpacked before the entry that goes through it, or an
  // ordinary directory of that name would be made instead.
  add("escape.zip", zip_bytes({{"../escaped.txt", "up one"},
                               {"../../outside/planted.txt", "up two"},
                               {outside + "/absolute.txt", "absolute"},
                               {"dir_link", outside, true},
                               {"dir_link/through_link.txt", "through a link"},
                               {"file_id.diz", "Escape attempts\r\n"}}));
  run();
  // The unpacker refuses what would land outside: not unpacked whole, the
  // archive is not checked, and waits unadopted for the next run.
  EXPECT_NE(run_log().find("\r\nArchive ESCAPE.ZIP in D:\\FILES\\UP\\ not checked: the unpacker "),
            std::string::npos)
      << run_log();
  EXPECT_TRUE(zt::file_exists(up + "/escape.zip"));
  // Counts link.zip alone. area_bytes() would not do, since escape.zip is still in the directory
  // without being listed.
  EXPECT_EQ(files_bbs(), zt::expected_area_header("Uploads", 1, 1, fs::file_size(up + "/link.zip")) +
                             "LINK.ZIP [000] No description\r\n");
  expect_outside_untouched();
  // "../escaped.txt" would land here if unpacked from the work directory, and in files/ if
  // unpacked from the area's own directory.
  EXPECT_FALSE(zt::file_exists(tree / "escaped.txt"));
  EXPECT_FALSE(zt::file_exists(tree / "files/escaped.txt"));
  EXPECT_TRUE(fs::is_directory(tree / "work"));
  EXPECT_TRUE(work_dir_contents().empty());
}

TEST_F(ArchivesRun, ALinkLeftByOneUploadNeverLeadsTheNextOutside) {
  tree.settings.number("ADOPTID", 1);
  tree.settings.number("VIRCHK", 1);
  // The first night's upload has a description file that is a link to a
  // directory outside; the next night's uploads write below that name.
  fs::create_directories(tree / "first");
  fs::create_directory_symlink(outside, tree / "first/FILE_ID.DIZ");
  // The same path is packed with the directory in upper and in lower case, so a leftover link
  // would be met whether or not its name had been changed to lower case.
  ASSERT_TRUE(zt::write_bytes(tree / "second/FILE_ID.DIZ/planted.txt", "planted"));
  ASSERT_TRUE(zt::write_bytes(tree / "third/file_id.diz/planted.txt", "planted"));
  add_zipped("a.zip", "first");
  run();
  // This must hold between the two runs: a FILE_ID.DIZ link still lying here would lead
  // planted.txt of the next archives into `outside`.
  EXPECT_TRUE(work_dir_contents().empty());
  add_zipped("b.zip", "second");
  add_zipped("c.zip", "third");
  run();
  expect_outside_untouched();
  EXPECT_TRUE(fs::is_directory(tree / "work"));
  EXPECT_TRUE(work_dir_contents().empty());
}

TEST_F(ArchivesRun, AWorkDirectoryReachedThroughALinkIsEmptiedNotReplaced) {
  tree.settings.number("VIRCHK", 1);
  tree.settings.number("ADOPTID", 1);
  const std::string real_work = tree / "real_work";
  fs::create_directories(real_work);
  fs::create_directory_symlink(real_work, tree / "work_link");
  tree.settings.text("TMPDIR", "D:\\work_link");
  // The payload lies in a subdirectory, so emptying has to go below the first level.
  add("sick.zip", zip_bytes({{"sub/payload.bin", "xx INFECTED-MARK xx"},
                             {"file_id.diz", "Described\r\n"}}));
  add("clean.zip", zip_bytes({{"readme.txt", "harmless"}}));
  run();
  // The link itself must remain, and the directory behind it must still exist but be empty:
  // deleting and recreating the work directory would have put a plain directory in the link's
  // place.
  EXPECT_TRUE(fs::is_symlink(tree / "work_link"));
  EXPECT_TRUE(fs::is_directory(real_work));
  EXPECT_TRUE(fs::is_empty(real_work));
}

TEST_F(ArchivesRun, NothingIsUnpackedAmongLeftoversThatCannotBePurged) {
  tree.settings.number("ADOPTID", 1);
  tree.settings.number("VIRCHK", 1);
  const std::string stuck = tree / "work/stuck";
  ASSERT_TRUE(zt::write_bytes(stuck, "cannot be deleted"));
  // The immutable flag needs both privileges and a file system that supports it; where chattr
  // fails, the situation cannot be produced and the test is skipped.
  if (std::system(("chattr +i '" + stuck + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "this file system cannot make a file undeletable";
  }
  add("clean.zip", zip_bytes({{"file_id.diz", "Never unpacked\r\n"}, {"readme.txt", "harmless"}}));
  run();
  // Cleared straight after the run, ahead of the checks, because the flag would also keep the file
  // from being deleted with the tree.
  std::system(("chattr -i '" + stuck + "'").c_str());
  // The virus check could not be made: the archive waits for the next
  // run, unadopted and unpacked.
  EXPECT_NE(run_log().find("\r\nArchive CLEAN.ZIP in D:\\FILES\\UP\\ not checked:"
                           " the work directory cannot be emptied\r\n"),
            std::string::npos)
      << run_log();
  EXPECT_EQ(files_bbs(), zt::expected_area_header("Uploads", 1, 0, 0));
  EXPECT_TRUE(zt::file_exists(up + "/clean.zip"));
  // Exactly the leftover and nothing beside it: no member of clean.zip was unpacked.
  EXPECT_EQ(work_dir_contents(), std::vector<std::string>{"stuck"});
}

TEST_F(ArchivesRun, AnArchiveNestedDeeperThanTheOpenFileLimitIsPurged) {
  tree.settings.number("VIRCHK", 1);
  std::string deep_name;
  // 1100 levels exceed the 1024 descriptors allowed below, so a purge that held one open per level
  // would fail. The name takes 2200 characters plus the file name, which stays within the 4096
  // bytes Linux allows for a path.
  for (int level = 0; level < 1100; ++level) deep_name += "d/";
  add("deep.zip", zip_bytes({{deep_name + "bottom.txt", "bottom"}}));
  add("next.zip", zip_bytes({{"readme.txt", "after the deep one"}}));
  // The usual limit of open files, whatever the test runs under.
  EXPECT_TRUE(tree.write());
  zt::run_setup setup = tree.setup();
  setup.env["ZARNO_FAKE_TIME"] = std::to_string(fake_now);
  // The shell takes the first argument after its command text as $0, so the engine's path needs no
  // quoting of its own. exec puts the engine in the shell's place, and the exit status is then the
  // engine's. run() is not used because it has no room for the ulimit.
  const zt::run_output r = zt::run_program(
      {"/bin/sh", "-c", "ulimit -n 1024 && exec \"$0\"", tree.zarno_path()}, setup);
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_TRUE(fs::is_directory(tree / "work"));
  EXPECT_TRUE(work_dir_contents().empty());
}

TEST_F(ArchivesRun, VirusCheckLogsFindsAndDeletesWithVirkill) {
  enum class scanner_kind { working, missing, too_long };
  const struct {
    const char* what;
    scanner_kind scanner;
    int virkill;
    // Each expected line carries its line ends on both sides, so "contains virus" cannot match the
    // longer line that ends in "-> deleted".
    std::vector<std::string> log_lines;
    bool sick_stays, clean_stays;
  } cases[] = {
      {"find kept", scanner_kind::working, 0, {"\r\nArchive SICK.ZIP in D:\\FILES\\UP\\ contains virus\r\n"}, true, true},
      {"find deleted", scanner_kind::working, 1,
       {"\r\nArchive SICK.ZIP in D:\\FILES\\UP\\ contains virus -> deleted\r\n"}, false, true},
      // Not checked is no find: nothing is deleted, even with VIRKILL.
      {"scanner missing", scanner_kind::missing, 1,
       {"\r\nArchive CLEAN.ZIP in D:\\FILES\\UP\\ not checked:"
        " the scanner could not be started\r\n",
        "\r\nArchive SICK.ZIP in D:\\FILES\\UP\\ not checked:"
        " the scanner could not be started\r\n"},
       true, true},
      // Stored whole, but too long to run with the work directory after it:
      // no more a clean result than a missing scanner.
      {"scan command too long", scanner_kind::too_long, 1,
       {"\r\nArchive CLEAN.ZIP in D:\\FILES\\UP\\ not checked:"
        " the scanner's command is too long\r\n",
        "\r\nArchive SICK.ZIP in D:\\FILES\\UP\\ not checked:"
        " the scanner's command is too long\r\n"},
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one tree, so the area and both logs are cleared first; removing a log that
    // does not exist is no error.
    fs::remove_all(up);
    fs::create_directories(up);
    fs::remove(tree / "virus.log");
    fs::remove(tree / "scanned.log");
    // Exit status 1 when anything in the directory holds the marker.
    const std::string scanner = script("scan.sh",
                                       "echo \"$#:$1\" >> \"$(dirname \"$0\")/scanned.log\"\n"
                                       "grep -rq INFECTED-MARK \"$1\" && exit 1\nexit 0\n");
    // "true" would exit with 0, so a command that was cut short and run anyway would pass for a
    // clean result instead of being logged.
    tree.settings.text("VIRSCAN", c.scanner == scanner_kind::working   ? scanner
                                  : c.scanner == scanner_kind::missing ? tree / "no-scanner"
                                                                       : "true " + std::string(2040, 'x'));
    tree.settings.number("VIRCHK", 1);
    tree.settings.number("VIRKILL", c.virkill);
    add("sick.zip", zip_bytes({{"sub/payload.bin", "xx INFECTED-MARK xx"}}));
    add("clean.zip", zip_bytes({{"readme.txt", "harmless"}}));
    // Holds the marker but is no archive, so it must be neither scanned nor deleted, even with
    // VIRKILL.
    add("note.txt", "INFECTED-MARK in a file that is no archive");
    run();
    // One line per find, in the order the directory gives the files.
    const std::string log = run_log();
    std::size_t lines = 0;
    // Counts the logged archives; the search resumes at at + 1 so that it does not find the same
    // place again. Together with the searches below this rules out extra lines.
    for (std::size_t at = log.find("Archive "); at != std::string::npos; at = log.find("Archive ", at + 1)) ++lines;
    EXPECT_EQ(lines, c.log_lines.size()) << log;
    for (const std::string& line : c.log_lines) EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(zt::file_exists(up + "/sick.zip"), c.sick_stays);
    EXPECT_EQ(zt::file_exists(up + "/clean.zip"), c.clean_stays);
    EXPECT_TRUE(zt::file_exists(up + "/note.txt"));
    // The scanner starts in the held work directory and is given it as ".",
    // never by a path that could lead elsewhere by then.
    if (c.scanner == scanner_kind::working) {
      // One line for each of the two archives, each with a single argument; a third line would
      // mean note.txt was scanned.
      EXPECT_EQ(zt::read_bytes(tree / "scanned.log"), "1:.\n1:.\n");
    }
    EXPECT_TRUE(fs::is_directory(tree / "work"));
    EXPECT_TRUE(work_dir_contents().empty());
  }
}

TEST_F(ArchivesRun, BrokenArchivesMoveToTheBadDirectory) {
  tree.settings.number("ARCTEST", 1);
  tree.settings.text("ARJTST", "");
  const std::string good = zip_bytes({{"a.txt", "sound"}});
  const std::string broken = zip_bytes({{"a.txt", "broken"}}).replace(40, 6, "BROKEN");
  add("good.zip", good);
  add("broken.zip", broken);
  add("game.arj", "not even an ARJ archive");
  add("note.txt", "text");
  // An archive of the same name already lies in the bad directory; the check below expects the
  // newly moved one to replace it.
  ASSERT_TRUE(zt::write_bytes(tree / "bad/BROKEN.ZIP", "an older broken archive"));
  const zt::run_output r = run();
  EXPECT_NE(r.out.find("Teste Integrität von D:\\FILES\\UP\\BROKEN.ZIP\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Teste Integrität von D:\\FILES\\UP\\GOOD.ZIP\n"), std::string::npos);
  EXPECT_NE(r.out.find("Teste Integrität von D:\\FILES\\UP\\GAME.ARJ\n"), std::string::npos);
  // The names are announced in upper case, so this search would find note.txt if it had been
  // tested.
  EXPECT_EQ(r.out.find("NOTE.TXT\n"), std::string::npos);
  // The test of an intact archive must leave its bytes as they were.
  EXPECT_EQ(zt::read_bytes(up + "/good.zip"), good);
  EXPECT_FALSE(zt::file_exists(up + "/broken.zip"));
  EXPECT_EQ(zt::read_bytes(tree / "bad/BROKEN.ZIP"), broken);
  EXPECT_TRUE(zt::file_exists(up + "/game.arj"));
  EXPECT_FALSE(zt::file_exists(tree / "bad/GAME.ARJ"));
}

TEST_F(ArchivesRun, BadDirectoryMayBeTheRootOfADrive) {
  tree.settings.number("ARCTEST", 1);
  // This path already ends in a backslash, unlike an ordinary directory, and the file name must
  // still be joined to it properly. The drive's root is the root of the tree, where the archive is
  // looked for below.
  tree.settings.text("BAD_DEST", "D:\\");
  const std::string broken = zip_bytes({{"a.txt", "broken"}}).replace(40, 6, "BROKEN");
  add("broken.zip", broken);
  const zt::run_output r = run();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(zt::file_exists(up + "/broken.zip"));
  EXPECT_EQ(zt::read_bytes(tree / "BROKEN.ZIP"), broken);
}

TEST_F(ArchivesRun, NamesReachTheToolsAsOneArgument) {
  tree.settings.number("ADOPTID", 1);
  tree.settings.number("VIRCHK", 1);
  tree.settings.number("ARCTEST", 1);
  // Leaves a file WRONG beside the script unless it gets exactly one argument; the walk over the
  // tree below looks for it.
  const std::string scanner = script("scan.sh", "[ $# -eq 1 ] || touch \"$(dirname \"$0\")/WRONG\"\n");
  tree.settings.text("VIRSCAN", scanner);
  // The leading "-" could pass for an option, and the rest means something to a shell: ";" ends a
  // command, ${IFS} stands for a blank, and $( ) runs what it encloses. A shell that interpreted
  // the name would create PWNED or PWNED2.
  const std::string name = "-x;touch${IFS}PWNED;'q'$(touch${IFS}PWNED2).zip";
  add(name, zip_bytes({{"file_id.diz", "Odd name\r\n"}}));
  const unsigned long long bytes = area_bytes();
  run();
  EXPECT_EQ(files_bbs(), zt::expected_area_header("Uploads", 1, 1, bytes) +
                             "-X;TOUCH${IFS}PWNED;'Q'$(TOUCH${IFS}PWNED2).ZIP [000] Odd name\r\n");
  for (const auto& e : fs::recursive_directory_iterator(tree.root())) {
    const std::string file = e.path().filename();
    // The upload's own name contains PWNED and has to be excepted. Searching for the part also
    // catches PWNED2.
    EXPECT_TRUE(file.find("PWNED") == std::string::npos || file == name) << e.path();
    EXPECT_NE(file, "WRONG");
  }
  EXPECT_TRUE(zt::file_exists(up + "/" + name));
}

}  // namespace
