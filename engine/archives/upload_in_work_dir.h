// The upload being worked, as the tools see it: read once from its area
// into the held work directory, and copied from that reading into the work
// directory for each tool, so that no tool run as root ever opens a name in
// the BBS's tree, and a name swapped after the reading changes nothing.
#pragma once
#include <string>

// Puts a copy of the upload at the DOS path `source` into the emptied work
// directory as `name`. The upload is read when it is not the one read last.
// "" when the copy is there; else why not, for the run log.
std::string place_upload(const std::string& source, const std::string& name);

// Lets go of the reading: the next place_upload reads its upload anew.
void forget_upload();
