// Running a program as the BBS's own user (nobody:nogroup) from a test run
// as root. The checkout may lie under a directory that only its owner can
// enter, so that user cannot reach the build: the test hands it a copy of
// the programs and libraries it needs, in a directory every user may read.
#pragma once
#include <string>
#include <vector>

#include "bbs_tree.h"
#include "program_run.h"
#include "temp_dir.h"

namespace zt {

// "" when this process can start programs as nobody:nogroup, else why not
// (for the test's skip message).
std::string why_not_as_bbs_user();

// Copies the named programs of `from` with every shared library there into
// `to`, each readable and runnable by every user: who may reach them is
// up to `to`'s own mode. false on any failure.
bool copy_programs(const std::vector<std::string>& programs, const std::string& from,
                   const std::string& to);

class bbs_user_programs {
 public:
  // Copies the named programs of `from` with every shared library there
  // into a fresh directory that every user may enter and read.
  explicit bbs_user_programs(const std::vector<std::string>& programs,
                             const std::string& from = built_program_dir());
  bbs_user_programs(const bbs_user_programs&) = delete;
  bbs_user_programs& operator=(const bbs_user_programs&) = delete;

  bool ok() const { return ok_; }
  const std::string& dir() const { return dir_.path(); }

  // Runs one of the copied programs as nobody:nogroup with the given
  // arguments; the sanitizer settings point at copies it can read.
  run_output run(const std::string& program, const std::vector<std::string>& args,
                 run_setup setup) const;

  // The same for a script that a test's tool runs: the shell words that
  // start one of the copied programs as nobody:nogroup, its arguments to
  // be appended; `as_bbs_user` false for a script already run as that user.
  std::string shell_command(const std::string& program, bool as_bbs_user = true) const;

 private:
  temp_dir dir_;
  bool ok_ = true;
  std::string lsan_options_;  // LSAN_OPTIONS with its suppressions copied here
};

}  // namespace zt
