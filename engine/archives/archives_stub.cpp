// Archive handling not built yet: nothing is checked, nothing found.
#include "archives/archives.h"

std::string extracted_desc;

void scan_archive(const std::string&, int) {}
void test_archive(const std::string&) {}
int get_description(const std::string&, int) { return 1; }
