// The files.bbs harnesses' common start: a fresh engine state whose line
// settings come from the input's first four bytes.
#pragma once
#include "engine_state.h"
#include "support/byte_source.h"

namespace fuzz {

// BRACKETS left and right, DESCSEP and MULTISTART, in this order.
inline engine_state& engine_with_line_settings(byte_source& in) {
  engine_state& state = engine();
  state = engine_state{};
  engine_settings& settings = state.settings;
  settings.bracket_left = static_cast<char>(in.byte());
  settings.bracket_right = static_cast<char>(in.byte());
  settings.DESCSEP = static_cast<char>(in.byte());
  settings.MULTISTART = static_cast<char>(in.byte());
  return state;
}

}  // namespace fuzz
