/*
 * Tests centring, saving and restoring of window positions with a small dialog made from a
 * template in this code. Most tests save one dialog through save_win_pos and restore the record
 * into a second, fresh dialog, so what they compare has passed through the profile on disk. Others
 * read the stored bytes directly to pin the record layout.
 */
#include "pmsupport/window_position.h"

#include "pm_test_session.h"
#include "stored_records.h"

namespace {

constexpr USHORT dlg_plain = 900;
const zpm_control_template plain_controls[] = {
    {ZPM_WC_BUTTON, DID_OK, "OK", 4, 4, 40, 14, WS_VISIBLE | WS_TABSTOP},
};
const zpm_dialog_template plain_dialog = {
    dlg_plain, "Plain", 0, 0, 200, 100, 0, FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON,
    ZPM_CP_UTF8, 1, plain_controls};
const zpm_resource plain_resources[] = {{RT_DIALOG, dlg_plain, &plain_dialog}, {0, 0, nullptr}};

class window_position_test : public pm_test_session {
 protected:
  void SetUp() override {
    pm_test_session::SetUp();
    // The base SetUp registers its own resources, so the plain dialog's must be set after it.
    zpm_set_program_resources(plain_resources);
  }
  HWND load(HWND parent = HWND_DESKTOP) {
    return WinLoadDlg(parent, NULLHANDLE, WinDefDlgProc, 0, dlg_plain, nullptr);
  }
  SWP position(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
  }
  // Gives the raw bytes of a record, or an empty string when the key is absent. The size goes in
  // as the buffer's capacity and comes back as the number of bytes read.
  std::string stored(const char* key) {
    HINI profile = PrfOpenProfile(hab_, profile_path().c_str());
    char bytes[64] = {};
    ULONG size = sizeof bytes;
    const bool present = PrfQueryProfileData(profile, "ZNCOM", key, bytes, &size);
    PrfCloseProfile(profile);
    return present ? std::string(bytes, size) : std::string();
  }
  // Restores into a fresh dialog from the profile as it is on disk.
  HWND restore_into_new_dialog() {
    HWND dialog = load();
    HINI profile = PrfOpenProfile(hab_, profile_path().c_str());
    restore_win_pos(profile, dialog);
    PrfCloseProfile(profile);
    return dialog;
  }
};

TEST_F(window_position_test, CentresInTheParentRoundingTowardZero) {
  struct row {
    LONG parent_cx, cx, x;
  };
  // (1024 - 300) / 2 is 362; 723 / 2 is cut to 361; -101 / 2 is cut toward zero to -50, which
  // center_window does not move back onto the screen.
  const row rows[] = {{1024, 300, 362}, {1024, 301, 361}, {200, 301, -50}};
  for (const row& r : rows) {
    HWND parent = load();
    // The parent's own place of 5, 5 must not show up in the results, because a child's place is
    // relative to its parent. The height 700 gives y = (700 - 100) / 2 = 300.
    WinSetWindowPos(parent, NULLHANDLE, 5, 5, r.parent_cx, 700, SWP_MOVE | SWP_SIZE);
    HWND child = load(parent);
    WinSetWindowPos(child, NULLHANDLE, 0, 0, r.cx, 100, SWP_SIZE);
    center_window(child);
    EXPECT_EQ(position(child).x, r.x) << r.cx;
    EXPECT_EQ(position(child).y, 300);
    EXPECT_EQ(position(child).cx, r.cx);  // the size stays
    WinDestroyWindow(parent);
  }
}

TEST_F(window_position_test, SavedRecordsHaveTheStoredLayout) {
  HWND dialog = load();
  WinSetWindowPos(dialog, NULLHANDLE, 120, 80, 0, 0, SWP_MOVE);
  // Distinct values in the minimise words make the last two stored words recognisable below.
  WinSetWindowUShort(dialog, QWS_XMINIMIZE, 7);
  WinSetWindowUShort(dialog, QWS_YMINIMIZE, 9);
  save_win_pos(dialog);
  const SWP now = position(dialog);

  const std::string size = stored("WindowSize");
  ASSERT_EQ(size.size(), 36u);
  auto field = [&](int i) { return read_le32(reinterpret_cast<const unsigned char*>(size.data()) + 4 * i); };
  EXPECT_EQ(field(1), static_cast<ULONG>(now.cy));
  EXPECT_EQ(field(2), static_cast<ULONG>(now.cx));
  EXPECT_EQ(field(3), 80u);
  EXPECT_EQ(field(4), 120u);

  const std::string restore = stored("RestoreValues");
  ASSERT_EQ(restore.size(), 12u);
  auto word = [&](int i) {
    // The casts to unsigned char come first because a plain char may be signed, and a low byte of
    // 0x80 or more would then fill the high byte with ones.
    return static_cast<USHORT>(static_cast<unsigned char>(restore[2 * i]) |
                               static_cast<unsigned char>(restore[2 * i + 1]) << 8);
  };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(word(i), WinQueryWindowUShort(dialog, restore_words[i])) << i;
  EXPECT_EQ(word(4), 7);
  EXPECT_EQ(word(5), 9);
}

TEST_F(window_position_test, MaximisedWindowComesBackMaximisedAndRestoresToTheSavedRectangle) {
  HWND dialog = load();
  WinSetWindowPos(dialog, NULLHANDLE, 40, 30, 0, 0, SWP_MOVE);
  // Taken before maximising, since afterwards the position is that of the maximised window.
  const SWP before = position(dialog);
  WinSetWindowPos(dialog, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
  save_win_pos(dialog);

  HWND again = restore_into_new_dialog();
  EXPECT_TRUE(position(again).fl & SWP_MAXIMIZE);
  EXPECT_TRUE(WinIsWindowVisible(again));
  // This returns to the rectangle in the restore words, so it shows that restore_win_pos wrote
  // them back as well as the maximised state.
  WinSetWindowPos(again, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
  EXPECT_EQ(position(again).x, before.x);
  EXPECT_EQ(position(again).y, before.y);
  EXPECT_EQ(position(again).cx, before.cx);
  EXPECT_EQ(position(again).cy, before.cy);
}

TEST_F(window_position_test, MinimisedWindowComesBackMinimisedAtTheSavedPlace) {
  HWND dialog = load();
  // restore_win_pos adjusts just the first four words to the screen; the minimise place passes
  // through unchanged.
  WinSetWindowUShort(dialog, QWS_XMINIMIZE, 15);
  WinSetWindowUShort(dialog, QWS_YMINIMIZE, 25);
  WinSetWindowPos(dialog, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
  save_win_pos(dialog);

  HWND again = restore_into_new_dialog();
  EXPECT_TRUE(position(again).fl & SWP_MINIMIZE);
  // The minimised place is the frame's minimise words.
  EXPECT_EQ(WinQueryWindowUShort(again, QWS_XMINIMIZE), 15);
  EXPECT_EQ(WinQueryWindowUShort(again, QWS_YMINIMIZE), 25);
}

TEST_F(window_position_test, PlainPositionComesBackWithTheTemplateSizeOnTheScreen) {
  struct row {
    LONG x, y;
    bool on_screen;
  };
  const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  // The first place fits and must come back exactly. In the others a negative coordinate returns
  // as 0, and one too far out is pulled back to the screen size less the window size.
  const row rows[] = {{120, 80, true}, {-30, 2000, false}, {5000, -40, false}};
  for (const row& r : rows) {
    HWND dialog = load();
    const SWP template_size = position(dialog);
    // The 999 x 888 size is saved too, but the restored dialog must keep the size of its template.
    WinSetWindowPos(dialog, NULLHANDLE, r.x, r.y, 999, 888, SWP_MOVE | SWP_SIZE);
    save_win_pos(dialog);
    HWND again = restore_into_new_dialog();
    const SWP p = position(again);
    EXPECT_EQ(p.cx, template_size.cx);
    EXPECT_EQ(p.fl & (SWP_MAXIMIZE | SWP_MINIMIZE), 0u);
    if (r.on_screen) {
      EXPECT_EQ(p.x, r.x);
      EXPECT_EQ(p.y, r.y);
    }
    EXPECT_GE(p.x, 0) << r.x;
    EXPECT_GE(p.y, 0) << r.y;
    EXPECT_LE(p.x + p.cx, screen_cx) << r.x;
    EXPECT_LE(p.y + p.cy, screen_cy) << r.y;
  }
}

TEST_F(window_position_test, RestoreRectangleLargerThanTheScreenIsKeptOnIt) {
  HWND dialog = load();
  WinSetWindowPos(dialog, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
  // In the order x, y, width, height. The size is cut to the screen first, which leaves screen_cx
  // - cx = 0 as the largest x, so 1500 becomes 0, and y likewise.
  const USHORT big[4] = {1500, 1200, 2400, 1800};
  for (int i = 0; i < 4; ++i) WinSetWindowUShort(dialog, restore_words[i], big[i]);
  save_win_pos(dialog);
  HWND again = restore_into_new_dialog();
  WinSetWindowPos(again, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
  const SWP p = position(again);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.cx, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  EXPECT_EQ(p.cy, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
}

TEST_F(window_position_test, WithoutWindowSizeTheDialogIsCentred) {
  // The directory is fresh and nothing was saved, so the query for the window size fails and
  // restore_win_pos falls back to center_window.
  HWND dialog = restore_into_new_dialog();
  RECTL desktop{};
  WinQueryWindowRect(HWND_DESKTOP, &desktop);
  EXPECT_EQ(position(dialog).x, (desktop.xRight - position(dialog).cx) / 2);
  EXPECT_EQ(position(dialog).y, (desktop.yTop - position(dialog).cy) / 2);
}

TEST_F(window_position_test, NothingIsWrittenWhenTheProfileCannotBeOpened) {
  // The profile's directory does not exist, so save_win_pos must return at the failed open without
  // creating it.
  pm_program().instdir = dir_ / "missing/dir";
  save_win_pos(load());
  EXPECT_FALSE(zt::file_exists(dir_ / "missing"));
}

TEST_F(window_position_test, SavePosIsOneWhenAbsent) {
  HINI profile = PrfOpenProfile(hab_, profile_path().c_str());
  EXPECT_EQ(read_save_pos(profile), 1);
  const unsigned char zero[4] = {};
  // A stored 0 must be told apart from an absent key, which reads as 1.
  PrfWriteProfileData(profile, "ZNCOM", "Save_Pos", zero, 4);
  EXPECT_EQ(read_save_pos(profile), 0);
  PrfCloseProfile(profile);
}

}  // namespace
