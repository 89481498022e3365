/*
 * Moves option values between shell().options and the notebook's controls. Both directions walk
 * the same tables, so a box entered there is shown and read back alike. Controls are reached
 * through page_of, so the pages must exist before anything here is called. Toggles are shown from
 * the override set or the profile but read back into current, which build_command_line compares
 * with the profile.
 */
#include "notebook_values.h"

#include "shell_state.h"
#include "shl_res.h"

namespace {

// page is the index into shell().pages, counted from 1. A control used through the helpers below
// needs an entry here, since page_of returns 0 for an unknown id.
struct control_page {
  USHORT id;
  int page;
};
const control_page control_pages[] = {
    {SHL_P1_START, 1},         {SHL_P1_END, 1},           {SHL_P1_USE_SELECTION, 1},
    {SHL_P1_USE_RANGE, 1},     {SHL_P2_FULL, 2},          {SHL_P2_SPECIAL, 2},
    {SHL_P2_NEW, 2},           {SHL_P2_TOP, 2},           {SHL_P2_ALT, 2},
    {SHL_P2_DAYS, 2},          {SHL_P3_RESOLUTION, 3},    {SHL_P3_RESCAN, 3},
    {SHL_P3_PICDESC, 3},       {SHL_P3_FROM_BBS, 3},      {SHL_P3_OVERWRITE, 3},
    {SHL_P4_ADOPT, 4},         {SHL_P4_GET_DIZ, 4},       {SHL_P4_CHECK_DIZ, 4},
    {SHL_P4_VIRUS, 4},         {SHL_P4_VIRUS_KILL, 4},    {SHL_P4_ARCTEST, 4},
    {SHL_P5_RESET_COUNTERS, 5}, {SHL_P5_KILL_MISSING, 5}, {SHL_P5_NO_LASTRUN, 5},
    {SHL_P5_EXT_SORT, 5},      {SHL_P5_IGNORE_DELAY, 5},  {SHL_P5_VERBOSE, 5},
};

// Boxes that show a plain field as it is.
struct plain_box {
  USHORT id;
  // A pointer to the member lets one loop show all these fields and another read them back.
  std::int32_t shell_options::*field;
};
const plain_box plain_boxes[] = {
    {SHL_P2_FULL, &shell_options::full_list},
    {SHL_P2_SPECIAL, &shell_options::special_list},
    {SHL_P2_NEW, &shell_options::news_list},
    {SHL_P2_TOP, &shell_options::top_statistic},
    {SHL_P2_ALT, &shell_options::alternative_list},
    {SHL_P3_RESCAN, &shell_options::rescan_pictures},
    {SHL_P3_FROM_BBS, &shell_options::get_comment},
    {SHL_P3_OVERWRITE, &shell_options::overwrite_comment},
    {SHL_P5_RESET_COUNTERS, &shell_options::reset_counters},
    {SHL_P5_NO_LASTRUN, &shell_options::ignore_last_run},
    {SHL_P5_IGNORE_DELAY, &shell_options::ignore_delay},
    {SHL_P1_USE_RANGE, &shell_options::use_range},
    {SHL_P1_USE_SELECTION, &shell_options::use_selection},
};

// The boxes of the ten toggles, in toggle order.
const USHORT toggle_boxes[toggle_count] = {
    SHL_P5_VERBOSE, SHL_P5_KILL_MISSING, SHL_P4_ADOPT,  SHL_P3_RESOLUTION, SHL_P4_CHECK_DIZ,
    SHL_P4_GET_DIZ, SHL_P5_EXT_SORT,     SHL_P4_VIRUS,  SHL_P4_VIRUS_KILL, SHL_P4_ARCTEST,
};

// Box 502 asks "Adopt new files" while the value says adoption is off.
bool shown_inverted(std::size_t t) { return t == t_adoption_off; }

}  // namespace

HWND page_of(USHORT control_id) {
  for (const control_page& cp : control_pages)
    if (cp.id == control_id) return shell().pages[cp.page];
  return 0;
}

bool is_checked(USHORT id) { return WinQueryButtonCheckstate(page_of(id), id) != 0; }

void set_checked(USHORT id, bool checked) { WinCheckButton(page_of(id), id, checked ? 1 : 0); }

// Asks the spin for its number. With settle, text that is not valid is replaced in the field;
// without it, such text stays as typed. The value starts at 0, so that is the result if the
// control writes nothing.
LONG spin_value(USHORT id, bool settle) {
  LONG value = 0;
  WinSendDlgItemMsg(page_of(id), id, SPBM_QUERYVALUE, MPFROMP(&value),
                    MPFROM2SHORT(0, settle ? SPBQ_ALWAYSUPDATE : SPBQ_UPDATEIFVALID));
  return value;
}

void set_spin(USHORT id, LONG low, LONG high, LONG value) {
  HWND page = page_of(id);
  // Limits go in before the value, so the value is judged against the new range and not the old
  // one.
  WinSendDlgItemMsg(page, id, SPBM_SETLIMITS, MPFROMLONG(static_cast<ULONG>(high)),
                    MPFROMLONG(static_cast<ULONG>(low)));
  WinSendDlgItemMsg(page, id, SPBM_SETCURRENTVALUE, MPFROMLONG(static_cast<ULONG>(value)), MPVOID);
}

// A ticked selection disables the range box and both spins but leaves the range tick as it is, in
// line with build_command_line, where the selection wins.
void apply_enable_rules() {
  const bool selection = is_checked(SHL_P1_USE_SELECTION);
  const bool range = is_checked(SHL_P1_USE_RANGE);
  WinEnableControl(page_of(SHL_P1_USE_RANGE), SHL_P1_USE_RANGE, !selection);
  WinEnableControl(page_of(SHL_P1_START), SHL_P1_START, range && !selection);
  WinEnableControl(page_of(SHL_P1_END), SHL_P1_END, range && !selection);
  WinEnableControl(page_of(SHL_P2_DAYS), SHL_P2_DAYS, is_checked(SHL_P2_NEW));
}

void values_to_controls() {
  shell_state& s = shell();
  const shell_options& o = s.options;
  set_spin(SHL_P2_DAYS, news_days_min, news_days_max, o.news_days);
  for (const plain_box& b : plain_boxes) set_checked(b.id, o.*b.field != 0);
  // This box asks the opposite of its field: ticked means no_picture_comments is 0.
  set_checked(SHL_P3_PICDESC, o.no_picture_comments == 0);
  const toggle_values profile = profile_toggles();
  for (std::size_t t = 0; t < toggle_count; ++t) {
    // Once a run has finished, keep_run_values puts the override set in force and the boxes show
    // that run's toggles; until an override is in force they show the profile's.
    std::int32_t value = o.override_in_force ? o.override_set[t] : profile[t];
    set_checked(toggle_boxes[t], shown_inverted(t) ? value == 0 : value != 0);
  }
  // Each limit lies one away from the other spin's tracked number, which keeps the start below the
  // end.
  set_spin(SHL_P1_END, o.tracked_start + 1, highest_board, o.end_board);
  set_spin(SHL_P1_START, lowest_board, o.tracked_end - 1, o.start_board);
  // Comes last because the rules read the ticks set above.
  apply_enable_rules();
}

void controls_to_values() {
  shell_options& o = shell().options;
  // A number typed into a range spin but never confirmed by leaving the
  // field is settled now, so the page shows what the engine gets.
  end_spin_moved(true);
  start_spin_moved(true);
  // Read only after both spins are settled, because settling one also sets the limits and value of
  // the other.
  o.end_board = spin_value(SHL_P1_END);
  o.start_board = spin_value(SHL_P1_START);
  o.news_days = spin_value(SHL_P2_DAYS);
  for (const plain_box& b : plain_boxes) o.*b.field = is_checked(b.id) ? 1 : 0;
  o.no_picture_comments = is_checked(SHL_P3_PICDESC) ? 0 : 1;
  for (std::size_t t = 0; t < toggle_count; ++t) {
    bool ticked = is_checked(toggle_boxes[t]);
    // Stored as exactly 0 or 1. For the adoption box the sense turns round: ticked gives 0, not
    // ticked gives 1.
    o.current[t] = (shown_inverted(t) ? !ticked : ticked) ? 1 : 0;
  }
  apply_enable_rules();
}
