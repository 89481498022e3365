// A small BBS made in a temporary directory for one end-to-end test: the
// installation directory with ZARNO.INI, the user profile holding INSTDIR,
// SYSFILE.DAT, download directories and their files.bbs, the work and bad
// directories and a TMP directory for the lock file.
//
// The tree is drive D: (ZARNO_DRIVE_D = root()), so that the paths stored in
// SYSFILE.DAT stay short whatever the temporary directory is.
// Layout under root():
//   zarno/ZARNO.INI   settings (installation directory = root/zarno)
//   user.ini          user profile (USER_INI)
//   tmp/              TMP (lock file)
//   bbs/SYSFILE.DAT   areas    work/  TMPDIR    bad/  BAD_DEST
//   lists/            lists, archives, board list, statistic
//   files/<dir>/      download directories made by add_area
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>
#include "program_run.h"
#include "settings_profile.h"
#include "sysfile_records.h"
#include "temp_dir.h"

namespace zt {

// Directory of the built programs: the build's ZARNO_BIN_DIR when the
// including target defines it, else $ZARNO_BIN_DIR, else "".
inline std::string built_program_dir() {
#ifdef ZARNO_BIN_DIR
  return ZARNO_BIN_DIR;
#else
  const char* dir = std::getenv("ZARNO_BIN_DIR");
  return dir ? dir : "";
#endif
}

class bbs_tree {
 public:
  // Makes the directories and sets settings to complete_settings("D:").
  explicit bbs_tree(std::string program_dir = built_program_dir());

  const std::string& root() const { return dir_.path(); }
  std::string operator/(std::string_view relative) const { return dir_ / relative; }

  settings_profile settings;        // written by write()
  std::vector<area_record> areas;   // written by write()

  // Adds an area whose download directory is files/<dir>/ (stored as
  // "D:\FILES\<dir>\") and creates that directory. Returns its Linux path.
  std::string add_area(std::string_view name, std::int16_t number, std::string_view dir,
                       std::uint8_t level = level_normal, std::uint32_t flags = 0);
  // Writes a file into an area directory (Linux path), with a given time.
  bool add_file(const std::string& linux_dir, std::string_view name, std::string_view bytes,
                long long mtime = 0);

  // Writes ZARNO.INI, the user profile and SYSFILE.DAT. false on failure.
  bool write() const;

  // The environment the engine needs: USER_INI, TMP, ZARNO_DRIVE_D; work_dir
  // root().
  run_setup setup() const;
  // setup() with the engine's clock held at `now` (seconds since 1970) and
  // the time zone UTC, so that dates in its output are fixed.
  run_setup setup_at(long long now) const;
  // program_dir/zarno.
  std::string zarno_path() const { return program_dir_ + "/zarno"; }
  const std::string& program_dir() const { return program_dir_; }
  // Runs the built zarno with these arguments in root() (or setup.work_dir).
  run_output run_zarno(const std::vector<std::string>& args) const;
  run_output run_zarno(const std::vector<std::string>& args, const run_setup& setup) const;

  std::string ini_path() const { return dir_ / "zarno/ZARNO.INI"; }
  std::string user_ini_path() const { return dir_ / "user.ini"; }

 private:
  temp_dir dir_;
  std::string program_dir_;
};

}  // namespace zt
