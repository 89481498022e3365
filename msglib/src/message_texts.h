// The texts of one language build. Each build links exactly one definition
// of `texts`; the code that prints them is shared.
//
// Texts are UTF-8 with LF line ends. Where a message takes a character, the
// pattern holds %s: the character arrives in code page 850 and is printed as
// UTF-8, like every text argument.
#pragma once

namespace znd {

inline constexpr int config_key_count = 45;

struct message_texts {
  // Configuration errors and key texts
  const char* config_error_header;  // also the first line of get_errtxt
  const char* key_not_defined;      // follows the key name in a key text
  const char* nocfg;                // file name
  const char* nover;
  const char* wcfg;                 // expected letter, found letter
  const char* notmp;                // directory
  const char* nobdir;               // directory
  const char* roottmp;              // directory
  const char* bbstmp;               // directory, directory of the BBS it is or holds
  const char* sharedtmp;            // directory
  const char* othertmp;             // directory
  const char* opentmp;              // directory, its key, the directory above it
  const char* sharedlock;           // directory (TMP)
  const char* otherlock;            // directory (TMP)
  const char* badarea;              // directory, area it is
  const char* samefile;             // file, its key, the other file it is
  const char* badcfg_line;          // file, line
  const char* badcfg_file;          // file

  // Fatal errors and warnings; `fatal_header` goes before those that have it
  const char* fatal_header;
  const char* mem_error;
  const char* vir_error;            // virus log
  const char* wrong_o;              // option argument, likewise wrong_n...
  const char* wrong_n;
  const char* wrong_i;
  const char* wrong_b;
  const char* wrong_s;
  const char* arg_error;            // option letter
  const char* last_error;           // minutes
  const char* boardlist_err;        // board list
  const char* dir_err;              // directory
  const char* files_err;            // maximum, directory
  const char* bbserr;               // directory, new files.bbs
  const char* pathfile_error;       // directory-list file
  const char* ovwr_error;
  const char* noalt;
  const char* noalttit;
  const char* lrun_error;           // profile
  const char* pack_err_kept;        // text list, archive
  const char* pack_err_none;        // text list, archive
  const char* bbs_busy;             // files.bbs
  const char* bbs_inuse;            // files.bbs
  const char* area_limit;           // option letter, most areas, first area dropped

  // The system's reason for a failure, printed after the message it explains
  const char* reason;               // one of the reason texts below
  const char* reason_file_not_found;
  const char* reason_path_not_found;
  const char* reason_access_denied;
  const char* reason_no_memory;
  const char* reason_write_protect;
  const char* reason_in_use;
  const char* reason_disk_full;
  const char* reason_invalid_name;
  const char* reason_not_regular_file;
  const char* reason_other;         // the platform's error code

  // Run notes and flag lists
  const char* ver;                  // files per area, areas
  const char* full;                 // path
  const char* spec;                 // path
  const char* newl;                 // days, path
  const char* top;                  // path
  const char* board;                // path
  const char* res_count;
  const char* lastrun;
  const char* picrechk;
  const char* piccom_off;
  const char* board_start;          // area
  const char* board_stop;           // area
  const char* wrk;                  // area
  const char* ig;                   // area
  const char* lrun;
  const char* ig_flags_all;
  const char* ig_flags_one;
  const char* spec_flags_all;
  const char* spec_flags_one;
  const char* arctst;               // directory
  const char* jpg_com;
  const char* log;
  const char* unheld;               // name, directory
  const char* unheld_log;           // name
  const char* unchecked;            // name, directory, reason
  const char* badmoved;             // name, directory, BAD_DEST
  const char* jpg_ovwr;
  const char* kill;
  const char* dupkill;
  const char* upd;
  const char* idtst;
  const char* pictst;
  const char* chkid;
  const char* mline;                // start character
  const char* virchk;
  const char* virchk_delete;
  const char* virchk_keep;
  const char* add_path;
  const char* ig_boards;
  const char* verbose;              // level name

  // Progress, prompts and summaries
  const char* altname;
  const char* alttit;
  const char* area_rd;
  const char* wrkbrd;               // area, area name
  const char* path_work;            // directory
  const char* worked;               // areas, files
  const char* new_files;            // files, bytes, days
  const char* worked_2;             // bytes
  const char* worked_3;             // bytes, files
  const char* spec_end;
  const char* path_files;           // files, bytes

  // Usage, help and converter texts
  const char* usage;
  const char* help_pages[3];        // a key is awaited between two pages
  const char* help_page_break;
  const char* cvt_banner;
  const char* cvt_rundate;
  const char* cvt_config;
  const char* cfg_help;
  const char* cfg_warning;
  const char* cfg_lvl_warning;      // level name
};

extern const message_texts texts;

}  // namespace znd
