// A busy night, at its full size: nine areas (one of 1,500 entries), runs
// that also write every list (-f -n 7 -S -t -F -D) following each other
// twelve times, while the BBS stores about a hundred uploads 20 ms apart,
// each as a BBS that locks files.bbs does: flock, a check that the locked
// file is still the one at its name (else again), the upload file made,
// then its line appended in two writes. Every upload keeps the line its
// BBS wrote for it. Long: left out of the default test run; the writers'
// soak runs it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "bbs_tree.h"
#include "files_bbs_layouts.h"

namespace {

using zt::write_all;

constexpr int areas = 9;
constexpr int big_area_entries = 1500;
constexpr int small_area_entries = 60;
constexpr int nights = 12;
constexpr int uploads = 100;
constexpr int upload_gap_ms = 20;

std::string upload_name(int i) {
  char name[24];
  std::snprintf(name, sizeof name, "UP%05d.TXT", i);
  return name;
}

std::string upload_line(int i) {
  return upload_name(i) + " [0] upload " + std::to_string(i) + " described by its uploader\r\n";
}

void pause_ms(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

bool same_file(int fd, const std::string& path) {
  struct stat open_one, in_place;
  return fstat(fd, &open_one) == 0 && stat(path.c_str(), &in_place) == 0 &&
         open_one.st_ino == in_place.st_ino && open_one.st_dev == in_place.st_dev;
}

// One upload: files.bbs locked and checked to be the file in place, the
// upload stored, its line appended in two writes a moment apart.
bool upload(const std::string& area, int i) {
  const std::string list = area + "/files.bbs";
  int fd = -1;
  for (;;) {
    fd = open(list.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    if (flock(fd, LOCK_EX) != 0) {
      close(fd);
      return false;
    }
    if (same_file(fd, list)) break;
    close(fd);
  }
  // Made empty, as the BBS opens it before the transfer fills it.
  const int made = open((area + "/" + upload_name(i)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (made < 0) {
    close(fd);
    return false;
  }
  close(made);
  const std::string line = upload_line(i);
  const std::size_t half = line.size() / 2;
  const bool first = write_all(fd, line.substr(0, half));
  pause_ms(1);
  const bool ok = first && write_all(fd, line.substr(half));
  close(fd);
  return ok;
}

// The whole night for uploads into one area; failures name the uploads
// whose line was lost.
void busy_night(int upload_area, int killdupes) {
  zt::bbs_tree tree;
  tree.settings.number("KILLDUPES", killdupes);
  std::string target;
  for (int a = 1; a <= areas; ++a) {
    const int entries = a == 1 ? big_area_entries : small_area_entries;
    const std::string dir = tree.add_area("Area " + std::to_string(a), static_cast<std::int16_t>(a),
                                          "A" + std::to_string(a));
    std::string list;
    for (int e = 0; e < entries; ++e) {
      const std::string name = "F" + std::to_string(10000 + e) + ".ZIP";
      list += name + " [" + std::to_string(e % 50) + "] File " + std::to_string(e) +
              " of area " + std::to_string(a) + "\r\n";
      ASSERT_TRUE(tree.add_file(dir, name, "file " + std::to_string(e)));
    }
    ASSERT_TRUE(zt::write_bytes(dir + "/files.bbs", list));
    if (a == upload_area) target = dir;
  }
  ASSERT_TRUE(tree.write());
  const pid_t bbs = fork();
  ASSERT_GE(bbs, 0);
  if (bbs == 0) {
    for (int i = 0; i < uploads; ++i) {
      if (!upload(target, i)) _exit(1);
      pause_ms(upload_gap_ms);
    }
    _exit(0);
  }
  const std::vector<std::string> night = {"-f", "-n", "7", "-S", "-t", "-F", "-D"};
  for (int n = 0; n < nights; ++n) {
    const zt::run_output r = tree.run_zarno(night);
    if (r.exit_code != 0) kill(bbs, SIGKILL);
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  }
  int status = 0;
  waitpid(bbs, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the BBS stopped";
  const zt::run_output last = tree.run_zarno(night);
  ASSERT_EQ(last.exit_code, 0) << last.out << last.err;

  const std::string now = zt::read_bytes(target + "/files.bbs");
  int lost = 0;
  for (int i = 0; i < uploads; ++i) {
    const std::string line = upload_line(i);
    const std::string kept = upload_name(i) + " [000]" + line.substr(line.find(']') + 1);
    if (now.find("\r\n" + kept) == std::string::npos) {
      ++lost;
      ADD_FAILURE() << upload_name(i) << " lost its line";
    }
    EXPECT_EQ(now.find(upload_name(i) + " [000] No description"), std::string::npos)
        << upload_name(i) << " kept the engine's guess";
  }
  EXPECT_EQ(lost, 0) << "of " << uploads;
  EXPECT_EQ(now.find('\0'), std::string::npos);
}

// The uploads go to the big area, whose runs take longest between the
// reading of files.bbs and its replacement, or to the last small one,
// worked while the big one's lists are still fresh; with KILLDUPES on and
// off.
class BusyNightUploads : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BusyNightUploads, DISABLED_EveryUploadOfAFlockingBbsKeepsItsLineOverTwelveFullRuns) {
  busy_night(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(IntoEachKindOfArea, BusyNightUploads,
                         ::testing::Combine(::testing::Values(1, areas), ::testing::Values(1, 0)),
                         [](const auto& info) {
                           return "area" + std::to_string(std::get<0>(info.param)) + "_killdupes" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
