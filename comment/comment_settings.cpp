/*
 * Moves the viewer command and the save-position flag between the shared zncom() values, the
 * settings profile and the preferences dialog. read_preferences fills the values from a profile
 * its caller has already opened. The dialog shows those values and, on OK, takes its controls back
 * into them and writes both to the profile, which it opens and closes itself. Cancel leaves values
 * and profile as they were.
 */
#include "comment_settings.h"

#include <array>
#include <cstring>

#include "cmt_res.h"
#include "pmsupport/pm_program.h"
#include "pmsupport/window_position.h"
#include "zncom_values.h"

namespace {

constexpr const char* key_viewer = "VIEWER";
constexpr USHORT field_viewer = 4001;
constexpr USHORT check_save_pos = 4009;
constexpr USHORT button_help = 306;

const char* application() { return pm_program().constants->application; }

// VIEWER is always the whole block: the text, its NUL, zero bytes after.
std::array<char, viewer_block> viewer_bytes(const std::string& viewer) {
  // The braces zero the whole block, and the copy stops one byte short of its end, so even an
  // overlong text keeps its closing NUL.
  std::array<char, viewer_block> block{};
  std::memcpy(block.data(), viewer.data(), std::min(viewer.size(), viewer_block - 1));
  return block;
}

void write_preferences() {
  const zncom_values& z = zncom();
  HINI profile = PrfOpenProfile(pm_program().hab, settings_profile_path().c_str());
  if (profile == 0) return;  // the values hold for this run all the same
  const auto block = viewer_bytes(z.viewer);
  // Stored lowest byte first whatever the machine's byte order: 1 becomes 01 00 00 00.
  const std::array<unsigned char, 4> save_pos = {
      static_cast<unsigned char>(z.save_pos), static_cast<unsigned char>(z.save_pos >> 8),
      static_cast<unsigned char>(z.save_pos >> 16), static_cast<unsigned char>(z.save_pos >> 24)};
  PrfWriteProfileData(profile, application(), key_viewer, block.data(), viewer_block);
  PrfWriteProfileData(profile, application(), key_save_pos, save_pos.data(), 4);
  PrfCloseProfile(profile);
}

void show_help() {
  if (pm_program().help != NULLHANDLE)
    WinSendMsg(pm_program().help, HM_EXT_HELP, MPVOID, MPVOID);
}

}  // namespace

void read_preferences(HINI profile) {
  zncom_values& z = zncom();
  std::array<char, viewer_block> block{};
  // Goes in as the room in the block and comes back as the number of bytes read.
  ULONG size = viewer_block;
  if (PrfQueryProfileData(profile, application(), key_viewer, block.data(), &size)) {
    // The profile's bytes need not hold a NUL; this one stops the string assignment inside the
    // block.
    block.back() = '\0';
    z.viewer = block.data();
  } else {
    z.viewer.clear();
    const auto empty = viewer_bytes("");
    PrfWriteProfileData(profile, application(), key_viewer, empty.data(), viewer_block);
  }
  z.save_pos = read_save_pos(profile);
}

MRESULT EXPENTRY comment_settings_dlg_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  zncom_values& z = zncom();
  switch (msg) {
    case WM_INITDLG:
      WinCheckButton(hwnd, check_save_pos, z.save_pos != 0 ? 1 : 0);
      WinSendDlgItemMsg(hwnd, field_viewer, EM_SETTEXTLIMIT, MPFROMSHORT(viewer_block), MPVOID);
      WinSetDlgItemText(hwnd, field_viewer, z.viewer.c_str());
      return MRFROMLONG(FALSE);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: {
          z.save_pos = WinQueryButtonCheckstate(hwnd, check_save_pos);
          char viewer[viewer_block] = "";
          WinQueryDlgItemText(hwnd, field_viewer, viewer_block, viewer);
          z.viewer = viewer;
          // Must follow both assignments, because it writes what zncom() holds and does not look
          // at the controls.
          write_preferences();
          WinDismissDlg(hwnd, DID_OK);
          return MRFROMLONG(0);
        }
        case DID_CANCEL:
          WinDismissDlg(hwnd, DID_CANCEL);
          return MRFROMLONG(0);
        case button_help:
          show_help();
          return MRFROMLONG(0);
        default:
          // Other commands end here, since WinDefDlgProc would answer a WM_COMMAND by dismissing
          // the dialog.
          return MRFROMLONG(0);
      }
    case WM_HELP:
      show_help();
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
