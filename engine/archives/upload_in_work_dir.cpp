#include "upload_in_work_dir.h"

#include "work_dir.h"
#include "tree/upload_copy.h"

namespace {

struct upload_reading {
  std::string source;
  os2::upload_copy copy;
};

upload_reading& reading() {
  static upload_reading held;
  return held;
}

std::string cannot_copy() { return "it cannot be copied into the work directory " + work_dir_path(); }

}  // namespace

std::string place_upload(const std::string& source, const std::string& name) {
  upload_reading& r = reading();
  const os2::held_work_dir& dir = work_dir_handle();
  if (r.source != source || !r.copy.is_held()) {
    r.source.clear();
    switch (r.copy.take(source, dir)) {
      case os2::upload_copy::taken::copied: break;
      case os2::upload_copy::taken::missing: return "it is gone";
      // Renamed over the upload after it was listed: never waited on, and
      // left for the next run to look at again.
      case os2::upload_copy::taken::not_regular: return "it is no regular file now";
      // Another user's upload the users the area is worked as may not read.
      case os2::upload_copy::taken::refused: return "it may not be read";
      case os2::upload_copy::taken::failed: return cannot_copy();
    }
    r.source = source;
  }
  if (!work_dir_ready()) return "the work directory cannot be emptied";
  return r.copy.place(dir, name) ? "" : cannot_copy();
}

void forget_upload() {
  reading().copy.drop();
  reading().source.clear();
}
