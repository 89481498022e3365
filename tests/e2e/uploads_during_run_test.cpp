// The BBS adds a line to files.bbs when an upload arrives, whether or not
// the engine is working on that area; it takes none of the engine's locks.
// No line added while a run works the area may be lost, and working the
// area again for it must count nothing twice.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bbs_tree.h"
#include "expected_files_bbs.h"

namespace {

constexpr long long start = 1700000000;

std::string count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return std::to_string(n);
}

TEST(UploadsDuringRun, ALineAddedWhileTheAreaIsWorkedIsKeptAndNothingCountsTwice) {
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  zt::write_bytes(up + "/files.bbs", "OLD.ZIP [3] Old one\r\n");
  tree.add_file(up, "old.zip", "old", start - 3600);
  tree.add_file(up, "late.zip", "late", start - 60);
  tree.add_file(up, "up.zip", "up!", start - 60);
  // The archive tester runs between the engine's read of files.bbs and its
  // new files.bbs: the first time, it adds the line the BBS writes for the
  // upload LATE.ZIP. Every test is noted.
  const std::string tester = tree / "tester.sh";
  zt::write_bytes(tester, "echo \"${1##*/}\" >> '" + tree / "tested" + "'\n" +
                              "[ -e '" + tree / "added" + "' ] && exit 0\n" +
                              "touch '" + tree / "added" + "'\n" +
                              "printf 'LATE.ZIP [0] Uploaded while the engine worked\\r\\n' >> '" +
                              up + "/files.bbs'\n");
  tree.settings.text("ZIPTST", "sh " + tester);
  tree.settings.number("ARCTEST", 1);
  ASSERT_TRUE(tree.write());
  const zt::run_output r = tree.run_zarno({"-f", "-t", "-L"}, tree.setup_at(start));
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;

  EXPECT_EQ(zt::read_bytes(up + "/files.bbs"),
            zt::expected_area_header("Uploads", 1, 3, 10) +
                "LATE.ZIP [000] Uploaded while the engine worked\r\n"
                "OLD.ZIP [003] Old one\r\n"
                "UP.ZIP [000] No description\r\n");
  // Each archive was tested as a new file is, once when adopted and once
  // before its line is written, not again for the second reading; the
  // tester gets the engine's copy, named as files.bbs names the file.
  EXPECT_EQ(zt::read_bytes(tree / "tested"), "LATE.ZIP\nUP.ZIP\nLATE.ZIP\nUP.ZIP\n");
  EXPECT_EQ(count_of(r.out, "Teste Integrit"), "4") << r.out;
  // The list, the statistic and the -L log have every file once.
  const std::string full =
      zt::run_program({"/usr/bin/unzip", "-p", tree / "lists/FULL.ZIP", "FULL.LST"}).out;
  for (const char* name : {"LATE.ZIP", "OLD.ZIP", "UP.ZIP"}) {
    EXPECT_EQ(count_of(full, name), "1") << name << "\n" << full;
  }
  EXPECT_NE(full.find("1 Areas available\r\nTotally 3 files with 10 Bytes\r\n"), std::string::npos)
      << full;
  EXPECT_EQ(count_of(zt::read_bytes(tree / "lists/TOP.LST"), "OLD.ZIP"), "1");
  EXPECT_EQ(zt::read_bytes(tree / "logfile.znd"), "LATE.ZIP\r\nOLD.ZIP\r\nUP.ZIP\r\n");
}

TEST(UploadsDuringRun, AFilesBbsWrittenAtEveryReadingIsLeftAsTheBbsWroteIt) {
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string before = "OLD.ZIP [3] Old one\r\n";
  zt::write_bytes(up + "/files.bbs", before);
  tree.add_file(up, "old.zip", "old");
  tree.add_file(up, "fresh.zip", "new");
  // The description finder unpacks the new archive at every reading; its
  // unpacker adds a line each time.
  const std::string unpacker = tree / "unpacker.sh";
  zt::write_bytes(unpacker, "printf 'BUSY.ZIP [0] one more\\r\\n' >> '" + up + "/files.bbs'\n");
  tree.settings.text("UNZIP", "sh " + unpacker);
  tree.settings.number("ADOPTID", 1);
  ASSERT_TRUE(tree.write());
  const zt::run_output r = tree.run_zarno({"-f"});
  EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_EQ(r.err, "\nZarno: D:\\FILES\\UP\\files.bbs was written by another program each time "
                   "it was worked;\nit stays as that program left it, new files are taken in by "
                   "the next run\n");
  std::string added;
  for (int reading = 0; reading < 10; ++reading) added += "BUSY.ZIP [0] one more\r\n";
  EXPECT_EQ(zt::read_bytes(up + "/files.bbs"), before + added);
}

TEST(UploadsDuringRun, TheSameForAnExtraDirectory) {
  zt::bbs_tree tree;
  const std::string dir = tree / "files/EXTRA";
  zt::write_bytes(dir + "/files.bbs", "OLD.ZIP [3] Old one\r\n");
  tree.add_file(dir, "old.zip", "old");
  tree.add_file(dir, "up.zip", "up!");
  const std::string tester = tree / "tester.sh";
  zt::write_bytes(tester, "[ -e '" + tree / "added" + "' ] && exit 0\n" + "touch '" +
                              tree / "added" + "'\n" +
                              "printf 'LATE.ZIP [0] Uploaded meanwhile\\r\\n' >> '" + dir +
                              "/files.bbs'\n");
  tree.settings.text("ZIPTST", "sh " + tester);
  tree.settings.number("ARCTEST", 1);
  ASSERT_TRUE(tree.write());
  const zt::run_output r = tree.run_zarno({"-P", "D:\\FILES\\EXTRA"});
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  const std::string now = zt::read_bytes(dir + "/files.bbs");
  EXPECT_NE(now.find("\r\n\r\nLATE.ZIP [000] Uploaded meanwhile\r\nOLD.ZIP [003] Old one\r\n"
                     "UP.ZIP [000] No description\r\n"),
            std::string::npos)
      << now;
}

// A BBS taking uploads the whole time: each upload is stored, then its
// line appended to files.bbs, every few milliseconds, while the engine runs
// night after night. It stops by itself after max_uploads, well below the
// engine's limit of files in an area, however slowly the runs go.
class uploader {
 public:
  static constexpr int max_uploads = 1200;

  explicit uploader(std::string area_dir) : dir_(std::move(area_dir)) {
    thread_ = std::thread([this] { run(); });
  }
  ~uploader() {
    if (thread_.joinable()) stop();
  }
  // Stops and returns the number of uploads made.
  int stop() {
    stop_ = true;
    thread_.join();
    return count_;
  }

 private:
  void run() {
    while (!stop_ && count_ < max_uploads) {
      char name[20];  // room for any int, though the count stays below 10000
      std::snprintf(name, sizeof name, "UP%04d.TXT", count_);
      zt::write_bytes(dir_ + "/" + name, "an upload");
      const std::string line = std::string(name) + " [0] upload " + std::to_string(count_) + "\r\n";
      const int fd = open((dir_ + "/files.bbs").c_str(), O_WRONLY | O_APPEND);
      if (fd >= 0) {
        if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
        close(fd);
      }
      ++count_;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  }

  std::string dir_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  int count_ = 0;
};

TEST(UploadsDuringRun, NoUploadIsLostWhileRunsFollowEachOther) {
  zt::bbs_tree tree;
  const std::string up = tree.add_area("Uploads", 1, "UP");
  const std::string other = tree.add_area("Other", 2, "OTHER");
  std::string list;
  for (int e = 0; e < 40; ++e) {
    const std::string name = "F" + std::to_string(100 + e) + ".ZIP";
    list += name + " [" + std::to_string(e) + "] File " + std::to_string(e) + "\r\n";
    tree.add_file(up, name, "file");
    tree.add_file(other, name, "file");
  }
  zt::write_bytes(up + "/files.bbs", list);
  zt::write_bytes(other + "/files.bbs", list);
  ASSERT_TRUE(tree.write());

  uploader bbs(up);
  for (int night = 0; night < 8; ++night) {
    const zt::run_output r = tree.run_zarno({"-f", "-t"});
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  }
  const int uploads = bbs.stop();
  ASSERT_GT(uploads, 0);
  const zt::run_output last = tree.run_zarno({});
  ASSERT_EQ(last.exit_code, 0) << last.out << last.err;

  const std::string now = zt::read_bytes(up + "/files.bbs");
  for (int i = 0; i < uploads; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "\r\nUP%04d.TXT [000] upload %d\r\n", i, i);
    EXPECT_EQ(count_of(now, line), "1") << line + 2;
  }
  // An upload whose file a run saw before its line was added was adopted
  // then as well; its line has replaced that entry since.
  EXPECT_EQ(now.find("No description"), std::string::npos) << now;
}

}  // namespace
