// Version of the package and the BBS edition it serves, as the banner, the
// files.bbs header, the lists and the statistic show them.
#pragma once

struct version_info {
  static constexpr const char* program = "ZARNO";
  static constexpr const char* edition = "Quenda BBS";
  static constexpr const char* version = "3.50";
  static constexpr const char* build_date = __DATE__;
};
