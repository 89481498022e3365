// get_page_values: the pages back into the settings.

#include "editor_state.h"
#include "mask_text.h"
#include "notebook_pages.h"
#include "page_fields.h"
#include "pmsupport/load_cfg.h"

namespace {

// Raises the changed flag only when the value on the page differs from the stored one, so reading
// back untouched pages leaves it alone. It never lowers the flag; a save that wrote every key does
// that.
template <typename T>
void take(T& stored, const T& shown) {
  if (stored == shown) return;
  stored = shown;
  changed_flag() = 1;
}

// The field must carry the member pointer that belongs to its kind; level alone does without one
// and goes straight to ig_level. Texts are read up to 2047 characters, as the buffer also holds
// the NUL.
void read_field(HWND page, const page_field& f, engine_settings& s) {
  char text[2048] = "";
  switch (f.kind) {
    case field_kind::text:
      WinQueryDlgItemText(page, f.id, sizeof text, text);
      take(s.*f.text, std::string(text));
      break;
    case field_kind::character:
      WinQueryDlgItemText(page, f.id, sizeof text, text);
      // An empty field leaves a NUL in text[0], and that is the character stored.
      take(s.*f.character, text[0]);
      break;
    case field_kind::mask:
      WinQueryDlgItemText(page, f.id, sizeof text, text);
      take(s.*f.mask, parse_mask_text(text));
      break;
    case field_kind::switch_on:
      take(s.*f.number, static_cast<std::int32_t>(WinQueryButtonCheckstate(page, f.id) ? 1 : 0));
      break;
    case field_kind::switch_off:
      take(s.*f.number, static_cast<std::int32_t>(WinQueryButtonCheckstate(page, f.id) ? 0 : 1));
      break;
    case field_kind::number: {
      LONG value = 0;
      WinSendDlgItemMsg(page, f.id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
      take(s.*f.number, static_cast<std::int32_t>(value));
      break;
    }
    case field_kind::level:
      // An entry that names no level leaves the stored level alone; the
      // save refuses to store such a level (see level_is_chosen).
      WinQueryDlgItemText(page, f.id, sizeof text, text);
      if (auto level = parse_level_name(text)) take(s.ig_level, *level);
      break;
  }
}

}  // namespace

void get_page_values(HWND, ULONG, MPARAM, MPARAM) {
  // A page with no window has handle 0 and is skipped, so its settings keep their values.
  const auto& pages = editor().pages;
  for (const page_field& f : page_fields())
    if (HWND page = pages[static_cast<std::size_t>(f.page)]) read_field(page, f, settings());
}
