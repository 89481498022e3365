// One run of the editor per test, in this process and headless: a BBS tree
// with a complete ZARNO.INI, the environment pointing at it, and a script
// that drives the main window once the editor's message loop waits.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bbs_tree.h"
#include "editor_state.h"
#include "pm/testhooks.h"

class editor_session : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the tree (settings, user profile) and runs the editor; script
  // runs with the main window when the message loop first waits. Returns
  // the editor's exit status.
  int run_editor(std::function<void(HWND main)> script);
  // Runs the editor on the tree as it is on disk.
  int run_editor_on_disk(std::function<void(HWND main)> script);

  // A control of notebook page n (1..14).
  HWND control(int page, USHORT id) const;
  std::string text_of(HWND window) const;
  // Replaces the text of an entry field as typing would.
  void type(int page, USHORT id, const std::string& text) const;
  void click(int page, USHORT id) const;
  void click_main(USHORT id) const;

  // The bytes of a key of application ZARNO in ZARNO.INI; "<absent>" when
  // it is not there.
  std::string stored(const std::string& key) const;
  // The bytes of any application's key.
  std::string stored(const std::string& app, const std::string& key) const;

  std::unique_ptr<zt::bbs_tree> tree;

 private:
  std::map<std::string, std::string> saved_env_;  // the variables before SetUp
};

// Little-endian bytes of a 32-bit value.
std::string le_bytes(std::uint32_t value);
