/*
 * Runs the editor's main function inside the test process and reads results back from its dialog
 * fields and its profile. Actions are queued with then() before run(), because run() returns only
 * once the editor has ended.
 */
#include "zncom_session.h"

#include "zncom_install.h"
#include "zncom_main.h"
#include "zncom_values.h"

void zncom_session::SetUp() {
  ASSERT_TRUE(install_comment_editor(dir_));
  zt::make_dirs(pics());
  zpm::test::use_headless();
  zpm::test::clear_logs();
}

void zncom_session::TearDown() {
  EXPECT_TRUE(zpm::test::problems().empty());
  zpm::test::clear_logs();
}

int zncom_session::run(const std::vector<std::string>& args) {
  std::vector<std::string> words = {"zncom"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not change from here until
  // zncom_main returns.
  for (std::string& w : words) argv.push_back(w.data());
  // The closing null is not counted in the argument count, which comes from words.
  argv.push_back(nullptr);
  return zncom_main(static_cast<int>(words.size()), argv.data());
}

void zncom_session::then(std::function<void()> action) {
  zpm::test::when_dialog(0, [action](HWND) { action(); });
}

HWND zncom_session::main_dialog() const { return zncom().main_dialog; }

std::string zncom_session::comment_field() const {
  char text[4096] = "";
  WinQueryDlgItemText(main_dialog(), 102, sizeof text, text);
  return text;
}

std::string zncom_session::file_field() const {
  char text[2048] = "";
  WinQueryDlgItemText(main_dialog(), 104, sizeof text, text);
  return text;
}

std::string zncom_session::dos(std::string linux_path) {
  // For example "/tmp/a.jpg" becomes "C:\tmp\a.jpg".
  for (char& c : linux_path)
    if (c == '/') c = '\\';
  return "C:" + linux_path;
}

std::string zncom_session::zncom_key(const char* key) const {
  HINI profile = PrfOpenProfile(1, settings_path().c_str());
  std::string bytes(4096, '\0');
  // Goes in as the buffer's capacity and comes back as the value's length, so zero bytes inside a
  // value are kept.
  ULONG size = static_cast<ULONG>(bytes.size());
  const bool present = PrfQueryProfileData(profile, "ZNCOM", key, bytes.data(), &size);
  PrfCloseProfile(profile);
  return present ? bytes.substr(0, size) : std::string();
}

bool zncom_session::has_zncom_key(const char* key) const {
  HINI profile = PrfOpenProfile(1, settings_path().c_str());
  ULONG size = 0;
  const bool present = PrfQueryProfileSize(profile, "ZNCOM", key, &size);
  PrfCloseProfile(profile);
  return present;
}

void zncom_session::set_zncom_key(const char* key, const std::string& bytes) const {
  HINI profile = PrfOpenProfile(1, settings_path().c_str());
  PrfWriteProfileData(profile, "ZNCOM", key, bytes.data(), static_cast<ULONG>(bytes.size()));
  PrfCloseProfile(profile);
}
