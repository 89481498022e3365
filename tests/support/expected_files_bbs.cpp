#include "expected_files_bbs.h"

#include <cstdio>

namespace zt {

std::string expected_area_header(const std::string& name, int number, int files,
                                 unsigned long long bytes) {
  const std::string stars(69, '*');
  char numbers[80];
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

}  // namespace zt
