// znd_ad: the console messages of the engine and the converter, one export
// per message, in the language of the build found under libznd_ad.so
// (libznd_eng.so or libznd_deu.so installed under that name).
//
// Every printing export composes its whole text and writes it at once,
// unbuffered, through DosWrite to handle 1 (notes, progress, prompts,
// summaries, help) or handle 2 (errors, the -J warning). Lines end in LF and
// the text is UTF-8. Text and character arguments are taken as code page 850
// (area names, descriptions, paths from the BBS data) and shown as UTF-8.
// Nothing is cut: long arguments are printed whole.
//
// Result of every printing export: the return code of the last DosWrite,
// 0 when written. Nothing in the library ends the process.
//
// The number in front of each declaration is the export's ordinal in the
// original module; both builds export exactly the same names.
#ifndef ZND_AD_H
#define ZND_AD_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Configuration errors and key texts (handle 2)
/* 52 */ uint32_t nocfg_msg(const char* file_name);
/* 53 */ uint32_t nover_msg(void);
/* 54 */ uint32_t wcfg_msg(int expected_version, int found_version);
/* 55 */ uint32_t notmp_msg(const char* directory);
// Fills `buffer` (of `size` bytes, always NUL-terminated when size > 0) with
// "<header>\n<key> not defined\n" for config_key_code `code` and returns
// buffer. A code outside 0..44 gives the header and an empty row. Writes to
// no handle. The size argument is ours: a buffer without a bound could be
// overrun.
/* 57 */ char* get_errtxt(char* buffer, size_t size, int code);
/* 76 */ uint32_t nobdir_msg(const char* directory);
// Exports of our own, without an ordinal in the original module:
// TMPDIR names the root of a drive, whose contents would be purged.
uint32_t roottmp_msg(const char* directory);
// TMPDIR is a directory of the BBS (installation, SYSDIR, an area, a list
// or backup directory), named second, or holds one.
uint32_t bbstmp_msg(const char* directory, const char* bbs_directory);
// TMPDIR is a sticky directory every user may write into, whose purge would
// take other users' files.
uint32_t sharedtmp_msg(const char* directory);
// TMPDIR may be written by another user than the run's (its owner, or a
// member of a group that may write it), who could put links where the run
// unpacks and deletes.
uint32_t othertmp_msg(const char* directory);
// TMPDIR or TMP (`key`) lies in the directory `above`, which another user
// may write: that user could put a directory of its own in its place.
uint32_t opentmp_msg(const char* directory, const char* key, const char* above);
// TMP, where the run lock lies, may be written by every user: any of them
// could hold the lock and keep every run from starting.
uint32_t sharedlock_msg(const char* directory);
// TMP may be written by some other user: that user could hold the lock
// or change the record of the run's temporaries.
uint32_t otherlock_msg(const char* directory);
// BAD_DEST is the directory of an area (named second): a broken archive
// would be moved onto itself.
uint32_t badarea_msg(const char* directory, const char* area_directory);
// A file the run writes (`key` says which setting names it) is the same
// file as another the run writes or keeps (named third).
uint32_t samefile_msg(const char* file, const char* key, const char* other_file);
// Where a profile could not be read: "Error in <file>, line <n>" for a line
// above 0, else "Can't read <file>". Printed after the configuration error
// that the damage caused, or alone for a line that cannot be parsed.
uint32_t badcfg_msg(const char* file, int line);

// Fatal errors and warnings (handle 2)
/*  3 */ uint32_t mem_error(void);
/*  4 */ uint32_t vir_error(const char* virus_log);
/* 12 */ uint32_t wrong_o(const char* argument);
/* 17 */ uint32_t wrong_n(const char* argument);
/* 20 */ uint32_t wrong_i(const char* argument);
/* 22 */ uint32_t wrong_b(const char* argument);
/* 24 */ uint32_t wrong_s(const char* argument);
/* 28 */ uint32_t arg_error(int option_letter);
/* 29 */ uint32_t last_error(int32_t minimum_delay_minutes);
/* 40 */ uint32_t boardlist_err(const char* board_list);
/* 42 */ uint32_t dir_err(const char* directory);
/* 43 */ uint32_t files_err(int max_files, const char* area_directory);
/* 56 */ uint32_t bbserr_msg(const char* area_directory, const char* new_files_bbs);
/* 65 */ uint32_t pathfile_error(const char* directory_list_file);
/* 71 */ uint32_t ovwr_error(void);
// Our own: standard input ended where -A asked for the list's name.
uint32_t noalt_msg(void);
// Our own: standard input ended where -A asked for the list's title.
uint32_t noalttit_msg(void);
// Our own: LASTRUN could not be written into the settings profile.
uint32_t lrun_error(const char* profile);
// Our own: the system's reason for the failure that the message printed
// just before reports, by the platform's error code (last_file_error):
// "Reason: the disk is full". A code without a text is shown by number.
uint32_t reason_msg(uint32_t error_code);
// Our own warning: -b or -i was given more often than the run keeps
// (`most_areas`); `first_dropped` is the first area left out. The run goes on.
uint32_t area_limit_msg(int option_letter, int most_areas, int first_dropped);
// Our own: the packer left no new archive of a list; `previous_kept` tells whether
// an archive of an earlier run stays in its place. The run goes on.
uint32_t pack_err(const char* text_list, const char* archive, int previous_kept);
// Our own: another program wrote the area's files.bbs each time the area was
// worked, so it was left as that program wrote it. The run goes on.
uint32_t bbs_busy_msg(const char* files_bbs);
// Our own: another program held the area's files.bbs open for writing
// longer than a line takes, so it was left as it is. The run goes on.
uint32_t bbs_inuse_msg(const char* files_bbs);

// Run notes and flag lists (handle 1)
/*  8 */ uint32_t piccom_off(void);
/*  9 */ uint32_t picrechk_msg(void);
/* 13 */ uint32_t board_start(int area);
/* 14 */ uint32_t lastrun_msg(void);
/* 15 */ uint32_t spec_msg(const char* packed_list);
/* 16 */ uint32_t top_msg(const char* statistic);
/* 18 */ uint32_t newl_msg(int days, const char* packed_list);
/* 19 */ uint32_t board_msg(const char* board_list);
/* 21 */ uint32_t ig_msg(int area);
/* 23 */ uint32_t wrk_msg(int area);
/* 25 */ uint32_t board_stop(int area);
/* 26 */ uint32_t full_msg(const char* packed_list);
/* 27 */ uint32_t res_count(void);
/* 30 */ uint32_t jpg_com_msg(void);
/* 31 */ uint32_t kill_msg(void);
/* 32 */ uint32_t dupkill_msg(void);
/* 33 */ uint32_t upd_msg(void);
/* 34 */ uint32_t idtst_msg(void);
/* 35 */ uint32_t pictst_msg(void);
/* 36 */ uint32_t chkid_msg(void);
/* 37 */ uint32_t mline_msg(int start_character);
/* 38 */ uint32_t virchk_msg(int delete_infected);
/* 39 */ uint32_t verbose_msg(const char* level_name);
/* 49 */ uint32_t ver_msg(int files_per_area, int areas);
/* 64 */ uint32_t lrun_msg(void);
/* 66 */ uint32_t add_path_msg(void);
/* 67 */ uint32_t ig_boards_msg(void);
/* 70 */ uint32_t jpg_ovwr(void);
// mask: bit 0 = flag D7 ... bit 31 = flag A0; all != 0 picks the
// "all of the following flags" heading.
/* 72 */ uint32_t ig_flags(uint32_t mask, int all);
/* 73 */ uint32_t spec_flags(uint32_t mask, int all);
/* 74 */ uint32_t log_msg(void);
/* 75 */ uint32_t arctst_msg(const char* bad_directory);
// Our own: a file of `directory` is not adopted because a files.bbs line
// cannot hold its name (a blank, a control character, a comment's start).
uint32_t unheld_msg(const char* name, const char* directory);
// Our own: the same for the -L log: fills `buffer` (of `size` bytes, always
// NUL-terminated when size > 0) with one line without its end, `name`
// taken byte for byte, and returns buffer. Writes to no handle.
char* unheld_txt(char* buffer, size_t size, const char* name);
// Our own: a new file of `directory` is not adopted because the virus check
// could not be completed, for `reason`; the next run checks it again.
uint32_t unchecked_msg(const char* name, const char* directory, const char* reason);
// Our own: such a file then failed its archive test and was moved from
// `directory` into `bad_directory` (BAD_DEST).
uint32_t badmoved_msg(const char* name, const char* directory, const char* bad_directory);

// Progress, prompts and summaries (handle 1)
/* 10 */ uint32_t altname(void);
/* 11 */ uint32_t alttit(void);
/* 41 */ uint32_t wrkbrd_msg(int area, const char* area_name);
/* 45 */ uint32_t worked_msg(int areas_worked, int files);
/* 46 */ uint32_t new_files(int files, uint64_t bytes, int days);
/* 47 */ uint32_t worked_2(uint64_t bytes);
/* 48 */ uint32_t spec_end(void);
/* 51 */ uint32_t area_rd_msg(void);
/* 68 */ uint32_t path_files_msg(int files, uint64_t bytes);
/* 69 */ uint32_t path_work_msg(const char* directory);
/* 77 */ uint32_t worked_3(uint64_t bytes, int files);

// Usage, help and converter texts (handle 1)
/*  1 */ uint32_t print_usage(void);
// Waits for a key at each page break only when there is a terminal.
/*  2 */ uint32_t print_help(void);
/* 58 */ uint32_t cvt_head(int convert_rundate, int convert_config);
/* 62 */ uint32_t cfg_warning(void);
/* 63 */ uint32_t cfg_help(void);
// Our own: the converter wrote this level because IG-LEVEL named none.
uint32_t cfg_lvl_warning(const char* level_name);

#ifdef __cplusplus
}
#endif

#endif
