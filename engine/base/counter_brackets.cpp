#include "counter_brackets.h"

counter_brackets written_brackets(const engine_settings& settings) {
  counter_brackets brackets;
  if (settings.bracket_left) brackets.left = settings.bracket_left;
  if (settings.bracket_right) brackets.right = settings.bracket_right;
  return brackets;
}

counter_brackets files_bbs_brackets(const engine_settings& settings) {
  const counter_brackets brackets = written_brackets(settings);
  // The reader closes a counter at its first character when that is the
  // right BRACKETS character, and with two equal ones at the first of them.
  if (brackets.left != brackets.right && brackets.left != settings.bracket_right) return brackets;
  if (settings.bracket_right == '[') return {'(', ')'};
  return {};
}
