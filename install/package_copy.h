// The package's files copied from the installation medium (the current
// directory) into the destination, with the chosen language's build of
// each translated file under its language-neutral name.
#pragma once
#include <string>
#include <vector>

struct package_file {
  const char* progress;  // shown in the progress window; nullptr: nothing
  const char* english;   // source on the medium
  const char* german;
  const char* target;    // name in the destination
  bool template_profile = false;  // left out of an update
  bool documentation = false;     // help and documentation: the English text stands in for a missing German one
};

const std::vector<package_file>& package_files();

// Copies every row (replacing what is there); a source missing on the
// medium is passed over, as the medium may be partial. Stops at the first
// copy that fails and returns its target path; empty when every present
// file was copied.
std::string copy_package(const std::string& destination, bool german, bool update_only);
