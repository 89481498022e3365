// '/' separates path parts as '\' does: a BBS whose paths are written with
// '/' (download paths, list paths, paths relative to SYSDIR, -P, the list
// paths of the profile) gets byte for byte the files.bbs and lists of the
// same BBS written with '\'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace {

constexpr long long start = 1700000000;  // Tue Nov 14 22:13:20 2023 UTC
constexpr long long day = 86400;

// `path` as written with '\', with every '\' turned into `separator`.
std::string with(char separator, std::string path) {
  for (char& c : path) {
    if (c == '\\') c = separator;
  }
  return path;
}

// Areas with the default files.bbs, with a list path of their own and
// with a path relative to SYSDIR, an extra directory, and lists.
struct slash_bbs {
  zt::bbs_tree tree;
  char separator;

  explicit slash_bbs(char sep) : separator(sep) {
    tree.settings.text("SYSDIR", with(sep, "D:\\bbs"));
    tree.settings.text("FULLLIST", with(sep, "D:\\lists\\FULL.LST"));
    tree.settings.text("FULLPACKED", with(sep, "D:\\lists\\"));
    tree.settings.text("NEWLIST", with(sep, "D:\\lists\\NEW.LST"));
    tree.settings.text("NEWPACKED", with(sep, "D:\\lists"));

    const std::string uploads = area("Uploads", 1, "D:\\files\\a2\\", "", "files/a2");
    zt::write_bytes(uploads + "/FILES.BBS",
                    "GAME.ZIP [5] A game\r\nFILES.BBS [1] the list itself\r\n +more\r\n");
    tree.add_file(uploads, "game.zip", "0123456789", start - 3600);
    tree.add_file(uploads, "new.txt", "fresh", start - day);

    const std::string own = area("Own list", 2, "D:\\files\\a3\\", "D:\\files\\a3\\LIST.BBS",
                                 "files/a3");
    zt::write_bytes(own + "/LIST.BBS", "DOC.TXT [2] Docs\r\nLIST.BBS [0] self\r\n");
    tree.add_file(own, "doc.txt", "docs", start - 30 * day);
    tree.add_file(own, "files.bbs", "an ordinary file here", start - 2 * day);

    const std::string relative = area("Relative", 3, "files\\a5\\", "", "bbs/files/a5");
    tree.add_file(relative, "one.zip", "1", start - 40 * day);

    zt::make_dirs(tree / "extra");
    tree.add_file(tree / "extra", "tool.exe", "12", start - day);
  }

  std::string area(const std::string& name, std::int16_t number, const std::string& path,
                   const std::string& listpath, const std::string& linux_dir) {
    zt::area_record record;
    record.name = name;
    record.number = number;
    record.path = with(separator, path);
    record.listpath = with(separator, listpath);
    tree.areas.push_back(record);
    zt::make_dirs(tree / linux_dir);
    return tree / linux_dir;
  }

  zt::run_output run() {
    EXPECT_TRUE(tree.write());
    return tree.run_zarno({"-I", "-P", with(separator, "D:\\extra"), "-f", "-n", "7", "-A",
                           with(separator, "D:\\lists\\ALT.LST")},
                          tree.setup_at(start));
  }

  std::string read(const std::string& relative) const { return zt::read_bytes(tree / relative); }
  std::string packed(const std::string& archive, const std::string& member) const {
    return zt::run_program({"/usr/bin/unzip", "-p", tree / archive, member}).out;
  }
};

TEST(SlashPaths, GiveTheSameFilesBbsAndListsAsBackslashPaths) {
  slash_bbs backslashed('\\');
  slash_bbs slashed('/');
  for (int night = 1; night <= 2; ++night) {
    for (slash_bbs* bbs : {&backslashed, &slashed}) {
      const zt::run_output r = bbs->run();
      ASSERT_EQ(r.exit_code, 0) << bbs->separator << r.out << r.err;
      EXPECT_EQ(r.err, "") << bbs->separator;
    }
    for (const char* file : {"files/a2/FILES.BBS", "files/a2/files.bak", "files/a3/LIST.BBS",
                             "files/a3/LIST.bak", "bbs/files/a5/files.bbs", "extra/files.bbs",
                             "lists/ALT.LST"}) {
      EXPECT_EQ(slashed.read(file), backslashed.read(file)) << file << " after night " << night;
    }
    EXPECT_EQ(slashed.packed("lists/FULL.ZIP", "FULL.LST"),
              backslashed.packed("lists/FULL.ZIP", "FULL.LST"))
        << night;
    EXPECT_EQ(slashed.packed("lists/NEW.ZIP", "NEW.LST"),
              backslashed.packed("lists/NEW.ZIP", "NEW.LST"))
        << night;
  }

  // Neither tree takes a list or its backup for a file of the area.
  EXPECT_EQ(slashed.read("files/a2/FILES.BBS"),
            zt::expected_area_header("Uploads", 1, 2, 15) +
                "GAME.ZIP [005] A game\r\nNEW.TXT [000] No description\r\n");
  EXPECT_EQ(slashed.read("files/a3/LIST.BBS"),
            zt::expected_area_header("Own list", 2, 2, 25) +
                "DOC.TXT [002] Docs\r\nFILES.BBS [000] No description\r\n");
  EXPECT_EQ(slashed.read("bbs/files/a5/files.bbs"),
            zt::expected_area_header("Relative", 3, 1, 1) + "ONE.ZIP [000] No description\r\n");
}

}  // namespace
