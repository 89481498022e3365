// The area test state plus a work directory, as the picture-comment steps
// and the -C step need it.
#pragma once
#include "area_test_support.h"
#include "os2base/drives.h"

class work_dir_test : public area_test {
 protected:
  void SetUp() override {
    area_test::SetUp();
    std::filesystem::create_directories(linux_path("work"));
    engine_settings& s = engine().settings;
    s.tmp_drive = 'C';
    s.TMPDIR = dos_path("work").substr(2);
    s.start_drive = os2::current_drive();
    s.start_dir = os2::current_dir();
  }
  // The picture-comment steps are called in the work directory on a copy.
  void copy_to_work(const std::string& name, const std::string& bytes) {
    write("work/" + name, bytes);
    ASSERT_TRUE(os2::set_current_drive('C'));
    ASSERT_TRUE(os2::set_current_dir(engine().settings.TMPDIR));
  }
  void expect_back_at_start() {
    EXPECT_EQ(os2::current_drive(), engine().settings.start_drive);
    EXPECT_EQ(os2::current_dir(), engine().settings.start_dir);
  }
};
