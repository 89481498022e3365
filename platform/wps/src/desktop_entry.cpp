#include "desktop_entry.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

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

// OS/2's document viewer; here the desktop opens documents itself.
bool is_system_viewer(const std::string& exename) {
  std::string name = exename;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name == "VIEW.EXE" || name == "VIEW";
}

}  // namespace

std::string desktop_entry_dir() {
  const char* dir = std::getenv("ZARNO_WPS_DESKTOP_DIR");
  if (dir && *dir) return dir;
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::string(data) + "/applications";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.local/share/applications";
  return "";
}

std::string desktop_entry_name(const std::string& object_id) {
  std::string name = "zarno-";
  for (char c : object_id)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + ".desktop";
}

std::string desktop_entry_text(const desktop_object& o) {
  const std::string dir = setup_value(o.setup, "STARTUPDIR");
  const std::string exename = setup_value(o.setup, "EXENAME");
  const std::string parameters = setup_value(o.setup, "PARAMETERS");
  std::string exec;
  // The variables a program object sets reach its program through env(1):
  // a desktop session has nothing of CONFIG.SYS.
  const auto variables = setup_environment(o.setup);
  if (!variables.empty()) {
    exec = "env";
    for (const auto& [name, value] : variables) exec += " " + exec_argument(name + "=" + value);
    exec += " ";
  }
  if (is_system_viewer(exename)) {
    // The document is named relative to the start directory, in any case.
    exec += std::string(document_opener) + " " +
            exec_argument(os2::to_linux(dir.empty() ? parameters : dir + "\\" + parameters));
  } else {
    exec += exec_argument(linux_program(exename));
    if (!parameters.empty()) exec += " " + exec_argument(parameters);
  }
  std::string text = "[Desktop Entry]\nType=Application\nName=" + entry_value(o.title) +
                     "\nExec=" + entry_value(exec) + "\n";
  if (!dir.empty()) text += "Path=" + entry_value(os2::to_linux(dir)) + "\n";
  const std::string icon = setup_value(o.setup, "ICONFILE");
  if (!icon.empty()) text += "Icon=" + entry_value(os2::to_linux(icon)) + "\n";
  return text + "Terminal=false\n";
}

void write_desktop_entry(const desktop_object& o) {
  std::string dir = desktop_entry_dir();
  if (dir.empty() || o.class_name != "WPProgram") return;
  std::error_code ignored;  // a directory that cannot be made shows as a failed write
  std::filesystem::create_directories(dir, ignored);
  os2::write_file(os2::to_dos(dir + "/" + desktop_entry_name(o.id)), desktop_entry_text(o));
}

void remove_desktop_entry(const std::string& object_id) {
  std::string dir = desktop_entry_dir();
  if (dir.empty()) return;
  std::string path = os2::to_dos(dir + "/" + desktop_entry_name(object_id));
  if (os2::query_file_info(path).exists) os2::delete_file(path);
}

}  // namespace wps
