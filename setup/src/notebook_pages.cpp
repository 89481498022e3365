#include "notebook_pages.h"

#include <algorithm>

#include "editor_state.h"
#include "flag_selection.h"
#include "level_names.h"
#include "mask_text.h"
#include "page_fields.h"
#include "stp_res.h"

namespace {

// A stored value longer than the field's usual limit raises the limit, so
// that showing it and saving it unchanged never cuts it.
USHORT limit_for(const page_field& f, const std::string& stored) {
  return static_cast<USHORT>(std::max<std::size_t>(f.limit, std::min<std::size_t>(stored.size(), 0xFFFF)));
}

void set_limit(HWND page, USHORT id, USHORT limit) {
  WinSendDlgItemMsg(page, id, EM_SETTEXTLIMIT, MPFROMSHORT(limit), MPVOID);
}

void fill_field(HWND page, const page_field& f, engine_settings& s) {
  switch (f.kind) {
    case field_kind::text: {
      const std::string& value = s.*f.text;
      set_limit(page, f.id, limit_for(f, value));
      WinSetDlgItemText(page, f.id, value.c_str());
      break;
    }
    case field_kind::character: {
      const char text[2] = {s.*f.character, '\0'};
      set_limit(page, f.id, f.limit);
      WinSetDlgItemText(page, f.id, text);
      break;
    }
    case field_kind::mask:
      set_limit(page, f.id, f.limit);
      WinSetDlgItemText(page, f.id, mask_text(s.*f.mask).c_str());
      break;
    case field_kind::switch_on: WinCheckButton(page, f.id, s.*f.number != 0 ? 1 : 0); break;
    case field_kind::switch_off: WinCheckButton(page, f.id, s.*f.number == 0 ? 1 : 0); break;
    case field_kind::number:
      WinSendDlgItemMsg(page, f.id, SPBM_SETLIMITS, MPFROMLONG(2147483647), MPFROMLONG(0));
      WinSendDlgItemMsg(page, f.id, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(s.*f.number)), MPVOID);
      break;
    case field_kind::level:
      WinSetDlgItemText(page, f.id, level_name(s.ig_level).c_str());
      for (const char* name : level_names)
        WinSendDlgItemMsg(page, f.id, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(name));
      break;
  }
}

void fill_page(HWND page, int number) {
  for (const page_field& f : page_fields())
    if (f.page == number) fill_field(page, f, settings());
}

// Flag selection for (mask, combine) of page 5 or 7; the mask field shows
// the new mask at once.
void choose_flags(HWND page, USHORT mask_field, flag_mask& mask, std::int32_t& combine) {
  flag_choice& choice = current_flag_choice();
  choice.combine = combine;
  choice.mask = mask;
  WinDlgBox(HWND_DESKTOP, editor().main_window, flag_dlg_proc, pm_program().language, STP_DLG_FLAGS, nullptr);
  if (choice.combine != combine) {
    combine = choice.combine;
    changed_flag() = 1;
  }
  if (choice.mask != mask) {
    mask = choice.mask;
    changed_flag() = 1;
    WinSetDlgItemText(page, mask_field, mask_text(mask).c_str());
  }
}

void page_command(HWND page, int number, USHORT command) {
  engine_settings& s = settings();
  if (command == STP_ID_HELP) {
    if (HWND help = pm_program().help)
      WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(page_help_panel(number)), MPFROMSHORT(HM_RESOURCEID));
  } else if (command == STP_ID_CHOOSE && number == 5) {
    choose_flags(page, STP_P5_FLAGS, s.SPECFLAG, s.SPECCOMB);
  } else if (command == STP_ID_CHOOSE && number == 7) {
    choose_flags(page, STP_P7_FLAGS, s.IG_FLAG, s.IGCOMB);
  }
}

MRESULT page_proc(int number, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      fill_page(hwnd, number);
      return MRFROMLONG(0);
    case WM_COMMAND:
      // Enter and Escape on a page must not dismiss it.
      page_command(hwnd, number, SHORT1FROMMP(mp1));
      return MRFROMLONG(0);
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

#define ZNSETUP_PAGE_PROC(name, number) \
  MRESULT EXPENTRY name(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return page_proc(number, hwnd, msg, mp1, mp2); }
ZNSETUP_PAGE_PROC(page_sysop_proc, 1)
ZNSETUP_PAGE_PROC(page_lists_proc, 2)
ZNSETUP_PAGE_PROC(page_full_proc, 3)
ZNSETUP_PAGE_PROC(page_new_proc, 4)
ZNSETUP_PAGE_PROC(page_spec_proc, 5)
ZNSETUP_PAGE_PROC(page_misc1_proc, 6)
ZNSETUP_PAGE_PROC(page_misc2_proc, 7)
ZNSETUP_PAGE_PROC(page_misc3_proc, 8)
ZNSETUP_PAGE_PROC(page_unpack1_proc, 9)
ZNSETUP_PAGE_PROC(page_unpack2_proc, 10)
ZNSETUP_PAGE_PROC(page_virus_proc, 11)
ZNSETUP_PAGE_PROC(page_integrity_proc, 12)
ZNSETUP_PAGE_PROC(page_test1_proc, 13)
ZNSETUP_PAGE_PROC(page_test2_proc, 14)
#undef ZNSETUP_PAGE_PROC

const PFNWP page_procs[15] = {nullptr,           page_sysop_proc,     page_lists_proc,   page_full_proc,
                              page_new_proc,     page_spec_proc,      page_misc1_proc,   page_misc2_proc,
                              page_misc3_proc,   page_unpack1_proc,   page_unpack2_proc, page_virus_proc,
                              page_integrity_proc, page_test1_proc,   page_test2_proc};
