// A headless run of the comment editor in this process: an installation
// directory with a complete ZARNO.INI, a user profile naming it, a TMP
// directory and a folder for pictures, all made fresh for each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm/testhooks.h"
#include "settings_profile.h"
#include "temp_dir.h"

class zncom_session : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // zncom_main with these arguments after the program name.
  int run(const std::vector<std::string>& args = {});
  // Runs action when the program's message loop next waits.
  void then(std::function<void()> action);

  HWND main_dialog() const;
  std::string comment_field() const;  // as exported: CR LF line ends
  std::string file_field() const;
  // How the editor names a file below drive C: (the Linux root).
  static std::string dos(std::string linux_path);
  // A value of application ZNCOM in ZARNO.INI; "" when absent.
  std::string zncom_key(const char* key) const;
  bool has_zncom_key(const char* key) const;
  void set_zncom_key(const char* key, const std::string& bytes) const;
  const std::vector<zpm::test::message_box_record>& boxes() const {
    return zpm::test::message_boxes();
  }

  std::string inst() const { return dir_ / "inst"; }
  std::string pics() const { return dir_ / "pics"; }
  std::string tmp() const { return dir_ / "tmp"; }
  std::string settings_path() const { return dir_ / "inst/zarno.ini"; }

  zt::temp_dir dir_;
};
