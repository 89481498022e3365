/*
 * Picks the counter's brackets, each side falling back to its default on its own.
 */
#include "counter_brackets.h"

counter_brackets written_brackets(const engine_settings& settings) {
  counter_brackets brackets;
  if (settings.bracket_left) brackets.left = settings.bracket_left;
  if (settings.bracket_right) brackets.right = settings.bracket_right;
  return brackets;
}

