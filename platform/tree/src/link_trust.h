// Which symbolic links this process follows. Run by root over a tree that
// others own, a link planted there must not reach what its owner could not:
// a link is followed only when it is this process's own or root's, or when
// its owner also owns what it points to. A link to nothing is never
// followed, so no file is ever created through one.
#pragma once
#include <sys/stat.h>

#include <string>

namespace os2::detail {

// The rule itself, for a link and what it points to, both looked at.
bool link_rule_allows(const struct stat& link, const struct stat& target);

// Whether `name` in the directory `dir_fd` (AT_FDCWD: a path) may be
// followed: true for anything that is not a symbolic link, or that is gone.
bool may_follow_at(int dir_fd, const char* name);
bool may_follow(const std::string& linux_path);

// The open() flag for `linux_path`: none where it is a link that may be
// followed, else O_NOFOLLOW, so that a link planted after the check is not
// followed either.
int follow_flag(const std::string& linux_path);

// After open() with follow_flag's O_NOFOLLOW failed on a link: the refusal
// as the access denial it is (errno EACCES instead of ELOOP).
void refused_link_as_denied();

}  // namespace os2::detail
