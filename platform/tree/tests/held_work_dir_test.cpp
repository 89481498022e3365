// The work directory held by a descriptor, the upload read once into it,
// the tools started in it, and the check of the directories above it.
#include "tree/held_work_dir.h"

#include <sys/stat.h>

#include "os2base/drives.h"
#include "os2base/process.h"
#include "tree/dirs_above.h"
#include "tree/upload_copy.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

class held_work_dir : public os2_test::scratch_dir {
 protected:
  void SetUp() override {
    scratch_dir::SetUp();
    std::filesystem::create_directories(path("work"));
    ASSERT_TRUE(held.open(path("work")));
  }
  os2::held_work_dir held;
};

// Another directory put in the work directory's place after it was held:
// a tool still starts in the held one, and a copy still lands there.
TEST_F(held_work_dir, tools_and_copies_reach_the_held_directory_after_a_swap) {
  write_raw(path("area/UP.ZIP"), "the upload");
  std::filesystem::rename(path("work"), path("old"));
  std::filesystem::create_directories(path("work"));

  os2::upload_copy copy;
  ASSERT_EQ(copy.take(os2::to_dos(path("area/UP.ZIP")), held), os2::upload_copy::taken::copied);
  ASSERT_TRUE(copy.place(held, "UP.ZIP"));
  os2::run_options options;
  options.work_dir_handle = held.handle();
  ASSERT_TRUE(os2::run_command("pwd -P > here.txt", options).ok());

  EXPECT_EQ(names_in(path("work")), std::set<std::string>{});
  EXPECT_EQ(read_raw(path("old/UP.ZIP")), "the upload");
  EXPECT_EQ(read_raw(path("old/here.txt")), path("old") + "\n");
}

TEST_F(held_work_dir, links_on_the_path_are_resolved_once_and_the_real_directory_held) {
  std::filesystem::create_directory_symlink(path("work"), path("link"));
  os2::held_work_dir through_link;
  ASSERT_TRUE(through_link.open(path("link")));
  EXPECT_EQ(through_link.opened_path(), path("work"));
  EXPECT_FALSE(through_link.open(path("missing")));
  EXPECT_FALSE(through_link.is_open());
}

// The reading is made once: what is put in the upload's place afterwards
// changes no copy, and each copy is a file of its own with the upload's
// time.
TEST_F(held_work_dir, the_upload_is_read_once_and_copied_for_each_tool) {
  write_raw(path("area/UP.ZIP"), "first content");
  std::filesystem::last_write_time(path("area/UP.ZIP"),
                                   std::filesystem::file_time_type{} + std::chrono::hours(1));
  struct stat before {};
  ASSERT_EQ(stat(path("area/UP.ZIP").c_str(), &before), 0);
  os2::upload_copy copy;
  ASSERT_EQ(copy.take(os2::to_dos(path("area/UP.ZIP")), held), os2::upload_copy::taken::copied);
  write_raw(path("area/UP.ZIP"), "swapped afterwards");
  ASSERT_TRUE(copy.place(held, "UP.ZIP"));
  std::filesystem::remove(path("work/UP.ZIP"));
  ASSERT_TRUE(copy.place(held, "UP.ZIP"));

  EXPECT_EQ(read_raw(path("work/UP.ZIP")), "first content");
  struct stat placed {};
  ASSERT_EQ(stat(path("work/UP.ZIP").c_str(), &placed), 0);
  EXPECT_EQ(placed.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(placed.st_mode & 07777, 0600u);
  // Nothing but the placed copy has a name there.
  EXPECT_EQ(names_in(path("work")), std::set<std::string>{"UP.ZIP"});
}

TEST_F(held_work_dir, only_a_regular_file_is_read_and_nothing_is_written_through_a_name) {
  write_raw(path("area/UP.ZIP"), "upload");
  ASSERT_EQ(mkfifo(path("area/PIPE.ZIP").c_str(), 0644), 0);
  std::filesystem::create_directories(path("area/DIR.ZIP"));
  os2::upload_copy copy;
  // A FIFO is refused at once, never waited on.
  EXPECT_EQ(copy.take(os2::to_dos(path("area/PIPE.ZIP")), held), os2::upload_copy::taken::not_regular);
  EXPECT_EQ(copy.take(os2::to_dos(path("area/DIR.ZIP")), held), os2::upload_copy::taken::not_regular);
  EXPECT_EQ(copy.take(os2::to_dos(path("area/GONE.ZIP")), held), os2::upload_copy::taken::missing);
  EXPECT_FALSE(copy.place(held, "GONE.ZIP"));

  ASSERT_EQ(copy.take(os2::to_dos(path("area/UP.ZIP")), held), os2::upload_copy::taken::copied);
  std::filesystem::create_symlink(path("outside"), path("work/UP.ZIP"));
  EXPECT_FALSE(copy.place(held, "UP.ZIP"));
  EXPECT_FALSE(exists_raw(path("outside")));
  for (const char* name : {"", ".", "..", "sub/UP.ZIP"}) EXPECT_FALSE(copy.place(held, name)) << name;
}

// A directory every user may write lets them rename what is in it, unless
// it is sticky and ours: then only ours may be renamed, by us.
TEST_F(held_work_dir, directories_above_that_others_may_change_are_found) {
  const struct {
    const char* what;
    mode_t mode;
    bool found;
  } rows[] = {
      {"open to all", 0777, true},
      {"open to all, sticky", 01777, false},
      {"the owner's alone", 0755, false},
  };
  std::filesystem::create_directories(path("shared/in/work"));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_EQ(chmod(path("shared").c_str(), row.mode), 0);
    EXPECT_EQ(os2::first_dir_above_others_may_change(path("shared/in/work")),
              row.found ? path("shared") : "");
    // Reached through a link from elsewhere, the real path counts too.
    std::filesystem::remove(path("link"));
    std::filesystem::create_directory_symlink(path("shared/in"), path("link"));
    EXPECT_EQ(os2::first_dir_above_others_may_change(path("link/work")),
              row.found ? path("shared") : "");
  }
}

}  // namespace
