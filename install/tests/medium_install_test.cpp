// An installation from the build's own medium (bin/), in each language:
// every file of the copy list arrives in the chosen language, and the
// desktop entries start their programs from a bare desktop session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "install_dialogs.h"
#include "install_ids.h"
#include "install_values.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "package_copy.h"
#include "pm/testhooks.h"
#include "program_run.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

const char* const test_variables[] = {"ZARNO_DRIVE_E", "ZARNO_DRIVE_F", "ZARNO_BOOT_DRIVE", "USER_INI",
                                      "ZARNO_WPS_REGISTRY", "ZARNO_WPS_DESKTOP_DIR", "TMP", "XDG_DATA_HOME"};

// The words of a desktop entry's Exec value: the value's own escapes
// undone, then split at blanks outside double quotes, in which \" \` \$
// and \\ stand for the character; %% is a percent sign.
std::vector<std::string> exec_words(const std::string& value) {
  std::string line;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char c = value[++i];
      line += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    } else {
      line += value[i];
    }
  }
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '\\' && i + 1 < line.size()) {
      word += line[++i];
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
      word += line[++i];
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

std::map<std::string, std::string> entry_keys(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (auto eq = line.find('='); eq != std::string::npos && line[0] != '[')
      keys[line.substr(0, eq)] = line.substr(eq + 1);
  return keys;
}

class medium_install : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    zpm::test::use_headless();
    zpm::test::clear_logs();
    saved_cwd_ = fs::current_path();
    for (const char* dir : {"boot", "dest/TEMP", "home", "data", "fakebin"}) ASSERT_TRUE(zt::make_dirs(dir_ / dir));
    ASSERT_TRUE(zt::write_bytes(dir_ / "boot/CONFIG.SYS", "LIBPATH=.\r\n"));
    setenv("ZARNO_DRIVE_E", (dir_ / "boot").c_str(), 1);
    setenv("ZARNO_DRIVE_F", (dir_ / "dest").c_str(), 1);
    setenv("ZARNO_BOOT_DRIVE", "E", 1);
    setenv("USER_INI", (dir_ / "user.ini").c_str(), 1);
    setenv("ZARNO_WPS_REGISTRY", (dir_ / "desktop.ini").c_str(), 1);
    unsetenv("ZARNO_WPS_DESKTOP_DIR");  // the desktop's own place
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    setenv("TMP", "F:\\TEMP", 1);
    os2::forget_cached_listings();
    // The medium is the build's bin/ itself, as the README installs.
    fs::current_path(ZARNO_BIN_DIR);
  }
  void TearDown() override {
    fs::current_path(saved_cwd_);
    for (const char* name : test_variables) unsetenv(name);
    os2::forget_cached_listings();
    zpm::test::clear_logs();
  }

  void install(bool german) {
    zpm::test::when_dialog(ZI_DLG_LANGUAGE,
                           [=](HWND d) { zpm::test::click(d, german ? ZI_LANG_GERMAN : ZI_LANG_ENGLISH); });
    zpm::test::when_dialog(german ? ZI_DLG_SETTINGS_DEU : ZI_DLG_SETTINGS_ENG, [](HWND d) {
      zpm::test::type_text(WinWindowFromID(d, ZI_SET_DEST), "F:\\zarno");
      zpm::test::click(d, ZI_SET_START);
    });
    zpm::test::when_dialog(ZI_DLG_NOTICE, [&](HWND d) {
      char text[4096] = {};
      WinQueryDlgItemText(d, ZI_NOTICE_TEXT, sizeof text, text);
      notice_ = text;
      zpm::test::click(d, DID_OK);
    });
    zpm::test::answer_message_boxes({MBID_OK});
    ASSERT_EQ(installer_main(), 1);
    fs::current_path(saved_cwd_);
  }

  // Runs an Exec line as a desktop does: a bare environment, no TMP, in
  // the entry's directory; xdg-open is a stand-in that notes its words.
  zt::run_output launch(const std::map<std::string, std::string>& entry) {
    std::vector<std::string> argv = {"/usr/bin/env", "-i",
                                     "PATH=" + (dir_ / "fakebin").string() + ":/usr/bin:/bin",
                                     "HOME=" + (dir_ / "home").string(),
                                     "XDG_DATA_HOME=" + (dir_ / "data").string(), "ZPM_HEADLESS=1"};
    // The sanitizer builds keep their settings.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
      if (const char* value = std::getenv(name)) argv.push_back(std::string(name) + "=" + value);
    for (const std::string& word : exec_words(entry.at("Exec"))) argv.push_back(word);
    zt::run_setup setup;
    setup.work_dir = entry.count("Path") ? entry.at("Path") : "";
    return zt::run_program(argv, setup);
  }

  zt::temp_dir temp_;
  const fs::path dir_ = temp_.path();
  fs::path saved_cwd_;
  std::string notice_;
};

TEST_P(medium_install, EveryFileArrivesInTheChosenLanguage) {
  const bool german = GetParam();
  install(german);
  const fs::path bin = ZARNO_BIN_DIR;
  for (const package_file& f : package_files()) {
    const std::string source = german ? f.german : f.english;
    ASSERT_TRUE(fs::exists(bin / source)) << "the build makes no " << source;
    EXPECT_EQ(zt::read_bytes(dir_ / "dest/zarno" / f.target), zt::read_bytes(bin / source)) << f.target;
  }
  // German help and documentation of their own, not the English ones.
  if (german) {
    for (const package_file& f : package_files()) {
      if (f.documentation) {
        EXPECT_NE(zt::read_bytes(dir_ / "dest/zarno" / f.target), zt::read_bytes(bin / f.english)) << f.target;
      }
    }
    // The notice shows its umlauts: code page 850 like every other text.
    EXPECT_NE(notice_.find("f\x81r Ihre Mailbox"), std::string::npos) << notice_;
  }
}

TEST_P(medium_install, DesktopEntriesStartTheirProgramsFromABareSession) {
  const bool german = GetParam();
  install(german);
  const fs::path opener = dir_ / "fakebin/xdg-open";
  ASSERT_TRUE(zt::write_bytes(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + (dir_ / "opened").string() + "\"\n"));
  fs::permissions(opener, fs::perms::owner_all);

  const fs::path applications = dir_ / "data/applications";
  const fs::path installed = dir_ / "dest/zarno";
  for (const char* id : {"znd_doc", "znd_shell", "znd_setup", "znd_com"}) {
    SCOPED_TRACE(id);
    const auto entry = entry_keys(zt::read_bytes(applications / ("zarno-" + std::string(id) + ".desktop")));
    ASSERT_TRUE(entry.count("Exec"));
    // Its icon is the installed PNG picture.
    ASSERT_TRUE(entry.count("Icon"));
    EXPECT_EQ(fs::path(entry.at("Icon")), installed / "zarno.ico");
    EXPECT_EQ(zt::read_bytes(entry.at("Icon")).substr(0, 8), "\x89PNG\r\n\x1a\n");

    const zt::run_output run = launch(entry);
    EXPECT_EQ(run.err.find("TMP"), std::string::npos) << run.err;
    if (std::string(id) == "znd_doc") {
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(zt::read_bytes(dir_ / "opened"), (installed / "zarno.inf").string() + "\n");
    } else {
      EXPECT_EQ(run.exit_code, 1) << run.out << run.err;  // a normal end, the window closed
    }
  }
}

INSTANTIATE_TEST_SUITE_P(languages, medium_install, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("German") : std::string("English");
                         });

}  // namespace
