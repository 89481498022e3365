// Both builds offer every export, and the build tree's libznd_ad.so is the
// English one.
#include <string>

#include "znd_test_harness.h"

namespace {

// Checks the symbol tables of the built libraries and not their wording. One list of names is
// looked up in both language builds, a few internal names must not be found there, and the library
// that programs link by default is loaded by its file name and made to print one message that
// shows its language. A new export belongs in this list, and the count below it has to move along.
const char* const export_names[] = {
    "print_usage", "print_help",   "mem_error",    "vir_error",     "piccom_off",
    "picrechk_msg", "altname",     "alttit",       "wrong_o",       "board_start",
    "lastrun_msg", "spec_msg",     "top_msg",      "wrong_n",       "newl_msg",
    "board_msg",   "wrong_i",      "ig_msg",       "wrong_b",       "wrk_msg",
    "wrong_s",     "board_stop",   "full_msg",     "res_count",     "arg_error",
    "last_error",  "jpg_com_msg",  "kill_msg",     "dupkill_msg",   "upd_msg",
    "idtst_msg",   "pictst_msg",   "chkid_msg",    "mline_msg",     "virchk_msg",
    "verbose_msg", "boardlist_err", "wrkbrd_msg",  "dir_err",       "files_err",
    "worked_msg",  "new_files",    "worked_2",     "spec_end",      "ver_msg",
    "area_rd_msg", "nocfg_msg",    "nover_msg",    "wcfg_msg",      "notmp_msg",
    "bbserr_msg",  "get_errtxt",   "cvt_head",     "cfg_warning",   "cfg_help",
    "lrun_msg",    "pathfile_error", "add_path_msg", "ig_boards_msg", "path_files_msg",
    "path_work_msg", "jpg_ovwr",   "ovwr_error",   "ig_flags",      "spec_flags",
    "log_msg",     "arctst_msg",   "nobdir_msg",   "worked_3",
    "roottmp_msg", "badcfg_msg",   "noalt_msg",    "lrun_error",    "cfg_lvl_warning",
    "pack_err",    "bbs_busy_msg", "unheld_msg",   "unheld_txt",
    "bbstmp_msg",  "sharedtmp_msg", "noalttit_msg", "reason_msg",  "area_limit_msg",
    "sharedlock_msg", "badarea_msg", "samefile_msg", "unchecked_msg", "othertmp_msg",
    "badmoved_msg", "opentmp_msg", "bbs_inuse_msg",
    "otherlock_msg",
};
// Stops the build when a name is added or dropped without changing the number, so the set of
// exports cannot shrink unnoticed. It compares the count alone; spelling is covered by the lookups
// below.
static_assert(std::size(export_names) == 92);

TEST(ExportedNames, BothBuildsOfferEveryExport) {
  // An assertion ends the test at once, since lookups in a library that did not load would only
  // report each name as missing.
  ASSERT_TRUE(znd_test::english().loaded());
  ASSERT_TRUE(znd_test::german().loaded());
  for (const char* name : export_names) {
    // EXPECT lets the loop go on after a failure, so one run reports every missing name, each
    // printed with its own message.
    EXPECT_NE(znd_test::english().symbol(name), nullptr) << name;
    EXPECT_NE(znd_test::german().symbol(name), nullptr) << name;
  }
}

TEST(ExportedNames, InternalsStayHidden) {
  // The second name is the mangled form of the variable znd::texts, the way the symbol would be
  // spelled if the library exported it. The exports read their wording from that table, which is
  // internal to a build and no part of its interface.
  for (const char* name : {"msg_out", "_ZN3znd5textsE", "DosWrite"}) {
    EXPECT_EQ(znd_test::english().symbol(name), nullptr) << name;
    EXPECT_EQ(znd_test::german().symbol(name), nullptr) << name;
  }
}

// Programs link libznd_ad.so and find it beside themselves: by default it
// must speak English.
TEST(ExportedNames, BuildTreeLibraryIsEnglish) {
  const znd_test::loaded_build installed("libznd_ad.so");
  // This must come before the call below, which goes through the loaded library. The dlerror()
  // text is evaluated only when the assertion fails, and then gives the loader's reason.
  ASSERT_TRUE(installed.loaded()) << dlerror();
  // res_count suits this check because it takes no arguments and its text differs between the
  // builds: the German one writes "Setzte Downloadcounter zurück". lrun_msg would prove nothing,
  // as both write the same line.
  const znd_test::console_bytes bytes = znd_test::capture([&] { ZND(installed, res_count)(); });
  EXPECT_EQ(bytes.out, "Resetting Counters\n");
}

}  // namespace
