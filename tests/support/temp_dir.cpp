/*
 * Provides a uniquely named directory that is removed with its owner, and small helpers to write,
 * read and date files. write_bytes relies on make_dirs for the parent directories; failures are
 * reported through return values or an empty path.
 */
#include "temp_dir.h"

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zt {

temp_dir::temp_dir() : temp_dir([] {
  const char* base = std::getenv("TMPDIR");
  // A TMPDIR that is set but empty counts as unset.
  return std::string_view(base && *base ? base : "/tmp");
}()) {}

temp_dir::temp_dir(std::string_view base) {
  std::string pattern = std::string(base) + "/zt-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so it needs a writable, NUL-terminated copy of the
  // pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
}

temp_dir::~temp_dir() {
  // Nothing was created in this case, so there is nothing to remove.
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string temp_dir::operator/(std::string_view relative) const {
  return path_ + "/" + std::string(relative);
}

bool make_dirs(const std::string& linux_path) {
  std::error_code error;
  std::filesystem::create_directories(linux_path, error);
  // The answer comes from the final state, so a directory that already existed counts as success.
  return std::filesystem::is_directory(linux_path);
}

bool write_bytes(const std::string& linux_path, std::string_view bytes) {
  auto parent = std::filesystem::path(linux_path).parent_path();
  if (!parent.empty() && !make_dirs(parent.string())) return false;
  std::ofstream out(linux_path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close, so a failed open, write or final flush all give false.
  return !out.fail();
}

std::string read_bytes(const std::string& linux_path, bool* ok) {
  std::ifstream in(linux_path, std::ios::binary);
  if (ok) *ok = static_cast<bool>(in);
  if (!in) return "";
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool file_exists(const std::string& linux_path) {
  std::error_code error;
  return std::filesystem::exists(linux_path, error);
}

bool set_mtime(const std::string& linux_path, long long seconds) {
  struct utimbuf times;
  times.actime = static_cast<time_t>(seconds);
  times.modtime = static_cast<time_t>(seconds);
  return utime(linux_path.c_str(), &times) == 0;
}

}  // namespace zt
