/*
 * Drives the profile calls on real files in a scratch directory and compares what a query returns
 * and, in many tests, the exact bytes left on disk. A test opens a handle, writes or deletes keys
 * through it and reads them back, at times from a forked child. Writes reach the file before the
 * handle is closed, and queries see what other handles and processes wrote. When a file is damaged
 * or protected, the call fails, the file stays as it was, and last_profile_fault tells file and
 * line.
 */
#include "os2base/profile.h"

#include <cstring>

#include "os2base/anchor.h"
#include "test_support.h"

namespace {

using os2_test::in_child;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

class profile : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    // Points the user profile into the scratch directory, so tests that write to HINI_USERPROFILE
    // leave the real one alone.
    user_ini = std::make_unique<os2_test::scoped_env>("USER_INI", path("user.ini"));
    hab = WinInitialize(0);
    ini = path("zarno.ini");
  }
  void TearDown() override {
    WinTerminate(hab);
    user_ini.reset();
    scratch_dir::TearDown();
  }
  // Reads one value, or a list of names when key or app is null. size goes in as the room in the
  // buffer and comes back as the bytes given, so the result keeps its NULs. A failed call gives
  // the same marker text whatever the reason: no such key, a closed handle or a damaged file.
  std::string query(HINI h, const char* app, const char* key, ULONG buffer_size = 4096) {
    std::string buffer(buffer_size, '\x55');
    ULONG size = buffer_size;
    if (!PrfQueryProfileData(h, app, key, buffer.data(), &size)) return "<absent>";
    return buffer.substr(0, size);
  }
  std::unique_ptr<os2_test::scoped_env> user_ini;
  HAB hab = 0;
  std::string ini;
};

// Steps by 37 modulo 256, so with seed 1 it gives 1, 38, 75 and on, wrapping from 223 to 4. As 37
// is odd, a run of 256 bytes holds each byte value once.
std::string bytes_of(std::size_t n, unsigned seed) {
  std::string b;
  for (std::size_t i = 0; i < n; ++i) b += static_cast<char>((i * 37 + seed) & 0xFF);
  return b;
}

TEST_F(profile, values_round_trip_byte_for_byte) {
  struct row {
    const char* key;
    std::string value;
  } rows[] = {
      {"EMPTYDATA", ""},
      {"ONE", "\x00"},
      {"THREE", std::string("\x01\x02\x03", 3)},
      {"LASTRUN", std::string("\x10\x00\x00\x80", 4)},
      {"TWELVE", bytes_of(12, 1)},
      {"THIRTYSIX", bytes_of(36, 2)},
      {"BLOCK", bytes_of(2048, 3)},
      {"HIGHBYTES", std::string("\x81\xE1\xFF\x7F\x00", 5)},  // text with high bytes and NUL
      {"EMBEDDEDNUL", std::string("a\0b\0", 4)},
      {"QUOTES", std::string("say \"hi\" \\ \t;[x]=\0", 19)},
  };
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  for (const auto& r : rows) {
    ASSERT_TRUE(PrfWriteProfileData(h, "ZARNO", r.key, r.value.data(), static_cast<ULONG>(r.value.size())));
  }
  ASSERT_TRUE(PrfCloseProfile(h));
  // A fresh process reads the file from scratch.
  for (const auto& r : rows) {
    // The exit code tells the failures apart: 1 for a missing key or a wrong size, 2 for wrong
    // bytes. The default buffer of 4096 is larger than the longest value, 2048 bytes, so nothing
    // is cut.
    int result = in_child([&] {
      HINI again = PrfOpenProfile(hab, ini.c_str());
      ULONG size = 0;
      if (!PrfQueryProfileSize(again, "ZARNO", r.key, &size) || size != r.value.size()) return 1;
      return query(again, "ZARNO", r.key) == r.value ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << r.key;
  }
}

// Many of these names hold characters the file format itself uses, so they test the quoting of
// names in headings and keys. Each key's value is its own name, which shows if two keys were
// confused; 11 names give 121 pairs.
TEST_F(profile, unusual_names_round_trip) {
  const char* names[] = {"with space", " lead", "trail ", "a=b", "[x]", "q\"uote",
                         "semi;colon", ";first", "back\\slash", "hi\x81", "tab\there"};
  HINI h = PrfOpenProfile(hab, ini.c_str());
  for (const char* app : names) {
    for (const char* key : names) ASSERT_TRUE(PrfWriteProfileString(h, app, key, key)) << app << key;
  }
  PrfCloseProfile(h);
  int result = in_child([&] {
    HINI again = PrfOpenProfile(hab, ini.c_str());
    if (again == 0) return 1;
    for (const char* app : names) {
      for (const char* key : names) {
        if (query(again, app, key) != std::string(key) + '\0') return 2;
      }
    }
    return 0;
  });
  EXPECT_EQ(result, 0) << read_raw(ini);
}

TEST_F(profile, file_format_is_readable_text) {
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "VERSION", "3.50"));
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "EMPTY", ""));
  const unsigned char lastrun[4] = {0x01, 0x02, 0x03, 0xFE};
  ASSERT_TRUE(PrfWriteProfileData(h, "ZARNO", "LASTRUN", lastrun, 4));
  ASSERT_TRUE(PrfWriteProfileString(h, "ZNShell", "Save_Pos", "M\x81ller"));
  // Read while the handle is still open: the write itself must have reached the file. The strings
  // are stored with a NUL and printed as text, LASTRUN ends in FE and is printed as hex, and the
  // high byte 81 is escaped within the text.
  EXPECT_EQ(read_raw(ini),
            "[ZARNO]\n"
            "VERSION = \"3.50\"\n"
            "EMPTY = \"\"\n"
            "LASTRUN = hex: 01 02 03 FE\n"
            "\n"
            "[ZNShell]\n"
            "Save_Pos = \"M\\x81ller\"\n");
  PrfCloseProfile(h);
}

TEST_F(profile, hand_written_file_is_read) {
  // Mixes both line ends, uneven spaces, hex without gaps and quoted names, where the = inside the
  // quotes is part of the key.
  write_raw(ini,
            "; edited by the sysop\r\n"
            "[ZARNO]\r\n"
            "  TMPDIR =   \"C:\\\\TMP\\\\\"  \r\n"
            "\r\n"
            "MAXDESC=hex:2d000000\r\n"
            "[\"odd name \"]\n"
            "\"key = x\" = \"v\"\n");
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  EXPECT_EQ(query(h, "ZARNO", "TMPDIR"), std::string("C:\\TMP\\\0", 8));
  EXPECT_EQ(query(h, "ZARNO", "MAXDESC"), std::string("\x2d\0\0\0", 4));
  EXPECT_EQ(query(h, "odd name ", "key = x"), std::string("v\0", 2));
  PrfCloseProfile(h);
}

TEST_F(profile, query_lengths_and_defaults) {
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "UNZIP", "unzip -o %s"));
  const unsigned char data[3] = {7, 8, 9};
  ASSERT_TRUE(PrfWriteProfileData(h, "ZARNO", "RAW", data, 3));

  // A fixed buffer gets the first bytes only.
  EXPECT_EQ(query(h, "ZARNO", "UNZIP", 5), "unzip");
  EXPECT_EQ(query(h, "ZARNO", "UNZIP", 100), std::string("unzip -o %s\0", 12));
  EXPECT_EQ(query(h, "ZARNO", "NOPE"), "<absent>");
  EXPECT_EQ(query(h, "NOAPP", "UNZIP"), "<absent>");
  // A null key lists the key names, each with its NUL and one more at the end: 6 + 4 + 1 = 11
  // bytes. A null application lists the applications the same way.
  EXPECT_EQ(query(h, "ZARNO", nullptr), std::string("UNZIP\0RAW\0\0", 11));
  EXPECT_EQ(query(h, nullptr, nullptr), std::string("ZARNO\0\0", 7));

  // returned counts the closing NUL: with room for 6, unzip and its NUL give 6. With no default
  // the count is 0, yet the buffer still becomes an empty string.
  struct row {
    const char* key;
    const char* deflt;
    ULONG max_len;
    ULONG returned;
    std::string text;
  } rows[] = {
      {"UNZIP", "x", 100, 12, "unzip -o %s"},
      {"UNZIP", "x", 6, 6, "unzip"},
      {"RAW", "x", 10, 4, "\x07\x08\x09"},  // data without NUL still ends in one
      {"NOPE", "dflt", 10, 5, "dflt"},
      {"NOPE", nullptr, 10, 0, ""},
  };
  for (const auto& r : rows) {
    char buffer[128];
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(PrfQueryProfileString(h, "ZARNO", r.key, r.deflt, buffer, r.max_len), r.returned) << r.key;
    EXPECT_EQ(std::string(buffer), r.text) << r.key;
  }
  PrfCloseProfile(h);
}

TEST_F(profile, deleting_keys_and_applications) {
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_TRUE(PrfWriteProfileString(h, "A", "K1", "1"));
  ASSERT_TRUE(PrfWriteProfileString(h, "A", "K2", "2"));
  ASSERT_TRUE(PrfWriteProfileString(h, "B", "K1", "3"));
  ASSERT_TRUE(PrfWriteProfileString(h, "A", "K1", nullptr));
  EXPECT_EQ(query(h, "A", "K1"), "<absent>");
  EXPECT_EQ(query(h, "A", "K2"), std::string("2\0", 2));
  // A null value deletes one key; a null key deletes the whole application, heading included.
  ASSERT_TRUE(PrfWriteProfileData(h, "A", nullptr, nullptr, 0));
  EXPECT_EQ(query(h, "A", "K2"), "<absent>");
  EXPECT_EQ(query(h, "B", "K1"), std::string("3\0", 2));
  EXPECT_EQ(read_raw(ini), "[B]\nK1 = \"3\"\n");
  PrfCloseProfile(h);
}

TEST_F(profile, writers_in_two_processes_merge) {
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "MINE", "first"));
  EXPECT_EQ(query(h, "ZARNO", "MINE"), std::string("first\0", 6));
  // Another program writes while this handle is open.
  ASSERT_EQ(in_child([&] {
    HINI other = PrfOpenProfile(hab, ini.c_str());
    return PrfWriteProfileString(other, "ZARNO", "THEIRS", "second") ? 0 : 1;
  }), 0);
  // h was opened before this key existed, so the query must look at the file again.
  EXPECT_EQ(query(h, "ZARNO", "THEIRS"), std::string("second\0", 7));
  // A write must start from the file as it is now; writing back what h saw at first would lose
  // THEIRS.
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "MINE", "third"));
  EXPECT_EQ(query(h, "ZARNO", "THEIRS"), std::string("second\0", 7));

  // Many writers at once lose nothing.
  std::vector<pid_t> kids;
  // Eight processes write ten keys each to one file, so a read and write back that is not held
  // together could lose some of the 80.
  for (int i = 0; i < 8; ++i) {
    pid_t pid = fork();
    if (pid == 0) {
      HINI mine = PrfOpenProfile(hab, ini.c_str());
      bool ok = true;
      for (int k = 0; k < 10; ++k) {
        std::string key = "K" + std::to_string(i) + "_" + std::to_string(k);
        ok = ok && PrfWriteProfileString(mine, "MANY", key.c_str(), "v");
      }
      // Leaves at once, so the child does not run on into the rest of the test or the parent's
      // exit handlers.
      _exit(ok ? 0 : 1);
    }
    kids.push_back(pid);
  }
  for (pid_t pid : kids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k < 10; ++k) {
      std::string key = "K" + std::to_string(i) + "_" + std::to_string(k);
      EXPECT_EQ(query(h, "MANY", key.c_str()), std::string("v\0", 2)) << key;
    }
  }
  EXPECT_EQ(query(h, "ZARNO", "MINE"), std::string("third\0", 6));
  EXPECT_EQ(names_in(root), (std::set<std::string>{"zarno.ini"}));
  PrfCloseProfile(h);
}

TEST_F(profile, several_handles_on_one_file) {
  HINI a = PrfOpenProfile(hab, ini.c_str());
  // The name differs in case only and still reaches the same file, but through a handle of its
  // own, so closing a does not close b.
  HINI b = PrfOpenProfile(hab, path("ZARNO.INI").c_str());  // the same file
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  ASSERT_TRUE(PrfWriteProfileString(a, "ZARNO", "K", "from a"));
  EXPECT_EQ(query(b, "ZARNO", "K"), std::string("from a\0", 7));
  ASSERT_TRUE(PrfCloseProfile(a));
  EXPECT_FALSE(PrfCloseProfile(a));
  ASSERT_TRUE(PrfWriteProfileString(b, "ZARNO", "K", "from b"));
  EXPECT_EQ(query(b, "ZARNO", "K"), std::string("from b\0", 7));
  EXPECT_EQ(query(a, "ZARNO", "K"), "<absent>");  // closed handle
  ASSERT_TRUE(PrfCloseProfile(b));
}

TEST_F(profile, missing_file_reads_empty_and_is_made_on_write) {
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  EXPECT_EQ(query(h, "ZARNO", "VERSION"), "<absent>");
  EXPECT_FALSE(os2_test::exists_raw(ini));
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "VERSION", "3.50"));
  EXPECT_TRUE(os2_test::exists_raw(ini));
  PrfCloseProfile(h);
  // Opening succeeds even in a folder that does not exist; the write is what fails, as the folder
  // is not made for it.
  EXPECT_EQ(PrfOpenProfile(hab, path("nodir/x.ini").c_str()) != 0, true);
  HINI nodir = PrfOpenProfile(hab, path("nodir/x.ini").c_str());
  EXPECT_FALSE(PrfWriteProfileString(nodir, "A", "B", "C"));
}

TEST_F(profile, a_writer_removes_what_a_killed_writer_left) {
  write_raw(ini, "[ZARNO]\nA = \"1\"\n");
  // A name of this kind with six characters after the last dot is taken for a leftover and removed
  // at the next write; the one below has four and stays.
  write_raw(path(".zarno.ini.k1l2m3"), "half a profile");
  write_raw(path(".zarno.ini.k1l2"), "not a twin");
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "B", "2"));
  PrfCloseProfile(h);
  EXPECT_EQ(names_in(root), (std::set<std::string>{"zarno.ini", ".zarno.ini.k1l2"}));
}

TEST_F(profile, corrupt_file_is_reported_and_kept) {
  const std::string broken = "[ZARNO]\nVERSION = \"3.50\"\nMAXDESC = 45\nmore\n";
  write_raw(ini, broken);
  EXPECT_EQ(PrfOpenProfile(hab, ini.c_str()), 0u);
  EXPECT_NE(os2::last_profile_error().find("line 3"), std::string::npos) << os2::last_profile_error();
  EXPECT_EQ(os2::last_profile_fault().file, ini);
  EXPECT_EQ(os2::last_profile_fault().line, 3);

  // The same through the user profile, which needs no open.
  write_raw(path("user.ini"), broken);
  EXPECT_FALSE(PrfWriteProfileString(HINI_USERPROFILE, "ZARNO", "INSTDIR", "C:\\ZARNO"));
  EXPECT_EQ(os2::last_profile_fault().line, 3);
  // VERSION itself is well formed, but nothing is read from a file with a fault further down.
  EXPECT_EQ(query(HINI_USERPROFILE, "ZARNO", "VERSION"), "<absent>");
  EXPECT_EQ(os2::last_profile_fault().file, path("user.ini"));
  EXPECT_EQ(read_raw(path("user.ini")), broken);
  EXPECT_EQ(read_raw(ini), broken);

  // A file damaged while a handle is open is not overwritten either.
  write_raw(ini, "[ZARNO]\nA = \"1\"\n");
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  write_raw(ini, broken);
  // The open went well, so the write must read the file again and refuse by itself.
  EXPECT_FALSE(PrfWriteProfileString(h, "ZARNO", "B", "2"));
  EXPECT_EQ(read_raw(ini), broken);
  PrfCloseProfile(h);
}

// Only a call that failed on a file leaves a fault, and only until the next call.
TEST_F(profile, fault_belongs_to_the_last_call) {
  write_raw(ini, "[ZARNO]\nA = \"1\"\n");
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  EXPECT_EQ(query(h, "ZARNO", "ABSENT"), "<absent>");
  EXPECT_EQ(os2::last_profile_fault().file, "");
  write_raw(path("bad.ini"), "[ZARNO]\ngarbage\n");
  EXPECT_EQ(PrfOpenProfile(hab, path("bad.ini").c_str()), 0u);
  EXPECT_EQ(os2::last_profile_fault().line, 2);
  // A call that succeeds clears the fault that the failed open left, though it uses another
  // handle.
  EXPECT_EQ(query(h, "ZARNO", "A"), std::string("1\0", 2));
  EXPECT_EQ(os2::last_profile_fault().file, "");
  PrfCloseProfile(h);
}

// Every way a key is written keeps what the sysop wrote around it.
TEST_F(profile, writes_keep_comments_blank_lines_and_order) {
  const std::string by_hand =
      "; ZARNO.INI of the night owl\r\n"
      "\r\n"
      "[ZARNO]\r\n"
      "; never change the version by hand\r\n"
      "VERSION=hex:73\r\n"
      "LASTRUN = hex: 00 00 00 00\r\n"
      "   ; an indented remark\r\n"
      "BOXNAME = \"Night Owl\"\r\n"
      "\r\n"
      "; the editor keeps its window here\r\n"
      "[ZNSetup]\r\n"
      "Save_Pos = hex: 01 00 00 00\r\n";
  write_raw(ini, by_hand);
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  const unsigned char lastrun[4] = {0x10, 0x20, 0x30, 0x40};
  ASSERT_TRUE(PrfWriteProfileData(h, "ZARNO", "LASTRUN", lastrun, 4));
  // NODESC goes below BOXNAME, the last key of [ZARNO], which is deleted after it; that leaves it
  // under the indented remark.
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "NODESC", "none"));
  // s is the byte 73 already in the file, so the line keeps its odd spacing.
  ASSERT_TRUE(PrfWriteProfileData(h, "ZARNO", "VERSION", "s", 1));  // unchanged
  ASSERT_TRUE(PrfWriteProfileString(h, "ZARNO", "BOXNAME", nullptr));
  ASSERT_TRUE(PrfWriteProfileString(h, "ZNCOM", "VIEWER", "pmview"));
  PrfCloseProfile(h);
  EXPECT_EQ(read_raw(ini),
            "; ZARNO.INI of the night owl\r\n"
            "\r\n"
            "[ZARNO]\r\n"
            "; never change the version by hand\r\n"
            "VERSION=hex:73\r\n"
            "LASTRUN = hex: 10 20 30 40\r\n"
            "   ; an indented remark\r\n"
            "NODESC = \"none\"\r\n"
            "\r\n"
            "; the editor keeps its window here\r\n"
            "[ZNSetup]\r\n"
            "Save_Pos = hex: 01 00 00 00\r\n"
            "\r\n"
            "[ZNCOM]\r\n"
            "VIEWER = \"pmview\"\r\n");
}

// A profile without write permission is the old read-only file: refused,
// also for root, and left as it was.
TEST_F(profile, write_protected_file_is_not_replaced) {
  const std::string before = "; keep me\n[ZARNO]\nLASTRUN = hex: 00 00 00 00\n";
  write_raw(ini, before);
  ASSERT_EQ(chmod(ini.c_str(), 0444), 0);
  HINI h = PrfOpenProfile(hab, ini.c_str());
  ASSERT_NE(h, 0u);
  EXPECT_EQ(query(h, "ZARNO", "LASTRUN"), std::string(4, '\0'));
  const unsigned char lastrun[4] = {1, 2, 3, 4};
  EXPECT_FALSE(PrfWriteProfileData(h, "ZARNO", "LASTRUN", lastrun, 4));
  EXPECT_EQ(os2::last_profile_fault().file, ini);
  EXPECT_EQ(os2::last_profile_fault().line, 0);
  EXPECT_EQ(query(h, "ZARNO", "LASTRUN"), std::string(4, '\0'));
  PrfCloseProfile(h);
  EXPECT_EQ(read_raw(ini), before);
  struct stat st;
  ASSERT_EQ(stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(names_in(root), (std::set<std::string>{"zarno.ini"}));
}

// A folder the program may not write into: the write fails and says where.
TEST_F(profile, unwritable_folder_is_a_fault) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const std::string before = "[ZARNO]\nLASTRUN = hex: 00 00 00 00\n";
  write_raw(ini, before);
  // The file may be written by everyone, so the folder's mode alone is what stops the write.
  ASSERT_EQ(chmod(ini.c_str(), 0666), 0);
  ASSERT_EQ(chmod(root.c_str(), 0555), 0);
  // Folder modes do not hold root back, so the child gives root up first.
  const int result = in_child([&] {
    // The group goes first, since after setuid the process may no longer change it. Codes 10 to 13
    // tell which step failed.
    if (setgid(65534) != 0 || setuid(65534) != 0) return 10;
    HINI h = PrfOpenProfile(hab, ini.c_str());
    if (h == 0) return 11;
    if (PrfWriteProfileString(h, "ZARNO", "BOXNAME", "x")) return 12;
    return os2::last_profile_fault().file == ini ? 0 : 13;
  });
  chmod(root.c_str(), 0700);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(read_raw(ini), before);
}

// Shows the order of places: USER_INI first, then zarno/user.ini below XDG_CONFIG_HOME, then the
// same below .config in HOME. The fixture's own USER_INI is dropped in between so that the later
// settings count.
TEST_F(profile, user_profile_location) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "ZARNO", "INSTDIR", "C:\\ZARNO"));
  EXPECT_EQ(read_raw(path("user.ini")), "[ZARNO]\nINSTDIR = \"C:\\\\ZARNO\"\n");
  user_ini.reset();
  {
    os2_test::scoped_env no_user_ini("USER_INI", "");
    os2_test::scoped_env config("XDG_CONFIG_HOME", path("config"));
    EXPECT_EQ(os2::user_profile_path(), path("config/zarno/user.ini"));
    // Its directory is made on the first write.
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "ZARNO", "INSTDIR", "D:\\"));
    EXPECT_EQ(query(HINI_USERPROFILE, "ZARNO", "INSTDIR"), std::string("D:\\\0", 4));
  }
  {
    os2_test::scoped_env no_user_ini("USER_INI", "");
    os2_test::scoped_env no_config("XDG_CONFIG_HOME", "");
    os2_test::scoped_env home("HOME", path("home"));
    EXPECT_EQ(os2::user_profile_path(), path("home/.config/zarno/user.ini"));
  }
}

}  // namespace
