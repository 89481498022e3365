#include <sys/stat.h>

#include <memory>
#include <vector>

#include "os2base/drives.h"
#include "os2base/files.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::read_raw;
using os2_test::scoped_env;
using os2_test::write_raw;

class boot_drive : public os2_test::scratch_dir {
 protected:
  void TearDown() override {
    os2::forget_cached_listings();
    scratch_dir::TearDown();
  }
};

// The boot drive is the sysop's own directory unless a mapping names it,
// and that directory always holds a CONFIG.SYS, as an OS/2 boot drive did.
TEST_F(boot_drive, is_a_directory_of_the_sysops_own_unless_mapped) {
  struct row {
    const char* what;
    const char* setting;     // ZARNO_BOOT_DRIVE
    const char* mapped;      // ZARNO_DRIVE_E, below the scratch root ("" none)
    const char* config;      // XDG_CONFIG_HOME, below the scratch root ("" none)
    const char* home;        // HOME, below the scratch root ("" none)
    char letter;
    const char* root;        // the drive's root below the scratch root; "" unmapped
  };
  const row rows[] = {
      {"the default", "", "", "config", "home", 'B', "config/zarno/boot"},
      {"without XDG_CONFIG_HOME", "", "", "", "home", 'B', "home/.config/zarno/boot"},
      {"a letter of the sysop's", "e", "", "config", "home", 'E', "config/zarno/boot"},
      {"a letter the sysop mapped", "E", "mine", "config", "home", 'E', "mine"},
      {"no place of the sysop's", "", "", "", "", 'B', ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(path("mine"));
    auto below = [&](const char* p) { return *p ? path(p) : std::string(); };
    scoped_env setting("ZARNO_BOOT_DRIVE", r.setting), mapped("ZARNO_DRIVE_E", below(r.mapped)),
        config("XDG_CONFIG_HOME", below(r.config)), home("HOME", below(r.home));
    scoped_env other("ZARNO_DRIVE_B", "");
    os2::forget_cached_listings();

    EXPECT_EQ(os2::boot_drive(), r.letter);
    EXPECT_EQ(os2::drive_root(r.letter), below(r.root));
    const bool own = *r.root && std::string(r.root) != r.mapped;
    if (*r.root) {
      EXPECT_EQ(exists_raw(path(std::string(r.root) + "/config.sys")), own);
      EXPECT_EQ(read_raw(path(std::string(r.root) + "/config.sys")), "");
    }
    if (own) {
      struct stat st;
      ASSERT_EQ(stat(path(r.root).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0700u) << "made for the sysop alone";
    } else {
      EXPECT_FALSE(exists_raw(path("config/zarno"))) << "nothing made where the sysop mapped the drive";
      EXPECT_FALSE(exists_raw(path("home/.config")));
    }
  }
}

// A CONFIG.SYS already there, in any letter case, stays as it is.
TEST_F(boot_drive, keeps_the_config_sys_it_has) {
  scoped_env setting("ZARNO_BOOT_DRIVE", ""), config("XDG_CONFIG_HOME", path("config"));
  write_raw(path("config/zarno/boot/CONFIG.SYS"), "LIBPATH=.\r\n");
  EXPECT_EQ(os2::boot_drive(), 'B');
  EXPECT_EQ(read_raw(path("config/zarno/boot/CONFIG.SYS")), "LIBPATH=.\r\n");
  EXPECT_FALSE(exists_raw(path("config/zarno/boot/config.sys")));
  std::string bytes;
  EXPECT_TRUE(os2::read_file("b:\\config.sys", bytes));
  EXPECT_EQ(bytes, "LIBPATH=.\r\n");
}

}  // namespace
