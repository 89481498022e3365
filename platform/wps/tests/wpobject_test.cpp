// The desktop object registry: create, replace, query, destroy, and the
// .desktop files that mirror program objects.
#include "wps/wpobject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop_entry.h"

namespace {

namespace fs = std::filesystem;

class wpobject_test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wps_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "desktop");
    setenv("ZARNO_WPS_REGISTRY", (dir_ / "reg" / "desktop.ini").c_str(), 1);
    unsetenv("ZARNO_WPS_DESKTOP_DIR");
  }
  void TearDown() override {
    unsetenv("ZARNO_WPS_REGISTRY");
    unsetenv("ZARNO_WPS_DESKTOP_DIR");
    fs::remove_all(dir_);
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

TEST_F(wpobject_test, CreatedObjectIsFoundByItsIdWithEveryValueKept) {
  HOBJECT folder = WinCreateObject("WPFolder", "Zarno", "NOPRINT=YES;OBJECTID=<WP_ZARNO>;ICONFILE=D:\\Z\\ZNFLD.ICO",
                                   "<WP_DESKTOP>", CO_REPLACEIFEXISTS);
  ASSERT_NE(folder, 0u);
  EXPECT_EQ(WinQueryObject("<WP_ZARNO>"), folder);
  EXPECT_EQ(WinQueryObject("<NOT_THERE>"), 0u);
  std::vector<wps::desktop_object> objects;
  ASSERT_TRUE(wps::list_objects(objects));
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].class_name, "WPFolder");
  EXPECT_EQ(objects[0].title, "Zarno");
  EXPECT_EQ(objects[0].location, "<WP_DESKTOP>");
  EXPECT_EQ(objects[0].setup, "NOPRINT=YES;OBJECTID=<WP_ZARNO>;ICONFILE=D:\\Z\\ZNFLD.ICO");
}

TEST_F(wpobject_test, SameIdIsReplacedOrRefusedByTheFlag) {
  HOBJECT first = WinCreateObject("WPProgram", "Old", "EXENAME=A;OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", 1);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(WinCreateObject("WPProgram", "Refused", "OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", CO_FAILIFEXISTS), 0u);
  EXPECT_EQ(WinCreateObject("WPProgram", "New", "EXENAME=B;OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", 1), first);
  std::vector<wps::desktop_object> objects;
  wps::list_objects(objects);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0].title, "New");
  EXPECT_EQ(wps::setup_value(objects[0].setup, "EXENAME"), "B");
}

TEST_F(wpobject_test, DestroyRemovesOnlyThatObject) {
  HOBJECT a = WinCreateObject("WPProgram", "A", "OBJECTID=<A>;", "<WP_DESKTOP>", 1);
  HOBJECT b = WinCreateObject("WPProgram", "B", "OBJECTID=<B>;", "<WP_DESKTOP>", 1);
  ASSERT_NE(a, b);
  EXPECT_TRUE(WinDestroyObject(a));
  EXPECT_FALSE(WinDestroyObject(a));
  EXPECT_EQ(WinQueryObject("<A>"), 0u);
  EXPECT_EQ(WinQueryObject("<B>"), b);
}

TEST_F(wpobject_test, ProgramObjectsGetADesktopFileWhenADirectoryIsNamed) {
  setenv("ZARNO_WPS_DESKTOP_DIR", (dir_ / "desktop").c_str(), 1);
  setenv("ZARNO_DRIVE_Q", dir_.c_str(), 1);
  fs::create_directories(dir_ / "my apps");
  std::ofstream(dir_ / "my apps" / "znshell").put('x');
  HOBJECT shell = WinCreateObject(
      "WPProgram", "ZNShell",
      "EXENAME=Q:\\my apps\\ZNSHELL.EXE;PARAMETERS=;STARTUPDIR=Q:\\my apps;OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", 1);
  ASSERT_NE(shell, 0u);
  WinCreateObject("WPFolder", "Zarno", "OBJECTID=<WP_ZARNO>;", "<WP_DESKTOP>", 1);
  fs::path file = dir_ / "desktop" / "zarno-znd_shell.desktop";
  std::string expected = "[Desktop Entry]\nType=Application\nName=ZNShell\nExec=\"" + dir_.string() +
             "/my apps/znshell\"\nPath=" + dir_.string() + "/my apps\n";
  EXPECT_EQ(read(file), expected);
  EXPECT_FALSE(fs::exists(dir_ / "desktop" / "zarno-wp_zarno.desktop"));
  WinDestroyObject(shell);
  EXPECT_FALSE(fs::exists(file));
  unsetenv("ZARNO_DRIVE_Q");
}

TEST_F(wpobject_test, ExecArgumentsCannotAddCommandsOrFieldCodes) {
  wps::desktop_object o;
  o.class_name = "WPProgram";
  o.title = "T\nX";
  o.setup = "EXENAME=VIEW.EXE;PARAMETERS=a \"b\" $c %f;";
  EXPECT_EQ(wps::desktop_entry_text(o),
            "[Desktop Entry]\nType=Application\nName=T\\nX\nExec=VIEW.EXE \"a \\\\\"b\\\\\" \\\\$c %%f\"\n");
}

}  // namespace
