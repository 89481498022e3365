/*
 * Cuts the description before its picture information, then to the limit, and last turns
 * separators into line feeds.
 */
#include "jpeg_desc_text.h"

std::string jpeg_comment_from_description(const std::string& description, char descsep) {
  // Without "[ Resinfo", find gives npos and substr keeps everything.
  std::string text = description.substr(0, description.find("[ Resinfo"));
  if (text.size() > jpeg_desc_limit) text.resize(jpeg_desc_limit);
  for (char& c : text) {
    if (c == descsep) c = '\n';
  }
  return text;
}
