/*
 * Turns the fixed-size records of the area file into board entries. read_boards loads the file in
 * one read and hands each whole record to board_from_record, which picks the fields by byte offset
 * and puts sysdir before relative paths. The entries are appended to engine().boards in file
 * order.
 */
#include "board_table.h"

#include <cstdio>

#include "console_util.h"
#include "engine_state.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "znd_ad.h"

namespace {

// Built byte by byte, so neither the host's byte order nor the alignment of offset 206 matters: 01
// 00 00 80 gives 0x80000001.
std::uint32_t little_endian_32(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
         std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
}

// A drive letter or a leading slash of either kind makes a path absolute. With a sysdir set, an
// empty path counts as relative.
bool is_relative(const std::string& path, const std::string& sysdir) {
  if (sysdir.empty()) return false;
  if (path.size() > 1 && path[1] == ':') return false;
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
  board.name = area_record_name(record);
  board.number = area_record_number(record);
  board.path = with_sysdir(area_record_text(record, 112, 40), sysdir);
  const std::string listpath = area_record_text(record, 152, 53);
  // An empty listpath must stay empty, because set_area_names takes that to mean files.bbs in the
  // area's own directory; prefixing would turn it into "D:\BBS\".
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
  const std::size_t records = area_record_count(bytes);
  // The limit counts what the table already holds, as the table is not cleared first.
  for (std::size_t i = 0; i < records && state.boards.size() < board_table_size; ++i) {
    if (verbose) spin_step();
    state.boards.push_back(board_from_record(data + i * area_record_size, settings.SYSDIR));
  }
  if (verbose) {
    spin_erase();
    say("\n\n");
  }
}
