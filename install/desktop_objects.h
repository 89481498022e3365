// The desktop folder of the package and its four program objects.
#pragma once
#include <string>
#include <vector>

struct desktop_object_row {
  std::string class_name, title, location, setup;
  const char* destroyed_after;  // old object id destroyed after this one, or nullptr
};

// The five objects for a destination, in creation order.
std::vector<desktop_object_row> desktop_object_rows(const std::string& destination, bool english);

// Creates them (replacing objects of the same ids) and destroys the objects
// of the four old ids; results are not looked at.
void create_desktop_objects();
