// The installer from the language choice to INSTDIR, headless, into a
// temporary tree: the medium (the package's built files), the destination
// drive F:, the boot drive E: with its CONFIG.SYS (or none: the platform's
// own), the user profile and the desktop registry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "desktop_objects.h"
#include "install_dialogs.h"
#include "install_ids.h"
#include "install_values.h"
#include "os2base/drives.h"
#include "package_copy.h"
#include "pm/testhooks.h"
#include "settings_profile.h"
#include "temp_dir.h"
#include "wps/wpobject.h"

namespace {

// Two TMP lines in different letter case, plus TMPDIR, which only begins the same. An installation
// must drop both TMP lines, keep TMPDIR and add the new line at the end.
const std::string original_config = "IFS=C:\\OS2\\HPFS.IFS\r\nSET TMP=C:\\OLDTMP\r\nset tmp=c:\\x\r\nSET TMPDIR=C:\\T\r\nLIBPATH=.\r\n";

// A test prepares the tree, queues its answers with script() and answer_message_boxes(), calls
// installer_main(), which meets them as its windows open, and then reads the tree back. The
// environment and the current directory belong to the whole process, so two of these tests cannot
// share one process at the same time.
class installer_test : public ::testing::Test {
 protected:
  void SetUp() override {
    zpm::test::use_headless();
    zpm::test::clear_logs();
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    saved_cwd_ = buffer;
    for (const char* dir : {"medium", "boot", "dest"}) ASSERT_TRUE(zt::make_dirs(dir_ / dir));
    // The medium: every file of the package the build made, and a template profile.
    for (const package_file& f : package_files()) {
      // Many rows name the same file for both languages, so it is copied twice; without
      // overwrite_existing the second copy would throw.
      for (const char* name : {f.english, f.german}) {
        const std::filesystem::path built = std::string(ZARNO_BIN_DIR) + "/" + name;
        if (std::filesystem::exists(built))  // with its permissions: programs stay programs
          std::filesystem::copy_file(built, dir_ / ("medium/" + std::string(name)),
                                     std::filesystem::copy_options::overwrite_existing);
      }
    }
    // Written after the loop so that it replaces a built zarno.ini; the first test compares the
    // installed profile with exactly this text.
    ASSERT_TRUE(zt::write_bytes(dir_ / "medium/zarno.ini", "[ZARNO]\n; template\n"));
    ASSERT_TRUE(zt::write_bytes(dir_ / "boot/CONFIG.SYS", original_config));
    setenv("ZARNO_DRIVE_E", (dir_ / "boot").c_str(), 1);
    setenv("ZARNO_DRIVE_F", (dir_ / "dest").c_str(), 1);
    setenv("ZARNO_BOOT_DRIVE", "E", 1);
    setenv("USER_INI", (dir_ / "user.ini").c_str(), 1);
    setenv("ZARNO_WPS_REGISTRY", (dir_ / "desktop.ini").c_str(), 1);
    setenv("ZARNO_WPS_DESKTOP_DIR", (dir_ / "applications").c_str(), 1);
    // Ends up as the value of the new SET TMP= line, and in the launchers' settings.
    setenv("TMP", "F:\\TEMP", 1);
    // The drives now point into a new tree, so listings remembered from an earlier test must go.
    os2::forget_cached_listings();
    // copy_package() opens its sources by bare name, so the current directory has to be the medium
    // when the installer runs.
    ASSERT_EQ(chdir((dir_ / "medium").c_str()), 0);
  }
  void TearDown() override {
    // Ends the whole run if the way back fails, as later tests would otherwise start in the wrong
    // directory.
    if (chdir(saved_cwd_.c_str()) != 0) std::abort();
    // XDG_CONFIG_HOME is not set by SetUp but by the fresh machine test; clearing it here keeps it
    // from reaching the next test.
    for (const char* name : {"ZARNO_DRIVE_E", "ZARNO_DRIVE_F", "ZARNO_BOOT_DRIVE", "USER_INI",
                             "ZARNO_WPS_REGISTRY", "ZARNO_WPS_DESKTOP_DIR", "TMP", "XDG_CONFIG_HOME"})
      unsetenv(name);
    os2::forget_cached_listings();
    zpm::test::clear_logs();
  }

  // Chooses the language and fills the settings dialog as given.
  void script(USHORT language_button, const std::string& destination, bool swap_config,
              std::string* shown_destination = nullptr, bool* shown_update = nullptr) {
    // The handlers run later, inside installer_main(), when script() has returned, so they capture
    // by value. The two optional pointers are copied too: what they point to must live until the
    // installer is done.
    zpm::test::when_dialog(ZI_DLG_LANGUAGE, [=](HWND d) { zpm::test::click(d, language_button); });
    USHORT settings = language_button == ZI_LANG_ENGLISH ? ZI_DLG_SETTINGS_ENG : ZI_DLG_SETTINGS_DEU;
    zpm::test::when_dialog(settings, [=](HWND d) {
      char text[768] = {};
      // Reads what the dialog offers before the typing below replaces it.
      WinQueryDlgItemText(d, ZI_SET_DEST, sizeof text, text);
      if (shown_destination) *shown_destination = text;
      if (shown_update) *shown_update = WinQueryButtonCheckstate(d, ZI_SET_UPDATE) != 0;
      zpm::test::type_text(WinWindowFromID(d, ZI_SET_DEST), destination);
      // A click toggles the box, so it is clicked only when its state differs from the wanted one:
      // ticked with swap_config false takes one click, ticked with true none.
      if ((WinQueryButtonCheckstate(d, ZI_SET_CONFIG) != 0) != swap_config) zpm::test::click(d, ZI_SET_CONFIG);
      zpm::test::click(d, ZI_SET_START);
    });
  }
  // The recorded INSTDIR, or an empty string when the key is absent. The size passed is one less
  // than the zeroed buffer, so the value stays terminated even at full length.
  std::string instdir() {
    std::string bytes;
    HINI ini = PrfOpenProfile(WinInitialize(0), os2::to_dos(dir_ / "user.ini").c_str());
    char value[768] = {};
    ULONG size = sizeof value - 1;
    if (PrfQueryProfileData(ini, "ZARNO", "INSTDIR", value, &size)) bytes = value;
    PrfCloseProfile(ini);
    return bytes;
  }
  std::string medium(const std::string& name) { return zt::read_bytes(dir_ / ("medium/" + name)); }
  std::string dest(const std::string& name) { return zt::read_bytes(dir_ / ("dest/zarno/" + name)); }
  std::vector<std::string> box_titles() {
    std::vector<std::string> titles;
    for (const auto& b : zpm::test::message_boxes()) titles.push_back(b.title);
    return titles;
  }

  zt::temp_dir dir_;
  std::string saved_cwd_;
};

TEST_F(installer_test, GermanInstallationCopiesTheGermanBuildsAndSwapsConfigSys) {
  script(ZI_LANG_GERMAN, "F:\\zarno", true);
  bool notice_shown = false;
  // Starts as "unread" because the expected value is empty: a notice that never opens then fails
  // the check instead of passing it.
  std::string instdir_during_installation = "unread", progress_item, progress_destination;
  // The notice serves as a probe into the running installation. Capturing by reference works here,
  // as installer_main() is called while these locals are still alive.
  zpm::test::when_dialog(ZI_DLG_NOTICE, [&](HWND d) {
    instdir_during_installation = instdir();  // files, CONFIG.SYS and objects are done by now
    char text[768] = {};
    WinQueryDlgItemText(installer().progress, ZI_PROG_ITEM, sizeof text, text);
    progress_item = text;
    WinQueryDlgItemText(installer().progress, ZI_PROG_DEST, sizeof text, text);
    progress_destination = text;
    WinQueryDlgItemText(d, ZI_NOTICE_TEXT, sizeof text, text);
    // rfind with position 0 matches only at the start, so this asks whether the notice begins with
    // the German title.
    notice_shown = std::string(text).rfind("Zarno - Dateibereichspflege", 0) == 0;
    zpm::test::click(d, DID_OK);
  });
  zpm::test::answer_message_boxes({MBID_OK});
  // package_files() has no row for the notice, so SetUp does not put it on the medium.
  ASSERT_TRUE(zt::write_bytes(dir_ / "medium/notice.ger", zt::read_bytes(std::string(ZARNO_BIN_DIR) + "/notice.ger")));

  // 1 is also the result of an aborted run, so it does not prove an installation; the checks of
  // the tree below do.
  EXPECT_EQ(installer_main(), 1);

  // Two empty strings would compare equal, so the German library must be known to have content
  // first.
  ASSERT_FALSE(medium("libznd_deu.so").empty());
  EXPECT_EQ(dest("libznd_ad.so"), medium("libznd_deu.so"));
  for (const package_file& f : package_files()) {
    // For a missing German help text copy_package() installs the English one, which could not
    // match the German source; such rows are passed over.
    if (!zt::file_exists(dir_ / ("medium/" + std::string(f.german)))) continue;
    EXPECT_EQ(dest(f.target), medium(f.german)) << f.target;
  }
  EXPECT_EQ(dest("zarno.ini"), "[ZARNO]\n; template\n");
  EXPECT_EQ(access((dir_ / "dest/zarno/zarno").c_str(), X_OK), 0);

  // Both old TMP lines are gone, TMPDIR has stayed, and the new line comes last rather than in the
  // place of the old one.
  EXPECT_EQ(zt::read_bytes(dir_ / "boot/CONFIG.SYS"),
            "IFS=C:\\OS2\\HPFS.IFS\r\nSET TMPDIR=C:\\T\r\nLIBPATH=.\r\nSET TMP=F:\\TEMP\r\n");
  // With the swap the former CONFIG.SYS lives on as config.old, and no config.znd is left over.
  EXPECT_EQ(zt::read_bytes(dir_ / "boot/config.old"), original_config);
  EXPECT_FALSE(zt::file_exists(dir_ / "boot/config.znd"));

  std::vector<wps::desktop_object> objects;
  ASSERT_TRUE(wps::list_objects(objects));
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(WinQueryObject("<ZND_DOC>") != 0, true);
  std::string doc_title;
  for (const auto& o : objects)
    if (o.id == "<ZND_DOC>") doc_title = o.title;
  EXPECT_EQ(doc_title, "Zarno Dokumentation");

  EXPECT_TRUE(notice_shown);
  // The title is English in a German installation too; only the text is translated.
  EXPECT_EQ(box_titles(), std::vector<std::string>{"Done"});
  EXPECT_EQ(zpm::test::message_boxes()[0].text,
            "Installation beendet !!\nBitte starten Sie jetzt ZNSetup zum Konfigurieren !!");
  // INSTDIR is still unset while the notice is up and recorded by the end, so an installation that
  // stops earlier does not look complete.
  EXPECT_EQ(instdir_during_installation, "");
  EXPECT_EQ(progress_item, "Desktopobjekte");
  EXPECT_EQ(progress_destination, "F:\\zarno");
  EXPECT_EQ(instdir(), "F:\\zarno");
}

TEST_F(installer_test, WithoutSwapTheNewCopyWaitsBesideConfigSys) {
  unsetenv("TMP");  // the field starts empty and the swap box ticked
  std::string shown;
  script(ZI_LANG_ENGLISH, "F:\\zarno", false, &shown);
  zpm::test::answer_message_boxes({MBID_OK});
  EXPECT_EQ(installer_main(), 1);
  // Unticking the box leaves CONFIG.SYS untouched and makes no config.old; the edited copy is only
  // placed beside it.
  EXPECT_EQ(zt::read_bytes(dir_ / "boot/CONFIG.SYS"), original_config);
  EXPECT_FALSE(zt::file_exists(dir_ / "boot/config.old"));
  // An empty TMP field still removes the old TMP lines and writes the new one without a value.
  EXPECT_EQ(zt::read_bytes(dir_ / "boot/config.znd"),
            "IFS=C:\\OS2\\HPFS.IFS\r\nSET TMPDIR=C:\\T\r\nLIBPATH=.\r\nSET TMP=\r\n");
  EXPECT_EQ(dest("libznd_ad.so"), medium("libznd_eng.so"));
  EXPECT_EQ(instdir(), "F:\\zarno");
  EXPECT_EQ(zpm::test::message_boxes()[0].text, "Installation done !!\nPlease run ZNSetup to configure !!");
}

// The names at the root of the Linux file system that CONFIG.SYS and its
// copies would have there, in any letter case.
std::set<std::string> config_files_at_the_root() {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("/")) {
    std::string name = e.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The lower-case name is only for comparing; the set keeps the real spelling, so a change of
    // letter case shows up as well.
    if (name == "config.sys" || name == "config.znd" || name == "config.old") names.insert(e.path().filename());
  }
  return names;
}

// A fresh machine has no boot drive set up and no CONFIG.SYS: the
// platform's boot drive, a directory of the sysop's configuration, takes
// CONFIG.ZND (and, with the box ticked, CONFIG.SYS and CONFIG.OLD),
// nothing lands at the root of the file system, and the installation
// completes up to INSTDIR.
TEST_F(installer_test, AFreshMachineWithoutConfigSysInstallsCompletely) {
  struct row {
    USHORT language;
    bool swap;
    std::map<std::string, std::string> boot;  // the boot directory afterwards
    std::string done;
  };
  // Without the swap an empty config.sys stands beside config.znd with its single line. With the
  // swap the empty file becomes config.old and the new copy takes the name config.sys.
  const row rows[] = {
      {ZI_LANG_ENGLISH, false, {{"config.sys", ""}, {"config.znd", "SET TMP=F:\\TEMP\r\n"}},
       "Installation done !!\nPlease run ZNSetup to configure !!"},
      {ZI_LANG_GERMAN, true, {{"config.old", ""}, {"config.sys", "SET TMP=F:\\TEMP\r\n"}},
       "Installation beendet !!\nBitte starten Sie jetzt ZNSetup zum Konfigurieren !!"},
  };
  // Undoes SetUp's choice of E:, so that the platform falls back on the directory under
  // XDG_CONFIG_HOME.
  unsetenv("ZARNO_BOOT_DRIVE");
  setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  // Taken before the runs and compared after each, so a machine that already has such files at its
  // root does not fail.
  const std::set<std::string> at_the_root = config_files_at_the_root();
  for (const row& r : rows) {
    SCOPED_TRACE(r.swap ? "swapped" : "beside");
    // Each row has to start fresh: the INSTDIR and files left by the row before would turn the
    // next run into an update.
    std::filesystem::remove_all(dir_ / "config");
    std::filesystem::remove_all(dir_ / "dest/zarno");
    std::filesystem::remove(dir_ / "user.ini");
    os2::forget_cached_listings();
    zpm::test::clear_logs();
    script(r.language, "F:\\zarno", r.swap);
    zpm::test::answer_message_boxes({MBID_OK});
    EXPECT_EQ(installer_main(), 1);
    std::map<std::string, std::string> boot;
    // directory_iterator throws on a missing directory; with this check the map stays empty and
    // the comparison reports it. Comparing whole maps also catches files that should not be there.
    if (std::filesystem::is_directory(dir_ / "config/zarno/boot"))
      for (const auto& e : std::filesystem::directory_iterator(dir_ / "config/zarno/boot"))
        boot[e.path().filename()] = zt::read_bytes(e.path());
    EXPECT_EQ(boot, r.boot);
    EXPECT_EQ(config_files_at_the_root(), at_the_root);
    EXPECT_EQ(instdir(), "F:\\zarno");
    // Must be an ASSERT, as the next line reads the first box.
    ASSERT_EQ(box_titles(), std::vector<std::string>{"Done"});
    EXPECT_EQ(zpm::test::message_boxes()[0].text, r.done);
  }
}

TEST_F(installer_test, SecondRunOffersAnUpdateThatKeepsTheProfileAndReplacesTheObjects) {
  // A recorded INSTDIR and an existing directory with a profile make this a second run: the dialog
  // then offers that path with the update box ticked.
  ASSERT_TRUE(zt::write_user_profile(dir_ / "user.ini", "F:\\zarno"));
  ASSERT_TRUE(zt::make_dirs(dir_ / "dest/zarno"));
  ASSERT_TRUE(zt::write_bytes(dir_ / "dest/zarno/ZARNO.INI", "[ZARNO]\n; the sysop's own\n"));
  // Two leftovers: an object under the id <ZNSHELL>, which has to disappear, and one under the
  // current id <ZND_SHELL> with a stale program path, which has to be replaced and not doubled.
  WinCreateObject("WPProgram", "Old shell", "OBJECTID=<ZNSHELL>;", "<WP_DESKTOP>", CO_REPLACEIFEXISTS);
  WinCreateObject("WPProgram", "ZNShell", "EXENAME=X:\\OLD\\ZNSHELL.EXE;OBJECTID=<ZND_SHELL>;", "<WP_ZARNO>", 1);
  std::string shown;
  bool update = false;
  script(ZI_LANG_ENGLISH, "F:\\zarno", true, &shown, &update);
  zpm::test::answer_message_boxes({MBID_OK});
  EXPECT_EQ(installer_main(), 1);
  EXPECT_EQ(shown, "F:\\zarno");
  EXPECT_TRUE(update);
  EXPECT_EQ(zt::read_bytes(dir_ / "dest/zarno/ZARNO.INI"), "[ZARNO]\n; the sysop's own\n");
  // WinQueryObject gives 0 for an id that is not registered.
  EXPECT_EQ(WinQueryObject("<ZNSHELL>"), 0u);
  std::vector<wps::desktop_object> objects;
  wps::list_objects(objects);
  EXPECT_EQ(objects.size(), 5u);
  for (const auto& o : objects) {
    if (o.id != "<ZND_SHELL>") continue;
    // The SET entries sit between NOPRINT and ICONFILE. They carry TMP, the user profile and the
    // directory behind F:, without which a program started from the desktop could not find this
    // installation.
    EXPECT_EQ(o.setup,
              "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=F:\\zarno\\ZNSHELL.EXE;PARAMETERS=;STARTUPDIR=F:\\zarno;"
              "OBJECTID=<ZND_SHELL>;NOPRINT=YES;SET TMP=F:\\TEMP;SET USER_INI=" + (dir_ / "user.ini") +
                  ";SET ZARNO_DRIVE_F=" + (dir_ / "dest") + ";ICONFILE=F:\\zarno\\ZARNO.ICO");
  }
}

TEST_F(installer_test, FailuresStopBeforeInstdir) {
  // files_copied asks only for the zarno program. It is the first row of package_files(), so it is
  // there even when a later file, such as znsetup, stops the copying.
  struct row {
    const char* what;
    std::string destination;
    std::function<void()> prepare;
    std::string box;
    bool files_copied;
    bool objects_made;
  };
  const auto nothing = [] {};
  // The loop does not restore CONFIG.SYS, so the row that removes it stands last; a later row that
  // got as far as CONFIG.SYS would stop there with the wrong message.
  const row rows[] = {
      {"destination cannot be made", "F:\\no\\such\\dir", nothing,
       "Unable to create directory F:\\no\\such\\dir", false, false},
      // A directory in the way of a package file: its copy fails.
      {"a file cannot be copied", "F:\\zarno", [&] { zt::make_dirs(dir_ / "dest/zarno/znsetup"); },
       "Unable to copy F:\\zarno\\znsetup !!\nAborting Installation !!", true, false},
      // Found before anything is written, and named with its line.
      {"user profile cannot be parsed", "F:\\zarno",
       [&] { zt::write_bytes(dir_ / "user.ini", "; mine\n[ZARNO\nINSTDIR\n"); },
       "Error in the user profile " + (dir_ / "user.ini") + ", line 2 !!\nAborting Installation !!", false,
       false},
      {"CONFIG.SYS missing", "F:\\zarno", [&] { ::remove((dir_ / "boot/CONFIG.SYS").c_str()); },
       "Error opening e:\\config.sys for reading !!\nAborting Installation !!", true, false},
  };
  for (const row& r : rows) {
    std::filesystem::remove_all(dir_ / "dest/zarno");
    std::filesystem::remove(dir_ / "user.ini");
    std::filesystem::remove(dir_ / "desktop.ini");
    // Runs after the clean-up, which would otherwise remove the obstacle it sets up.
    r.prepare();
    os2::forget_cached_listings();
    zpm::test::clear_logs();
    script(ZI_LANG_ENGLISH, r.destination, true);
    zpm::test::answer_message_boxes({MBID_OK});
    // The value of install_failed, in contrast to the 1 of a finished or aborted run.
    EXPECT_EQ(installer_main(), 5) << r.what;
    ASSERT_EQ(zpm::test::message_boxes().size(), 1u) << r.what;
    EXPECT_EQ(zpm::test::message_boxes()[0].text, r.box);
    EXPECT_EQ(zpm::test::message_boxes()[0].title, "Error");
    EXPECT_EQ(zt::file_exists(dir_ / "dest/zarno/zarno"), r.files_copied) << r.what;
    // Where the installer stops before copying, not even the destination directory may have been
    // made. The first row has another destination and is left out.
    if (r.destination == "F:\\zarno" && !r.files_copied) {
      EXPECT_FALSE(zt::file_exists(dir_ / "dest/zarno")) << r.what;
    }
    EXPECT_EQ(instdir(), "") << r.what;
    std::vector<wps::desktop_object> objects;
    wps::list_objects(objects);
    // objects_made is false in each row: the desktop objects come after the files and CONFIG.SYS,
    // so none of these failures gets that far.
    EXPECT_EQ(objects.empty(), !r.objects_made) << r.what;
  }
}

// Leaves the installer in both places that offer it: first in the settings, with a destination
// already typed, then in the language choice.
TEST_F(installer_test, AbortChangesNothing) {
  zpm::test::when_dialog(ZI_DLG_LANGUAGE, [](HWND d) { zpm::test::click(d, ZI_LANG_ENGLISH); });
  zpm::test::when_dialog(ZI_DLG_SETTINGS_ENG, [](HWND d) {
    zpm::test::type_text(WinWindowFromID(d, ZI_SET_DEST), "F:\\zarno");
    zpm::test::click(d, DID_CANCEL);
  });
  EXPECT_EQ(installer_main(), 1);
  zpm::test::when_dialog(ZI_DLG_LANGUAGE, [](HWND d) { zpm::test::click(d, DID_CANCEL); });
  EXPECT_EQ(installer_main(), 1);
  EXPECT_FALSE(zt::file_exists(dir_ / "dest/zarno"));
  EXPECT_EQ(zt::read_bytes(dir_ / "boot/CONFIG.SYS"), original_config);
  EXPECT_EQ(instdir(), "");
  EXPECT_TRUE(zpm::test::message_boxes().empty());
}

TEST(desktop_objects, RowsCarryTheDestination) {
  auto rows = desktop_object_rows("D:\\Z", true);
  // An ASSERT because the checks below index up to rows[4].
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].setup,
            "NOTDEFAULTICON=YES;NODELETE=NO;NOPRINT=YES;OBJECTID=<WP_ZARNO>;HELPPANEL=4002;DETAILSVIEW=MINI;"
            "TREEVIEW=LINES;DETAILSFONT=8.Helv;TREEFONT=10.System Proportional;ICONFILE=D:\\Z\\ZNFLD.ICO");
  EXPECT_EQ(rows[1].setup,
            "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=VIEW.EXE;PARAMETERS=ZARNO.INF;STARTUPDIR=D:\\Z;"
            "OBJECTID=<ZND_DOC>;NOPRINT=YES;ICONFILE=D:\\Z\\ZARNO.ICO");
  EXPECT_EQ(rows[1].title, "Zarno Documentation");
  EXPECT_EQ(rows[4].title, "VODuzaror");
  EXPECT_EQ(rows[4].setup,
            "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=D:\\Z\\ZNCOM.EXE;PARAMETERS=;STARTUPDIR=D:\\Z;"
            "OBJECTID=<ZND_COM>;NOPRINT=YES;ICONFILE=D:\\Z\\ZARNO.ICO");
  // The third argument goes in unchanged just before ICONFILE, so it must bring its own closing
  // semicolon.
  EXPECT_EQ(desktop_object_rows("D:\\Z", true, "SET TMP=/t;")[2].setup,
            "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=D:\\Z\\ZNSHELL.EXE;PARAMETERS=;STARTUPDIR=D:\\Z;"
            "OBJECTID=<ZND_SHELL>;NOPRINT=YES;SET TMP=/t;ICONFILE=D:\\Z\\ZARNO.ICO");
}

// Only drives that the destination or TMP uses are passed on. With F:\zarno and T:\TEMP, F is
// included, G is set but not used, and T is used but has no variable, so both are left out.
TEST(desktop_objects, LaunchersCarryTmpAndWhatFindsTheInstallation) {
  setenv("USER_INI", "/home/s/user.ini", 1);
  setenv("ZARNO_DRIVE_F", "/srv/f", 1);
  setenv("ZARNO_DRIVE_G", "/srv/g", 1);
  unsetenv("ZARNO_DRIVE_T");
  EXPECT_EQ(launcher_environment("F:\\zarno", "T:\\TEMP"), "SET TMP=T:\\TEMP;SET USER_INI=/home/s/user.ini;SET ZARNO_DRIVE_F=/srv/f;");
  unsetenv("USER_INI");
  // The drive letter counts in either case, and F appears once although both paths are on it.
  EXPECT_EQ(launcher_environment("f:\\zarno", "F:\\TEMP"), "SET TMP=F:\\TEMP;SET ZARNO_DRIVE_F=/srv/f;");
  // A path without a drive letter and an empty TMP leave nothing to pass on.
  EXPECT_EQ(launcher_environment("/opt/zarno", ""), "");
  // This test has no fixture to clear the environment after it, so it does so itself.
  unsetenv("ZARNO_DRIVE_F");
  unsetenv("ZARNO_DRIVE_G");
}

}  // namespace
