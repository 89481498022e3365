// Whether a zip archive is whole as far as its central directory tells:
// the check an archive gets where no test command is configured for it.
#pragma once
#include <string>

// True when the regular file `dos_path` ends in a zip end record whose
// central directory lies within the file and holds exactly the entries the
// record counts. False for a cut or foreign file, or one that cannot be read.
bool has_whole_zip_directory(const std::string& dos_path);
