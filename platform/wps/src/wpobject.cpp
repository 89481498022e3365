/*
 * Creates, finds, lists and removes desktop objects in a profile file, one application per object
 * id. Each operation opens the profile through a guard object that closes it on return, so nothing
 * is kept in memory between calls. A new object draws its handle from a counter stored in the same
 * profile, has its values written, and is mirrored to its .desktop file last. Looking up an id
 * reads one value, while destroying by handle has to search through the ids.
 */
#include "wps/wpobject.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "desktop_entry.h"
#include "os2base/anchor.h"
#include "os2base/drives.h"
#include "os2base/profile.h"

namespace {

// Holds the handle counter; object ids always begin with '<'.
constexpr const char* registry_app = "WPS_REGISTRY";
constexpr const char* key_next = "NEXTHANDLE";

// Owns one open profile, which is why it cannot be copied: two copies would close the same handle
// twice. Check ok() before using the other methods.
class registry {
 public:
  registry() {
    std::string path = wps::registry_path();
    std::error_code ignored;  // a failure shows when the file is written
    // The registry's directory may not exist on first use, so it is made before the profile is
    // opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    hini_ = PrfOpenProfile(WinInitialize(0), os2::to_dos(path).c_str());
  }
  ~registry() {
    if (hini_) PrfCloseProfile(hini_);
  }
  registry(const registry&) = delete;
  registry& operator=(const registry&) = delete;
  bool ok() const { return hini_ != 0; }

  // Asks for the size first, then reads that many bytes and cuts the text at its first NUL. When
  // the key is missing, the value is left as it was.
  bool text(const std::string& app, const char* key, std::string& value) const {
    ULONG size = 0;
    if (!PrfQueryProfileSize(hini_, app.c_str(), key, &size)) return false;
    std::string buffer(size, '\0');
    if (size && !PrfQueryProfileData(hini_, app.c_str(), key, buffer.data(), &size)) return false;
    value.assign(buffer.c_str(), strnlen(buffer.c_str(), size));
    return true;
  }
  // A missing key reads as 0, the same value that stands for "no object".
  HOBJECT number(const std::string& app, const char* key) const {
    ULONG value = 0, size = sizeof value;
    if (!PrfQueryProfileData(hini_, app.c_str(), key, &value, &size)) return 0;
    return value;
  }
  bool put_text(const std::string& app, const char* key, const std::string& value) {
    return PrfWriteProfileString(hini_, app.c_str(), key, value.c_str());
  }
  bool put_number(const std::string& app, const char* key, ULONG value) {
    return PrfWriteProfileData(hini_, app.c_str(), key, &value, sizeof value);
  }
  // A null key removes the whole application with all its keys.
  bool erase(const std::string& app) { return PrfWriteProfileData(hini_, app.c_str(), nullptr, nullptr, 0); }

  std::vector<std::string> ids() const {
    std::vector<std::string> result;
    ULONG size = 0;
    if (!PrfQueryProfileSize(hini_, nullptr, nullptr, &size)) return result;
    std::string list(size, '\0');
    if (!PrfQueryProfileData(hini_, nullptr, nullptr, list.data(), &size)) return result;
    // The names stand one after another, each ended by a NUL: for "<A>" and "<B>" the position
    // goes 0, 4, 8 and stops at the empty name. The '<' test leaves out the application that holds
    // the counter.
    for (std::size_t at = 0; at < list.size() && list[at] != '\0';) {
      std::string name(list.c_str() + at);
      if (!name.empty() && name[0] == '<') result.push_back(name);
      at += name.size() + 1;
    }
    return result;
  }

  bool load(const std::string& id, wps::desktop_object& o) const {
    o = {};
    o.id = id;
    // HANDLE decides whether an object exists. It is written last on creation, so a new record
    // whose writing broke off earlier does not count as an object.
    o.handle = number(id, "HANDLE");
    if (o.handle == 0) return false;
    text(id, "CLASS", o.class_name);
    text(id, "TITLE", o.title);
    text(id, "LOCATION", o.location);
    text(id, "SETUP", o.setup);
    return true;
  }

 private:
  HINI hini_ = 0;
};

}  // namespace

namespace wps {

std::string registry_path() {
  const char* explicit_path = std::getenv("ZARNO_WPS_REGISTRY");
  if (explicit_path && *explicit_path) return explicit_path;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over, as is an empty one.
  if (config && *config == '/') return std::string(config) + "/zarno/desktop.ini";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/zarno/desktop.ini";
}

bool list_objects(std::vector<desktop_object>& objects) {
  objects.clear();
  registry r;
  if (!r.ok()) return false;
  for (const std::string& id : r.ids()) {
    desktop_object o;
    if (r.load(id, o)) objects.push_back(o);
  }
  return true;
}

}  // namespace wps

HOBJECT WinCreateObject(PCSZ class_name, PCSZ title, PCSZ setup, PCSZ location, ULONG flags) {
  if (!class_name || !title || !location) return 0;
  registry r;
  if (!r.ok()) return 0;
  wps::desktop_object o;
  o.class_name = class_name;
  o.title = title;
  o.setup = setup ? setup : "";
  o.location = location;
  o.id = wps::setup_value(o.setup, "OBJECTID");
  HOBJECT next = r.number(registry_app, key_next);
  if (next == 0) next = 1;
  // With the counter at 5 the made-up id is "<WPS_OBJECT_5>".
  if (o.id.empty()) o.id = "<WPS_OBJECT_" + std::to_string(next) + ">";

  wps::desktop_object old;
  if (r.load(o.id, old)) {
    if (flags == CO_FAILIFEXISTS) return 0;
    o.handle = old.handle;  // the same object, new contents
    // The old .desktop file goes first because the new contents may be of another class, for which
    // none is written and the old one would stay.
    wps::remove_desktop_entry(o.id);
    r.erase(o.id);
  } else {
    o.handle = next++;
    // The raised counter is stored before the object, so a failure further on skips a number
    // instead of giving it out twice.
    if (!r.put_number(registry_app, key_next, next)) return 0;
  }
  bool written = r.put_text(o.id, "CLASS", o.class_name) && r.put_text(o.id, "TITLE", o.title) &&
                 r.put_text(o.id, "LOCATION", o.location) && r.put_text(o.id, "SETUP", o.setup) &&
                 r.put_number(o.id, "HANDLE", o.handle);
  if (!written) return 0;
  wps::write_desktop_entry(o);
  return o.handle;
}

HOBJECT WinQueryObject(PCSZ object_id) {
  if (!object_id) return 0;
  registry r;
  return r.ok() ? r.number(object_id, "HANDLE") : 0;
}

BOOL WinDestroyObject(HOBJECT object) {
  if (object == 0) return FALSE;
  registry r;
  if (!r.ok()) return FALSE;
  for (const std::string& id : r.ids()) {
    if (r.number(id, "HANDLE") != object) continue;
    // The .desktop file is named after the id, not the handle, hence the search.
    wps::remove_desktop_entry(id);
    return r.erase(id);
  }
  return FALSE;
}
