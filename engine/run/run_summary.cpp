/*
 * Reports on a run by testing settings and options one by one and calling a message routine for
 * each that applies. With VERBOSE 0 both functions print no messages, but run_notes has by then
 * set the default title and written its run-log lines.
 */
#include "run_summary.h"

#include <algorithm>
#include <cstdint>

#include "file_log.h"
#include "os2base/console.h"
#include "run_log.h"
#include "znd_ad.h"

void run_notes(engine_state& state) {
  const engine_settings& s = state.settings;
  run_options& o = state.options;
  // Changes the state, so it must stay ahead of the VERBOSE return: a quiet run needs the title
  // too.
  if (o.alt_list_title.empty()) o.alt_list_title = "Alternative Filelist";
  if (s.VIRCHK == 0) run_log_write("Viruscheck disabled\n");
  if (s.VIRKILL == 0) run_log_write("Archives containing infected files will not be deleted\n");
  if (s.VERBOSE == 0) return;

  ig_flags(s.IG_FLAG, s.IGCOMB);
  if (s.ARCTEST) arctst_msg(s.BAD_DEST.c_str());
  if (o.special_list) spec_flags(s.SPECFLAG, s.SPECCOMB);
  if (o.store_comments) jpg_com_msg();
  if (file_log_on()) log_msg();
  // Overwriting without storing gets ovwr_error in place of the usual note.
  if (o.overwrite_comments) {
    if (o.store_comments) {
      jpg_ovwr();
    } else {
      ovwr_error();
    }
  }
  if (s.AUTOKILL) kill_msg();
  if (s.KILLDUPES) dupkill_msg();
  if (s.AUTOADOPT) upd_msg();
  if (s.ADOPTID) idtst_msg();
  if (s.PICTST) pictst_msg();
  if (s.CHKID) chkid_msg();
  if (s.MULTILINE) mline_msg(static_cast<unsigned char>(s.MULTISTART));
  if (s.VIRCHK) virchk_msg(s.VIRKILL);
  if (o.extra_dirs_given) add_path_msg();
  if (o.boards_off) ig_boards_msg();
  verbose_msg(s.IG_LEVEL.c_str());
}

void run_summary(const engine_state& state) {
  if (state.settings.VERBOSE == 0) return;
  const run_totals& t = state.totals;
  const run_options& o = state.options;
  worked_msg(t.areas_worked, t.all_files);
  // With new_days 0 no new-files list is made, so there is no count to show.
  if (o.new_days != 0) new_files(t.new_list_files, t.new_list_bytes, o.new_days);
  worked_2(t.all_bytes);
  worked_3(t.normal_bytes, t.normal_files);
  if (o.special_list) spec_end();
  if (o.extra_dirs_given) path_files_msg(t.path_files, t.path_bytes);
  os2::console_write(HF_STDOUT, "\n");
}
