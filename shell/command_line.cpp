#include "command_line.h"

#include "os2base/text_files.h"

namespace {

bool differs(const shell_options& o, const toggle_values& profile, toggle t) {
  return o.current[t] != profile[t];
}

}  // namespace

engine_command_line build_command_line(const shell_options& o, const toggle_values& profile,
                                       const std::vector<std::int16_t>& board_numbers,
                                       const std::string& instdir) {
  engine_command_line line;
  line.program = instdir + "\\" + engine_program_name;
  std::string& s = line.options;
  // The order is fixed: sysops compare logged lines from run to run.
  if (o.get_comment) s += "-C ";
  if (o.reset_counters) s += "-r ";
  if (differs(o, profile, t_archive_test)) s += "-T ";
  if (differs(o, profile, t_kill_missing)) s += "-k ";
  if (o.overwrite_comment) s += "-J ";
  if (o.full_list) s += "-f ";
  if (differs(o, profile, t_adoption_off)) s += "-a ";
  if (o.news_list) s += "-n " + std::to_string(o.news_days) + " ";
  if (o.ignore_delay) s += "-D ";
  if (o.special_list) s += "-S ";
  if (o.top_statistic) s += "-t ";
  if (differs(o, profile, t_picture_info)) s += "-p ";
  if (differs(o, profile, t_get_description)) s += "-d ";
  if (differs(o, profile, t_check_description)) s += "-c ";
  if (o.ignore_last_run) s += "-F ";
  if (differs(o, profile, t_extended_sort)) s += "-e ";
  if (o.rescan_pictures) s += "-N ";
  if (o.no_picture_comments) s += "-j ";
  if (differs(o, profile, t_virus_check)) s += "-V ";
  if (differs(o, profile, t_kill_infected)) s += "-K ";
  if (o.use_selection) {
    const char* option = o.selection_mode == 1 ? "-b " : "-i ";
    for (std::size_t i = 0; i < board_numbers.size() && i < max_boards; ++i) {
      if (o.selected[i]) s += option + std::to_string(board_numbers[i]) + " ";
    }
  } else if (o.use_range) {
    s += "-s " + std::to_string(o.tracked_end) + " -o " + std::to_string(o.tracked_start) + " ";
  }
  if (differs(o, profile, t_verbose)) s += "-v ";
  if (o.alternative_list) s += "-A " + o.alternative_name + " -H " + o.alternative_title + " ";
  return line;
}

std::vector<std::string> split_command_line(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool log_command_line(const std::string& line) {
  os2::text_writer log;
  if (!log.open("ZNSHELL.LOG", os2::text_writer::mode::append, os2::share::deny_write) &&
      !log.open("ZNSHELL.LOG", os2::text_writer::mode::truncate, os2::share::deny_write)) {
    return false;
  }
  const std::string rule(39, '-');
  log.write(rule + "\nRunning zarno as follows:\n" + line + "\n" + rule + "\n");
  return log.commit();
}
