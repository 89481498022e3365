// The desktop folder of the package and its four program objects.
#pragma once
#include <string>
#include <vector>

struct desktop_object_row {
  std::string class_name, title, location, setup;
  const char* destroyed_after;  // old object id destroyed after this one, or nullptr
};

// The setup-string items ("SET NAME=value;") that a program started from
// the desktop needs to find its installation and work: TMP, and the user
// profile and drive mappings the installer itself ran with.
std::string launcher_environment(const std::string& destination, const std::string& temporary_directory);

// The five objects for a destination, in creation order; `environment`
// goes into each program object of the package's own programs.
std::vector<desktop_object_row> desktop_object_rows(const std::string& destination, bool english,
                                                    const std::string& environment = "");

// Creates them (replacing objects of the same ids) and destroys the objects
// of the four old ids; results are not looked at.
void create_desktop_objects();
