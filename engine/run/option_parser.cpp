/*
 * Turns the command line into run options and changed settings, one letter at a time from left to
 * right, so a later option can overrule what an earlier one did. One object walks the words,
 * splits each into letters and sends a letter to the branch for options with an argument, to the
 * handling of -N or -A, or to the plain switch. Each handler's outcome is checked, and anything
 * but `run` stops the walk at once, with the changes made so far left in the state. The number
 * readers at the end turn digits into saturated 32-bit values.
 */
#include "option_parser.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "extra_dirs.h"
#include "os2base/console.h"
#include "znd_ad.h"

namespace {

constexpr std::string_view option_letters = "CVrkf?lhsbiantSpdcFeoANjvKHDUPIJLT";
// Each of these takes the rest of its word or, when nothing is left, the next word. -A is absent
// because its name may be missing, and -N because it ignores what is attached.
constexpr std::string_view letters_with_argument = "sbinoHP";

void print_error(const std::string& text) { os2::console_write(HF_STDERR, text); }

// Any value but 0 counts as on, so 2 becomes 0 and a second toggle gives 1, not 2 again.
void toggle(std::int32_t& setting) { setting = setting == 0 ? 1 : 0; }

std::string limited(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

// Walks the words of the command line like getopt.
class word_walker {
 public:
  // Keeps a reference: the list of words must outlive the walker.
  explicit word_walker(const std::vector<std::string>& args) : args_(args) {}

  // The next word, or false when none is left.
  bool next_word(std::string& word) {
    if (index_ >= args_.size()) return false;
    word = args_[index_++];
    return true;
  }
  // The word after the current one without taking it.
  const std::string* peek() const { return index_ < args_.size() ? &args_[index_] : nullptr; }

 private:
  const std::vector<std::string>& args_;
  std::size_t index_ = 0;
};

class option_pass {
 public:
  option_pass(engine_state& state, std::istream& input) : s_(state), in_(input) {}

  options_outcome run(const std::vector<std::string>& args) {
    word_walker words(args);
    std::string word;
    while (words.next_word(word)) {
      if (word == "--") break;
      // A lone `-` and a plain word end the options just as `--` does; what follows is not read.
      if (word.size() < 2 || word[0] != '-') break;
      for (std::size_t at = 1; at < word.size(); ++at) {
        const char letter = word[at];
        if (letter == ':' || option_letters.find(letter) == std::string_view::npos)
          return fail_usage("invalid option", letter);

        if (letter_takes_argument(letter)) {
          std::string argument;
          // Both forms take the text as it is, even with a leading dash: `-b-6` and `-b -6` each
          // give -6.
          if (at + 1 < word.size()) {
            argument = word.substr(at + 1);
          } else if (!words.next_word(argument)) {
            return fail_usage("option requires an argument", letter);
          }
          options_outcome outcome = with_argument(letter, argument);
          if (outcome != options_outcome::run) return outcome;
          break;  // the argument used up the rest of the word
        }
        if (letter == 'N') {
          s_.options.rescan_pictures = true;
          picrechk_msg();
          break;  // anything attached to -N is taken and ignored
        }
        if (letter == 'A') {
          // The list name is what follows the letter in its word, as with
          // the options that take an argument; else the next word, unless
          // no word follows or that word is an option.
          std::string name = word.substr(at + 1);
          const std::string* following = words.peek();
          // An empty following word is taken too, which leaves the name empty and leads to the
          // prompts. A word such as `-f` stays in place and is parsed as options next.
          if (name.empty() && following && (following->empty() || (*following)[0] != '-')) {
            words.next_word(name);
          }
          options_outcome outcome = alternative_list(name);
          if (outcome != options_outcome::run) return outcome;
          break;  // the name used up the rest of the word
        }
        options_outcome outcome = plain(letter);
        if (outcome != options_outcome::run) return outcome;
      }
    }
    return options_outcome::run;
  }

 private:
  static bool letter_takes_argument(char letter) {
    return letters_with_argument.find(letter) != std::string_view::npos;
  }

  options_outcome fail_usage(const char* what, char letter) {
    print_error(std::string("zarno: ") + what + " -- '" + letter + "'\n");
    print_usage();
    return options_outcome::end_failed;
  }

  options_outcome plain(char letter) {
    engine_settings& set = s_.settings;
    run_options& o = s_.options;
    switch (letter) {
      case 'C': o.store_comments = true; break;
      case 'V': toggle(set.VIRCHK); break;
      case 'r': o.reset_counters = true; res_count(); break;
      case 'k': toggle(set.AUTOKILL); break;
      case 'f': o.full_list = true; full_msg(set.FULLPACKED.c_str()); break;
      case '?': print_usage(); return options_outcome::end_failed;
      case 'l':
        o.board_list = true;
        // With a delay of 0, too_early never holds a run back.
        set.MINDELAY = 0;
        board_msg(set.BOARDLIST.c_str());
        break;
      case 'h': print_help(); return options_outcome::end_ok;
      case 'a': toggle(set.AUTOADOPT); break;
      case 't': o.top_list = true; top_msg(set.TOPDOWN.c_str()); break;
      case 'S': o.special_list = true; spec_msg(set.SPECPACKED.c_str()); break;
      case 'p': toggle(set.PICTST); break;
      case 'd': toggle(set.ADOPTID); break;
      case 'c': toggle(set.CHKID); break;
      // Measured from 0, a delay of 30 makes too_early refuse only run starts up to second 1800.
      case 'F': s_.last_run = 0; lastrun_msg(); break;
      case 'e': toggle(set.KILLDUPES); break;
      case 'j': o.comments_off = true; piccom_off(); break;
      case 'v': toggle(set.VERBOSE); break;
      case 'K': toggle(set.VIRKILL); break;
      case 'D': set.MINDELAY = 0; break;
      // Ends the walk here: options before -U have taken effect, those after it are never read.
      case 'U': return options_outcome::write_lastrun;
      case 'I': o.boards_off = true; break;
      case 'J': o.overwrite_comments = true; break;
      case 'T': toggle(set.ARCTEST); break;
      case 'L': o.file_log = true; break;
      default: break;
    }
    return options_outcome::run;
  }

  options_outcome with_argument(char letter, const std::string& argument) {
    run_options& o = s_.options;
    if (letter == 'H') {
      // An empty title is skipped and leaves an earlier one in force.
      if (!argument.empty()) o.alt_list_title = limited(argument, max_alt_title_length);
      return options_outcome::run;
    }
    if (letter == 'P') {
      // The @ is only a marker and is cut off before the name is passed on.
      if (!argument.empty() && argument[0] == '@') {
        read_path_file(argument.substr(1));
      } else {
        add_path(argument);
      }
      o.extra_dirs_given = true;
      return options_outcome::run;
    }

    std::int32_t number = 0;
    // Areas may carry negative numbers; the other numbers may not.
    const bool parsed = letter == 'b' || letter == 'i' ? area_number(argument, number)
                                                       : option_number(argument, number);
    if (!parsed) {
      const char* text = argument.c_str();
      switch (letter) {
        case 's': wrong_s(text); break;
        case 'b': wrong_b(text); break;
        case 'i': wrong_i(text); break;
        case 'n': wrong_n(text); break;
        case 'o': wrong_o(text); break;
      }
      return options_outcome::end_failed;
    }
    switch (letter) {
      case 's': o.stop_area = number; board_stop(number); break;
      case 'o': o.start_area = number; board_start(number); break;
      case 'b': add_area(o.work_list, letter, number, wrk_msg); break;
      case 'i': add_area(o.ignore_list, letter, number, ig_msg); break;
      case 'n':
        o.new_days = number;
        // The product is taken in 64 bits: 2147483647 days are 185542587100800 seconds, far past
        // what 32 bits hold.
        o.new_since = s_.run_start - static_cast<std::int64_t>(number) * 86400;
        newl_msg(number, s_.settings.NEWPACKED.c_str());
        break;
    }
    return options_outcome::run;
  }

  // The record holds max_area_list areas per list; the first one beyond
  // that is named in a warning, and it and every later one are dropped.
  void add_area(std::vector<std::int32_t>& list, char letter, std::int32_t area,
                std::uint32_t (*note)(int)) {
    // A repeated area is added again and uses up another place, as nothing here looks for
    // duplicates.
    if (list.size() < max_area_list) {
      list.push_back(area);
      note(area);
    } else if (warned_letters_.find(letter) == std::string::npos) {
      area_limit_msg(letter, static_cast<int>(max_area_list), area);
      warned_letters_ += letter;
    }
  }

  options_outcome alternative_list(const std::string& name) {
    run_options& o = s_.options;
    o.alt_list = true;
    // A name from the command line skips both prompts and leaves the title as it was, so -H may
    // come before or after.
    if (!name.empty()) {
      o.alt_list_name = limited(name, max_alt_name_length);
      return options_outcome::run;
    }
    std::string answer;
    altname();
    // Reads one word up to white space, so `NAME.LST Title` on one line answers both prompts.
    if (!(in_ >> answer)) return no_answer(noalt_msg);
    o.alt_list_name = limited(answer, max_alt_name_length);
    alttit();
    if (!(in_ >> answer)) return no_answer(noalttit_msg);
    // Replaces a title given by an earlier -H; a later -H replaces this one.
    o.alt_list_title = limited(answer, max_alt_title_length);
    os2::console_write(HF_STDOUT, "\n");
    return options_outcome::run;
  }

  // End of input instead of an answer: a list without a name or title
  // cannot be made. `says_which` tells which of the two was missing.
  options_outcome no_answer(std::uint32_t (*says_which)()) {
    os2::console_write(HF_STDOUT, "\n");
    says_which();
    return options_outcome::end_failed;
  }

  engine_state& s_;
  std::istream& in_;
  std::string warned_letters_;  // -b, -i: the limit was already told
};

}  // namespace

namespace {
// The leading decimal digits of `digits` (which begins with one), saturated
// at `most`.
std::int64_t leading_number(std::string_view digits, std::int64_t most) {
  std::int64_t total = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    total = total * 10 + (c - '0');
    // Capping after each digit keeps the total at or below `most`, so the next step of ten times
    // that plus 9 stays far inside 64 bits however many digits follow.
    if (total > most) total = most;
  }
  return total;
}

bool begins_with_digit(std::string_view text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9';
}
}  // namespace

bool option_number(const std::string& text, std::int32_t& value) {
  if (!begins_with_digit(text)) return false;
  // 99999999999 gives 2147483647. `value` is left untouched when the text is refused above.
  value = static_cast<std::int32_t>(leading_number(text, std::numeric_limits<std::int32_t>::max()));
  return true;
}

bool area_number(const std::string& text, std::int32_t& value) {
  if (text.empty() || text[0] != '-') return option_number(text, value);
  const std::string_view digits = std::string_view(text).substr(1);
  if (!begins_with_digit(digits)) return false;
  constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
  // The cap is 2147483648, one more than the largest int32, so that the smallest int32 can be
  // reached: -99999999999 is capped there and negated to -2147483648.
  value = static_cast<std::int32_t>(-leading_number(digits, -least));
  return true;
}

options_outcome parse_options(const std::vector<std::string>& args, engine_state& state,
                              std::istream& input) {
  return option_pass(state, input).run(args);
}
