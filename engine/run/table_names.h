// The names of the entries in a file table, for the scans that adopt new
// files: whether a directory entry is listed already is one hash lookup
// instead of a comparison with every slot, which for a full area of 2498
// files made the scan quadratic.
#pragma once
#include <string>
#include <unordered_set>
#include "current_area.h"

class table_names {
 public:
  // The names in slots 1 to file_count - 1 of the area.
  explicit table_names(const current_area& area);
  // Exactly when one of those slots, or a name added since, equals `name`.
  bool contains(const std::string& name) const { return names_.contains(name); }
  // Called for every entry stored after construction.
  void add(const std::string& name) { names_.insert(name); }

 private:
  std::unordered_set<std::string> names_;
};
