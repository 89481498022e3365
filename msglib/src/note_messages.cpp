// Notes at the start of a run: what will be written and which settings are
// in force; all on handle 1.
#include <cstring>
#include <string>

#include "console_out.h"
#include "message_texts.h"
#include "znd_ad.h"

namespace {

// The printing functions below all end here, so the handle is chosen in one place and the result
// of msg_out travels back unchanged to their callers.
uint32_t note_out(const std::string& text) { return znd::msg_out(znd::standard_output, text); }

// The pattern must take exactly one %s. The string made by shown() is a temporary that lives until
// the end of the full expression, so its c_str() stays valid while format() reads it.
uint32_t note_with_text(const char* pattern, const char* argument) {
  return note_out(znd::format(pattern, znd::shown(argument).c_str()));
}

// Bit i names flag letter "DCBA"[i / 8] with digit 7 - i % 8, so bit 0 is D7
// and bit 31 is A0. Every name is followed by a blank, the last one too.
std::string flag_names_in(uint32_t mask) {
  // For mask 0x80000001, bit 0 gives 'D' and '7' - 0, bit 31 gives "DCBA"[3] and '7' - 7, so the
  // result is "D7 A0 ". A zero mask gives an empty string.
  std::string names;
  // Names come out from the lowest bit up, so 0x101 reads "D7 C7 " and the A flags stand last.
  for (int bit = 0; bit < 32; ++bit) {
    if ((mask >> bit) & 1u) {
      names += "DCBA"[bit / 8];
      names += static_cast<char>('7' - bit % 8);
      names += ' ';
    }
  }
  return names;
}

// The line end is added here because the names finish the message. A heading may therefore end in
// a line end or in the middle of a line, and a zero mask still prints the heading and a line end.
uint32_t flag_list(const char* heading, uint32_t mask) {
  return note_out(heading + flag_names_in(mask) + "\n");
}

}  // namespace

extern "C" {

// format() takes its arguments by position, so the pattern of each language build must name the
// files per area first and the areas second, both as int.
uint32_t ver_msg(int files_per_area, int areas) {
  return note_out(znd::format(znd::texts.ver, files_per_area, areas));
}

uint32_t full_msg(const char* packed_list) { return note_with_text(znd::texts.full, packed_list); }
uint32_t spec_msg(const char* packed_list) { return note_with_text(znd::texts.spec, packed_list); }

// The pattern takes the number before the path, which is why this note cannot go through
// note_with_text.
uint32_t newl_msg(int days, const char* packed_list) {
  return note_out(znd::format(znd::texts.newl, days, znd::shown(packed_list).c_str()));
}

uint32_t top_msg(const char* statistic) { return note_with_text(znd::texts.top, statistic); }
uint32_t board_msg(const char* board_list) { return note_with_text(znd::texts.board, board_list); }
uint32_t res_count(void) { return note_out(znd::texts.res_count); }
uint32_t lastrun_msg(void) { return note_out(znd::texts.lastrun); }
uint32_t picrechk_msg(void) { return note_out(znd::texts.picrechk); }
uint32_t piccom_off(void) { return note_out(znd::texts.piccom_off); }
uint32_t board_start(int area) { return note_out(znd::format(znd::texts.board_start, area)); }
uint32_t board_stop(int area) { return note_out(znd::format(znd::texts.board_stop, area)); }
uint32_t wrk_msg(int area) { return note_out(znd::format(znd::texts.wrk, area)); }
uint32_t ig_msg(int area) { return note_out(znd::format(znd::texts.ig, area)); }
uint32_t lrun_msg(void) { return note_out(znd::texts.lrun); }

// A non-zero `all` changes only the heading, from "one of these flags" to "all of these flags";
// the mask is spelled out the same way. ig_flags(3, 0) prints the second heading followed by "D7
// D6 ".
uint32_t ig_flags(uint32_t mask, int all) {
  return flag_list(all != 0 ? znd::texts.ig_flags_all : znd::texts.ig_flags_one, mask);
}

uint32_t spec_flags(uint32_t mask, int all) {
  return flag_list(all != 0 ? znd::texts.spec_flags_all : znd::texts.spec_flags_one, mask);
}

uint32_t arctst_msg(const char* bad_directory) {
  return note_with_text(znd::texts.arctst, bad_directory);
}

// Console counterpart of unheld_txt: here both texts go through shown() to become UTF-8, and the
// directory is named as well.
uint32_t unheld_msg(const char* name, const char* directory) {
  return note_out(
      znd::format(znd::texts.unheld, znd::shown(name).c_str(), znd::shown(directory).c_str()));
}

uint32_t unchecked_msg(const char* name, const char* directory, const char* reason) {
  return note_out(znd::format(znd::texts.unchecked, znd::shown(name).c_str(),
                              znd::shown(directory).c_str(), znd::shown(reason).c_str()));
}

// The three texts have the same type, so the compiler cannot notice a swap: the order is name, the
// directory it was in, the directory it went to.
uint32_t badmoved_msg(const char* name, const char* directory, const char* bad_directory) {
  return note_out(znd::format(znd::texts.badmoved, znd::shown(name).c_str(),
                              znd::shown(directory).c_str(), znd::shown(bad_directory).c_str()));
}

// Builds the text in the caller's buffer instead of printing it, cut to fit and terminated. The
// caller's pointer comes back in each case; with a null buffer or size 0 nothing is written, which
// also keeps size - 1 below from wrapping around.
char* unheld_txt(char* buffer, size_t size, const char* name) {
  if (buffer == nullptr || size == 0) return buffer;
  // For a file of the BBS: the name stays in its code page.
  const std::string text = znd::format(znd::texts.unheld_log, name != nullptr ? name : "(null)");
  // The comparison is strict to keep a byte for the NUL. With size 20, a text of 19 bytes fits
  // whole and its NUL goes to index 19; a text of 20 bytes is cut to 19.
  const size_t length = text.size() < size ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return buffer;
}

uint32_t jpg_com_msg(void) { return note_out(znd::texts.jpg_com); }
uint32_t log_msg(void) { return note_out(znd::texts.log); }
uint32_t jpg_ovwr(void) { return note_out(znd::texts.jpg_ovwr); }
uint32_t kill_msg(void) { return note_out(znd::texts.kill); }
uint32_t dupkill_msg(void) { return note_out(znd::texts.dupkill); }
uint32_t upd_msg(void) { return note_out(znd::texts.upd); }
uint32_t idtst_msg(void) { return note_out(znd::texts.idtst); }
uint32_t pictst_msg(void) { return note_out(znd::texts.pictst); }
uint32_t chkid_msg(void) { return note_out(znd::texts.chkid); }

// The character is passed as a string because one byte of code page 850 can need several in UTF-8:
// 0x84 (ä) becomes C3 A4. The pattern must therefore hold %s, not %c.
uint32_t mline_msg(int start_character) {
  return note_out(znd::format(znd::texts.mline, znd::shown_char(start_character).c_str()));
}

// Both sentences are joined first and leave in one call, so the single return value covers the
// whole note. The std::string is needed because two C strings cannot be added.
uint32_t virchk_msg(int delete_infected) {
  return note_out(std::string(znd::texts.virchk) +
                  (delete_infected != 0 ? znd::texts.virchk_delete : znd::texts.virchk_keep));
}

uint32_t add_path_msg(void) { return note_out(znd::texts.add_path); }
uint32_t ig_boards_msg(void) { return note_out(znd::texts.ig_boards); }

uint32_t verbose_msg(const char* level_name) {
  return note_with_text(znd::texts.verbose, level_name);
}

}  // extern "C"
