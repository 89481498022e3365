// A file table written by the writer and read back by the reader comes back
// unchanged (names, counters, descriptions) under any BRACKETS, DESCSEP,
// MULTILINE and MULTISTART settings. Only the losses the format has by
// design are kept out of the tables made here:
//  - a description that begins with blanks or with DESCSEP loses them;
//  - with MULTILINE 0 its lines come back joined by blanks (expected so);
//  - a description longer than 2898 characters loses its last lines;
//  - lines that begin with "**" (in an extra directory: with '*' in the
//    first or second place) are comments, and so is a continuation line
//    written with MULTISTART '*' into an extra directory.
// Any BRACKETS pair is taken: the writer puts '[' and ']' in place of a
// pair that would not read back.
#include <string>
#include <vector>

#include "engine_state.h"
#include "files_bbs_reader.h"
#include "files_bbs_writer.h"
#include "support/byte_source.h"
#include "support/fuzz_support.h"
#include "support/line_settings.h"

namespace {

constexpr std::size_t longest_read_back = max_description_length - 1;

bool usable_name(const std::string& name, bool extra_directory) {
  if (name.empty() || name == "FILES.BBS" || name == "FILES.BAK" || name == "DESCRIPT.ION") {
    return false;
  }
  if (extra_directory) return name[0] != '*' && (name.size() < 2 || name[1] != '*');
  return name.rfind("**", 0) != 0;
}

std::string make_name(fuzz::byte_source& in) {
  std::string name;
  const std::size_t length = 1 + in.byte() % max_name_length;
  for (std::size_t i = 0; i < length; ++i) {
    auto c = static_cast<unsigned char>(in.byte());
    if (c <= 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':') c = 'X';
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    name += static_cast<char>(c);
  }
  return name;
}

// Lines joined by DESCSEP; no line holds DESCSEP, a NUL or a line feed.
std::string make_description(fuzz::byte_source& in, char descsep) {
  const int lines = in.byte() % 8;
  const char filler = descsep == '.' ? '_' : '.';
  std::string text;
  for (int line = 0; line < lines; ++line) {
    if (line > 0) text += descsep;
    const std::size_t length = in.byte() % 0x60;
    for (std::size_t i = 0; i < length; ++i) {
      char c = static_cast<char>(in.byte());
      if (c == descsep || c == '\0' || c == '\n') c = filler;
      if (line == 0 && text.empty() && (c == ' ' || c == '\t')) c = filler;
      text += c;
    }
    if (line == 0 && text.empty()) text = filler;
  }
  if (text.size() > longest_read_back) text.resize(longest_read_back);
  return text;
}

std::string joined_by_blanks(std::string text, char descsep) {
  for (char& c : text) {
    if (c == descsep) c = ' ';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::byte_source in(data, size);
  engine_state& state = fuzz::engine_with_line_settings(in);
  engine_settings& settings = state.settings;
  const std::uint8_t switches = in.byte();
  settings.MULTILINE = switches & 1;
  const bool extra_directory = switches & 2;

  if (settings.DESCSEP == '\n' || settings.MULTISTART == '\n' || settings.MULTISTART == '\r') {
    return 0;
  }
  if (extra_directory && settings.MULTILINE && settings.MULTISTART == '*') return 0;

  std::vector<file_entry> table;
  while (!in.empty() && table.size() < 64) {
    file_entry entry;
    entry.name = make_name(in);
    entry.downloads = static_cast<std::int32_t>(in.number(4) & 0x7FFFFFFF);
    entry.description = make_description(in, settings.DESCSEP);
    if (usable_name(entry.name, extra_directory)) table.push_back(std::move(entry));
  }

  current_area& area = fuzz::files_bbs_area_in_scratch(state);
  area.file_count = table.size();
  const board_entry board;
  if (extra_directory) {
    path_files_bbs_header("D:\\EXTRA", 0);
  } else {
    files_bbs_header(board);
  }
  for (const file_entry& entry : table) files_bbs_line(entry);
  files_bbs_close();

  area.file_count = 1;
  const read_result result = extra_directory ? read_path_files_bbs() : read_files_bbs(board);
  fuzz::check(result == read_result::read, "the written files.bbs was not read");
  fuzz::check(area.file_count == table.size() + 1, "entries lost or added");
  for (std::size_t i = 0; i < table.size(); ++i) {
    const file_entry& written = table[i];
    const file_entry& read = area.file_table[i + 1];
    fuzz::check(read.name == written.name,
                "name changed: " + fuzz::shown(written.name) + " -> " + fuzz::shown(read.name));
    fuzz::check(read.downloads == written.downloads, "counter changed in " + written.name);
    const std::string expected = settings.MULTILINE
                                     ? written.description
                                     : joined_by_blanks(written.description, settings.DESCSEP);
    fuzz::check(read.description == expected, "description changed: " + fuzz::shown(expected) +
                                                   " -> " + fuzz::shown(read.description));
  }
  return 0;
}
