// The BBS the scale benchmark runs on: N areas of M files each, built once
// and put back into its first state before every run.
//
//   scale_tree make    ROOT AREAS FILES   builds ROOT/tree and ROOT/pristine
//   scale_tree restore ROOT               undoes what a run changed in ROOT/tree
//   scale_tree collect ROOT DEST          copies every area's files.bbs to DEST
//
// ROOT/tree is drive D: (ZARNO_DRIVE_D), laid out as the end-to-end tests lay
// out theirs. Every area directory holds FILES files with 8.3 names in mixed
// case, sparse, so that a tree of millions of files costs inodes but no
// blocks. About nine in ten are listed in the area's files.bbs, sorted, with
// one to three description lines, as last night's run left it; the rest are
// new uploads. A run changes only files.bbs, its backup and the lists, so
// restoring means copying the pristine files.bbs back and removing the rest.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "expected_files_bbs.h"
#include "settings_profile.h"
#include "sysfile_records.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr long long base_time = 1577836800;  // 2020-01-01, so every date is fixed
constexpr long long spread = 3LL * 365 * 86400;

std::string area_dir_name(int area) {
  char name[16];
  std::snprintf(name, sizeof name, "A%04d", area);
  return name;
}

fs::path area_dir(const fs::path& tree, int area) {
  return tree / "FILES" / area_dir_name(area);
}

fs::path pristine_list(const fs::path& root, int area) {
  return root / "pristine" / (area_dir_name(area) + ".bbs");
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

struct generated_file {
  std::string name;  // on disk, mixed case
  std::uint64_t size = 0;
  long long mtime = 0;
  bool listed = false;
  int downloads = 0;
  std::vector<std::string> description;
};

const char* const extensions[] = {"zip", "arj", "lzh", "txt", "gif", "jpg", "exe", "doc", "rar"};
const char* const words[] = {"utility", "for", "OS/2", "shareware", "new", "version", "of", "the",
                             "game", "picture", "archive", "with", "source", "docs", "tool",
                             "update", "driver", "fix", "demo", "collection"};

std::string mixed_case_name(std::mt19937& random) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789_";
  std::string name;
  const int length = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < length; ++i) name += letters[random() % (sizeof letters - 1)];
  name += '.';
  name += extensions[random() % std::size(extensions)];
  for (char& c : name) {
    if (random() % 2) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return name;
}

std::string description_line(std::mt19937& random) {
  std::string line;
  const int count = 3 + static_cast<int>(random() % 6);
  for (int i = 0; i < count; ++i) {
    if (i) line += ' ';
    line += words[random() % std::size(words)];
  }
  return line;
}

// The files of one area; the same area number always gives the same files.
std::vector<generated_file> area_files(int area, int files) {
  std::mt19937 random(static_cast<unsigned>(area) * 7919u + 17u);
  std::vector<generated_file> result;
  std::set<std::string> taken;
  while (static_cast<int>(result.size()) < files) {
    generated_file f;
    f.name = mixed_case_name(random);
    if (!taken.insert(upper(f.name)).second) continue;
    f.size = 1024 + random() % (4u << 20);
    f.mtime = base_time + static_cast<long long>(random() % spread);
    f.listed = random() % 10 != 0;
    f.downloads = static_cast<int>(random() % 1000);
    const int lines = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < lines; ++i) f.description.push_back(description_line(random));
    result.push_back(std::move(f));
  }
  return result;
}

// files.bbs as the engine writes it: header block, sorted file lines with
// continuation lines, CR LF.
std::string files_bbs_text(int area, std::vector<generated_file> files) {
  std::erase_if(files, [](const generated_file& f) { return !f.listed; });
  std::sort(files.begin(), files.end(), [](const generated_file& a, const generated_file& b) {
    return upper(a.name) < upper(b.name);
  });
  std::uint64_t bytes = 0;
  for (const auto& f : files) bytes += f.size;
  std::string text = zt::expected_area_header("Area " + std::to_string(area), area,
                                              static_cast<int>(files.size()), bytes);
  char line[160];
  for (const auto& f : files) {
    std::snprintf(line, sizeof line, "%s [%03d] ", upper(f.name).c_str(), f.downloads);
    text += line + f.description[0] + "\r\n";
    for (std::size_t i = 1; i < f.description.size(); ++i) text += " +" + f.description[i] + "\r\n";
  }
  return text;
}

bool make_sparse_file(const fs::path& path, std::uint64_t size, long long mtime) {
  { std::ofstream create(path, std::ios::binary | std::ios::trunc); if (!create) return false; }
  std::error_code error;
  fs::resize_file(path, size, error);
  if (error) return false;
  const auto when = fs::file_time_type::clock::from_sys(
      std::chrono::sys_seconds(std::chrono::seconds(mtime)));
  fs::last_write_time(path, when, error);
  return !error;
}

int make(const fs::path& root, int areas, int files) {
  const fs::path tree = root / "tree";
  for (const char* dir : {"zarno", "tmp", "bbs", "work", "bad", "lists/back", "FILES"}) {
    fs::create_directories(tree / dir);
  }
  fs::create_directories(root / "pristine");

  zt::settings_profile settings = zt::complete_settings("D:");
  settings.number("MULTILINE", 1);  // descriptions of several lines stay so
  std::vector<zt::area_record> records;
  for (int area = 1; area <= areas; ++area) {
    zt::area_record record;
    record.name = "Area " + std::to_string(area);
    record.number = static_cast<std::int16_t>(area);
    record.path = "D:\\FILES\\" + area_dir_name(area) + "\\";
    records.push_back(record);

    const fs::path dir = area_dir(tree, area);
    fs::create_directories(dir);
    const std::vector<generated_file> generated = area_files(area, files);
    for (const auto& f : generated) {
      if (!make_sparse_file(dir / f.name, f.size, f.mtime)) {
        std::fprintf(stderr, "scale_tree: cannot create %s\n", (dir / f.name).c_str());
        return 1;
      }
    }
    const std::string list = files_bbs_text(area, generated);
    if (!zt::write_bytes(dir / "files.bbs", list) ||
        !zt::write_bytes(pristine_list(root, area), list)) {
      std::fprintf(stderr, "scale_tree: cannot write files.bbs of area %d\n", area);
      return 1;
    }
  }
  if (!settings.write((tree / "zarno/ZARNO.INI").string()) ||
      !zt::write_user_profile((tree / "user.ini").string(), "D:\\zarno") ||
      !zt::write_sysfile((tree / "bbs/SYSFILE.DAT").string(), records)) {
    std::fprintf(stderr, "scale_tree: cannot write the BBS files\n");
    return 1;
  }
  std::ofstream(root / "areas") << areas << "\n";
  return 0;
}

int area_count(const fs::path& root) {
  int areas = 0;
  std::ifstream(root / "areas") >> areas;
  return areas;
}

int restore(const fs::path& root) {
  const fs::path tree = root / "tree";
  const int areas = area_count(root);
  if (areas == 0) {
    std::fprintf(stderr, "scale_tree: no tree in %s\n", root.c_str());
    return 1;
  }
  for (int area = 1; area <= areas; ++area) {
    const fs::path dir = area_dir(tree, area);
    // files.bbs, its backup and whatever a killed run left beside them.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (upper(name).starts_with("FILES.B") || name.starts_with(".")) leftovers.push_back(entry.path());
    }
    for (const auto& path : leftovers) fs::remove(path);
    fs::copy_file(pristine_list(root, area), dir / "files.bbs");
  }
  for (const char* dir : {"lists", "tmp", "work"}) {
    fs::remove_all(tree / dir);
    fs::create_directories(tree / dir);
  }
  fs::create_directories(tree / "lists/back");
  fs::remove(tree / "virus.log");
  return 0;
}

int collect(const fs::path& root, const fs::path& dest) {
  const int areas = area_count(root);
  fs::create_directories(dest);
  for (int area = 1; area <= areas; ++area) {
    fs::copy_file(area_dir(root / "tree", area) / "files.bbs", dest / (area_dir_name(area) + ".bbs"),
                  fs::copy_options::overwrite_existing);
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: scale_tree make ROOT AREAS FILES | restore ROOT | collect ROOT DEST\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 4 && args[0] == "make") {
      const int areas = std::atoi(args[2].c_str());
      const int files = std::atoi(args[3].c_str());
      if (areas < 1 || areas > 1000 || files < 1 || files > 2498) return usage();
      return make(args[1], areas, files);
    }
    if (args.size() == 2 && args[0] == "restore") return restore(args[1]);
    if (args.size() == 3 && args[0] == "collect") return collect(args[1], args[2]);
  } catch (const fs::filesystem_error& error) {
    std::fprintf(stderr, "scale_tree: %s\n", error.what());
    return 1;
  }
  return usage();
}
