// dirpurge: deletes a directory with everything in it, without asking.
// Started by the engine as "dirpurge /y /k ." in its held work directory
// to empty it: with /k the directory itself stays, owner and mode as the
// sysop made them.
#include <cstdio>
#include <string>
#include <string_view>

#include "tree/tree_delete.h"

using os2::empty_tree;
using os2::purge_result;
using os2::purge_tree;

namespace {

int usage() {
  std::fputs("Usage: dirpurge /y [/k] directory\n"
             "Deletes the directory with all files and directories in it;\n"
             "with /k only what is in it, the directory itself is kept.\n",
             stderr);
  return 2;
}

bool is_yes_switch(std::string_view arg) { return arg == "/y" || arg == "/Y"; }
bool is_keep_switch(std::string_view arg) { return arg == "/k" || arg == "/K"; }

}  // namespace

int main(int argc, char** argv) {
  bool confirmed = false;
  bool keep = false;
  std::string target;
  int targets = 0;
  for (int i = 1; i < argc; ++i) {
    if (is_yes_switch(argv[i])) {
      confirmed = true;
    } else if (is_keep_switch(argv[i])) {
      keep = true;
    } else {
      target = argv[i];
      ++targets;
    }
  }
  // Without /y nothing is deleted: there is no one to ask.
  if (!confirmed || targets != 1) return usage();
  switch (keep ? empty_tree(target) : purge_tree(target)) {
    case purge_result::deleted:
      return 0;
    case purge_result::not_found:
      std::fprintf(stderr, "dirpurge: %s not found\n", target.c_str());
      return 1;
    case purge_result::refused:
      std::fprintf(stderr, "dirpurge: refusing to delete '%s'\n", target.c_str());
      return 2;
    case purge_result::incomplete:
      break;
  }
  std::fprintf(stderr, "dirpurge: %s could not be deleted completely\n", target.c_str());
  return 1;
}
