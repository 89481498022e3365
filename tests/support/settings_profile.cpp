#include "settings_profile.h"

#include <sys/stat.h>

#include "os2base/anchor.h"
#include "os2base/files.h"
#include "os2base/profile.h"
#include "temp_dir.h"

namespace zt {

namespace {

std::string le_bytes(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

}  // namespace

void settings_profile::text(std::string_view key, std::string_view value) {
  std::string bytes(value);
  bytes.push_back('\0');
  values_[std::string(key)] = bytes;
}

void settings_profile::number(std::string_view key, std::int32_t value) {
  values_[std::string(key)] = le_bytes(static_cast<std::uint32_t>(value));
}

void settings_profile::mask(std::string_view key, std::uint32_t value) {
  values_[std::string(key)] = le_bytes(value);
}

void settings_profile::character(std::string_view key, char value) {
  values_[std::string(key)] = std::string(1, value);
}

void settings_profile::data(std::string_view key, std::string_view bytes) {
  values_[std::string(key)] = std::string(bytes);
}

void settings_profile::erase(std::string_view key) {
  auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

bool settings_profile::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string settings_profile::bytes(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

namespace {

// Every key into application ZARNO of the profile at the path, one
// platform call a key.
bool write_keys(const std::map<std::string, std::string, std::less<>>& values,
                const std::string& linux_path) {
  HAB hab = WinInitialize(0);
  HINI ini = PrfOpenProfile(hab, linux_path.c_str());
  if (ini == 0) return false;
  bool ok = true;
  for (const auto& [key, bytes] : values) {
    if (!PrfWriteProfileData(ini, "ZARNO", key.c_str(), bytes.data(),
                             static_cast<ULONG>(bytes.size())))
      ok = false;
  }
  PrfCloseProfile(ini);
  return ok;
}

}  // namespace

// The platform replaces the profile durably at every key, flushing file and
// folder to the disk: some 70 keys make 140 flushes, seconds a test beside
// a busy disk, and a fixture needs none of them. So the keys go into a
// copy on a memory file system, where a flush costs nothing, and the
// finished profile takes the target's place in one unflushed replacement
// (owner, group, mode and links kept as the platform keeps them). Anything
// but a regular file or nothing at the target is written through as before.
bool settings_profile::write(const std::string& linux_path) const {
  struct stat st;
  const bool exists = lstat(linux_path.c_str(), &st) == 0;
  // On a memory file system; none on this machine leaves path() empty.
  temp_dir scratch("/dev/shm");
  if (scratch.path().empty() || (exists && !S_ISREG(st.st_mode)))
    return write_keys(values_, linux_path);
  const std::string copy = scratch.path() + "/profile.ini";
  if (exists) {
    bool read = false;
    const std::string kept = read_bytes(linux_path, &read);
    if (!read || !write_bytes(copy, kept)) return false;
  }
  if (!write_keys(values_, copy)) return false;
  // No keys and no profile before: the platform made no file, nor do we.
  if (!file_exists(copy)) return true;
  return os2::copy_file(copy, linux_path, os2::durability::unsynced);
}

settings_profile complete_settings(std::string_view dos_root) {
  const std::string root(dos_root);
  settings_profile p;
  p.character("VERSION", 's');
  std::string sysdir(2048, '\0');
  sysdir.replace(0, root.size() + 4, root + "\\bbs");
  p.data("SYSDIR", sysdir);
  for (const char* key : {"VIRCHK", "MINDELAY", "ARCTEST", "VIRKILL", "AUTOKILL", "KILLDUPES",
                          "AUTOADOPT", "PICTST", "ADOPTID", "CHKID", "VERBOSE", "MULTILINE"})
    p.number(key, 0);
  p.text("BAD_DEST", root + "\\bad");
  p.text("BOXNAME", "Test Box");
  p.text("TMPDIR", root + "\\work");
  p.text("FULLBACK", root + "\\lists\\back");
  p.text("FULLPACKED", root + "\\lists");
  p.text("FULLZIP", "FULL.ZIP");
  p.text("FULLLIST", root + "\\lists\\FULL.LST");
  p.text("NEWBACK", root + "\\lists\\back");
  p.text("NEWPACKED", root + "\\lists");
  p.text("NEWZIP", "NEW.ZIP");
  p.text("NEWLIST", root + "\\lists\\NEW.LST");
  p.text("SPECBACK", root + "\\lists\\back");
  p.text("SPECPACKED", root + "\\lists");
  p.text("SPECZIP", "SPEC.ZIP");
  p.text("SPECLIST", root + "\\lists\\SPEC.LST");
  p.text("TOPDOWN", root + "\\lists\\TOP.LST");
  p.text("VIRSCAN", "true");
  p.text("VIRLOG", root + "\\virus.log");
  p.text("LISTPACKER", "zip -j -q");
  p.text("BOXINFO", "Files for testing");
  p.data("BRACKETS", std::string("[]\0", 3));
  p.text("IG-LEVEL", "SYSOP");
  p.mask("IG-FLAG", 0);
  p.number("IGCOMB", 0);
  p.text("NODESC", "No description");
  p.text("MODDESC", "Music module");
  p.character("DESCSEP", '|');
  p.text("SYSOPNAME", "Test Sysop");
  p.text("BOARDLIST", root + "\\lists\\BOARDS.LST");
  p.character("MULTISTART", '+');
  p.mask("SPECFLAG", 0);
  p.number("SPECCOMB", 0);
  p.text("UNZIP", "unzip -o -qq -C");
  p.text("UNLHA", "7z x -y -ssc- -bso0 -bsp0");
  p.text("UNARJ", "7z x -y -ssc- -bso0 -bsp0");
  for (const char* key : {"UNARC", "UNZOO", "UNHA", "UNRAR", "UNUC2", "UNHYP", "UNHPK"})
    p.text(key, "");
  p.text("ZIPTST", "unzip -tqq");
  p.text("LHATST", "lhasa tq");
  p.text("ARJTST", "arj t");
  for (const char* key : {"ARCTST", "ZOOTST", "HATST", "RARTST", "UC2TST", "HYPTST", "HPKTST"})
    p.text(key, "");
  return p;
}

bool read_profile_key(const std::string& linux_path, std::string_view key, std::string& bytes) {
  HAB hab = WinInitialize(0);
  HINI ini = PrfOpenProfile(hab, linux_path.c_str());
  if (ini == 0) return false;
  std::string name(key);
  ULONG size = 0;
  bool ok = PrfQueryProfileSize(ini, "ZARNO", name.c_str(), &size);
  if (ok) {
    bytes.assign(size, '\0');
    ok = PrfQueryProfileData(ini, "ZARNO", name.c_str(), bytes.data(), &size);
    bytes.resize(size);
  }
  PrfCloseProfile(ini);
  return ok;
}

std::int32_t le32(std::string_view bytes) {
  if (bytes.size() < 4) return 0;
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return static_cast<std::int32_t>(value);
}

bool write_user_profile(const std::string& linux_path, const std::string& instdir) {
  HAB hab = WinInitialize(0);
  HINI ini = PrfOpenProfile(hab, linux_path.c_str());
  if (ini == 0) return false;
  bool ok = PrfWriteProfileString(ini, "ZARNO", "INSTDIR", instdir.c_str());
  PrfCloseProfile(ini);
  return ok;
}

}  // namespace zt
