/*
 * Builds a test BBS on disk and runs the engine in it. Settings and areas gather in memory while
 * add_area and add_file already touch the disk; write() then stores them, and has to come before a
 * run that should see them. setup() points the engine at the tree through its environment.
 */
#include "bbs_tree.h"

namespace zt {

bbs_tree::bbs_tree(std::string program_dir) : program_dir_(std::move(program_dir)) {
  for (const char* dir : {"zarno", "tmp", "bbs", "work", "bad", "lists/back", "files"})
    make_dirs(dir_ / dir);
  settings = complete_settings("D:");
}

std::string bbs_tree::add_area(std::string_view name, std::int16_t number, std::string_view dir,
                               std::uint8_t level, std::uint32_t flags) {
  area_record area;
  area.name = std::string(name);
  area.number = number;
  area.path = "D:\\FILES\\" + std::string(dir) + "\\";
  area.level = level;
  area.flags = flags;
  areas.push_back(area);
  std::string linux_dir = dir_ / ("files/" + std::string(dir));
  make_dirs(linux_dir);
  return linux_dir;
}

bool bbs_tree::add_file(const std::string& linux_dir, std::string_view name, std::string_view bytes,
                        long long mtime) {
  std::string path = linux_dir + "/" + std::string(name);
  if (!write_bytes(path, bytes)) return false;
  // An mtime of 0 means the file keeps the time of its writing.
  return mtime == 0 || set_mtime(path, mtime);
}

// Stops at the first file that fails. Areas or settings changed afterwards need another write().
bool bbs_tree::write() const {
  return settings.write(ini_path()) && write_user_profile(user_ini_path(), "D:\\zarno") &&
         write_sysfile(dir_ / "bbs/SYSFILE.DAT", areas);
}

run_setup bbs_tree::setup() const {
  run_setup s;
  s.work_dir = root();
  s.env["USER_INI"] = user_ini_path();
  s.env["TMP"] = dir_ / "tmp";
  s.env["ZARNO_DRIVE_D"] = root();
  return s;
}

run_setup bbs_tree::setup_at(long long now) const {
  run_setup s = setup();
  s.env["ZARNO_FAKE_TIME"] = std::to_string(now);
  s.env["TZ"] = "UTC";
  return s;
}

run_output bbs_tree::run_zarno(const std::vector<std::string>& args) const {
  return run_zarno(args, setup());
}

// The program's path goes in front as argv[0], so args holds only the engine's own arguments.
run_output bbs_tree::run_zarno(const std::vector<std::string>& args, const run_setup& s) const {
  std::vector<std::string> argv{zarno_path()};
  argv.insert(argv.end(), args.begin(), args.end());
  return run_program(argv, s);
}

}  // namespace zt
