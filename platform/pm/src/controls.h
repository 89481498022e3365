// The message handling of each control kind; each returns false for a
// message its kind does not know.
#pragma once
#include "model.h"

namespace zpm {

bool button_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r);
bool entry_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r);
bool mle_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r);
bool list_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r);
// WM_CHAR to a list box or a combination box; false for a key it leaves
// to its owner.
bool list_key(window& w, USHORT flags, USHORT vk);
// Selects or unselects a line (LIT_NONE: every line) and notifies the
// owner; the focus mark moves to a line selected.
void select_line(window& w, LONG index, bool on);
// Opens or closes the list of a combination box (CBN_SHOWLIST on opening);
// it opens on the value its field shows.
void show_list(window& w, bool show);
// Puts a combination box's focus mark and selection on the line its field
// shows, without a notification; nothing when no line holds that text.
void start_at_field_value(window& w);
// The first line whose whole text is `text`, regardless of case; LIT_NONE
// when there is none.
LONG line_of_text(const window& w, const std::string& text);
bool spin_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r);
bool notebook_message(window& w, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT& r);

// Text setting per kind (limits, line ends, change notifications).
void set_entry_text(window& w, std::string text);
void set_mle_text(window& w, std::string text);
std::string mle_export(const window& w);

// User actions, shared by the test hooks and the display backend.
void user_click(window& w);
void user_select(window& w, SHORT index, bool selected);
// A double click or Enter on a list box's selected line (LN_ENTER).
void user_enter(window& w);
void user_spin(window& w, int steps);
void user_type(window& w, std::string cp850);
void user_turn_page(window& nb, ULONG page_id);
// The input focus leaves a field: a spin field shows the number it holds
// (a typed number held within the limits, anything else the last value),
// then the owner hears the kill-focus notification.
void user_leave(window& w);
void check_radio(window& w);  // checks w, unchecks the rest of its group

inline MRESULT mr_short(LONG v) { return MRFROMLONG(static_cast<ULONG>(v)); }

}  // namespace zpm
