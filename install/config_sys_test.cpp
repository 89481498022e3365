// The SET TMP= rewrite of CONFIG.SYS and its helpers.
#include "config_sys.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each row is a whole file before and after the rewrite. TMPDIR stays because the eight compared
// characters include the equals sign, which its D does not match.
TEST(config_sys, SetTmpLinesGoAndTheNewOneEndsTheFile) {
  struct row {
    const char* what;
    std::string in, out;
  };
  const row rows[] = {
      {"both letter cases dropped", "A\r\nSET TMP=C:\\OLD\r\nset tmp=d:\\x\r\nB\r\n",
       "A\r\nB\r\nSET TMP=E:\\TEMP\r\n"},
      {"TMPDIR stays", "SET TMPDIR=C:\\T\r\n", "SET TMPDIR=C:\\T\r\nSET TMP=E:\\TEMP\r\n"},
      {"indented line stays", " SET TMP=C:\\T\r\n", " SET TMP=C:\\T\r\nSET TMP=E:\\TEMP\r\n"},
      {"last line written once", "A\r\nB\r\n", "A\r\nB\r\nSET TMP=E:\\TEMP\r\n"},
      {"last line without its end gets one", "A\r\nB", "A\r\nB\r\nSET TMP=E:\\TEMP\r\n"},
      {"LF lines become CR LF", "A\nB\n", "A\r\nB\r\nSET TMP=E:\\TEMP\r\n"},
      {"empty lines kept", "A\r\n\r\nB\r\n", "A\r\n\r\nB\r\nSET TMP=E:\\TEMP\r\n"},
      {"a long line is one line", std::string(2000, 'x') + "SET TMP=kept\r\n",
       std::string(2000, 'x') + "SET TMP=kept\r\nSET TMP=E:\\TEMP\r\n"},
      {"empty file", "", "SET TMP=E:\\TEMP\r\n"},
  };
  for (const row& r : rows) EXPECT_EQ(config_with_tmp(r.in, "E:\\TEMP"), r.out) << r.what;
  // An empty directory still writes the line, with nothing after the equals sign.
  EXPECT_EQ(config_with_tmp("A\r\n", ""), "A\r\nSET TMP=\r\n");
}

TEST(config_sys, CompareNocase) {
  struct row {
    const char* text;
    const char* pattern;
    int count;
    // Only the sign is compared, since compare_nocase returns a character difference: "SET TMPDIR"
    // parts at d against =, 100 - 61 = 39, which counts as 1.
    int sign;  // -1, 0, 1
  };
  // A count of 8 on "ab" stops at the pattern's NUL, where both texts end and the difference is 0.
  // Zero and negative counts compare nothing and agree.
  const row rows[] = {
      {"SET TMP=X", "SET TMP=", 8, 0}, {"set tmp=x", "SET TMP=", 8, 0}, {"SET TMPDIR", "SET TMP=", 8, 1},
      {"SET", "SET TMP=", 8, -1},      {"abc", "xyz", 0, 0},            {"abc", "xyz", -3, 0},
      {"ABX", "abc", 2, 0},            {"ab", "ab", 8, 0},
  };
  for (const row& r : rows) {
    int result = compare_nocase(r.text, r.pattern, r.count);
    EXPECT_EQ((result > 0) - (result < 0), r.sign) << r.text << " / " << r.pattern;
  }
}

TEST(config_sys, BootDriveNamesTheThreeFiles) {
  config_sys_names n = config_sys_paths(3);
  EXPECT_EQ(n.system, "c:\\config.sys");
  EXPECT_EQ(n.new_copy, "c:\\config.znd");
  EXPECT_EQ(n.backup, "c:\\config.old");
  // Mapped drives, so that nothing is made for the boot drive.
  setenv("ZARNO_DRIVE_B", "/tmp", 1);
  setenv("ZARNO_DRIVE_E", "/tmp", 1);
  // An inherited setting would decide the answer; without one the first of the two mapped drives,
  // B, is expected.
  unsetenv("ZARNO_BOOT_DRIVE");
  EXPECT_EQ(boot_drive(), 2);
  // The letter is given in lower case and still has to come out as 5.
  setenv("ZARNO_BOOT_DRIVE", "e", 1);
  EXPECT_EQ(boot_drive(), 5);
  // The environment belongs to the whole process, so tests run later must not find these settings.
  for (const char* name : {"ZARNO_BOOT_DRIVE", "ZARNO_DRIVE_B", "ZARNO_DRIVE_E"}) unsetenv(name);
}

}  // namespace
