/*
 * Sets up a files.bbs in one of three storage layouts, so that the same test can run on each.
 * lay_out() picks the layout and leaves the hand-over to another user to hand_to_bbs_user().
 */
#include "files_bbs_layouts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace zt {

const char* layout_name(layout l) {
  switch (l) {
    case layout::plain: return "plain";
    case layout::hard_linked: return "hard_linked";
    case layout::other_owner: return "other_owner";
  }
  return "?";
}

// A short write is reported as failure and not continued, so the bytes never go out in two pieces.
bool write_all(int fd, const std::string& bytes) {
  return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

bool hand_to_bbs_user(const bbs_tree& tree, const std::string& files_bbs,
                      std::unique_ptr<bbs_user_programs>& programs, tree_owners& owners) {
  if (!find_tree_owners(owners).empty() || !why_not_as_bbs_user().empty()) return false;
  // dirpurge empties the work directory of a run that checks uploads.
  programs = std::make_unique<bbs_user_programs>(std::vector<std::string>{"zarno", "dirpurge"},
                                                 tree.program_dir());
  if (!programs->ok() || chmod(tree.root().c_str(), 0755) != 0 ||
      !give_tree_to(tree.root(), owners.nobody, owners.nogroup)) {
    return false;
  }
  // The list changes owner after the tree has been given away, so that daemon stays its owner;
  // mode 0664 lets the group write to it.
  return chown(files_bbs.c_str(), owners.daemon, owners.nogroup) == 0 &&
         chmod(files_bbs.c_str(), 0664) == 0;
}

// Only other_owner fills programs and owners; the other layouts leave both as they were passed in.
bool lay_out(layout how, const bbs_tree& tree, const std::string& files_bbs,
             std::unique_ptr<bbs_user_programs>& programs, tree_owners& owners) {
  switch (how) {
    case layout::plain: return true;
    case layout::hard_linked: return link(files_bbs.c_str(), (tree / "files.bbs.link").c_str()) == 0;
    case layout::other_owner: return hand_to_bbs_user(tree, files_bbs, programs, owners);
  }
  return false;
}

}  // namespace zt
