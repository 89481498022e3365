#include "list_packer.h"

#include <cstdlib>

#include "archive_check.h"
#include "path_names.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "tree/held_work_dir.h"
#include "os2base/process.h"
#include "tree/temp_twins.h"

namespace {

bool is_file(const std::string& path) {
  const os2::file_status status = os2::query_file_info(path);
  return status.exists && !status.is_dir;
}

bool run_packer(const std::string& packer, const std::string& dir, const std::string& archive_name,
                const std::string& text_name) {
  os2::held_work_dir held;
  if (!held.open(os2::to_linux(dir))) return false;
  os2::run_options quiet;
  quiet.discard_output = true;
  quiet.work_dir_handle = held.handle();
  const bool ok = os2::run_command(packer_command(packer, archive_name, text_name), quiet).ok();
  os2::forget_cached_listings();  // the packer wrote behind our back
  return ok;
}

}  // namespace

void backup_previous_archive(const std::string& archive_path, const std::string& backup_path) {
  // A broken archive (a packing cut short, an upload in its place) would
  // take the place of the last good one.
  if (is_file(archive_path) && archive_is_whole(archive_path)) {
    os2::copy_file(archive_path, backup_path);
  }
}

std::string make_private_list_dir(const std::string& text_path) {
  const char* tmp = std::getenv("TMP");
  if (tmp == nullptr || *tmp == '\0') return "";
  const std::string given(tmp);
  const std::string tmp_dos = given.size() > 1 && given[1] == ':' ? given : os2::to_dos(given);
  return os2::make_twin_dir(tmp_dos + "\\" + std::string(file_name_of(text_path)));
}

std::string packer_command(const std::string& packer, const std::string& archive_name,
                           const std::string& text_name) {
  // The packer text is taken as it stands: a '%' in it is no argument.
  return os2::fill_command(os2::literal_template(packer) + " %s %s", {archive_name, text_name});
}

pack_outcome pack_list(const std::string& packer, const std::string& archive_path,
                       const std::string& private_text) {
  const std::string dir(directory_part(private_text));
  const std::string private_dir = dir.size() > 1 && dir.back() == '\\' ? dir.substr(0, dir.size() - 1) : dir;
  // Under the archive's own name, so that a packer that goes by the name
  // (its extension) makes the same archive as in place.
  const std::string archive_name(file_name_of(archive_path));
  const std::string fresh = private_dir + "\\" + archive_name;
  pack_outcome outcome;
  if (run_packer(packer, private_dir, archive_name, std::string(file_name_of(private_text))) &&
      is_file(fresh)) {
    // The finished archive takes the old one's place as every replaced
    // file does, keeping its owner, mode and links; copied, since TMP may
    // lie on another file system than the list directory. A copy cut short
    // leaves the old archive as it was.
    if (os2::copy_file(fresh, archive_path)) {
      outcome.result = pack_result::packed;
      return outcome;
    }
    outcome.result = pack_result::not_stored;
    outcome.why = os2::last_file_error();
  }
  outcome.previous_kept = is_file(archive_path);
  return outcome;
}
