/*
 * Reads the area file into memory in one go, cuts it into fixed-size records and appends a
 * board_entry for each to the engine's table. Relative paths get the system directory put in front
 * on the way. A file that can't be read ends the run.
 */
#include "board_table.h"

#include <cstdio>
#include <cstring>

#include "console_util.h"
#include "engine_state.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "znd_ad.h"

namespace {

// A text field ends at its first NUL, or fills the field when it has none.
std::string field_text(const unsigned char* record, std::size_t offset, std::size_t width) {
  const char* start = reinterpret_cast<const char*>(record + offset);
  return std::string(start, strnlen(start, width));
}

// Built byte by byte, so neither the host's byte order nor the record's alignment matters: 01 00
// 00 80 gives 0x80000001.
std::uint32_t little_endian_32(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
         std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
}

bool is_relative(const std::string& path, const std::string& sysdir) {
  // With no system directory set, every path stays as stored.
  if (sysdir.empty()) return false;
  if (path.size() > 1 && path[1] == ':') return false;
  // An empty path counts as relative, so it becomes the system directory with a '\' after it.
  return path.empty() || (path[0] != '\\' && path[0] != '/');
}

std::string with_sysdir(const std::string& path, const std::string& sysdir) {
  return is_relative(path, sysdir) ? sysdir + "\\" + path : path;
}

void say(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

}  // namespace

board_entry board_from_record(const unsigned char* record, const std::string& sysdir) {
  board_entry board;
  board.name = field_text(record, 0, 70);
  // Low byte first; FF FF makes 65535, which the cast turns into -1.
  board.number = static_cast<std::int16_t>(record[70] | record[71] << 8);
  board.path = with_sysdir(field_text(record, 112, 40), sysdir);
  const std::string listpath = field_text(record, 152, 53);
  // An empty list path must stay empty; with_sysdir would turn it into a directory.
  if (!listpath.empty()) board.listpath = with_sysdir(listpath, sysdir);
  board.level = record[205];
  board.flags = little_endian_32(record + 206);
  return board;
}

void read_boards() {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  std::string bytes;
  if (!os2::read_file(settings.sysfile_path, bytes, os2::share::deny_write)) {
    std::string text = "\nZarno: FATAL ERROR:\nCan't open " + settings.sysfile_path + "\n";
    os2::console_write(2, text);
    terminate_run(5);
  }
  const bool verbose = settings.VERBOSE != 0;
  if (verbose) {
    area_rd_msg();
    spin_reset();
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // A last piece shorter than a record is dropped. Entries already in the table count towards its
  // limit, since it isn't cleared here.
  for (std::size_t offset = 0; offset + area_record_size <= bytes.size() &&
                               state.boards.size() < board_table_size;
       offset += area_record_size) {
    if (verbose) spin_step();
    state.boards.push_back(board_from_record(data + offset, settings.SYSDIR));
  }
  if (verbose) {
    spin_erase();
    say("\n\n");
  }
}
