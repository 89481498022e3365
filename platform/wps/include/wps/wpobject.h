// Desktop objects (folders and program objects) kept in a registry of our
// own: a profile-format text file, one application per object id:
//
//   [<ZND_SHELL>]
//   CLASS = "WPProgram"
//   TITLE = "ZNShell"
//   LOCATION = "<WP_ZARNO>"
//   SETUP = "MINWIN=DESKTOP;...;OBJECTID=<ZND_SHELL>;"
//   HANDLE = hex: 03 00 00 00
//
// The registry is the file named by ZARNO_WPS_REGISTRY, else
// $XDG_CONFIG_HOME/zarno/desktop.ini, else ~/.config/zarno/desktop.ini.
// Every program object also gets a freedesktop .desktop file
// (zarno-<id>.desktop), removed with the object, so that Linux desktops
// show it: in ZARNO_WPS_DESKTOP_DIR when set, else in the user's
// applications directory ($XDG_DATA_HOME/applications, else
// ~/.local/share/applications). Its Exec line sets the object's
// "SET NAME=value" items with env(1), VIEW.EXE opens its document with
// xdg-open, ICONFILE becomes its Icon.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "os2base/os2def.h"

using HOBJECT = ULONG;  // 0 = no object

// WinCreateObject flags.
constexpr ULONG CO_FAILIFEXISTS = 0, CO_REPLACEIFEXISTS = 1, CO_UPDATEIFEXISTS = 2;

// Creates the object; its id is the OBJECTID of the setup string (one is
// made up when there is none). An object of the same id is replaced with
// CO_REPLACEIFEXISTS or CO_UPDATEIFEXISTS; with CO_FAILIFEXISTS the call
// fails. 0 on failure (registry unreadable or unwritable).
HOBJECT WinCreateObject(PCSZ class_name, PCSZ title, PCSZ setup, PCSZ location, ULONG flags);
// The object with this id ("<ZND_SHELL>"), 0 when there is none.
HOBJECT WinQueryObject(PCSZ object_id);
// Removes the object (and its .desktop file). FALSE when there is none.
BOOL WinDestroyObject(HOBJECT object);

namespace wps {

struct desktop_object {
  std::string id, class_name, title, location, setup;
  HOBJECT handle = 0;
};

// Linux path of the registry file.
std::string registry_path();
// Every registered object, in id order. false when the registry cannot be
// read (a missing registry is empty, not an error).
bool list_objects(std::vector<desktop_object>& objects);
// The value of KEY in a setup string ("KEY=value;..."), "" when absent.
std::string setup_value(const std::string& setup, const std::string& key);
// The "SET NAME=value" items of a setup string (a program object's
// environment variables), in order.
std::vector<std::pair<std::string, std::string>> setup_environment(const std::string& setup);

}  // namespace wps
