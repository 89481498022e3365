#include "run_control.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "archive_check.h"
#include "archives.h"
#include "area_loop.h"
#include "board_list.h"
#include "board_table.h"
#include "engine_state.h"
#include "extra_dirs.h"
#include "file_log.h"
#include "last_run.h"
#include "lists.h"
#include "minimum_delay.h"
#include "option_parser.h"
#include "place_identity.h"
#include "os2base/anchor.h"
#include "os2base/clock.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "os2base/profile.h"
#include "profile_reader.h"
#include "profilekeys/instdir.h"
#include "run_files_guard.h"
#include "run_holds.h"
#include "run_lock_file.h"
#include "run_log.h"
#include "run_summary.h"
#include "tmpdir_guard.h"
#include "version_info.h"
#include "znd_ad.h"

namespace pk = profile_keys;

namespace {

HAB hab = 0;

void say(const std::string& text) { os2::console_write(HF_STDOUT, text); }

// INSTDIR from the user profile, or the "not installed" end of the run;
// a user profile that cannot be read is named with its line.
std::string installation_directory() {
  std::string instdir;
  if (pk::query_instdir(instdir)) return instdir;
  const os2::profile_fault fault = os2::last_profile_fault();
  say("Error: ZARNO not installed correctly !!\n");
  say("       Please run ZNINST again !!\n");
  if (!fault.file.empty()) badcfg_msg(fault.file.c_str(), fault.line);
  DosBeep(1000, 100);
  terminate_run(5);
}

// LASTRUN := the start of this run, or the end of the run with 5: a run
// whose LASTRUN is not stored did not complete as far as the next one sees.
void store_last_run(const engine_state& state) {
  if (write_last_run(hab, state.instdir, state.run_start)) return;
  lrun_error(pk::settings_profile_path(state.instdir).c_str());
  const os2::profile_fault fault = os2::last_profile_fault();
  if (fault.line > 0) badcfg_msg(fault.file.c_str(), fault.line);
  terminate_run(5);
}

void start_up(engine_state& state) {
  lock_run();
  hab = WinInitialize(0);
  if (hab == 0) {
    os2::console_write(HF_STDERR, "Wininitialize failed !!\n");
    terminate_run(5);
  }
  state.instdir = installation_directory();
  top_clear();
  state.run_start = os2::now();
  state.run_start_text = os2::run_start_text(state.run_start);

  say(std::string(version_info::program) + " (for " + version_info::edition + ") V" +
      version_info::version + " (" + version_info::build_date + ")\n");
  ver_msg(static_cast<int>(file_table_size), static_cast<int>(board_table_size));

  read_profile();
  if (!run_log_open(state.settings.VIRLOG)) {
    const APIRET why = os2::last_file_error();
    vir_error(state.settings.VIRLOG.c_str());
    reason_msg(why);
    terminate_run(5);
  }
  run_log_write("---------  Run started " + state.run_start_text + "\n");
  state.last_run = read_last_run(hab, state.instdir);
}

void take_options(engine_state& state, int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    switch (parse_options(args, state, std::cin)) {
      case options_outcome::run: break;
      case options_outcome::end_ok: terminate_run(0);
      case options_outcome::end_failed: terminate_run(5);
      case options_outcome::write_lastrun:
        store_last_run(state);
        lrun_msg();
        terminate_run(0);
    }
  }
  // With extra directories the areas are left alone unless -I asks for them.
  if (state.options.extra_dirs_given) state.options.boards_off = !state.options.boards_off;
  // Before anything is written or deleted: what this run writes and
  // purges may not be what the BBS keeps.
  guard_tmpdir_extra_dirs(state);
  guard_run_files(state);
  // What these checks looked at is what the run writes into.
  hold_run_directories(state);
  // -L empties its file only now that it is known to be none of the above.
  if (state.options.file_log && !file_log_open()) {
    os2::console_write(HF_STDERR, "Unable to open logfile logfile.znd\n");
  }

  if (too_early(state.run_start, state.last_run, state.settings.MINDELAY)) {
    last_error(state.settings.MINDELAY);
    terminate_run(1);
  }
}

void run_phases(engine_state& state) {
  const run_options& o = state.options;
  if (o.board_list) board_list_header();
  if (!o.boards_off) {
    if (o.special_list) spec_header();
    if (o.new_days != 0) new_header();
    if (o.alt_list) alt_header(o.alt_list_title);
    if (o.full_list) full_header();
    if (o.top_list) top_check();
  }

  say("\n");
  read_boards();
  state.area_steerers = area_file_steerers(state);
  if (!state.extra_dirs.empty()) work_paths();
  work_areas();
  const special_sums& special = loop_special_sums();
  state.totals.all_files = state.totals.normal_files + special.files;
  state.totals.all_bytes = state.totals.normal_bytes + special.bytes;

  if (!o.boards_off) {
    if (o.special_list) spec_footer();
    if (o.new_days != 0) new_footer();
    if (o.full_list) full_footer();
    if (o.alt_list) alt_footer();
  }
  if (o.board_list) board_list_footer();
  if (!o.boards_off && o.top_list) top_write();
}

[[noreturn]] void end_run(engine_state& state) {
  store_last_run(state);
  say("\nAll done\n");
  run_summary(state);
  run_log_write("---------  Run ended\n");
  run_log_close();
  WinTerminate(hab);
  unlock_run();
  terminate_run(state.list_not_published ? 5 : 0);
}

// What every end of the run closes, through terminate_run.
void close_run() {
  file_log_close();
  run_log_close();
  unlock_run();
}

}  // namespace

HAB anchor_block() { return hab; }

[[noreturn]] void run_engine(int argc, char** argv) {
  set_run_closing(close_run);
  set_archive_check(archive_is_sound);
  engine_state& state = engine();
  start_up(state);
  take_options(state, argc, argv);
  run_notes(state);
  run_phases(state);
  end_run(state);
}
