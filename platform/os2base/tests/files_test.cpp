/*
 * Exercises the os2 layer's queries, listings, copies, replacements, deletions and locking on real
 * files in a scratch directory. Tests set up the disk with raw helpers, call the layer with paths
 * often spelled in another letter case, then check the result on disk or by a second query.
 * Listings the layer has cached are state shared by its calls, so a raw change in a directory
 * already listed may stay unseen until that listing is forgotten. Where locks are tested, the test
 * holds the file itself and in_child makes the competing open, whose result comes back as a
 * number.
 */
#include "os2base/drives.h"
#include "os2base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "os2base/directory_snapshot.h"
#include "os2base/text_files.h"
#include "tree/tree_delete.h"
#include "test_support.h"

namespace {

using os2_test::exists_raw;
using os2_test::in_child;
using os2_test::names_in;
using os2_test::read_raw;
using os2_test::write_raw;

class files : public os2_test::scratch_dir {};

TEST_F(files, status_and_time) {
  write_raw(path("Data.bin"), std::string(5000, 'x'));
  os2::file_status st = os2::query_file_info(path("DATA.BIN"));
  EXPECT_TRUE(st.exists);
  EXPECT_FALSE(st.is_dir);
  EXPECT_EQ(st.size, 5000u);

  // Beyond 2038, to make sure times are not cut to 32 bits.
  const std::int64_t late = 4102444800LL + 12345;
  // The value, 4102457145, is above 2147483647; kept in a signed 32-bit field it would come back
  // as -192510151.
  ASSERT_TRUE(os2::set_file_time(path("data.bin"), late));
  EXPECT_EQ(os2::query_file_info(path("Data.bin")).mtime, late);

  EXPECT_FALSE(os2::query_file_info(path("nothing")).exists);
  EXPECT_FALSE(os2::set_file_time(path("nothing"), late));
  EXPECT_EQ(os2::last_file_error(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(os2::is_directory(root));
  EXPECT_FALSE(os2::is_directory(path("Data.bin")));
}

TEST_F(files, listing_includes_hidden_files_and_directories) {
  write_raw(path("dir/.hidden"), "h");
  write_raw(path("dir/Plain.TXT"), "abc");
  std::filesystem::create_directories(path("dir/Sub"));
  std::vector<os2::dir_entry> entries;
  ASSERT_TRUE(os2::list_directory(path("DIR"), entries));
  // Byte order puts ".hidden" (0x2E) before "Plain.TXT" (0x50) and "Sub" (0x53), so the indexes
  // below hold whatever order the layer lists in.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, ".hidden");
  EXPECT_TRUE(entries[0].hidden);
  EXPECT_EQ(entries[1].name, "Plain.TXT");
  EXPECT_EQ(entries[1].size, 3u);
  EXPECT_FALSE(entries[1].is_dir);
  EXPECT_EQ(entries[2].name, "Sub");
  EXPECT_TRUE(entries[2].is_dir);
  EXPECT_FALSE(os2::list_directory(path("missing"), entries));
}

// Listed as the BBS's file system did: upper-cased names byte by byte,
// whatever order the names were made in.
TEST_F(files, listing_order_ignores_case_and_creation_order) {
  // "A" and "a" fold to the same name, and their own bytes break the tie: 0x41 before 0x61. "_x"
  // (0x5F) follows "Zz" because names fold to upper case; folded to lower case, "z" (0x7A) would
  // come after it. The name starting with byte 0x81 goes last only if bytes compare as unsigned.
  const std::vector<std::string> sorted = {"A", "a", "A.ZIP", "a.zip", "b", "B.ZIP",
                                           "Zz", "_x", "\x81_"};
  for (const bool reverse : {false, true}) {
    std::filesystem::remove_all(path("dir"));
    std::filesystem::create_directories(path("dir"));
    std::vector<std::string> made = sorted;
    if (reverse) std::reverse(made.begin(), made.end());
    for (const auto& name : made) write_raw(path("dir/" + name), name);
    // The files were made by write_raw, and the second pass reuses the path the first one listed,
    // so a listing kept from that pass must not answer here.
    os2::forget_cached_listings();
    std::vector<os2::dir_entry> entries;
    ASSERT_TRUE(os2::list_directory(path("dir"), entries));
    std::vector<std::string> listed;
    for (const auto& e : entries) listed.push_back(e.name);
    EXPECT_EQ(listed, sorted) << reverse;
    // A name found only ignoring case is the first of its spellings listed.
    os2::forget_cached_listings();
    // "A.zIP" has no exact match but equals both "A.ZIP" and "a.zip" when case is ignored, so
    // listing order decides, not which file was made first.
    EXPECT_EQ(os2::to_linux(path("dir/A.zIP")), path("dir/A.ZIP")) << reverse;
  }
}

TEST_F(files, snapshot_answers_as_a_query_by_path_would) {
  write_raw(path("dir/Plain.TXT"), "abc");
  write_raw(path("dir/plain.txt"), "other spelling");
  write_raw(path("dir/Gone.txt"), "12");
  write_raw(path("dir/Replaced.txt"), "old");
  write_raw(path("dir/Again.txt"), "old");
  std::filesystem::create_directories(path("dir/Sub"));
  std::filesystem::create_symlink("nowhere", path("dir/Dangling"));
  std::filesystem::create_symlink("Plain.TXT", path("dir/Linked"));
  ASSERT_TRUE(os2::set_file_time(path("dir/Plain.TXT"), 1000000000));

  os2::directory_snapshot snapshot;
  ASSERT_TRUE(snapshot.take(path("DIR") + "\\"));
  // Five files, one directory and two links. The two spellings of plain.txt are separate entries,
  // and the dangling link counts too.
  EXPECT_EQ(snapshot.entries().size(), 8u);
  // Changes after the listing, made through the layer and outside it.
  ASSERT_TRUE(os2::copy_file(path("dir/Plain.TXT"), path("dir/Copy.TXT")));
  ASSERT_TRUE(os2::delete_file(path("dir/GONE.TXT")));
  write_raw(path("dir/LATER.TXT"), "1234");
  ASSERT_TRUE(os2::write_file(path("dir/REPLACED.TXT"), "new and longer"));
  // Deleting and writing again puts a new file under the same name. A snapshot that kept the
  // listed size, 3, would disagree with the query, which finds 9 bytes.
  ASSERT_TRUE(os2::delete_file(path("dir/Again.txt")));
  ASSERT_TRUE(os2::write_file(path("dir/Again.txt"), "made anew"));

  for (const char* name : {"Plain.TXT", "plain.txt", "PLAIN.TXT", "SUB", "Dangling", "LINKED",
                           "COPY.TXT", "Gone.txt", "LATER.TXT", "Replaced.txt", "AGAIN.TXT",
                           "missing", "sub/x", ".", ".."}) {
    SCOPED_TRACE(name);
    // The path query is the reference, not fixed values, so names that are no plain entries, such
    // as "sub/x", "." and "..", must also get the answer a path would get.
    const os2::file_status listed = snapshot.status_of(name);
    const os2::file_status queried = os2::query_file_info(path("DIR") + "\\" + name);
    EXPECT_EQ(listed.exists, queried.exists);
    EXPECT_EQ(listed.is_dir, queried.is_dir);
    EXPECT_EQ(listed.is_regular, queried.is_regular);
    EXPECT_EQ(listed.size, queried.size);
    EXPECT_EQ(listed.mtime, queried.mtime);
  }
  // "PLAIN.TXT" has no exact match and reaches "Plain.TXT", listed ahead of "plain.txt". That is
  // the file whose time was set above, so the time tells which of the two answered.
  EXPECT_EQ(snapshot.status_of("PLAIN.TXT").mtime, 1000000000);
  // The file a name reaches, by its name on disk: the exact spelling, else
  // the first in listing order.
  for (const auto& [name, on_disk] : {std::pair{"Plain.TXT", "Plain.TXT"}, {"plain.txt", "plain.txt"},
                                      {"PLAIN.TXT", "Plain.TXT"}, {"sub", "Sub"},
                                      {"COPY.TXT", "Copy.TXT"}}) {
    EXPECT_EQ(snapshot.name_on_disk(name), std::optional<std::string>(on_disk)) << name;
  }
  // A deleted name is no longer an entry, and "sub/x" or "." never was one, so there is no
  // spelling to return.
  for (const char* name : {"Gone.txt", "missing", "sub/x", "."}) {
    EXPECT_EQ(snapshot.name_on_disk(name), std::nullopt) << name;
  }

  os2::directory_snapshot none;
  EXPECT_FALSE(none.take(path("missing\\")));
  EXPECT_FALSE(none.listed());
}

TEST_F(files, forgetting_a_snapshot_lets_lookups_see_what_others_did) {
  write_raw(path("area/a.zip"), "1");
  os2::directory_snapshot snapshot;
  ASSERT_TRUE(snapshot.take(path("AREA")));
  write_raw(path("area/Upload.zip"), "22");  // by another program
  // While the snapshot is held, lookups by path are answered from its listing, taken before the
  // upload, so the new file stays unseen until forget().
  EXPECT_FALSE(os2::query_file_info(path("AREA/UPLOAD.ZIP")).exists);
  snapshot.forget();
  EXPECT_EQ(snapshot.dir(), "");
  EXPECT_TRUE(snapshot.entries().empty());
  EXPECT_EQ(os2::query_file_info(path("AREA/UPLOAD.ZIP")).size, 2u);
}

// A tree deleted through the layer takes its cached listings with it: in a
// directory made again in its place, what an unpacker writes is found.
TEST_F(files, deleted_trees_are_not_answered_from_their_old_listing) {
  write_raw(path("work/sub/old.txt"), "1");
  std::vector<os2::dir_entry> entries;
  ASSERT_TRUE(os2::list_directory(path("WORK"), entries));
  // Both levels are listed on purpose: the purge has to drop the listing of "work/sub" as well as
  // that of "work", and the two lookups at the end check one level each.
  ASSERT_TRUE(os2::list_directory(path("WORK/SUB"), entries));
  ASSERT_EQ(os2::purge_tree(path("work")), os2::purge_result::deleted);
  ASSERT_TRUE(os2::make_dir(path("work")));
  write_raw(path("work/File_Id.Diz"), "made again");
  write_raw(path("work/sub/New.Txt"), "made again");
  // Upper-case names can only be found by a lookup in the directory's names. The old listings held
  // just "sub" and "old.txt", so answering from them would miss both files.
  EXPECT_TRUE(os2::query_file_info(path("WORK/FILE_ID.DIZ")).exists);
  EXPECT_TRUE(os2::query_file_info(path("WORK/SUB/NEW.TXT")).exists);
}

TEST_F(files, copy_keeps_time_and_replaces_atomically) {
  write_raw(path("src.bbs"), "new contents\r\n");
  write_raw(path("Old.BAK"), "old");
  ASSERT_TRUE(os2::set_file_time(path("src.bbs"), 1000000000));
  // The target is named in another case than on disk, and the copy must land on "Old.BAK" itself
  // instead of adding "old.bak" beside it. The exact set of names below would also show a
  // temporary left behind.
  ASSERT_TRUE(os2::copy_file(path("SRC.BBS"), path("old.bak")));
  EXPECT_EQ(read_raw(path("Old.BAK")), "new contents\r\n");
  EXPECT_EQ(os2::query_file_info(path("Old.BAK")).mtime, 1000000000);
  EXPECT_EQ(names_in(root), (std::set<std::string>{"Old.BAK", "src.bbs"}));

  // A failed copy leaves the target as it was and no temporary behind.
  EXPECT_FALSE(os2::copy_file(path("missing"), path("Old.BAK")));
  EXPECT_FALSE(os2::copy_file(root, path("Old.BAK")));
  EXPECT_EQ(read_raw(path("Old.BAK")), "new contents\r\n");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"Old.BAK", "src.bbs"}));
}

// A copy onto the file itself, by its own name in another case or through
// a link to its directory, is refused: its caller would delete the source
// as the copy's original.
TEST_F(files, copy_onto_itself_is_refused) {
  write_raw(path("area/GAME.ZIP"), "the upload");
  // Through this link "bad/GAME.ZIP" is a different path to the same file, so comparing path
  // strings, even with case ignored, would not notice that source and target are one.
  ASSERT_EQ(symlink(path("area").c_str(), path("bad").c_str()), 0);
  for (const char* target : {"area/game.zip", "bad/GAME.ZIP"}) {
    SCOPED_TRACE(target);
    EXPECT_FALSE(os2::copy_file(path("area/GAME.ZIP"), path(target)));
    EXPECT_EQ(os2::last_file_error(), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(read_raw(path("area/GAME.ZIP")), "the upload");
    EXPECT_EQ(names_in(path("area")), (std::set<std::string>{"GAME.ZIP"}));
  }
}

TEST_F(files, write_file_replaces_whole_or_not_at_all) {
  write_raw(path("Shell.ZNS"), "old");
  chmod(path("Shell.ZNS").c_str(), 0640);
  // The record is binary: a line feed first, zero bytes, then 0xFF. Adding a carriage return,
  // stopping at a zero byte or treating 0xFF as an end mark would each change the bytes read back.
  std::string record(4116, '\0');
  record[0] = '\n';
  record[4115] = '\xFF';
  ASSERT_TRUE(os2::write_file(path("SHELL.zns"), record));
  EXPECT_EQ(read_raw(path("Shell.ZNS")), record);  // no CR added, spelling kept
  EXPECT_EQ(std::filesystem::status(path("Shell.ZNS")).permissions(),
            std::filesystem::perms(0640));
  EXPECT_EQ(names_in(root), (std::set<std::string>{"Shell.ZNS"}));

  // Even a shared lock, as a reader would hold, must stop the replacement. The child returns 1
  // when write_file refuses.
  int held = open(path("Shell.ZNS").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_SH), 0);
  EXPECT_EQ(in_child([&] { return os2::write_file(path("shell.zns"), "new") ? 0 : 1; }), 1);
  close(held);
  EXPECT_FALSE(os2::write_file(path("nodir/x"), "new"));
  EXPECT_EQ(read_raw(path("Shell.ZNS")), record);
  EXPECT_EQ(names_in(root), (std::set<std::string>{"Shell.ZNS"}));
}

TEST_F(files, directories_and_deletion) {
  ASSERT_TRUE(os2::make_dir(path("Work")));
  EXPECT_FALSE(os2::make_dir(path("WORK")));  // it exists in another case
  write_raw(path("Work/f"), "");
  // The directory still holds "f", so removal has to fail and leave it in place. It succeeds only
  // once the file is deleted, and then also with a trailing backslash.
  EXPECT_FALSE(os2::remove_dir(path("work")));
  ASSERT_TRUE(os2::delete_file(path("WORK/F")));
  ASSERT_TRUE(os2::remove_dir(path("work\\")));
  EXPECT_FALSE(exists_raw(path("Work")));
  EXPECT_FALSE(os2::delete_file(path("WORK/F")));
  EXPECT_EQ(os2::last_file_error(), ERROR_FILE_NOT_FOUND);
}

// Each row: how the first program holds the file, how a second one asks
// for it, and whether that second open must fail.
TEST_F(files, same_file_is_the_entry_itself) {
  write_raw(path("LIST/FULL.ZIP"), "archive");
  write_raw(path("UP/FULL.ZIP"), "archive");
  std::filesystem::create_directory_symlink(path("LIST"), path("VIA"));
  std::filesystem::create_symlink(path("LIST/FULL.ZIP"), path("UP/LINK.ZIP"));
  // A hard link is a second name for one inode, so it counts as the same file. The symbolic link
  // UP/LINK.ZIP is an entry of its own: links are followed in the directory part of a path but not
  // at its end.
  ASSERT_EQ(link(path("LIST/FULL.ZIP").c_str(), path("LIST/HARD.ZIP").c_str()), 0);
  const struct {
    const char* a;
    const char* b;
    bool same;
  } rows[] = {
      {"LIST/FULL.ZIP", "list/full.zip", true},   // any letter case
      {"LIST/FULL.ZIP", "VIA/FULL.ZIP", true},    // through a linked directory
      {"LIST/FULL.ZIP", "LIST/HARD.ZIP", true},   // another name of the file
      {"LIST/FULL.ZIP", "UP/FULL.ZIP", false},    // same name and bytes elsewhere
      {"LIST/FULL.ZIP", "UP/LINK.ZIP", false},    // a link to it is not it
      {"LIST/FULL.ZIP", "LIST/NONE.ZIP", false},  // missing
      {"LIST/NONE.ZIP", "LIST/NONE.ZIP", false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(os2::same_file(path(r.a), path(r.b)), r.same) << r.a << " " << r.b;
  }
}

TEST_F(files, sharing_modes_across_processes) {
  using os2::share;
  // The rows follow shared and exclusive locking: two deny_write opens get along, deny_read_write
  // clashes with deny_write in either order and with itself, and deny_none neither blocks nor is
  // blocked in the rows given.
  struct row {
    share held;
    share asked;
    bool conflict;
  } rows[] = {
      {share::deny_none, share::deny_read_write, false},
      {share::deny_write, share::deny_write, false},
      {share::deny_write, share::deny_read_write, true},
      {share::deny_read_write, share::deny_write, true},
      {share::deny_read_write, share::deny_read_write, true},
      {share::deny_read_write, share::deny_none, false},
  };
  write_raw(path("shared.txt"), "line\r\n");
  for (const auto& r : rows) {
    os2::line_reader holder;
    ASSERT_TRUE(holder.open(path("SHARED.TXT"), r.held));
    // The child gives 0 for an open that worked, 1 for a sharing violation and 2 for another
    // error. Since 2 is never expected, a failure for the wrong reason does not pass as a
    // conflict.
    int result = in_child([&] {
      std::string bytes;
      if (os2::read_file(path("shared.txt"), bytes, r.asked)) return 0;
      return os2::last_file_error() == ERROR_SHARING_VIOLATION ? 1 : 2;
    });
    EXPECT_EQ(result, r.conflict ? 1 : 0) << static_cast<int>(r.held) << "/" << static_cast<int>(r.asked);
    // Writers ask the same way.
    int writer = in_child([&] {
      os2::text_writer w;
      if (w.open(path("shared.txt"), os2::text_writer::mode::append, r.asked)) return 0;
      return os2::last_file_error() == ERROR_SHARING_VIOLATION ? 1 : 2;
    });
    EXPECT_EQ(writer, r.conflict ? 1 : 0) << static_cast<int>(r.held) << "/" << static_cast<int>(r.asked);
  }
  EXPECT_EQ(read_raw(path("shared.txt")), "line\r\n");
}

TEST_F(files, replace_waits_for_no_one_and_keeps_a_locked_file) {
  write_raw(path("busy.txt"), "old\r\n");
  int held = open(path("busy.txt").c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  int result = in_child([&] {
    os2::text_writer w;
    // The lock is released only after in_child returns, so an open that waited for it would never
    // finish. It must fail at once, and before it empties or replaces the file.
    if (w.open(path("busy.txt"), os2::text_writer::mode::replace, os2::share::deny_read_write)) return 0;
    return os2::last_file_error() == ERROR_SHARING_VIOLATION ? 1 : 2;
  });
  close(held);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(read_raw(path("busy.txt")), "old\r\n");
  EXPECT_EQ(names_in(root), (std::set<std::string>{"busy.txt"}));
}

}  // namespace
