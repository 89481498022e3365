#include "desktop_objects.h"

#include "install_values.h"
#include "wps/wpobject.h"

std::vector<desktop_object_row> desktop_object_rows(const std::string& d, bool english) {
  const std::string program_tail = ";NOPRINT=YES;";
  auto program = [&](const char* exe, const char* id) {
    return "MINWIN=DESKTOP;PROGTYPE=PM;EXENAME=" + d + "\\" + exe + ";PARAMETERS=;STARTUPDIR=" + d +
           ";OBJECTID=" + id + program_tail;
  };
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
  show_progress(chosen("Desktopobjects", "Desktopobjekte"));
  for (const desktop_object_row& row : desktop_object_rows(installer().destination, english())) {
    WinCreateObject(row.class_name.c_str(), row.title.c_str(), row.setup.c_str(), row.location.c_str(),
                    CO_REPLACEIFEXISTS);
    if (row.destroyed_after) {
      if (HOBJECT old = WinQueryObject(row.destroyed_after)) WinDestroyObject(old);
    }
  }
}
