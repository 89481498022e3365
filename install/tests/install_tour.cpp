// The installer's windows on a real display, in the language the tour
// chooses: the language choice, the settings, the progress window, the
// notice and the done box of a whole installation into a temporary tree,
// each photographed and checked (see gui_tour.h). The machine is a fresh
// one: no boot drive set up, no CONFIG.SYS anywhere; the installation
// completes all the same, with the SET TMP= line in the sysop's own
// directory and nothing at the root of the file system.
#include <cstdlib>
#include <filesystem>

#include "gui_tour.h"
#include "install_dialogs.h"
#include "install_ids.h"
#include "install_values.h"
#include "os2base/drives.h"
#include "package_copy.h"
#include "pm/testhooks.h"
#include "settings_profile.h"
#include "temp_dir.h"

int main(int argc, char** argv) {
  if (int code = tour::run_in_language(argc, argv); code >= 0) return code;
  tour::report report("zninst", argc, argv);
  namespace fs = std::filesystem;
  zt::temp_dir dir;
  for (const char* d : {"medium", "dest"}) zt::make_dirs(dir / d);
  for (const package_file& f : package_files())
    for (const char* name : {f.english, f.german})
      if (fs::exists(fs::path(ZARNO_BIN_DIR) / name))
        fs::copy_file(fs::path(ZARNO_BIN_DIR) / name, dir / ("medium/" + std::string(name)),
                      fs::copy_options::overwrite_existing);
  zt::write_bytes(dir / "medium/zarno.ini", "[ZARNO]\n");
  for (const char* notice : {"notice.eng", "notice.ger"})
    zt::write_bytes(dir / ("medium/" + std::string(notice)),
                    zt::read_bytes(std::string(ZARNO_BIN_DIR) + "/" + notice));
  setenv("ZARNO_DRIVE_F", (dir / "dest").c_str(), 1);
  unsetenv("ZARNO_BOOT_DRIVE");
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  const bool root_had_config = fs::exists("/config.znd") || fs::exists("/CONFIG.ZND");
  setenv("USER_INI", (dir / "user.ini").c_str(), 1);
  setenv("ZARNO_WPS_REGISTRY", (dir / "desktop.ini").c_str(), 1);
  setenv("ZARNO_WPS_DESKTOP_DIR", (dir / "applications").c_str(), 1);
  setenv("TMP", "F:\\TEMP", 1);
  fs::current_path(dir / "medium");
  os2::forget_cached_listings();

  const bool german = report.german();
  zpm::test::when_dialog(ZI_DLG_LANGUAGE, [&](HWND d) {
    report.window(d, "language");
    zpm::test::press(WinWindowFromID(d, german ? ZI_LANG_GERMAN : ZI_LANG_ENGLISH));
  });
  zpm::test::when_dialog(german ? ZI_DLG_SETTINGS_DEU : ZI_DLG_SETTINGS_ENG, [&](HWND d) {
    report.window(d, "settings", installer().progress);
    report.texts(installer().progress, "progress");
    zpm::test::type_text(WinWindowFromID(d, ZI_SET_DEST), "F:\\zarno");
    zpm::test::press(WinWindowFromID(d, ZI_SET_START));
  });
  zpm::test::when_dialog(ZI_DLG_NOTICE, [&](HWND d) {
    report.window(d, "notice", installer().progress);
    report.screen("installing");  // the progress window behind the notice
    zpm::test::press(WinWindowFromID(d, DID_OK));
  });
  zpm::test::when_dialog(zpm::test::message_box_id, [&](HWND box) {
    report.window(box, "done_box", installer().progress);
    zpm::test::press(WinWindowFromID(box, MBID_OK));
  });
  const int code = installer_main();
  if (!fs::exists(dir / "dest/zarno/zarno")) report.fault("the package was not installed");
  if (zt::read_bytes(dir / "config/zarno/boot/config.znd") != "SET TMP=F:\\TEMP\r\n")
    report.fault("no SET TMP= line in the boot directory's config.znd");
  if (!root_had_config && (fs::exists("/config.znd") || fs::exists("/CONFIG.ZND")))
    report.fault("config.znd written at the root of the file system");
  std::string instdir;
  if (!zt::read_profile_key(dir / "user.ini", "INSTDIR", instdir) || instdir.find("F:\\zarno") != 0)
    report.fault("INSTDIR not recorded");
  return report.finish(code, 1);
}
