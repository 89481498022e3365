#include "profile_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "area_record.h"
#include "engine_state.h"
#include "os2base/console.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/profile.h"
#include "profile_paths.h"
#include "run_control.h"
#include "run_files_guard.h"
#include "tmpdir_guard.h"
#include "profilekeys/access_levels.h"
#include "profilekeys/instdir.h"
#include "profilekeys/profile_key_table.h"
#include "profilekeys/stored_values.h"
#include "znd_ad.h"

namespace pk = profile_keys;

namespace {

void print_error(std::string_view text) { os2::console_write(HF_STDERR, text); }

// Names the file and line of a profile that could not be read, after the
// message of what its damage left missing.
void report_fault(const os2::profile_fault& fault) {
  if (!fault.file.empty()) badcfg_msg(fault.file.c_str(), fault.line);
}

// One pass over the open profile in the engine's reading order.
class key_reader {
 public:
  // `fault`: why the profile could not be opened, if it could not.
  key_reader(HINI ini, os2::profile_fault fault) : ini_(ini), fault_(std::move(fault)) {}

  // The raw bytes of a key, at most its table buffer; false when absent.
  bool raw(const char* key, std::string& bytes) {
    const pk::profile_key* row = pk::find_key(key);
    bytes.assign(row->buffer, '\0');
    ULONG size = static_cast<ULONG>(bytes.size());
    if (!PrfQueryProfileData(ini_, pk::app_settings, key, bytes.data(), &size)) return false;
    bytes.resize(size);
    return true;
  }

  [[noreturn]] void version_missing() const {
    nover_msg();
    report_fault(fault_);
    terminate_run(5);
  }

  // A mandatory key or the end of the run with its "not defined" text.
  std::string required(const char* key) {
    std::string bytes;
    if (!raw(key, bytes)) missing(key);
    return bytes;
  }

  void number(const char* key, std::int32_t& field) { field = pk::stored_number(required(key)); }
  void mask(const char* key, flag_mask& field) { field = pk::stored_number(required(key)); }
  void character(const char* key, char& field) {
    std::string bytes = required(key);
    field = bytes.empty() ? '\0' : bytes[0];
  }
  void text(const char* key, std::string& field) {
    field = pk::stored_text(required(key), pk::find_key(key)->buffer);
  }
  void optional_number(const char* key, std::int32_t& field) {
    std::string bytes;
    field = raw(key, bytes) ? pk::stored_number(bytes) : 0;
  }
  void optional_text(const char* key, std::string& field) {
    std::string bytes;
    field = raw(key, bytes) ? pk::stored_text(bytes, pk::find_key(key)->buffer) : std::string();
  }

 private:
  [[noreturn]] void missing(const char* key) const {
    char buffer[256];
    get_errtxt(buffer, sizeof buffer, pk::find_key(key)->code);
    print_error(buffer);
    report_fault(fault_);
    terminate_run(5);
  }

  HINI ini_;
  os2::profile_fault fault_;
};

void read_keys(key_reader& r, engine_settings& s) {
  r.number("VIRCHK", s.VIRCHK);
  r.number("MINDELAY", s.MINDELAY);
  r.number("VIRKILL", s.VIRKILL);
  r.number("AUTOKILL", s.AUTOKILL);
  r.number("KILLDUPES", s.KILLDUPES);
  r.number("AUTOADOPT", s.AUTOADOPT);
  r.number("PICTST", s.PICTST);
  r.number("ADOPTID", s.ADOPTID);
  r.number("CHKID", s.CHKID);
  r.number("VERBOSE", s.VERBOSE);
  r.number("MULTILINE", s.MULTILINE);
  r.text("BOXNAME", s.BOXNAME);
  r.text("TMPDIR", s.TMPDIR);
  r.text("FULLBACK", s.FULLBACK);
  r.text("FULLPACKED", s.FULLPACKED);
  r.text("FULLZIP", s.FULLZIP);
  r.text("SYSDIR", s.SYSDIR);
  s.sysfile_path = area_file_path(s.SYSDIR);
  r.text("FULLLIST", s.FULLLIST);
  r.text("NEWBACK", s.NEWBACK);
  r.text("NEWPACKED", s.NEWPACKED);
  r.text("NEWZIP", s.NEWZIP);
  r.text("NEWLIST", s.NEWLIST);
  r.text("SPECBACK", s.SPECBACK);
  r.text("SPECPACKED", s.SPECPACKED);
  r.text("SPECZIP", s.SPECZIP);
  r.text("SPECLIST", s.SPECLIST);
  r.text("TOPDOWN", s.TOPDOWN);
  r.text("VIRSCAN", s.VIRSCAN);
  r.text("VIRLOG", s.VIRLOG);
  r.text("LISTPACKER", s.LISTPACKER);
  r.text("BAD_DEST", s.BAD_DEST);

  std::string version;
  if (!r.raw("VERSION", version) || version.empty()) r.version_missing();
  const auto found = static_cast<signed char>(version[0]);
  if (found < static_cast<signed char>(pk::current_version)) {
    wcfg_msg(pk::current_version, found);
    terminate_run(5);
  }

  r.text("BOXINFO", s.BOXINFO);
  std::string brackets = r.required("BRACKETS");
  brackets.resize(3, '\0');
  s.bracket_left = brackets[0];
  s.bracket_right = brackets[1];
  r.text("IG-LEVEL", s.IG_LEVEL);
  s.ig_level = level_from_name(s.IG_LEVEL);
  r.mask("IG-FLAG", s.IG_FLAG);
  r.number("SPECCOMB", s.SPECCOMB);
  r.number("IGCOMB", s.IGCOMB);
  r.text("NODESC", s.NODESC);
  r.text("MODDESC", s.MODDESC);
  r.character("DESCSEP", s.DESCSEP);
  r.text("SYSOPNAME", s.SYSOPNAME);
  r.text("BOARDLIST", s.BOARDLIST);
  r.character("MULTISTART", s.MULTISTART);

  r.optional_number("ARCTEST", s.ARCTEST);
  r.optional_text("UNZIP", s.UNZIP);
  r.optional_text("UNLHA", s.UNLHA);
  r.optional_text("UNARJ", s.UNARJ);
  r.optional_text("UNARC", s.UNARC);
  r.optional_text("UNZOO", s.UNZOO);
  r.optional_text("UNHA", s.UNHA);
  r.optional_text("UNRAR", s.UNRAR);
  r.optional_text("UNUC2", s.UNUC2);
  r.optional_text("UNHYP", s.UNHYP);
  r.optional_text("UNHPK", s.UNHPK);
  r.optional_text("ZIPTST", s.ZIPTST);
  r.optional_text("LHATST", s.LHATST);
  r.optional_text("ARJTST", s.ARJTST);
  r.optional_text("ARCTST", s.ARCTST);
  r.optional_text("ZOOTST", s.ZOOTST);
  r.optional_text("HATST", s.HATST);
  r.optional_text("RARTST", s.RARTST);
  r.optional_text("UC2TST", s.UC2TST);
  r.optional_text("HYPTST", s.HYPTST);
  r.optional_text("HPKTST", s.HPKTST);
  r.mask("SPECFLAG", s.SPECFLAG);
}

// The work directory: it must exist and may not be empty (the current
// directory); since its contents are purged after every virus check, a
// root directory is refused with that reason ("\" too, which would
// otherwise lose its only character and be taken for an empty value).
void settle_tmpdir(engine_settings& s) {
  const std::string configured = s.TMPDIR;
  if (names_drive_root(s.TMPDIR)) {
    roottmp_msg(configured.c_str());
    terminate_run(5);
  }
  s.TMPDIR = without_trailing_backslash(s.TMPDIR);
  if (s.TMPDIR.empty() || !os2::is_directory(s.TMPDIR)) {
    notmp_msg(s.TMPDIR.c_str());
    terminate_run(5);
  }
  s.TMPDIR = split_tmpdir(s.TMPDIR, s.start_drive, s.start_dir, s.tmp_drive);
  if (is_root_directory(s.TMPDIR)) {
    roottmp_msg(configured.c_str());
    terminate_run(5);
  }
}

// Broken archives are moved there, the root of a drive included; the
// current directory (empty value) is refused like a missing one.
void settle_bad_dest(engine_settings& s) {
  if (names_drive_root(s.BAD_DEST)) {
    if (!os2::is_directory(s.BAD_DEST)) {
      nobdir_msg(without_trailing_backslash(s.BAD_DEST).c_str());
      terminate_run(5);
    }
    s.BAD_DEST = drive_of_root(s.BAD_DEST, s.start_drive);
    return;
  }
  s.BAD_DEST = without_trailing_backslash(s.BAD_DEST);
  if (s.BAD_DEST.empty() || !os2::is_directory(s.BAD_DEST)) {
    nobdir_msg(s.BAD_DEST.c_str());
    terminate_run(5);
  }
  s.BAD_DEST = absolute_bad_dest(s.BAD_DEST, s.start_drive, s.start_dir);
}

}  // namespace

bool find_level(std::string_view text, access_level& level) {
  const auto found = pk::level_of_name(text);
  if (found) level = *found;
  return found.has_value();
}

access_level level_from_name(std::string_view text) {
  access_level level = 0;
  if (find_level(text, level)) return level;
  print_error("Zarno: Config Error:\n");
  print_error("Unknown userlevel in line 0\n");
  terminate_run(5);
}

void read_profile() {
  engine_state& state = engine();
  engine_settings& s = state.settings;
  s.ARCTEST = 0;

  const std::string path = pk::settings_profile_path(state.instdir);
  HINI ini = PrfOpenProfile(anchor_block(), path.c_str());
  const os2::profile_fault fault = os2::last_profile_fault();
  // A line that cannot be parsed is the damage to name: the keys it leaves
  // unread would be reported as missing, the first of them before it.
  if (fault.line > 0) {
    report_fault(fault);
    terminate_run(5);
  }
  key_reader reader(ini, fault);
  read_keys(reader, s);
  PrfCloseProfile(ini);

  s.TMPDIR = backslashed(s.TMPDIR);
  s.BAD_DEST = backslashed(s.BAD_DEST);
  s.start_drive = os2::current_drive();
  s.start_dir = backslashed(os2::current_dir());
  s.TMPDIR_given = s.TMPDIR;
  settle_tmpdir(s);
  settle_bad_dest(s);

  s.FULLBACK = archive_path(s.FULLBACK, s.FULLZIP);
  s.FULLPACKED = archive_path(s.FULLPACKED, s.FULLZIP);
  s.NEWBACK = archive_path(s.NEWBACK, s.NEWZIP);
  s.NEWPACKED = archive_path(s.NEWPACKED, s.NEWZIP);
  s.SPECBACK = archive_path(s.SPECBACK, s.SPECZIP);
  s.SPECPACKED = archive_path(s.SPECPACKED, s.SPECZIP);
  // Before anything is written or deleted: the run may not purge the BBS.
  guard_tmpdir(state);
  guard_bad_dest(state);
}
