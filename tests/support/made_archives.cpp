/*
 * Packs one file with the zip tool in a scratch directory that lasts for the call, and returns the
 * archive's bytes; -X leaves out extra file attributes.
 */
#include "made_archives.h"

#include "program_run.h"
#include "temp_dir.h"

namespace zt {

std::string zip_of(const std::string& name, const std::string& content) {
  const temp_dir scratch;
  if (!write_bytes(scratch / name, content)) return "";
  run_setup in_scratch;
  in_scratch.work_dir = scratch.path();
  if (run_program({"/usr/bin/zip", "-q", "-X", "made.zip", name}, in_scratch).exit_code != 0) {
    return "";
  }
  return read_bytes(scratch / "made.zip");
}

}  // namespace zt
