// Media information not built yet: no file has any.
#include "media/media.h"

std::string resinfo_text;

int picture_info(const std::string&) { return 1; }
void store_desc_in_jpeg(const std::string&, const std::string&, const std::string&) {}
