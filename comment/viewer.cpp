#include "viewer.h"

#include "cmt_res.h"
#include "os2base/drives.h"
#include "os2base/process.h"
#include "zncom_values.h"

std::string viewer_command_line(const std::string& viewer, const std::string& file) {
  // The viewer command is the sysop's own configuration and may carry
  // options; the file name is data and must stay one word whatever it holds.
  return viewer + " " + os2::shell_quote(os2::to_linux(file));
}

void start_viewer(HWND, ULONG, MPARAM, MPARAM, const std::string& file) {
  const std::string& viewer = zncom().viewer;
  os2::run_options options;
  options.discard_output = true;  // an invisible session of its own
  if (!os2::start_command(viewer_command_line(viewer, file), options))
    runerr_msg(viewer.c_str(), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
}
