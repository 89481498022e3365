/*
 * Lets a test running as root start programs as nobody:nogroup through setpriv. The constructor
 * copies programs and libraries into a directory open to every user and adapts LSAN_OPTIONS to it;
 * run() and shell_command() then build their command lines from the same prefix and the copied
 * paths. Check why_not_as_bbs_user() and ok() before relying on either.
 */
#include "other_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace zt {

namespace {

// Put in front of a command, this changes user and group and drops root's supplementary groups,
// which would otherwise stay with the program.
const std::vector<std::string> as_nobody = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup",
                                            "--clear-groups"};

bool copy_readable(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) return false;
  fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec, error);
  return !error;
}

}  // namespace

// Being root is not enough, as the users or setpriv may be missing, so a harmless program is
// started as a trial.
std::string why_not_as_bbs_user() {
  if (::geteuid() != 0) return "needs root to act as the BBS user nobody";
  std::vector<std::string> probe = as_nobody;
  probe.push_back("true");
  if (run_program(probe).exit_code != 0) return "setpriv cannot run a program as nobody:nogroup here";
  return "";
}

bool copy_programs(const std::vector<std::string>& programs, const std::string& from,
                   const std::string& to) {
  bool ok = true;
  for (const std::string& program : programs)
    ok = ok && copy_readable(fs::path(from) / program, fs::path(to) / program);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(from, error)) {
    const std::string name = entry.path().filename().string();
    // Matches names such as libzpm.so; a versioned libx.so.1 has the extension .1 and is left out.
    if (name.rfind("lib", 0) == 0 && entry.path().extension() == ".so")
      ok = ok && copy_readable(entry.path(), fs::path(to) / name);
  }
  // An unreadable source directory yields no entries, and only error shows that it failed.
  return ok && !error;
}

bbs_user_programs::bbs_user_programs(const std::vector<std::string>& programs,
                                     const std::string& from) {
  // mkdtemp makes the directory for its owner alone.
  ok_ = !dir_.path().empty() && ::chmod(dir_.path().c_str(), 0755) == 0 &&
        copy_programs(programs, from, dir_.path());
  // A leak check that cannot read its suppressions ends the program.
  if (const char* options = std::getenv("LSAN_OPTIONS")) {
    lsan_options_ = options;
    const std::string key = "suppressions=";
    const std::size_t at = lsan_options_.find(key);
    if (at != std::string::npos) {
      const std::size_t start = at + key.size();
      const std::size_t end = lsan_options_.find(':', start);
      // In "suppressions=/a/l.supp:x=1" the file is /a/l.supp, and only that part is replaced, so
      // x=1 stays. Without a colon the path runs to the end of the string.
      const std::string file = lsan_options_.substr(start, end - start);
      const std::string copy = dir_ / "lsan.supp";
      ok_ = ok_ && copy_readable(file, copy);
      lsan_options_.replace(start, end == std::string::npos ? std::string::npos : end - start, copy);
    }
  }
}

run_output bbs_user_programs::run(const std::string& program, const std::vector<std::string>& args,
                                  run_setup setup) const {
  std::vector<std::string> argv = as_nobody;
  argv.push_back(dir_ / program);
  argv.insert(argv.end(), args.begin(), args.end());
  // Replaces any LSAN_OPTIONS in the caller's setup, which is a copy, so the caller's own stays
  // unchanged.
  if (!lsan_options_.empty()) setup.env["LSAN_OPTIONS"] = lsan_options_;
  return run_program(argv, setup);
}

// Gives, for example, LSAN_OPTIONS='...' followed by the setpriv words and '<dir>/zarno'. The
// assignment stands first because the shell takes it as environment only before the command, and
// setpriv passes it on.
std::string bbs_user_programs::shell_command(const std::string& program, bool as_bbs_user) const {
  std::string words;
  if (!lsan_options_.empty()) words = "LSAN_OPTIONS='" + lsan_options_ + "' ";
  if (as_bbs_user)
    for (const std::string& word : as_nobody) words += word + " ";
  return words + "'" + (dir_ / program) + "'";
}

}  // namespace zt
