// Every export of the English build: exact bytes on handles 1 and 2.
#include <string>
#include <vector>

#include "znd_test_harness.h"

namespace {

using znd_test::message_case;

// Runs a table of calls against the English build of the message library and compares what each
// call writes with the text in its row. The table is filled while the program starts; GoogleTest
// then turns each row into one test of the suite below, which hands the row and the build to the
// shared harness. Apart from plain wording, the rows fix the edge cases of number width, padding,
// character conversion, switches and flag masks. Changing a message on purpose therefore means
// changing its row too, down to spaces and line ends.
const std::string long_path = "/bbs/" + std::string(5000, 'x');

const std::vector<message_case> english_rows = {
    // Configuration errors
    ON_ERR("nocfg_msg", nocfg_msg, ("ZARNO.CFG"),
           "Zarno: FATAL ERROR:\nNo configfile 'ZARNO.CFG' found\n"),
    ON_ERR("nover_msg", nover_msg, (),
           "Zarno: Config Error:\nBroken configfile -> VERSION doesn't exist\n"),
    ON_ERR("wcfg_msg", wcfg_msg, ('F', 'C'),
           "Zarno: Config Error:\nIncompatible configfile:\n"
           "Expected minimal Version 'F' and got Version 'C'\n"),
    ON_ERR("notmp_msg", notmp_msg, ("/bbs/tmp"),
           "Zarno: Fatal Error:\nDirectory '/bbs/tmp' (TMPDIR) does not exist !!\n"
           "Change config or create directory !!\n"),
    ON_ERR("nobdir_msg", nobdir_msg, ("/bbs/bad"),
           "Zarno: Fatal Error:\nDirectory '/bbs/bad' (BADDIR) does not exist !!\n"
           "Change config or create directory !!\n"),
    ON_ERR("roottmp_msg", roottmp_msg, ("D:\\"),
           "Zarno: Fatal Error:\nDirectory 'D:\\' (TMPDIR) is a root directory !!\n"
           "Its contents are deleted after each check: change config !!\n"),
    ON_ERR("bbstmp_msg", bbstmp_msg, ("D:\\BBS", "D:\\BBS\\FILES\\"),
           "Zarno: Fatal Error:\nDirectory 'D:\\BBS' (TMPDIR) is or holds 'D:\\BBS\\FILES\\' of the BBS !!\n"
           "Its contents are deleted after each check: change config !!\n"),
    ON_ERR("sharedtmp_msg", sharedtmp_msg, ("/tmp"),
           "Zarno: Fatal Error:\nDirectory '/tmp' (TMPDIR) is shared by all users !!\n"
           "Its contents are deleted after each check: change config !!\n"),
    ON_ERR("othertmp_msg", othertmp_msg, ("D:\\work"),
           "Zarno: Fatal Error:\nDirectory 'D:\\work' (TMPDIR) may be written by other users !!\n"
           "Its contents are deleted after each check: change config !!\n"),
    ON_ERR("opentmp_msg", opentmp_msg, ("D:\\bbs\\work", "TMPDIR", "D:\\bbs"),
           "Zarno: Fatal Error:\nDirectory 'D:\\bbs\\work' (TMPDIR) lies in 'D:\\bbs', which other "
           "users may write !!\n"
           "They could put a directory of their own in its place: change config !!\n"),
    ON_ERR("sharedlock_msg", sharedlock_msg, ("/var/tmp"),
           "Zarno: Fatal Error:\nDirectory '/var/tmp' (TMP) can be written by all users !!\n"
           "Any user could hold the lock of every run: set TMP to a directory of your own !!\n"),
    ON_ERR("otherlock_msg", otherlock_msg, ("/srv/tmp"),
           "Zarno: Fatal Error:\nDirectory '/srv/tmp' (TMP) may be written by other users !!\n"
           "They could hold the lock of every run or change its record of temporaries: "
           "set TMP to a directory of your own !!\n"),
    ON_ERR("badarea_msg", badarea_msg, ("D:\\FILES\\UP", "D:\\FILES\\UP\\"),
           "Zarno: Fatal Error:\nDirectory 'D:\\FILES\\UP' (BADDIR) is 'D:\\FILES\\UP\\' of the BBS !!\n"
           "Broken archives are moved out of their area into it: change config !!\n"),
    ON_ERR("samefile_msg", samefile_msg, ("D:\\UP\\files.bbs", "FULLLIST", "D:\\UP\\FILES.BBS"),
           "Zarno: Fatal Error:\nFile 'D:\\UP\\files.bbs' (FULLLIST) is also 'D:\\UP\\FILES.BBS' !!\n"
           "One would be written over or deleted with the other: change config !!\n"),
    ON_ERR("badcfg_msg_line", badcfg_msg, ("/bbs/zarno/zarno.ini", 12),
           "Error in /bbs/zarno/zarno.ini, line 12\n"),
    ON_ERR("badcfg_msg_file", badcfg_msg, ("/bbs/zarno/zarno.ini", 0),
           "Can't read /bbs/zarno/zarno.ini\n"),

    // Fatal errors and the warning
    ON_ERR("mem_error", mem_error, (), "\nZarno: FATAL ERROR:\nCan't allocate memory\n"),
    ON_ERR("vir_error", vir_error, ("/bbs/vir.log"),
           "\nZarno: FATAL ERROR:\nCan't generate virusreport (/bbs/vir.log) !\n"),
    ON_ERR("wrong_o", wrong_o, ("x1"), "\nZarno: FATAL ERROR:\nNon number argument after -o: 'x1'\n"),
    ON_ERR("wrong_n", wrong_n, ("x2"), "\nZarno: FATAL ERROR:\nNon number argument after -n: 'x2'\n"),
    ON_ERR("wrong_i", wrong_i, ("x3"), "\nZarno: FATAL ERROR:\nNon number argument after -i: 'x3'\n"),
    ON_ERR("wrong_b", wrong_b, ("x4"), "\nZarno: FATAL ERROR:\nNon number argument after -b: 'x4'\n"),
    ON_ERR("wrong_s", wrong_s, (""), "\nZarno: FATAL ERROR:\nNon number argument after -s: ''\n"),
    ON_ERR("arg_error", arg_error, ('q'), "\nCommandlineerror: Unknown switch 'q'\n"),
    ON_ERR("last_error", last_error, (30), "Not 30 minutes since last run !!\nTerminating program...\n"),
    ON_ERR("last_error_negative", last_error, (-5),
           "Not -5 minutes since last run !!\nTerminating program...\n"),
    ON_ERR("boardlist_err", boardlist_err, ("/bbs/boards.txt"),
           "\nZarno: FATAL ERROR:\nCan't generate boardlistfile '/bbs/boards.txt'\n"),
    ON_ERR("dir_err", dir_err, ("/bbs/gone"),
           "\nZarno: FATAL ERROR:\nDirectory '/bbs/gone' not found\n\n"),
    ON_ERR("dir_err_long_path_printed_whole", dir_err, (long_path.c_str()),
           "\nZarno: FATAL ERROR:\nDirectory '" + long_path + "' not found\n\n"),
    ON_ERR("files_err", files_err, (2500, "/bbs/files"),
           "\nZarno: FATAL ERROR:\nToo many files in this area\nMaximally 2500 allowed\n"
           "Areapath: /bbs/files\n"),
    ON_ERR("bbserr_msg", bbserr_msg, ("/bbs/files", "/bbs/files/files.$$$"),
           "\nZarno: FATAL ERROR:\nCan't create new files.bbs\nAreapath: /bbs/files\n"
           "/bbs/files/files.$$$\n"),
    ON_ERR("pathfile_error", pathfile_error, ("dirs.lst"),
           "\nParametererror for -P:\nCan't open file dirs.lst\n"),
    ON_ERR("pathfile_error_long_name_printed_whole", pathfile_error, (long_path.c_str()),
           "\nParametererror for -P:\nCan't open file " + long_path + "\n"),
    ON_ERR("ovwr_error", ovwr_error, (), "ZARNO WARNING: Switch -J meaningless without switch -C\n"),
    ON_ERR("noalt_msg", noalt_msg, (),
           "\nZarno: FATAL ERROR:\nNo name for the alternative Fulllist: input ended\n"),
    ON_ERR("noalttit_msg", noalttit_msg, (),
           "\nZarno: FATAL ERROR:\nNo title for the alternative Fulllist: input ended\n"),
    ON_ERR("area_limit_msg", area_limit_msg, ('b', 200, -7),
           "ZARNO WARNING: Switch -b takes at most 200 boards:\n"
           "board -7 and every later one are left out\n"),
    ON_ERR("reason_msg_disk_full", reason_msg, (112), "Reason: the disk is full\n"),
    ON_ERR("reason_msg_read_only", reason_msg, (19), "Reason: the file system is read-only\n"),
    ON_ERR("reason_msg_no_directory", reason_msg, (3), "Reason: directory not found\n"),
    ON_ERR("reason_msg_in_use", reason_msg, (32), "Reason: in use by another program\n"),
    ON_ERR("reason_msg_not_a_file", reason_msg, (0x10001),
           "Reason: not a plain file (a directory, link, FIFO or device)\n"),
    ON_ERR("reason_msg_by_number", reason_msg, (999), "Reason: system error 999\n"),
    ON_ERR("lrun_error", lrun_error, ("D:\\ZARNO\\ZARNO.INI"),
           "\nZarno: FATAL ERROR:\nCan't write LASTRUN into D:\\ZARNO\\ZARNO.INI !!\n"),
    ON_ERR("pack_err_kept", pack_err, ("/l/FULL.LST", "/l/FULL.ZIP", 1),
           "\nZarno: Packing '/l/FULL.LST' into '/l/FULL.ZIP' failed:\n"
           "the previous archive stays, the list is left as text\n"),
    ON_ERR("pack_err_none", pack_err, ("/l/NEW.LST", "/l/NEW.ZIP", 0),
           "\nZarno: Packing '/l/NEW.LST' into '/l/NEW.ZIP' failed:\n"
           "there is no archive, the list is left as text\n"),
    ON_ERR("bbs_busy_msg", bbs_busy_msg, ("D:\\UP\\FILES.BBS"),
           "\nZarno: D:\\UP\\FILES.BBS was written by another program each time it was worked;\n"
           "it stays as that program left it, new files are taken in by the next run\n"),
    ON_ERR("bbs_inuse_msg", bbs_inuse_msg, ("D:\\UP\\FILES.BBS"),
           "\nZarno: D:\\UP\\FILES.BBS is held open for writing by another program;\n"
           "it stays as it is, new files are taken in by the next run\n"),

    // Run notes
    ON_OUT("ver_msg", ver_msg, (2500, 1000),
           "Version for up to 2500 Files in each area and 1000 areas\n(english messages)\n\n"),
    ON_OUT("full_msg", full_msg, ("full.zip"), "Generating full filelist ('full.zip')\n"),
    ON_OUT("spec_msg", spec_msg, ("spec.zip"), "Generating special filelist ('spec.zip')\n"),
    ON_OUT("newl_msg", newl_msg, (14, "new.zip"),
           "Generating new filelist for the last 14 days ('new.zip')\n"),
    ON_OUT("top_msg", top_msg, ("top.txt"), "Generating top downloadlist ('top.txt')\n"),
    ON_OUT("board_msg", board_msg, ("boards.txt"), "Generating boardlist ('boards.txt')\n"),
    ON_OUT("res_count", res_count, (), "Resetting Counters\n"),
    ON_OUT("lastrun_msg", lastrun_msg, (), "Ignoring last rundate\n"),
    ON_OUT("picrechk_msg", picrechk_msg, (), "Rechecking Pictureresolutions\n"),
    ON_OUT("piccom_off", piccom_off, (), "Getting Picture-Comments turned off\n"),
    ON_OUT("board_start", board_start, (12), "Starting at board 12\n"),
    ON_OUT("board_stop", board_stop, (99), "Stopping working at board 99\n"),
    ON_OUT("wrk_msg", wrk_msg, (3), "Only working on board 3\n"),
    ON_OUT("ig_msg", ig_msg, (4), "Ignoring board 4\n"),
    ON_OUT("lrun_msg", lrun_msg, (), "Updated last rundate\n"),
    ON_OUT("arctst_msg", arctst_msg, ("/bbs/bad"),
           "Testing archive integrity (Bad archives will go to /bbs/bad)\n"),
    ON_OUT("jpg_com_msg", jpg_com_msg, (),
           "Retrieving comment for JPEGs without one from entry in files.bbs\n"),
    ON_OUT("log_msg", log_msg, (), "Logging of files to logfile.znd enabled\n"),
    ON_OUT("unheld_msg", unheld_msg, ("my file.zip", "D:\\UP\\"),
           "\n'my file.zip' in D:\\UP\\ is not adopted: a files.bbs line cannot hold its name\n"),
    ON_OUT("unchecked_msg", unchecked_msg, ("GAME.ZIP", "D:\\UP\\", "the unpacker ended with status 3"),
           "\n'GAME.ZIP' in D:\\UP\\ is not adopted: it could not be checked for viruses "
           "(the unpacker ended with status 3)\n"),
    ON_OUT("badmoved_msg", badmoved_msg, ("GAME.ZIP", "D:\\UP\\", "D:\\BAD"),
           "'GAME.ZIP' in D:\\UP\\ failed its archive test: moved to D:\\BAD\n"),
    ON_OUT("jpg_ovwr", jpg_ovwr, (), "Comment in JPEG will be overwritten\n"),
    ON_OUT("kill_msg", kill_msg, (), "Killing entries for files no longer available\n"),
    ON_OUT("dupkill_msg", dupkill_msg, (), "Killing duplicate entries in files.bbs\n"),
    ON_OUT("upd_msg", upd_msg, (), "New files are not put in files.bbs\n"),
    ON_OUT("idtst_msg", idtst_msg, (),
           "Retrieving description for new files from file_id.diz/desc.sdi/Picture-Comment\n"),
    ON_OUT("pictst_msg", pictst_msg, (), "Adding pictureinformations to description\n"),
    ON_OUT("chkid_msg", chkid_msg, (), "Checking for file_id.diz/desc.sdi/Picture-Comment\n"),
    ON_OUT("mline_msg", mline_msg, ('+'), "Multilinedescriptions enabled; startcharacter is '+'\n"),
    // A code page 850 start character arrives sign-extended and shows as UTF-8.
    ON_OUT("mline_msg_cp850_character", mline_msg, (static_cast<signed char>('\xB3')),
           "Multilinedescriptions enabled; startcharacter is '\u2502'\n"),
    ON_OUT("virchk_msg_delete", virchk_msg, (2),
           "Checking new archives for virus\nArchives containing infected files will be deleted\n"),
    ON_OUT("virchk_msg_keep", virchk_msg, (0),
           "Checking new archives for virus\n"
           "Archives containing infected files will not be deleted\n"),
    ON_OUT("add_path_msg", add_path_msg, (), "Working on additional directories\n"),
    ON_OUT("ig_boards_msg", ig_boards_msg, (), "Not working on boards in SYSFILE.DAT\n"),
    ON_OUT("verbose_msg", verbose_msg, ("Sysop"),
           "Running in Verbosemode\nIgnoring boards with higher level than 'Sysop' for lists\n"),

    // Flag lists
    ON_OUT("ig_flags_empty_mask", ig_flags, (0u, 0),
           "Boards with one of the following flags set will be ignored:\n\n"),
    ON_OUT("ig_flags_bits_0_and_31_all", ig_flags, (0x80000001u, 1),
           "Boards with all of the following flags set will be ignored:\nD7 A0 \n"),
    ON_OUT("ig_flags_letter_borders", ig_flags, (0x00018180u, 0),
           "Boards with one of the following flags set will be ignored:\nD0 C7 C0 B7 \n"),
    ON_OUT("spec_flags_one", spec_flags, (0x80000001u, 0),
           "Boards with one of the following flags set will go to special filelist:\nD7 A0 \n"),
    ON_OUT("spec_flags_any_nonzero_switch_is_all", spec_flags, (0xFFFFFFFFu, -7),
           "Boards with all of the following flags set will go to special filelist:\n"
           "D7 D6 D5 D4 D3 D2 D1 D0 C7 C6 C5 C4 C3 C2 C1 C0 "
           "B7 B6 B5 B4 B3 B2 B1 B0 A7 A6 A5 A4 A3 A2 A1 A0 \n"),
    ON_OUT("spec_flags_empty_mask", spec_flags, (0u, 0),
           "Boards with one of the following flags set will go to special filelist:\n\n"),

    // Progress, prompts and summaries
    ON_OUT("altname", altname, (), "Please enter name for alternative Fulllist: "),
    ON_OUT("alttit", alttit, (), "Please enter title for alternative Fulllist: "),
    ON_OUT("area_rd_msg", area_rd_msg, (), "Reading area-datas "),
    ON_OUT("wrkbrd_msg_pads_to_three", wrkbrd_msg, (7, "Uploads"), "Working on Board (  7): Uploads"),
    ON_OUT("wrkbrd_msg_wider_number", wrkbrd_msg, (1234, "Old"), "Working on Board (1234): Old"),
    // "B\x81cher" is "Bücher" in code page 850.
    ON_OUT("wrkbrd_msg_cp850_name", wrkbrd_msg, (42, "B\x81" "cher"), "Working on Board ( 42): Bücher"),
    ON_OUT("path_work_msg", path_work_msg, ("/srv/extra"), "Working on directory: /srv/extra"),
    ON_OUT("worked_msg", worked_msg, (17, 3210), "Worked on 17 areas\nTotally 3210 files found\n"),
    ON_OUT("new_files_above_2_31", new_files, (5, 3000000000u, 7),
           "Totally 5 files (3000000000 Bytes) newer than 7 days found\n"),
    ON_OUT("worked_2_largest_total", worked_2, (4294967295u), "Totally 4294967295 Bytes used\n"),
    ON_OUT("worked_2_above_2_32", worked_2, (6000000000ull), "Totally 6000000000 Bytes used\n"),
    ON_OUT("worked_3", worked_3, (2147483648u, 12),
           "Totally 2147483648 Bytes used in 12 \"normal\" files \n"
           "Areas with an '(*)' aren't mentioned in lists\n"),
    ON_OUT("spec_end", spec_end, (), "Areas with an '(s)' are mentioned in special list\n"),
    ON_OUT("path_files_msg", path_files_msg, (2, 3000000000u),
           "2 files (3000000000 Bytes) in additional directories found\n"),

    // Usage and converter texts
    ON_OUT("print_usage", print_usage, (),
           "Usage: zarno [-v][-r][-?][-h][-k][-f][-s <number>][-b <number>]\n"
           "             [-i <number>][-l][-a][-n <number>][-t][-S][-p][-d]\n"
           "             [-c][-F][-e][-o <number>][-A [listname]][-N][-j]\n"
           "             [-V][-K][-H <listtile>][-D][-C][-U][-I][-J]\n"
           "             [-P [@<directoryfile>|<directory>]][-L][-T]\n"
           "\n"),
    ON_OUT("cvt_head_banner_only", cvt_head, (0, 0),
           "Converts textual configfile for Zarno (zarno.cfg)\nto new binary format (ZARNO.INI)\n"),
    ON_OUT("cvt_head_both", cvt_head, (1, 5),
           "Converts textual configfile for Zarno (zarno.cfg)\nto new binary format (ZARNO.INI)\n"
           "Converting last rundate\nConverting ZARNO.CFG\n"),
    ON_OUT("cvt_head_config_only", cvt_head, (0, 1),
           "Converts textual configfile for Zarno (zarno.cfg)\nto new binary format (ZARNO.INI)\n"
           "Converting ZARNO.CFG\n"),
    ON_OUT("cfg_help", cfg_help, (),
           "Usage: cfgport [-l|-a]\nWithout switch just convert ZARNO.CFG\n"
           "-l: just convert last rundate\n-a: convert last rundate and ZARNO.CFG\n"),
    ON_OUT("cfg_warning", cfg_warning, (),
           "Warning: Unable to open zarno.run -> no last rundate convertet\n"),
    ON_OUT("cfg_lvl_warning", cfg_lvl_warning, ("SYSOP"),
           "Warning: IG-LEVEL names no userlevel -> SYSOP written\n"),
};

// The class adds nothing to its base, which supplies GetParam() with the current row. It exists to
// give the suite its name: the test body and the instantiation below both refer to EnglishTexts,
// so a rename has to reach all three places. State shared by the tests could go here, but
// GoogleTest makes a new object for each test, so ordinary members would not carry over from one
// row to the next.
class EnglishTexts : public testing::TestWithParam<message_case> {};

// The body runs once for each row and is the same for each, so a new case needs only a new row and
// no new test. The build is named here and not in the rows, which is what ties this table to the
// English texts; the German suite differs in that one argument and in its own table.
TEST_P(EnglishTexts, WritesExactBytes) { znd_test::expect_bytes(znd_test::english(), GetParam()); }

// Without this line the test body above would be defined but have no rows to run on. ValuesIn
// takes the rows from the table, and case_name supplies the last part of each test's name, in the
// form Exports/EnglishTexts.WritesExactBytes/name. GoogleTest requires these names to be unique
// within the suite, not empty, and made of letters, digits and underscores, which is why a second
// row for one export carries a suffix instead of repeating the name.
INSTANTIATE_TEST_SUITE_P(Exports, EnglishTexts, testing::ValuesIn(english_rows), znd_test::case_name);

}  // namespace
