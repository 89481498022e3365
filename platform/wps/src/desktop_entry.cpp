#include "desktop_entry.h"

#include <cctype>
#include <cstdlib>

#include "os2base/drives.h"
#include "os2base/files.h"

namespace wps {

namespace {

// One argument of an Exec line: quoted when it needs it, with the
// characters desktop entries reserve inside quotes escaped, and '%'
// doubled so that it is never a field code.
std::string exec_argument(const std::string& arg) {
  bool plain = !arg.empty();
  for (char c : arg)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-'))
      plain = false;
  std::string out;
  if (!plain) out += '"';
  for (char c : arg) {
    if (!plain && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  if (!plain) out += '"';
  return out;
}

// Values of a .desktop file hold one line; '\' is its escape character.
std::string entry_value(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out;
}

// A program named by a DOS path runs from its Linux name; the package's
// programs have no ".EXE" on Linux.
std::string linux_program(const std::string& exename) {
  if (exename.find('\\') == std::string::npos && exename.find(':') == std::string::npos) return exename;
  std::string path = os2::to_linux(exename);
  if (os2::query_file_info(exename).exists) return path;
  if (exename.size() > 4) {
    std::string ext = exename.substr(exename.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".EXE") return os2::to_linux(exename.substr(0, exename.size() - 4));
  }
  return path;
}

}  // namespace

std::string desktop_entry_dir() {
  const char* dir = std::getenv("ZARNO_WPS_DESKTOP_DIR");
  return dir ? dir : "";
}

std::string desktop_entry_name(const std::string& object_id) {
  std::string name = "zarno-";
  for (char c : object_id)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + ".desktop";
}

std::string desktop_entry_text(const desktop_object& o) {
  std::string exec = exec_argument(linux_program(setup_value(o.setup, "EXENAME")));
  std::string parameters = setup_value(o.setup, "PARAMETERS");
  if (!parameters.empty()) exec += " " + exec_argument(parameters);
  std::string text = "[Desktop Entry]\nType=Application\nName=" + entry_value(o.title) +
                     "\nExec=" + entry_value(exec) + "\n";
  std::string dir = setup_value(o.setup, "STARTUPDIR");
  if (!dir.empty()) text += "Path=" + entry_value(os2::to_linux(dir)) + "\n";
  return text;
}

void write_desktop_entry(const desktop_object& o) {
  std::string dir = desktop_entry_dir();
  if (dir.empty() || o.class_name != "WPProgram") return;
  os2::write_file(os2::to_dos(dir + "/" + desktop_entry_name(o.id)), desktop_entry_text(o));
}

void remove_desktop_entry(const std::string& object_id) {
  std::string dir = desktop_entry_dir();
  if (dir.empty()) return;
  std::string path = os2::to_dos(dir + "/" + desktop_entry_name(object_id));
  if (os2::query_file_info(path).exists) os2::delete_file(path);
}

}  // namespace wps
