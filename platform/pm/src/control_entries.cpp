// Entry fields (also the field of a combination box) and multi-line entry
// fields.
#include <algorithm>
#include <cstring>
#include "controls.h"

namespace zpm {
namespace {

// Holds the text of entry fields, combination box fields and multi-line fields, and answers their
// EM_* and MLM_* messages. Typed text comes through user_type, which turns away read-only and
// disabled fields before it calls set_text. set_entry_text and set_mle_text cut to text_limit,
// store, raise the changed flag and notify. Multi-line text is converted on the way in and out,
// with mle_format choosing the outgoing line ends. MLM_SETIMPORTEXPORT has to come before
// MLM_EXPORT or MLM_IMPORT, which work through the buffer it records.
std::string export_line_ends(const std::string& text, ULONG format) {
  if (format == MLFIE_NOTRANS) return text;
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

// Text beyond the limit is cut, as the field cannot hold it.
void set_entry_text(window& w, std::string text) {
  if (text.size() > w.text_limit) text.resize(w.text_limit);
  // Compared after the cut: setting a text the field already holds neither raises the changed flag
  // nor notifies.
  if (text == w.text) return;
  w.text = std::move(text);
  w.changed = true;
  mark_dirty();
  notify(w, w.k == kind::combo_box ? CBN_EFCHANGE : EN_CHANGE);
}

// Kept with '\n' line ends inside; CR LF on import become '\n'. Every
// setting of the text is a change, also when the program sets it.
void set_mle_text(window& w, std::string text) {
  std::string clean;
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) clean += text[i];
  // Cut after the line ends have shrunk, so the limit counts stored bytes: "a\r\nb" takes 3, not
  // 4. A '\r' with no '\n' behind it stays in the text.
  if (clean.size() > w.text_limit) clean.resize(w.text_limit);
  w.text = std::move(clean);
  w.changed = true;
  mark_dirty();
  notify(w, MLN_CHANGE);
}

std::string mle_export(const window& w) { return export_line_ends(w.text, w.mle_format); }

void user_type(window& w, std::string text) {
  if (w.k == kind::spin_button) {
    w.spin_text = std::move(text);
    mark_dirty();
    notify(w, SPBN_CHANGE);
    return;
  }
  // set_entry_text and set_mle_text do not look at these styles, so this check is what keeps typed
  // text out while the program can still change a read-only field.
  bool read_only = (w.k == kind::entry_field && (w.style & ES_READONLY)) ||
                   (w.k == kind::mle && (w.style & MLS_READONLY)) ||
                   (w.k == kind::combo_box && (w.style & CBS_DROPDOWNLIST));
  if (read_only || (w.style & WS_DISABLED)) return;
  set_text(w, std::move(text));
}

bool entry_message(window& w, ULONG msg, MPARAM mp1, MPARAM, MRESULT& r) {
  switch (msg) {
    case EM_SETTEXTLIMIT:
      w.text_limit = SHORT1FROMMP(mp1);
      // A lower limit shortens the present text at once, without raising the changed flag or
      // notifying.
      if (w.text.size() > w.text_limit) w.text.resize(w.text_limit);
      mark_dirty();
      r = MRFROMLONG(TRUE);
      return true;
    case EM_QUERYCHANGED:
      r = MRFROMLONG(w.changed ? TRUE : FALSE);
      // The query resets the flag, so a second one answers FALSE until the text changes again.
      // MLM_QUERYCHANGED leaves it standing; there MLM_SETCHANGED resets it.
      w.changed = false;
      return true;
    case EM_SETREADONLY: {
      BOOL old = (w.style & ES_READONLY) ? TRUE : FALSE;
      if (SHORT1FROMMP(mp1)) w.style |= ES_READONLY;
      else w.style &= ~ES_READONLY;
      mark_dirty();
      r = MRFROMLONG(old);
      return true;
    }
    case EM_QUERYREADONLY: r = MRFROMLONG((w.style & ES_READONLY) ? TRUE : FALSE); return true;
    case EM_SETSEL:
    case EM_QUERYSEL: r = nullptr; return true;
    default: return false;
  }
}

bool mle_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r) {
  switch (msg) {
    case MLM_SETTEXTLIMIT:
      w.text_limit = LONGFROMMP(mp1);
      if (w.text.size() > w.text_limit) w.text.resize(w.text_limit);
      r = MRFROMLONG(TRUE);
      return true;
    case MLM_QUERYTEXTLIMIT: r = MRFROMLONG(w.text_limit); return true;
    case MLM_FORMAT:
      w.mle_format = SHORT1FROMMP(mp1);
      r = MRFROMLONG(TRUE);
      return true;
    case MLM_SETREADONLY: {
      BOOL old = (w.style & MLS_READONLY) ? TRUE : FALSE;
      if (SHORT1FROMMP(mp1)) w.style |= MLS_READONLY;
      else w.style &= ~MLS_READONLY;
      mark_dirty();
      r = MRFROMLONG(old);
      return true;
    }
    case MLM_QUERYREADONLY: r = MRFROMLONG((w.style & MLS_READONLY) ? TRUE : FALSE); return true;
    case MLM_QUERYCHANGED: r = MRFROMLONG(w.changed ? TRUE : FALSE); return true;
    case MLM_SETCHANGED: {
      BOOL old = w.changed ? TRUE : FALSE;
      w.changed = SHORT1FROMMP(mp1) != 0;
      r = MRFROMLONG(old);
      return true;
    }
    case MLM_QUERYTEXTLENGTH: r = MRFROMLONG(static_cast<ULONG>(w.text.size())); return true;
    case MLM_QUERYFORMATTEXTLENGTH: r = MRFROMLONG(static_cast<ULONG>(mle_export(w).size())); return true;
    case MLM_DELETE: set_mle_text(w, ""); r = MRFROMLONG(0); return true;
    case MLM_SETIMPORTEXPORT:
      // Only the pointer is kept, so the caller's buffer must stay valid for every later export
      // and import.
      w.transfer = static_cast<char*>(mp1);
      w.transfer_size = LONGFROMMP(mp2);
      r = MRFROMLONG(TRUE);
      return true;
    case MLM_EXPORT: {
      // Copies from the insertion point in the export format; both the
      // point and the count move on by what was copied.
      auto* at = static_cast<IPT*>(mp1);
      auto* count = static_cast<ULONG*>(mp2);
      std::string out = mle_export(w);
      if (!at || !count || !w.transfer || *at < 0) {
        r = MRFROMLONG(0);
        return true;
      }
      size_t from = std::min<size_t>(static_cast<size_t>(*at), out.size());
      // Bounded by the text left, the caller's count and the buffer. "ab\ncd" exports as 6 bytes
      // with CR LF; from point 2 with count 3 and a large enough buffer, 3 bytes are copied, the
      // point becomes 5 and the count 0.
      size_t n = std::min<size_t>({out.size() - from, *count, w.transfer_size});
      std::memcpy(w.transfer, out.data() + from, n);
      *at += static_cast<IPT>(n);
      *count -= static_cast<ULONG>(n);
      r = MRFROMLONG(static_cast<ULONG>(n));
      return true;
    }
    case MLM_IMPORT: {
      auto* at = static_cast<IPT*>(mp1);
      ULONG n = std::min(LONGFROMMP(mp2), w.transfer_size);
      if (!at || !w.transfer) {
        r = MRFROMLONG(0);
        return true;
      }
      std::string text = w.text;
      // A negative insertion point appends, and one past the end is pulled back to the end.
      size_t pos = (*at < 0) ? text.size() : std::min<size_t>(static_cast<size_t>(*at), text.size());
      text.insert(pos, w.transfer, n);
      set_mle_text(w, text);
      *at = static_cast<IPT>(pos + n);
      r = MRFROMLONG(n);
      return true;
    }
    case MLM_INSERT: set_mle_text(w, w.text + (mp1 ? static_cast<const char*>(mp1) : "")); r = MRFROMLONG(TRUE); return true;
    default: return false;
  }
}

}  // namespace zpm
