/*
 * Works out which user, group and supplementary groups stand for a set of steerers, and puts them
 * in force for file accesses while a scope object lives. identity_for builds the identity from the
 * user and group databases; acting_as hands it to the kernel and its destructor restores the one
 * before, while as_the_run_itself steps back to the process's own in between. The scopes share the
 * pointer `current` and each remembers the value it found, so they must end in the reverse order
 * of their beginning.
 */
#include "tree/fs_identity.h"

#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

namespace os2 {

namespace {

constexpr uid_t overflow_id = 65534;  // the kernel's own "nobody"

struct user_entry {
  std::string name;
  gid_t gid = 0;
};

// The strings in `pw` point into `buf`, so the name is copied out before the buffer goes. A lookup
// that fails for a reason other than a short buffer looks the same as a uid without an account.
std::optional<user_entry> user_by_uid(uid_t uid) {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  while (getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  if (found == nullptr) return std::nullopt;
  return user_entry{found->pw_name, found->pw_gid};
}

uid_t uid_by_name(const char* name, uid_t otherwise) {
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  while (getpwnam_r(name, &pw, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  return found != nullptr ? found->pw_uid : otherwise;
}

gid_t gid_by_name(const char* name, gid_t otherwise) {
  std::vector<char> buf(16384);
  group gr{};
  group* found = nullptr;
  while (getgrnam_r(name, &gr, buf.data(), buf.size(), &found) == ERANGE) buf.resize(buf.size() * 2);
  return found != nullptr ? found->gr_gid : otherwise;
}

// The inner lookup is only the fallback: "nogroup" wins where both groups exist, and 65534 is used
// where neither does.
gid_t no_group() {
  static const gid_t gid = gid_by_name("nogroup", gid_by_name("nobody", overflow_id));
  return gid;
}

std::string shown_name(uid_t uid) {
  const auto entry = user_by_uid(uid);
  return entry ? entry->name : "uid " + std::to_string(uid);
}

fs_identity identity_of_user(uid_t uid) {
  fs_identity who;
  who.uid = uid;
  const auto entry = user_by_uid(uid);
  if (!entry) {
    who.gid = no_group();
    who.shown = "uid " + std::to_string(uid);
    return who;
  }
  who.gid = entry->gid;
  who.shown = entry->name;
  int count = 32;
  who.groups.resize(static_cast<std::size_t>(count));
  // When the array is too short the call returns -1 and sets `count` to the number needed. With 40
  // groups the first pass leaves 40, the array grows to 72, and the second pass fills 40, to which
  // it is then cut.
  while (getgrouplist(entry->name.c_str(), entry->gid, who.groups.data(), &count) < 0) {
    who.groups.resize(static_cast<std::size_t>(count) + 32);
    count = static_cast<int>(who.groups.size());
  }
  who.groups.resize(static_cast<std::size_t>(count));
  return who;
}

// Nobody with nogroup: what every user may do, and no more.
fs_identity identity_of_anyone(const user_set& steerers) {
  fs_identity who;
  who.uid = uid_by_name("nobody", overflow_id);
  who.gid = no_group();
  if (steerers.every_user()) {
    who.shown = "every user";
    return who;
  }
  const std::vector<uid_t>& users = steerers.users();
  for (std::size_t i = 0; i < users.size(); ++i) {
    // Three users come out as "a, b and c": at i = 1 a comma, at i = 2, the last, " and ".
    if (i > 0) who.shown += i + 1 == users.size() ? " and " : ", ";
    who.shown += shown_name(users[i]);
  }
  return who;
}

// Built once, at the first call, which has to come before any switch: getgroups would otherwise
// report the groups of the identity switched to.
const fs_identity& own_identity() {
  static const fs_identity own = [] {
    fs_identity who;
    who.uid = geteuid();
    who.gid = getegid();
    const int count = getgroups(0, nullptr);
    if (count > 0) {
      who.groups.resize(static_cast<std::size_t>(count));
      who.groups.resize(static_cast<std::size_t>(getgroups(count, who.groups.data())));
    }
    who.shown = shown_name(who.uid);
    return who;
  }();
  return own;
}

// The identity worked as now; null: the process's own.
const fs_identity* current = nullptr;

// Makes `who` the identity the kernel judges file accesses by: groups,
// then group, then user, each checked, since the calls for the last two
// report no failure of their own.
bool take(const fs_identity& who) {
  if (setgroups(who.groups.size(), who.groups.data()) != 0) return false;
  setfsgid(who.gid);
  // An id of -1 is invalid, so this call changes nothing and returns the group now in force, which
  // shows whether the call before it worked.
  if (setfsgid(static_cast<gid_t>(-1)) != static_cast<int>(who.gid)) return false;
  setfsuid(who.uid);
  return setfsuid(static_cast<uid_t>(-1)) == static_cast<int>(who.uid);
}

// Back to `before` (null: the process's own), leaving errno as the
// caller's last call left it.
void take_back(const fs_identity* before) {
  const int err = errno;
  current = before;
  take(before != nullptr ? *before : own_identity());
  errno = err;
}

// Never destroyed: directories held by objects destroyed at exit are let
// go after every function-local object is gone.
std::vector<int>& own_directories() {
  static std::vector<int>* const fds = new std::vector<int>();
  return *fds;
}

}  // namespace

fs_identity identity_for(const user_set& steerers) {
  if (steerers.empty()) return own_identity();
  if (!steerers.every_user() && steerers.users().size() == 1) {
    // Kept for the whole run, so the account databases are asked once per uid and later changes to
    // a user's groups are not picked up.
    static std::map<uid_t, fs_identity> known;
    const uid_t uid = steerers.users().front();
    auto it = known.find(uid);
    if (it == known.end()) it = known.emplace(uid, identity_of_user(uid)).first;
    return it->second;
  }
  return identity_of_anyone(steerers);
}

acting_as::acting_as(const fs_identity& who) : who_(who) {
  // Only the file ids and groups are switched, so geteuid() still gives 0 inside another scope and
  // nested switches pass this test.
  if (geteuid() != 0 || who_.is_root()) return;
  own_identity();  // noted before anything changes
  before_ = current;
  switched_ = true;
  current = &who_;
  ok_ = take(who_);
  if (!ok_) {
    // A failed take may have changed the groups or the group already, so all three are put back;
    // clearing `switched_` keeps the destructor from doing it again.
    take_back(before_);
    switched_ = false;
  }
}

acting_as::~acting_as() {
  if (switched_) take_back(before_);
}

bool acting_for_others() { return current != nullptr && !current->is_root(); }

const fs_identity& acting_identity() { return current != nullptr ? *current : own_identity(); }

as_the_run_itself::as_the_run_itself(bool when) {
  if (!when || !acting_for_others()) return;
  before_ = current;
  // This also clears `current`, so a further as_the_run_itself inside this one finds nothing to do
  // and leaves its `before_` unset.
  take_back(nullptr);
}

as_the_run_itself::~as_the_run_itself() {
  if (before_ != nullptr) take_back(before_);
}

void mark_own_directory(int fd) { own_directories().push_back(fd); }

void unmark_own_directory(int fd) {
  auto& fds = own_directories();
  fds.erase(std::remove(fds.begin(), fds.end(), fd), fds.end());
}

bool is_own_directory(int fd) {
  const auto& fds = own_directories();
  return std::find(fds.begin(), fds.end(), fd) != fds.end();
}

}  // namespace os2
