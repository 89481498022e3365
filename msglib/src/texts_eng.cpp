// English texts.
#include "message_texts.h"

namespace znd {

// Fills one constant table with the program's English wording, so code that reads a field of it
// needs no language of its own. Many entries are printf formats: the number, order and types of
// their conversions must match the arguments passed, as in .wcfg, where the expected version comes
// before the one found. Designated initializers must follow the order in which message_texts
// declares its fields. Adjacent literals join into one string, so in help_pages only the commas
// after the blank lines separate the three pages; dropping one would silently merge two. The
// reason_ texts carry no newline because .reason supplies it: "Reason: file not found\n".
const message_texts texts = {
    .config_error_header = "Zarno: Config Error:\n",
    .key_not_defined = " not defined",
    .nocfg = "Zarno: FATAL ERROR:\n"
             "No configfile '%s' found\n",
    .nover = "Zarno: Config Error:\n"
             "Broken configfile -> VERSION doesn't exist\n",
    .wcfg = "Zarno: Config Error:\n"
            "Incompatible configfile:\n"
            "Expected minimal Version '%s'"
            " and got Version '%s'\n",
    .notmp = "Zarno: Fatal Error:\n"
             "Directory '%s' (TMPDIR) does not exist !!\n"
             "Change config or create directory !!\n",
    .nobdir = "Zarno: Fatal Error:\n"
              "Directory '%s' (BADDIR) does not exist !!\n"
              "Change config or create directory !!\n",
    .roottmp = "Zarno: Fatal Error:\n"
               "Directory '%s' (TMPDIR) is a root directory !!\n"
               "Its contents are deleted after each check: change config !!\n",
    .bbstmp = "Zarno: Fatal Error:\n"
              "Directory '%s' (TMPDIR) is or holds '%s' of the BBS !!\n"
              "Its contents are deleted after each check: change config !!\n",
    .sharedtmp = "Zarno: Fatal Error:\n"
                 "Directory '%s' (TMPDIR) is shared by all users !!\n"
                 "Its contents are deleted after each check: change config !!\n",
    .othertmp = "Zarno: Fatal Error:\n"
                "Directory '%s' (TMPDIR) may be written by other users !!\n"
                "Its contents are deleted after each check: change config !!\n",
    .opentmp = "Zarno: Fatal Error:\n"
               "Directory '%s' (%s) lies in '%s', which other users may write !!\n"
               "They could put a directory of their own in its place: change config !!\n",
    .sharedlock = "Zarno: Fatal Error:\n"
                  "Directory '%s' (TMP) can be written by all users !!\n"
                  "Any user could hold the lock of every run: set TMP to a directory of your own !!\n",
    .otherlock = "Zarno: Fatal Error:\n"
                 "Directory '%s' (TMP) may be written by other users !!\n"
                 "They could hold the lock of every run or change its record of temporaries: "
                 "set TMP to a directory of your own !!\n",
    .badarea = "Zarno: Fatal Error:\n"
               "Directory '%s' (BADDIR) is '%s' of the BBS !!\n"
               "Broken archives are moved out of their area into it: change config !!\n",
    .samefile = "Zarno: Fatal Error:\n"
                "File '%s' (%s) is also '%s' !!\n"
                "One would be written over or deleted with the other: change config !!\n",
    .badcfg_line = "Error in %s, line %d\n",
    .badcfg_file = "Can't read %s\n",

    .fatal_header = "\nZarno: FATAL ERROR:\n",
    .mem_error = "Can't allocate memory\n",
    .vir_error = "Can't generate virusreport (%s) !\n",
    .wrong_o = "Non number argument after -o: '%s'\n",
    .wrong_n = "Non number argument after -n: '%s'\n",
    .wrong_i = "Non number argument after -i: '%s'\n",
    .wrong_b = "Non number argument after -b: '%s'\n",
    .wrong_s = "Non number argument after -s: '%s'\n",
    .arg_error = "\nCommandlineerror: Unknown switch '%s'\n",
    .last_error = "Not %ld minutes since last run !!\n"
                  "Terminating program...\n",
    .boardlist_err = "Can't generate boardlistfile '%s'\n",
    .dir_err = "Directory '%s' not found\n\n",
    .files_err = "Too many files in this area\n"
                 "Maximally %d allowed\n"
                 "Areapath: %s\n",
    .bbserr = "Can't create new files.bbs\n"
              "Areapath: %s\n"
              "%s\n",
    .pathfile_error = "\nParametererror for -P:\n"
                      "Can't open file %s\n",
    .ovwr_error = "ZARNO WARNING: Switch -J meaningless without switch -C\n",
    .noalt = "No name for the alternative Fulllist: input ended\n",
    .noalttit = "No title for the alternative Fulllist: input ended\n",
    .lrun_error = "Can't write LASTRUN into %s !!\n",
    .pack_err_kept = "\nZarno: Packing '%s' into '%s' failed:\n"
                     "the previous archive stays, the list is left as text\n",
    .pack_err_none = "\nZarno: Packing '%s' into '%s' failed:\n"
                     "there is no archive, the list is left as text\n",
    .bbs_busy = "\nZarno: %s was written by another program each time it was worked;\n"
                "it stays as that program left it, new files are taken in by the next run\n",
    .bbs_inuse = "\nZarno: %s is held open for writing by another program;\n"
                 "it stays as it is, new files are taken in by the next run\n",
    .area_limit = "ZARNO WARNING: Switch -%s takes at most %d boards:\n"
                  "board %d and every later one are left out\n",

    .reason = "Reason: %s\n",
    .reason_file_not_found = "file not found",
    .reason_path_not_found = "directory not found",
    .reason_access_denied = "access denied",
    .reason_no_memory = "not enough memory",
    .reason_write_protect = "the file system is read-only",
    .reason_in_use = "in use by another program",
    .reason_disk_full = "the disk is full",
    .reason_invalid_name = "invalid name",
    .reason_not_regular_file = "not a plain file (a directory, link, FIFO or device)",
    .reason_other = "system error %u",

    .ver = "Version for up to %d Files in each area and %d areas\n"
           "(english messages)\n\n",
    .full = "Generating full filelist ('%s')\n",
    .spec = "Generating special filelist ('%s')\n",
    .newl = "Generating new filelist for the last %d days ('%s')\n",
    .top = "Generating top downloadlist ('%s')\n",
    .board = "Generating boardlist ('%s')\n",
    .res_count = "Resetting Counters\n",
    .lastrun = "Ignoring last rundate\n",
    .picrechk = "Rechecking Pictureresolutions\n",
    .piccom_off = "Getting Picture-Comments turned off\n",
    .board_start = "Starting at board %d\n",
    .board_stop = "Stopping working at board %d\n",
    .wrk = "Only working on board %d\n",
    .ig = "Ignoring board %d\n",
    .lrun = "Updated last rundate\n",
    .ig_flags_all = "Boards with all of the following flags set will be ignored:\n",
    .ig_flags_one = "Boards with one of the following flags set will be ignored:\n",
    .spec_flags_all = "Boards with all of the following flags set will go to special filelist:\n",
    .spec_flags_one = "Boards with one of the following flags set will go to special filelist:\n",
    .arctst = "Testing archive integrity (Bad archives will go to %s)\n",
    .jpg_com = "Retrieving comment for JPEGs without one from entry in files.bbs\n",
    .log = "Logging of files to logfile.znd enabled\n",
    .unheld = "\n'%s' in %s is not adopted: a files.bbs line cannot hold its name\n",
    .unheld_log = "%s: not adopted, a files.bbs line cannot hold this name",
    .unchecked = "\n'%s' in %s is not adopted: it could not be checked for viruses (%s)\n",
    .badmoved = "'%s' in %s failed its archive test: moved to %s\n",
    .jpg_ovwr = "Comment in JPEG will be overwritten\n",
    .kill = "Killing entries for files no longer available\n",
    .dupkill = "Killing duplicate entries in files.bbs\n",
    .upd = "New files are not put in files.bbs\n",
    .idtst = "Retrieving description for new files from file_id.diz/desc.sdi/Picture-Comment\n",
    .pictst = "Adding pictureinformations to description\n",
    .chkid = "Checking for file_id.diz/desc.sdi/Picture-Comment\n",
    .mline = "Multilinedescriptions enabled; startcharacter is '%s'\n",
    .virchk = "Checking new archives for virus\n",
    .virchk_delete = "Archives containing infected files will be deleted\n",
    .virchk_keep = "Archives containing infected files will not be deleted\n",
    .add_path = "Working on additional directories\n",
    .ig_boards = "Not working on boards in SYSFILE.DAT\n",
    .verbose = "Running in Verbosemode\n"
               "Ignoring boards with higher level than '%s' for lists\n",

    .altname = "Please enter name for alternative Fulllist: ",
    .alttit = "Please enter title for alternative Fulllist: ",
    .area_rd = "Reading area-datas ",
    .wrkbrd = "Working on Board (%3d): %s",
    .path_work = "Working on directory: %s",
    .worked = "Worked on %d areas\n"
              "Totally %d files found\n",
    .new_files = "Totally %d files (%llu Bytes) newer than %d days found\n",
    .worked_2 = "Totally %llu Bytes used\n",
    .worked_3 = "Totally %llu Bytes used in %d \"normal\" files \n"
                "Areas with an '(*)' aren't mentioned in lists\n",
    .spec_end = "Areas with an '(s)' are mentioned in special list\n",
    .path_files = "%d files (%llu Bytes) in additional directories found\n",

    .usage = "Usage: zarno [-v][-r][-?][-h][-k][-f][-s <number>][-b <number>]\n"
             "             [-i <number>][-l][-a][-n <number>][-t][-S][-p][-d]\n"
             "             [-c][-F][-e][-o <number>][-A [listname]][-N][-j]\n"
             "             [-V][-K][-H <listtile>][-D][-C][-U][-I][-J]\n"
             "             [-P [@<directoryfile>|<directory>]][-L][-T]\n"
             "\n",
    .help_pages = {
        "     -v : Toggle Verbosemode\n"
        "     -? : Print usage\n"
        "     -h : Print help\n"
        "     -r : Reset counters\n"
        "     -k : Kill entries for files not longer in directory\n"
        "     -f : Generate full Filelist\n"
        "     -s : Stop processing at board <number>\n"
        "     -b : Only work on board <number>\n"
        "          (you can define this up to 200 times)\n"
        "     -i : Don't process board <number>\n"
        "          (you can define this up to 200 times)\n\n",

        "     -l : Only generate Boardlist\n"
        "     -a : Toggle adopting of new files\n"
        "     -n : Generate Newfilelist for the last <number> days\n"
        "     -t : Generate top download statistic\n"
        "     -S : Generate special filelist\n"
        "     -p : Toggle adding of pictureinformation to description\n"
        "     -d : Toggle retrieve description for new files from\n"
        "          file_id.diz/desc.sdi/Picture-Comment\n"
        "     -c : Toggle check for file_id.diz/desc.sdi/Picture-Comment\n"
        "     -F : run without checking lastrundate\n"
        "     -e : extended sort (kill duplicate entries) toggle\n"
        "     -o : Start working at board <number>\n"
        "     -A : Generate alternative full filelist\n"
        "          (if you specifiy a name this will be used,\n"
        "           else you will be prompted for name)\n\n",

        "     -N : Generate new pictureinformations\n"
        "          (rescans pictures to get resinfo)\n"
        "     -j : Turn off getting JPEG-/GIF-Comments\n"
        "     -V : Toggle viruschecking\n"
        "     -K : Toggle killing of archives containing\n"
        "          infected files\n"
        "     -H : Define title of alternative filelist as\n"
        "          <listtitle>\n"
        "     -D : ignore minimal delaytime\n"
        "     -C : get JPEG-Comment from entry in files.bbs,\n"
        "          if picture hasn't one\n"
        "     -U : Just update last rundate and exit\n"
        "     -I : Don't work on boards in SYSFILE.DAT\n"
        "          (with -P: also work on boards in SYSFILE.DAT\n"
        "     -P : Additional work on <directory>\n"
        "          (if there is a @ at the beginning, the following is\n"
        "           the name of a file containing the directories\n"
        "     -J : Comment in JPEG-File will be overwritten\n"
        "          (only works in combination with -C)\n"
        "     -L : Generate log of files worked on (logfile.znd)\n"
        "     -T : Toggle integritytest of new archives\n",
    },
    .help_page_break = "<Press any key to continue>\n",
    .cvt_banner = "Converts textual configfile for Zarno (zarno.cfg)\n"
                  "to new binary format (ZARNO.INI)\n",
    .cvt_rundate = "Converting last rundate\n",
    .cvt_config = "Converting ZARNO.CFG\n",
    .cfg_help = "Usage: cfgport [-l|-a]\n"
                "Without switch just convert ZARNO.CFG\n"
                "-l: just convert last rundate\n"
                "-a: convert last rundate and ZARNO.CFG\n",
    .cfg_warning = "Warning: Unable to open zarno.run -> no last rundate convertet\n",
    .cfg_lvl_warning = "Warning: IG-LEVEL names no userlevel -> %s written\n",
};

}  // namespace znd
