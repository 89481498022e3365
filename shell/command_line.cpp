/*
 * Translates the notebook's options into the engine's arguments and writes the log entry for them.
 * Each word is stored twice: in words as a separate argument, and in options as text with a blank
 * after it. The text does not mark where a title with blanks begins or ends, so only words is fit
 * for starting the engine. argument_list keeps the two in step, so new options should go through
 * it.
 */
#include "command_line.h"

#include "os2base/text_files.h"

namespace {

// A toggle's switch is sent when its value departs from the profile, in either direction: profile
// 1 and current 0 send it, 1 and 1 do not.
bool differs(const shell_options& o, const toggle_values& profile, toggle t) {
  return o.current[t] != profile[t];
}

// Adds one argument, or several words separated by blanks each as one.
class argument_list {
 public:
  explicit argument_list(engine_command_line& line) : line_(line) {}
  void add(const std::string& word) {
    // Only the empty word is dropped: an empty list name still sends its "-A".
    if (word.empty()) return;
    line_.words.push_back(word);
    line_.options += word + " ";
  }
  void add(const char* first, const std::string& second) {
    add(first);
    add(second);
  }

 private:
  engine_command_line& line_;
};

}  // namespace

engine_command_line build_command_line(const shell_options& o, const toggle_values& profile,
                                       const std::vector<std::int16_t>& board_numbers,
                                       const std::string& instdir) {
  engine_command_line line;
  line.program = instdir + "\\" + engine_program_name;
  argument_list s(line);
  // The order is fixed: sysops compare logged lines from run to run.
  if (o.get_comment) s.add("-C");
  if (o.reset_counters) s.add("-r");
  if (differs(o, profile, t_archive_test)) s.add("-T");
  if (differs(o, profile, t_kill_missing)) s.add("-k");
  if (o.overwrite_comment) s.add("-J");
  if (o.full_list) s.add("-f");
  if (differs(o, profile, t_adoption_off)) s.add("-a");
  if (o.news_list) s.add("-n", std::to_string(o.news_days));
  if (o.ignore_delay) s.add("-D");
  if (o.special_list) s.add("-S");
  if (o.top_statistic) s.add("-t");
  if (differs(o, profile, t_picture_info)) s.add("-p");
  if (differs(o, profile, t_get_description)) s.add("-d");
  if (differs(o, profile, t_check_description)) s.add("-c");
  if (o.ignore_last_run) s.add("-F");
  if (differs(o, profile, t_extended_sort)) s.add("-e");
  if (o.rescan_pictures) s.add("-N");
  if (o.no_picture_comments) s.add("-j");
  if (differs(o, profile, t_virus_check)) s.add("-V");
  if (differs(o, profile, t_kill_infected)) s.add("-K");
  // A selection shuts out the range even when both are set. Flags go by table position but the
  // board's number is sent: flag 1 over the numbers 3, 7, 17 gives "-b 7".
  if (o.use_selection) {
    const char* option = o.selection_mode == 1 ? "-b" : "-i";
    for (std::size_t i = 0; i < board_numbers.size() && i < max_boards; ++i) {
      if (o.selected[i]) s.add(option, std::to_string(board_numbers[i]));
    }
  } else if (o.use_range) {
    s.add("-s", std::to_string(o.tracked_end));
    s.add("-o", std::to_string(o.tracked_start));
  }
  if (differs(o, profile, t_verbose)) s.add("-v");
  if (o.alternative_list) {
    s.add("-A", o.alternative_name);
    s.add("-H", o.alternative_title);
  }
  return line;
}

bool log_command_line(const std::string& line) {
  os2::text_writer log;
  if (!log.open("ZNSHELL.LOG", os2::text_writer::mode::append, os2::share::deny_write) &&
      !log.open("ZNSHELL.LOG", os2::text_writer::mode::truncate, os2::share::deny_write)) {
    return false;
  }
  const std::string rule(39, '-');
  log.write(rule + "\nRunning zarno as follows:\n" + line + "\n" + rule + "\n");
  // A true result needs the commit to succeed as well as the open; run_engine goes on either way.
  return log.commit();
}
