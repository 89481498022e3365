/*
 * Loads a small probe library by module name, calls a function found in it, and checks that names
 * given as a path or present only in the current directory are refused.
 */
#include "os2base/modules.h"

#include <filesystem>

#include "test_support.h"

namespace {

TEST(modules, program_directory_is_where_the_program_is) {
  std::string dir = os2::program_directory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(dir + "os2base_tests"));
}

TEST(modules, loads_by_module_name_in_any_case) {
  for (const char* name : {"OS2BASE_PROBE", "os2base_probe", "Os2Base_Probe.DLL"}) {
    HMODULE module = 0;
    char failed[32] = "";
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, name, &module), NO_ERROR) << name;
    void* address = nullptr;
    ASSERT_EQ(DosQueryProcAddr(module, 0, "probe_answer", &address), NO_ERROR);
    EXPECT_EQ(reinterpret_cast<int (*)()>(address)(), 42);
    EXPECT_EQ(DosQueryProcAddr(module, 0, "no_such_name", &address), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(DosFreeModule(module), NO_ERROR);
  }
}

class modules_elsewhere : public os2_test::scratch_dir {};

TEST_F(modules_elsewhere, never_from_the_current_directory_or_a_path) {
  // The copy is a library that really loads, so finding nothing below means the current directory
  // was not searched, not that the file was bad.
  std::filesystem::copy_file(os2::program_directory() + "libos2base_probe.so",
                             path("libcwd_only.so"));
  std::string before = std::filesystem::current_path().string();
  std::filesystem::current_path(root);
  struct row {
    const char* name;
  } rows[] = {{"CWD_ONLY"}, {"./cwd_only"}, {"../bin/os2base_probe"}, {""}};
  for (const auto& r : rows) {
    // Starts as a nonzero value so that the check for 0 shows the failed call cleared it.
    HMODULE module = 7;
    // Room for five characters and the NUL: CWD_ONLY comes back as CWD_O.
    char failed[6] = "xxxxx";
    EXPECT_EQ(DosLoadModule(failed, sizeof failed, r.name, &module), ERROR_MOD_NOT_FOUND) << r.name;
    EXPECT_EQ(module, 0u);
    EXPECT_EQ(std::string(failed), std::string(r.name).substr(0, 5));  // cut to fit
  }
  // The current directory belongs to the whole process, so later tests need it put back.
  std::filesystem::current_path(before);
}

}  // namespace
