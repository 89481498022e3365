/*
 * Walks the words in order and lets each known letter set both conversion flags, so nothing of an
 * earlier letter remains: "-al" ends with the run date alone.
 */
#include "cfg_options.h"

cfg_choice parse_cfg_options(const std::vector<std::string>& args) {
  cfg_choice choice;
  for (const std::string& word : args) {
    // A lone "-" counts as a plain word.
    if (word == "--" || word.size() < 2 || word[0] != '-') break;
    for (std::size_t at = 1; at < word.size(); ++at) {
      switch (word[at]) {
        case 'l':
          choice.convert_rundate = true;
          choice.convert_config = false;
          break;
        case 'a':
          choice.convert_rundate = true;
          choice.convert_config = true;
          break;
        default:
          choice.show_help = true;
          choice.unknown_letter = word[at];
          return choice;
      }
    }
  }
  return choice;
}
