// Builds the sample BBS in the directory given on the command line. The
// tree is meant to be drive D: (ZARNO_DRIVE_D=<dir>), so the paths stored
// in SYSFILE.DAT and ZARNO.INI stay short wherever the tree lies.
//
//   make_sample_bbs <dir>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "os2base/clock.h"
#include "os2base/process.h"
#include "settings_profile.h"
#include "sysfile_records.h"
#include "temp_dir.h"

namespace {

constexpr long long day = 86400;

// The sample's own "virus": a text that its scanner signature matches, so
// that the demo shows a find without a downloaded virus database.
constexpr const char* sample_virus_mark = "ZARNO-SAMPLE-VIRUS-SIGNATURE";

// The signature in ClamAV's extended format (name:any type:any offset:hex).
std::string sample_signature() {
  std::string hex;
  for (const char* c = sample_virus_mark; *c; ++c) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(*c));
    hex += pair;
  }
  return "Zarno.Sample.Virus:0:*:" + hex + "\n";
}

struct sample {
  std::string root;
  long long now = 0;
  bool ok = true;

  std::string at(const std::string& relative) const { return root + "/" + relative; }

  void file(const std::string& relative, const std::string& bytes, long long age_days) {
    ok = ok && zt::write_bytes(at(relative), bytes) &&
         zt::set_mtime(at(relative), now - age_days * day);
  }

  // A real archive made by the Debian tool from the given members.
  void archive(const std::vector<std::string>& command, const std::string& relative,
               const std::vector<std::pair<std::string, std::string>>& members, long long age_days) {
    zt::temp_dir work;
    std::vector<std::string> argv = command;
    argv.push_back(at(relative));
    for (const auto& [name, text] : members) {
      ok = ok && zt::write_bytes(work / name, text);
      argv.push_back(name);
    }
    os2::run_options quiet;
    quiet.work_dir = work.path();
    if (!os2::run_program(argv, quiet).ok()) {
      std::fprintf(stderr, "make_sample_bbs: %s failed\n", argv[0].c_str());
      ok = false;
    }
    ok = ok && zt::set_mtime(at(relative), now - age_days * day);
  }

  void zip(const std::string& relative, const std::vector<std::pair<std::string, std::string>>& members,
           long long age_days) {
    archive({"/usr/bin/zip", "-q", "-X"}, relative, members, age_days);
  }
};

// The smallest GIF picture: one white pixel.
// The literal is split where a hex escape is followed by a letter that
// would otherwise count as one more hex digit.
const char tiny_gif_bytes[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
    "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
    "D\x01\x00;";
const std::string tiny_gif(tiny_gif_bytes, sizeof tiny_gif_bytes - 1);

void build_games(sample& s) {
  // Square-bracket counters and '+' continuation lines; one entry twice in
  // different letter case, which duplicate removal keeps once.
  s.file("files/Games/files.bbs",
         "TETRIS.ZIP [012] Falling blocks, the classic\r\n"
         " +Works on every PC\r\n"
         "chess.zip  [003] Chess against the machine\r\n"
         "Solitaire.ARJ [000] Patience card game\r\n"
         "tetris.zip [001] An older upload of the same game\r\n",
         60);
  s.zip("files/Games/Tetris.zip", {{"FILE_ID.DIZ", "Tetris 2.0\r\nFalling blocks\r\n"}, {"tetris.txt", "play\n"}}, 60);
  s.zip("files/Games/Chess.ZIP", {{"chess.txt", "e2-e4\n"}}, 50);
  s.archive({"/usr/bin/arj", "a", "-y", "-i"}, "files/Games/solitaire.arj",
            {{"solitr.txt", "cards\n"}}, 40);
  // New: adopted with the description from its FILE_ID.DIZ.
  s.zip("files/Games/Snake.Zip", {{"file_id.diz", "Snake - eat the apples\r\n"}, {"snake.txt", "go\n"}}, 2);
  // New, its description file in mixed case, as uploaders pack it.
  s.archive({"/usr/bin/arj", "a", "-y", "-i"}, "files/Games/maze.arj",
            {{"File_Id.Diz", "Maze - find the way out\r\n"}, {"maze.txt", "left\n"}}, 2);
  // New and carrying the sample's own "virus": the scanner logs it.
  s.zip("files/Games/Trojan.zip", {{"setup.txt", std::string("run me ") + sample_virus_mark + "\n"}}, 1);
}

void build_utilities(sample& s) {
  // Round-bracket counters, a '>' continuation, a tab after a name without
  // counter, and an entry whose file is gone.
  s.file("files/Utils/FILES.BBS",
         "DISKTOOL.ZIP (25) Disk tools for every drive\r\n"
         " >Checks and repairs\r\n"
         "old.zip (2) This file was deleted long ago\r\n"
         "readme.txt\tRead this first\r\n",
         30);
  s.zip("files/Utils/DiskTool.zip", {{"disk.txt", "tools\n"}}, 30);
  s.file("files/Utils/ReadMe.TXT", "Welcome to the utilities area.\r\n", 30);
  // New and broken: the archive test moves it to the bad directory.
  s.file("files/Utils/Backup.zip", "PK\x03\x04 this is not really an archive", 1);
}

void build_sysop(sample& s) {
  // Left out of the lists by its level; a "**" line the reader skips and a
  // name without counter.
  s.file("files/Sysop/files.bbs",
         "** Sysop area, not for the lists\r\n"
         "SECRET.ZIP Sysop tools\r\n",
         20);
  s.zip("files/Sysop/Secret.zip", {{"secret.txt", "hush\n"}}, 20);
}

void build_pictures(sample& s) {
  // The special area (flag B0).
  s.file("files/Pics/files.bbs", "SUNSET.GIF [004] Sunset over the sea\r\n", 10);
  s.file("files/Pics/Sunset.GIF", tiny_gif, 10);
  s.file("files/Pics/moon.gif", tiny_gif, 3);
}

void build_misc(sample& s) {
  // An area without a name whose list lies outside its directory, with
  // empty counters and a bare name.
  s.file("files/MISC.BBS",
         "NOTES.TXT [] Notes of the sysop\r\n"
         "Letter.doc\r\n",
         15);
  s.file("files/Misc/Notes.txt", "Nothing to note.\r\n", 15);
  s.file("files/Misc/letter.DOC", "Dear users,\r\n", 15);
}

zt::settings_profile sample_settings(const std::string& signature_path) {
  zt::settings_profile p = zt::complete_settings("D:");
  p.text("BOXNAME", "The Sample Box");
  p.text("BOXINFO", "Sample BBS made for the demo");
  p.text("SYSOPNAME", "Sam Sysop");
  p.number("ADOPTID", 1);
  p.number("AUTOKILL", 1);
  p.number("KILLDUPES", 1);
  p.number("PICTST", 1);
  p.number("ARCTEST", 1);
  p.number("MULTILINE", 1);
  p.mask("SPECFLAG", zt::flag_bit('B', 0));
  // Debian's scanner, searching the work directory it is given, with the
  // sample's own signature in place of a downloaded database.
  p.number("VIRCHK", 1);
  p.text("VIRSCAN", "clamscan -r --quiet --no-summary -d " + os2::shell_quote(signature_path));
  return p;
}

std::vector<zt::area_record> sample_areas() {
  std::vector<zt::area_record> areas(5);
  areas[0] = {"Games and Fun", 1, "D:\\FILES\\Games\\", "", zt::level_normal, 0};
  areas[1] = {"Utilities", 2, "D:\\FILES\\Utils\\", "", zt::level_normal, 0};
  areas[2] = {"Sysop Only", 3, "D:\\FILES\\Sysop\\", "", zt::level_sysop, 0};
  areas[3] = {"Pictures", 4, "D:\\FILES\\Pics\\", "", zt::level_normal, zt::flag_bit('B', 0)};
  areas[4] = {"", 5, "D:\\FILES\\Misc\\", "D:\\FILES\\MISC.BBS", zt::level_normal, 0};
  return areas;
}

constexpr const char* usage =
    "usage: make_sample_bbs <directory>\n"
    "Builds a sample BBS in <directory>, which is drive D: for the programs\n"
    "(ZARNO_DRIVE_D=<directory>).\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string argument = argc == 2 ? argv[1] : "";
  if (argument == "--help" || argument == "-h") {
    std::fputs(usage, stdout);
    return 0;
  }
  // An option it does not know is no directory to build in.
  if (argc != 2 || argument.empty() || argument[0] == '-') {
    std::fputs(usage, stderr);
    return 2;
  }
  sample s;
  s.root = std::filesystem::absolute(argv[1]).lexically_normal().string();
  if (s.root.size() > 1 && s.root.back() == '/') s.root.pop_back();
  s.now = os2::now();
  for (const char* dir : {"zarno", "tmp", "bbs", "work", "bad", "lists/back"})
    s.ok = s.ok && zt::make_dirs(s.at(dir));
  build_games(s);
  build_utilities(s);
  build_sysop(s);
  build_pictures(s);
  build_misc(s);
  s.file("zarno/sample.ndb", sample_signature(), 0);
  s.ok = s.ok && sample_settings(s.at("zarno/sample.ndb")).write(s.at("zarno/ZARNO.INI")) &&
         zt::write_user_profile(s.at("user.ini"), "D:\\zarno") &&
         zt::write_sysfile(s.at("bbs/SYSFILE.DAT"), sample_areas());
  if (!s.ok) {
    std::fprintf(stderr, "make_sample_bbs: could not build the tree in %s\n", s.root.c_str());
    return 1;
  }
  return 0;
}
