// A headless session on one build of a language library, loaded by its
// build name (SHL_ENG, SHL_DEU, ...) from the directory of the test, as
// a program loads the build installed under the module name.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>
#include "os2base/codepage.h"
#include "pm/os2pm.h"
#include "pm/testhooks.h"

namespace pmres_test {

enum language { english, german };

struct build {
  const char* module;
  language lang;
};
inline void PrintTo(const build& b, std::ostream* os) { *os << b.module; }
inline std::string build_name(const ::testing::TestParamInfo<build>& info) {
  return info.param.lang == english ? "English" : "German";
}

// Texts as the windows and boxes hold them: code page 850.
inline std::string cp850(const char* utf8) { return os2::utf8_to_cp850(utf8 ? utf8 : ""); }

class library_session : public ::testing::TestWithParam<build> {
 protected:
  void SetUp() override {
    zpm::test::use_headless();
    zpm::test::clear_logs();
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_NE(hmq_, 0u);
    char failed[64] = "";
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, GetParam().module, &module_), NO_ERROR) << failed;
  }
  void TearDown() override {
    for (HWND w : windows_) WinDestroyWindow(w);
    if (module_) DosFreeModule(module_);
    WinDestroyMsgQueue(hmq_);
    zpm::test::clear_logs();
  }

  bool german() const { return GetParam().lang == language::german; }
  const char* pick(const char* english_text, const char* german_text) const {
    return german() ? german_text : english_text;
  }

  // An export of the build, or a failed test.
  template <typename F>
  F* function(const char* name) {
    void* address = nullptr;
    EXPECT_EQ(DosQueryProcAddr(module_, 0, name, &address), NO_ERROR) << name;
    return reinterpret_cast<F*>(address);
  }

  const zpm_resource* resources() { return function<const zpm_resource>(ZPM_RESOURCE_TABLE_SYMBOL); }
  const void* resource(unsigned type, unsigned id) {
    for (const zpm_resource* r = resources(); r && r->type != 0; ++r)
      if (r->type == type && r->id == id) return r->data;
    return nullptr;
  }
  const zpm_dialog_template* dialog(unsigned id) {
    return static_cast<const zpm_dialog_template*>(resource(RT_DIALOG, id));
  }

  // The dialog built from the library's template, owned by a hidden frame
  // and not shown.
  HWND load(ULONG id) {
    if (!owner_) {
      owner_ = WinLoadDlg(HWND_DESKTOP, 0, nullptr, module_, first_dialog_id(), nullptr);
      windows_.push_back(owner_);
    }
    HWND dlg = WinLoadDlg(HWND_DESKTOP, owner_, nullptr, module_, id, nullptr);
    if (dlg) windows_.push_back(dlg);
    return dlg;
  }
  static std::string text_of(HWND hwnd) {
    char buffer[1024] = "";
    WinQueryWindowText(hwnd, sizeof buffer, buffer);
    return buffer;
  }

  const zpm::test::message_box_record& last_box() {
    static const zpm::test::message_box_record none;
    const auto& boxes = zpm::test::message_boxes();
    return boxes.empty() ? none : boxes.back();
  }

  HMODULE module_ = 0;

 private:
  ULONG first_dialog_id() {
    for (const zpm_resource* r = resources(); r && r->type != 0; ++r)
      if (r->type == RT_DIALOG) return r->id;
    return 0;
  }
  HAB hab_ = 0;
  HMQ hmq_ = 0;
  HWND owner_ = 0;
  std::vector<HWND> windows_;
};

}  // namespace pmres_test
