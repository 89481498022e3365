// The three ways a files.bbs is stored that the tests of the BBS's writers
// run on, and what they share to set them up.
#pragma once
#include <memory>
#include <string>

#include "bbs_tree.h"
#include "other_user.h"
#include "tree_owners.h"

namespace zt {

// Renamed into place by the engine; written in place into a file with
// several names (as root); written in place by the engine run as the BBS's
// user into a file of another user of the group.
enum class layout { plain, hard_linked, other_owner };

const char* layout_name(layout l);

// One write() of all of `bytes`, as a BBS node writes a line.
bool write_all(int fd, const std::string& bytes);

// Gives `tree` to the BBS's user (nobody:nogroup) and `files_bbs` to
// another user of its group (daemon, mode 0664), and makes `programs` that
// run the engine as the BBS's user. false when this cannot be done here
// (not root, the users missing).
bool hand_to_bbs_user(const bbs_tree& tree, const std::string& files_bbs,
                      std::unique_ptr<bbs_user_programs>& programs, tree_owners& owners);

// Lays out `files_bbs`, already written, as `how` says: a second name
// beside it (files.bbs.link) for hard_linked, the hand-over above for
// other_owner. false when this cannot be done here.
bool lay_out(layout how, const bbs_tree& tree, const std::string& files_bbs,
             std::unique_ptr<bbs_user_programs>& programs, tree_owners& owners);

}  // namespace zt

// In a test fixture with a `bool prepare(const std::string& files_bbs)`
// that lays the tree out: skips the test where this machine cannot.
#define PREPARE_OR_SKIP(text)                                                         \
  do {                                                                                \
    if (!prepare(text)) GTEST_SKIP() << "needs root and nobody, daemon and nogroup"; \
  } while (0)
