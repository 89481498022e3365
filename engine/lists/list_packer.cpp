#include "list_packer.h"

#include "archive_check.h"
#include "path_names.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/process.h"
#include "os2base/temp_twins.h"
#include "os2base/tree_delete.h"

namespace {

bool is_file(const std::string& path) {
  const os2::file_status status = os2::query_file_info(path);
  return status.exists && !status.is_dir;
}

bool run_packer(const std::string& packer, const std::string& archive_path,
                const std::string& text_path) {
  const std::string archive_linux = os2::to_linux(archive_path);
  const std::string text_linux = os2::to_linux(text_path);
  if (archive_linux.empty() || text_linux.empty()) return false;
  os2::run_options quiet;
  quiet.discard_output = true;
  const bool ok = os2::run_command(packer_command(packer, archive_linux, text_linux), quiet).ok();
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

std::string packer_command(const std::string& packer, const std::string& archive_linux,
                           const std::string& text_linux) {
  // The packer text is taken as it stands: a '%' in it is no argument.
  return os2::fill_command(os2::literal_template(packer) + " %s %s", {archive_linux, text_linux});
}

pack_result pack_list(const std::string& packer, const std::string& archive_path,
                      const std::string& text_path) {
  const bool had_archive = is_file(archive_path);
  const pack_result failed = had_archive ? pack_result::previous_kept : pack_result::no_archive;
  const std::string work_dir = os2::make_twin_dir(archive_path);
  if (work_dir.empty()) return failed;
  // Under the archive's own name, so that a packer that goes by the name
  // (its extension) makes the same archive as in place.
  const std::string fresh = work_dir + "\\" + std::string(file_name_of(archive_path));
  // The finished archive takes the old one's place as every replaced file
  // does, keeping its owner, mode and links.
  const bool packed = run_packer(packer, fresh, text_path) && is_file(fresh) &&
                      os2::replace_file(fresh, archive_path);
  os2::purge_tree(os2::to_linux(work_dir));
  return packed ? pack_result::packed : failed;
}
