// What the record of temporaries says of one temporary: the fields of one
// of its lines (temp_record.cpp), and what the clean-up after a kill
// (temp_record_cleanup.cpp) goes by.
#pragma once
#include <cstdint>
#include <string>

#include "in_place_copy.h"

namespace os2::detail {

enum class twin_kind : char { file = 'f', directory = 'd', complete = 'c' };

struct twin {
  twin_kind kind = twin_kind::file;
  bool made = false;  // its identity is known
  std::uint64_t device = 0, inode = 0;
  std::string target;  // complete content: the file it is copied into
  std::uint64_t target_device = 0, target_inode = 0;
  std::string name;    // the bare name of the temporary
  bool started = false;  // complete content: `start` is known
  in_place_start start;
};

}  // namespace os2::detail
