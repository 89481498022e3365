#include "cfgport_run.h"

#include <string>
#include <vector>

#include "cfg_keywords.h"
#include "cfg_options.h"
#include "cfg_values.h"
#include "os2base/anchor.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "os2base/profile.h"
#include "os2base/text_files.h"
#include "profile_output.h"
#include "profilekeys/instdir.h"
#include "profilekeys/profile_key_table.h"
#include "run_date.h"
#include "znd_ad.h"

namespace pk = profile_keys;

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 5;

// Our own texts go straight to the handle, like the library's, so that the
// two never come out of order when the output is redirected.
void out(std::string_view text) { os2::console_write(HF_STDOUT, text); }
void err(std::string_view text) { os2::console_write(HF_STDERR, text); }

// Names the line when the profile could not be written because it cannot
// be parsed.
void report_not_written(const std::string& profile_path) {
  const os2::profile_fault fault = os2::last_profile_fault();
  err("Error: Unable to write " + profile_path + " !!\n");
  if (fault.line > 0) badcfg_msg(fault.file.c_str(), fault.line);
}

// zarno.run -> LASTRUN. A missing file is only a warning; false when the
// profile cannot be written.
bool convert_run_date(HAB hab, const std::string& profile_path) {
  std::string text;
  if (!os2::read_file("zarno.run", text, os2::share::deny_write)) {
    cfg_warning();
    return true;
  }
  return write_last_run_key(hab, profile_path, stored_run_date(run_date_from_text(text)));
}

// zarno.cfg -> values; false when it cannot be opened or read whole.
bool read_old_config(stored_values& values, cfg_notes& notes) {
  os2::line_reader reader;
  if (!reader.open("zarno.cfg", os2::share::deny_write)) return false;
  values = default_values();
  std::string line;
  while (reader.next(line))
    for (std::string_view piece : line_pieces(line)) apply_cfg_line(piece, values, notes);
  const bool complete = !reader.error();
  reader.close();
  return complete;
}

int finish(HAB hab, int code) {
  WinTerminate(hab);
  return code;
}

}  // namespace

int run_cfgport(int argc, char** argv) {
  const HAB hab = WinInitialize(0);
  if (hab == 0) {
    err("Wininitialize failed !!\n");
    return exit_failed;
  }

  const cfg_choice choice = parse_cfg_options(std::vector<std::string>(argv + 1, argv + argc));
  if (choice.show_help) {
    err(std::string("cfgport: invalid option -- '") + choice.unknown_letter + "'\n");
    cfg_help();
    return finish(hab, exit_ok);
  }

  std::string instdir;
  if (!pk::query_instdir(instdir)) {
    const os2::profile_fault fault = os2::last_profile_fault();
    out("Error: ZARNO not installed correctly !!\n");
    out("       Please run ZNINST again !!\n");
    if (!fault.file.empty()) badcfg_msg(fault.file.c_str(), fault.line);
    DosBeep(1000, 100);
    return finish(hab, exit_failed);
  }
  const std::string profile_path = pk::settings_profile_path(instdir);

  out("CFGPORT V1.1 \n");
  cvt_head(choice.convert_rundate ? 1 : 0, choice.convert_config ? 1 : 0);

  if (choice.convert_rundate && !convert_run_date(hab, profile_path)) {
    report_not_written(profile_path);
    return finish(hab, exit_failed);
  }

  if (choice.convert_config) {
    stored_values values;
    cfg_notes notes;
    if (!read_old_config(values, notes)) {
      nocfg_msg("ZARNO.CFG");
      return finish(hab, exit_failed);
    }
    if (!write_profile_keys(hab, profile_path, converted_keys, values)) {
      report_not_written(profile_path);
      return finish(hab, exit_failed);
    }
    if (notes.ig_level_replaced) cfg_lvl_warning(fallback_ig_level);
  }

  out("\nConversion done.\n");
  return finish(hab, exit_ok);
}
