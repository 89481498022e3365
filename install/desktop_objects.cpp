/*
 * Builds the table of desktop objects as plain rows and then hands each row to the Workplace
 * Shell. create_desktop_objects takes the directories from the installer's values, has
 * launcher_environment turn them and the process environment into setup items, and passes these to
 * desktop_object_rows, which weaves them into the setup strings. Only create_desktop_objects
 * touches the desktop; the other two just return text. The order of the rows matters, because the
 * later ones are placed inside the folder made by the first.
 */
#include "desktop_objects.h"

#include <cctype>
#include <cstdlib>

#include "install_values.h"
#include "wps/wpobject.h"

namespace {

// The drive letter of a DOS path ("F:\ZARNO"), 0 for none.
char drive_of(const std::string& path) {
  // The cast keeps characters above 127 from reaching isalpha as negative values, which is
  // undefined. A relative or very short path gives 0.
  if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
}

}  // namespace

std::string launcher_environment(const std::string& destination, const std::string& temporary_directory) {
  std::string items;
  auto set = [&](const std::string& name, const char* value) {
    // getenv returns null for an unset variable; that and an empty value add no item. Each item
    // ends in its own semicolon, so the result can be put in front of further setup text.
    if (value && *value) items += "SET " + name + "=" + value + ";";
  };
  set("TMP", temporary_directory.c_str());
  set("USER_INI", std::getenv("USER_INI"));
  std::string drives;
  // Two paths on the same drive give one mapping: F:\ZARNO and F:\TMP leave just "F". The 0 of a
  // path without a drive is skipped.
  for (char drive : {drive_of(destination), drive_of(temporary_directory)})
    if (drive && drives.find(drive) == std::string::npos) drives += drive;
  for (char drive : drives) {
    const std::string name = std::string("ZARNO_DRIVE_") + drive;
    set(name, std::getenv(name.c_str()));
  }
  return items;
}

std::vector<desktop_object_row> desktop_object_rows(const std::string& d, bool english,
                                                    const std::string& environment) {
  // Linux desktops show no program's own icon: the package's icon stands in.
  const std::string program_tail = ";NOPRINT=YES;" + environment + "ICONFILE=" + d + "\\ZARNO.ICO";
  // Joins the parts shared by the package's own programs. The documentation row is written out by
  // hand, since it starts VIEW.EXE and takes no environment.
  auto program = [&](const char* exe, const char* id) {
    return "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=" + d + "\\" + exe + ";PARAMETERS=;STARTUPDIR=" + d +
           ";OBJECTID=" + id + program_tail;
  };
  // The folder comes first: its OBJECTID, <WP_ZARNO>, is the location of the four rows after it.
  return {
      {"WPFolder", "Zarno", "<WP_DESKTOP>",
       "NOTDEFAULTICON=YES;NODELETE=NO;NOPRINT=YES;OBJECTID=<WP_ZARNO>;HELPPANEL=4002;"
       "DETAILSVIEW=MINI;TREEVIEW=LINES;DETAILSFONT=8.Helv;TREEFONT=10.System Proportional;ICONFILE=" +
           d + "\\ZNFLD.ICO",
       nullptr},
      {"WPProgram", english ? "Zarno Documentation" : "Zarno Dokumentation", "<WP_ZARNO>",
       "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=VIEW.EXE;PARAMETERS=ZARNO.INF;STARTUPDIR=" + d +
           ";OBJECTID=<ZND_DOC>;NOPRINT=YES;ICONFILE=" + d + "\\ZARNO.ICO",
       "<ZARNO>"},
      {"WPProgram", "ZNShell", "<WP_ZARNO>", program("ZNSHELL.EXE", "<ZND_SHELL>"), "<ZNSHELL>"},
      {"WPProgram", "ZNSetup", "<WP_ZARNO>", program("ZNSETUP.EXE", "<ZND_SETUP>"), "<ZNSETUP>"},
      {"WPProgram", "VODuzaror", "<WP_ZARNO>", program("ZNCOM.EXE", "<ZND_COM>"), "<ZNCOM>"},
  };
}

void create_desktop_objects() {
  const install_values& v = installer();
  show_progress(chosen("Desktopobjects", "Desktopobjekte"));
  for (const desktop_object_row& row :
       desktop_object_rows(v.destination, english(), launcher_environment(v.destination, v.temporary_directory))) {
    WinCreateObject(row.class_name.c_str(), row.title.c_str(), row.setup.c_str(), row.location.c_str(),
                    CO_REPLACEIFEXISTS);
    // The old object goes only after the attempt to create its successor; an id that is not found
    // gives a null handle and is passed over.
    if (row.destroyed_after) {
      if (HOBJECT old = WinQueryObject(row.destroyed_after)) WinDestroyObject(old);
    }
  }
}
