/*
 * Composes the header blocks that tests compare with the engine's output, and reads entry names
 * back out of a files.bbs.
 */
#include "expected_files_bbs.h"

#include <cstdio>

#include "temp_dir.h"

namespace zt {

std::string expected_area_header(const std::string& name, int number, int files,
                                 unsigned long long bytes) {
  const std::string stars(69, '*');
  char numbers[80];
  // %3d pads 7 to two blanks and the digit, while 1200 simply takes four places. Even two
  // 11-character numbers make 63 characters, within the buffer.
  std::snprintf(numbers, sizeof numbers, " * Boardnumber: %3d      Number of Files: %3d\r\n", number,
                files);
  return " " + stars + "\r\n * Filelist created by ZARNO (for Quenda BBS) V3.50\r\n" +
         " * Boardname  : " + name + "\r\n" + numbers + " * Total bytes: " +
         std::to_string(bytes) + "\r\n " + stars + "\r\n\r\n";
}

std::string expected_path_header(const std::string& path, int files, unsigned long long bytes) {
  const std::string stars(69, '*');
  char count[48];
  std::snprintf(count, sizeof count, " * Number of Files: %3d\r\n", files);
  return " " + stars + "\r\n * Filelist created by ZARNO (for Quenda BBS) V3.50\r\n" +
         " * Pathname  : " + path + "\r\n" + count + " * Total bytes: " + std::to_string(bytes) +
         "\r\n " + stars + "\r\n\r\n";
}

std::set<std::string> listed_names(const std::string& files_bbs) {
  std::set<std::string> names;
  const std::string text = read_bytes(files_bbs);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    // Header and continuation lines start with a blank, and an empty CR LF line with the CR. From
    // "F1000.ZIP [0] text" the name up to the first blank is kept; a name listed twice appears
    // once in the set.
    if (!line.empty() && line[0] != ' ' && line[0] != '\r') {
      names.insert(line.substr(0, line.find(' ')));
    }
    at = end + 1;
  }
  return names;
}

// Expects bare LF: text that already has CR LF would get a second CR.
std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace zt
