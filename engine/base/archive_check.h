// Whether a finished archive is whole, asked by the lists before the
// previous list archive becomes the backup. The archives know how (the
// archive test's commands); run control hands their check down at the
// start of the run, as it does the run's closing step.
#pragma once
#include <string>

using archive_check = bool (*)(const std::string& dos_path);

void set_archive_check(archive_check check);

// The check that is set; true when none is (nothing to go by).
bool archive_is_whole(const std::string& dos_path);
