/*
 * Checks how names map to archive kinds and how kinds map to configured commands. The first test
 * sends each name through archive_type and kind_of_type together, the second fills a few settings
 * and looks them up.
 */
#include "archive_types.h"

#include <gtest/gtest.h>

namespace {

// Rows pair the kind expected with pictures allowed and with archives only, so the two differ just
// for pictures. "FILE.TIFF" matches through its first three letters, whereas "FILE.JPEG" gives
// "JPE", which is not "JPG".
TEST(ArchiveTypes, ExtensionDecides) {
  const struct {
    const char* name;
    archive_kind with_pictures;
    archive_kind archives_only;
  } cases[] = {
      {"FILE.ZIP", archive_kind::zip, archive_kind::zip},
      {"file.zipx", archive_kind::zip, archive_kind::zip},
      {"FILE.HAM", archive_kind::ha, archive_kind::ha},
      {"FILE.HA", archive_kind::ha, archive_kind::ha},
      {"FILE.LZH", archive_kind::lha, archive_kind::lha},
      {"FILE.LHA", archive_kind::lha, archive_kind::lha},
      {"A.B.ARJ", archive_kind::arj, archive_kind::arj},
      {"ARJ.TXT", archive_kind::none, archive_kind::none},
      {"FILE.ZI", archive_kind::none, archive_kind::none},
      {"FILE.JPEG", archive_kind::none, archive_kind::none},
      {"FILE.JPG", archive_kind::jpg, archive_kind::none},
      {"FILE.GIF", archive_kind::gif, archive_kind::none},
      {"FILE.TIFF", archive_kind::tif, archive_kind::none},
      {"FILE.", archive_kind::none, archive_kind::none},
      {"README", archive_kind::none, archive_kind::none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kind_of_type(archive_type(c.name), true), c.with_pictures) << c.name;
    EXPECT_EQ(kind_of_type(archive_type(c.name), false), c.archives_only) << c.name;
  }
}

TEST(ArchiveTypes, EachKindHasItsOwnKeys) {
  // LHA gets an unpack command but no test command, and HA the reverse, so a lookup that took the
  // wrong group of keys would show.
  engine_settings s;
  s.UNZIP = "unzip";
  s.UNLHA = "lha";
  s.ZIPTST = "unzip -t";
  s.HATST = "ha t";
  EXPECT_EQ(unpack_command(s, archive_kind::zip), "unzip");
  EXPECT_EQ(unpack_command(s, archive_kind::lha), "lha");
  EXPECT_EQ(unpack_command(s, archive_kind::arj), "");
  EXPECT_EQ(unpack_command(s, archive_kind::jpg), "");
  EXPECT_EQ(test_command(s, archive_kind::zip), "unzip -t");
  EXPECT_EQ(test_command(s, archive_kind::ha), "ha t");
  EXPECT_EQ(test_command(s, archive_kind::lha), "");
}

}  // namespace
