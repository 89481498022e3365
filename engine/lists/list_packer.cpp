#include "lists/list_packer.h"

#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/process.h"

namespace {

bool is_file(const std::string& path) {
  const os2::file_status status = os2::query_file_info(path);
  return status.exists && !status.is_dir;
}

// The packer text is taken as it stands, so a '%' in it must not be read
// as a place for an argument.
std::string literal_template(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

}  // namespace

void backup_previous_archive(const std::string& archive_path, const std::string& backup_path) {
  if (is_file(archive_path)) os2::copy_file(archive_path, backup_path);
}

std::string packer_command(const std::string& packer, const std::string& archive_linux,
                           const std::string& text_linux) {
  return os2::fill_command(literal_template(packer) + " %s %s", {archive_linux, text_linux});
}

bool pack_list(const std::string& packer, const std::string& archive_path,
               const std::string& text_path) {
  // Most packers add to an archive that exists, so the new one is made
  // where none stands; the old one waits beside it.
  const std::string aside = archive_path + "~";
  const bool had_archive = is_file(archive_path);
  // Resolved while the old archive stands, so the new one takes its spelling.
  const std::string archive_linux = os2::to_linux(archive_path);
  const std::string text_linux = os2::to_linux(text_path);
  if (had_archive && !os2::move_file(archive_path, aside)) return false;

  bool packed = false;
  if (!archive_linux.empty() && !text_linux.empty()) {
    os2::run_options quiet;
    quiet.discard_output = true;
    packed = os2::run_command(packer_command(packer, archive_linux, text_linux), quiet).ok();
    os2::forget_cached_listings();  // the packer wrote behind our back
    packed = packed && is_file(archive_path);
  }
  if (packed) {
    if (had_archive) os2::delete_file(aside);
    return true;
  }
  os2::delete_file(archive_path);  // whatever a failed packer left
  if (had_archive) os2::move_file(aside, archive_path);
  return false;
}
