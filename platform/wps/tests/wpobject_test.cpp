// The desktop object registry: create, replace, query, destroy, and the
// .desktop files that mirror program objects.
#include "wps/wpobject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "desktop_entry.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named by process and test, and points the registry and
// the .desktop files into it through the environment. The variables a user's session may have set
// are saved first and put back afterwards.
class wpobject_test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wps_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "desktop");
    // The "reg" directory is deliberately not made here: opening the registry has to create it.
    setenv("ZARNO_WPS_REGISTRY", (dir_ / "reg" / "desktop.ini").c_str(), 1);
    unsetenv("ZARNO_WPS_DESKTOP_DIR");
    // .desktop files go to the user's applications directory by default:
    // here one of the test's own.
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from an empty one, so that TearDown can unset
      // it again. The value is copied because a later setenv may invalidate the pointer from
      // getenv.
      saved_env_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ZARNO_WPS_REGISTRY");
    unsetenv("ZARNO_WPS_DESKTOP_DIR");
    for (const auto& [name, value] : saved_env_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    fs::remove_all(dir_);
  }
  // A file that is missing reads as "", so a comparison with expected text fails instead of the
  // read.
  std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
};

// The id stands between two other items here, and the setup string must come back unchanged,
// OBJECTID and backslashes included.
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
  // The plain 1 passed as the flag here and below is CO_REPLACEIFEXISTS.
  HOBJECT first = WinCreateObject("WPProgram", "Old", "EXENAME=A;OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", 1);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(WinCreateObject("WPProgram", "Refused", "OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", CO_FAILIFEXISTS), 0u);
  // Replacing keeps the handle, so handles that callers already hold stay valid. The single object
  // listed afterwards shows that the old record was not left beside the new one.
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
  // The handle is no longer registered, so the second call finds nothing and must leave the other
  // object alone.
  EXPECT_FALSE(WinDestroyObject(a));
  EXPECT_EQ(WinQueryObject("<A>"), 0u);
  EXPECT_EQ(WinQueryObject("<B>"), b);
}

TEST_F(wpobject_test, ProgramObjectsGetADesktopFileWhereTheDesktopLooks) {
  // Maps drive Q: to the test's directory, so that DOS paths in the setup strings lead to files
  // made here.
  setenv("ZARNO_DRIVE_Q", dir_.c_str(), 1);
  fs::create_directories(dir_ / "my apps");
  // The file is lower case and has no extension, while EXENAME says ZNSHELL.EXE: this covers both
  // dropping ".EXE" and finding the name in another case.
  std::ofstream(dir_ / "my apps" / "znshell").put('x');
  struct row {
    const char* what;
    const char* desktop_dir;    // ZARNO_WPS_DESKTOP_DIR, nullptr: unset
    const char* xdg_data_home;  // nullptr: unset
    fs::path expected_dir;
  };
  // The rows go down the order of precedence. The first sets XDG_DATA_HOME as well, to show that
  // the named directory wins; the last leaves just HOME.
  const row rows[] = {
      {"named directory", "desktop", "data", dir_ / "desktop"},
      {"XDG applications directory", nullptr, "data", dir_ / "data" / "applications"},
      {"applications directory in the home", nullptr, nullptr, dir_ / "home" / ".local/share/applications"},
  };
  setenv("HOME", (dir_ / "home").c_str(), 1);
  for (const row& r : rows) {
    if (r.desktop_dir) setenv("ZARNO_WPS_DESKTOP_DIR", (dir_ / r.desktop_dir).c_str(), 1);
    else unsetenv("ZARNO_WPS_DESKTOP_DIR");
    if (r.xdg_data_home) setenv("XDG_DATA_HOME", (dir_ / r.xdg_data_home).c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    // The object is destroyed at the end of each round, so every row starts without it. The empty
    // PARAMETERS must add no argument to the Exec line.
    HOBJECT shell = WinCreateObject(
        "WPProgram", "ZNShell",
        "EXENAME=Q:\\my apps\\ZNSHELL.EXE;PARAMETERS=;STARTUPDIR=Q:\\my apps;OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", 1);
    ASSERT_NE(shell, 0u) << r.what;
    WinCreateObject("WPFolder", "Zarno", "OBJECTID=<WP_ZARNO>;", "<WP_DESKTOP>", 1);
    // The file name drops the angle brackets of the id and lowers its case.
    fs::path file = r.expected_dir / "zarno-znd_shell.desktop";
    // The space in "my apps" makes Exec quote the program. Path is a plain value, not a command
    // line, so it has no quotes.
    std::string expected = "[Desktop Entry]\nType=Application\nName=ZNShell\nExec=\"" + dir_.string() +
                           "/my apps/znshell\"\nPath=" + dir_.string() + "/my apps\nTerminal=false\n";
    EXPECT_EQ(read(file), expected) << r.what;
    // A folder is registered like a program but gets no .desktop file.
    EXPECT_FALSE(fs::exists(r.expected_dir / "zarno-wp_zarno.desktop")) << r.what;
    WinDestroyObject(shell);
    EXPECT_FALSE(fs::exists(file)) << r.what;
  }
  unsetenv("ZARNO_DRIVE_Q");
}

TEST_F(wpobject_test, DesktopFileCarriesTheObjectsVariablesIconAndViewer) {
  setenv("ZARNO_DRIVE_Q", dir_.c_str(), 1);
  fs::create_directories(dir_ / "z");
  std::ofstream(dir_ / "z" / "zncom").put('x');
  std::ofstream(dir_ / "z" / "zarno.inf").put('x');
  std::ofstream(dir_ / "z" / "zarno.ico").put('x');
  struct row {
    const char* what;
    std::string setup, exec;
  };
  const std::string z = dir_.string() + "/z";
  // "TMP=/var/tmp" is quoted although it has no space, because '=' is not among the characters
  // that may stand bare. In the second row the document is taken relative to STARTUPDIR: Q:\Z and
  // ZARNO.INF become z/zarno.inf.
  const row rows[] = {
      {"variables go through env", "EXENAME=Q:\\Z\\ZNCOM.EXE;PARAMETERS=;SET TMP=/var/tmp;SET USER_INI=/a b.ini;",
       "env \"TMP=/var/tmp\" \"USER_INI=/a b.ini\" " + z + "/zncom"},
      {"the system viewer is the desktop's opener", "EXENAME=VIEW.EXE;PARAMETERS=ZARNO.INF;STARTUPDIR=Q:\\Z;",
       "xdg-open " + z + "/zarno.inf"},
  };
  for (const row& r : rows) {
    wps::desktop_object o;
    o.class_name = "WPProgram";
    o.title = "T";
    // Both setups end in ';', so ICONFILE starts an item of its own.
    o.setup = r.setup + "ICONFILE=Q:\\Z\\ZARNO.ICO";
    const std::string text = wps::desktop_entry_text(o);
    // The line breaks on both sides make the whole Exec line match, not just a part of it.
    EXPECT_NE(text.find("\nExec=" + r.exec + "\n"), std::string::npos) << r.what << "\n" << text;
    EXPECT_NE(text.find("\nIcon=" + z + "/zarno.ico\n"), std::string::npos) << r.what << "\n" << text;
  }
  // Two items with "SET" drop out: "SET =2" has no name, and "SETY=3" has no space after SET. In
  // "SET Z=a=b" the second '=' belongs to the value.
  EXPECT_EQ(wps::setup_environment("A=1;SET X=1;SET =2;SETY=3;SET Z=a=b"),
            (std::vector<std::pair<std::string, std::string>>{{"X", "1"}, {"Z", "a=b"}}));
  unsetenv("ZARNO_DRIVE_Q");
}

TEST_F(wpobject_test, ExecArgumentsCannotAddCommandsOrFieldCodes) {
  wps::desktop_object o;
  o.class_name = "WPProgram";
  o.title = "T\nX";
  o.setup = "EXENAME=prog;PARAMETERS=a \"b\" $c %f;";
  // The argument is escaped twice: quoting for Exec turns "b" into \"b\", then writing it as an
  // entry value doubles each backslash. The '%' is doubled so that %f stays text, and the line
  // break in the title becomes \n, which keeps it from starting a new line in the entry.
  EXPECT_EQ(wps::desktop_entry_text(o),
            "[Desktop Entry]\nType=Application\nName=T\\nX\nExec=prog \"a \\\\\"b\\\\\" \\\\$c %%f\"\nTerminal=false\n");
}

}  // namespace
