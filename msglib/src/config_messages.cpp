// Configuration errors and the "not defined" texts of the profile keys.
#include <array>
#include <cstring>
#include <string>

#include "console_out.h"
#include "message_texts.h"
#include "znd_ad.h"

namespace {

// By config_key_code. Code 7 belongs to no key; code 37 is read from the key
// SYSOPNAME but reported under its old name.
constexpr std::array<const char*, znd::config_key_count> config_key_names = {
    "VIRCHK",   "MINDELAY",   "VIRKILL",    "AUTOKILL",   "MULTISTART",
    "KILLDUPES", "AUTOADOPT", "",           "PICTST",     "ADOPTID",
    "CHKID",    "TMPDIR",     "MODDESC",    "DESCSEP",    "VERBOSE",
    "MULTILINE", "BOXNAME",   "TOPDOWN",    "VIRSCAN",    "VIRLOG",
    "FULLLIST", "FULLZIP",    "FULLBACK",   "FULLPACKED", "LISTPACKER",
    "NEWLIST",  "NEWZIP",     "NEWBACK",    "NEWPACKED",  "SPECLIST",
    "SPECZIP",  "SPECBACK",   "SPECPACKED", "SPECFLAG",   "IG-FLAG",
    "BRACKETS", "NODESC",     "SYSOP",      "BOXINFO",    "BOARDLIST",
    "IG-LEVEL", "SPECCOMB",   "IGCOMB",     "BAD_DEST",   "SYSDIR",
};

// The row of a key: empty for code 7 and for any code outside the table.
std::string config_key_text(int code) {
  // The range is tested first, so a code such as -1 or 45 never reaches the array. Code 7 passes
  // the range but has an empty name, and would otherwise give a row with no key in front.
  if (code < 0 || code >= znd::config_key_count || *config_key_names[code] == '\0') {
    return {};
  }
  return std::string(config_key_names[code]) + znd::texts.key_not_defined;
}

}  // namespace

extern "C" {

// Builds the whole text first and then copies what fits, so the caller's buffer is touched only
// within its size. Code 11 gives the header, then TMPDIR with the "not defined" text, then a line
// end; code 7 gives the header and a bare line end.
char* get_errtxt(char* buffer, size_t size, int code) {
  if (buffer == nullptr || size == 0) return buffer;
  const std::string text =
      std::string(znd::texts.config_error_header) + config_key_text(code) + "\n";
  // One byte is kept for the NUL: a text of 10 bytes goes whole into a buffer of 11, but a buffer
  // of 10 takes only 9 of them.
  const size_t length = text.size() < size ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return buffer;
}

uint32_t nocfg_msg(const char* file_name) {
  // The string made by shown() lives until the end of the full expression, so its c_str() is still
  // valid while format() reads it. Storing that pointer in a variable first would leave it
  // dangling; the other messages here rely on the same rule.
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.nocfg, znd::shown(file_name).c_str()));
}

uint32_t nover_msg(void) {
  // This text takes no arguments and skips format(), so a percent sign in it would be printed as
  // it stands.
  return znd::msg_out(znd::standard_error, znd::texts.nover);
}

// Both versions are character codes, not numbers to print in decimal: 52 is shown as "4".
uint32_t wcfg_msg(int expected_version, int found_version) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.wcfg, znd::shown_char(expected_version).c_str(),
                                  znd::shown_char(found_version).c_str()));
}

uint32_t notmp_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.notmp, znd::shown(directory).c_str()));
}

uint32_t roottmp_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.roottmp, znd::shown(directory).c_str()));
}

// The pattern takes its arguments by position and both are plain strings, so swapping them would
// still compile but name the wrong directory as TMPDIR.
uint32_t bbstmp_msg(const char* directory, const char* bbs_directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.bbstmp, znd::shown(directory).c_str(),
                                  znd::shown(bbs_directory).c_str()));
}

uint32_t sharedtmp_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.sharedtmp, znd::shown(directory).c_str()));
}

uint32_t othertmp_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.othertmp, znd::shown(directory).c_str()));
}

// The key goes in unconverted, unlike the two paths: it is TMPDIR or TMP, plain ASCII that reads
// the same in code page 850 and UTF-8. It also misses the null check in shown(), so it must point
// to a string.
uint32_t opentmp_msg(const char* directory, const char* key, const char* above) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.opentmp, znd::shown(directory).c_str(), key,
                                  znd::shown(above).c_str()));
}

uint32_t sharedlock_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.sharedlock, znd::shown(directory).c_str()));
}

uint32_t otherlock_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.otherlock, znd::shown(directory).c_str()));
}

uint32_t badarea_msg(const char* directory, const char* area_directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.badarea, znd::shown(directory).c_str(),
                                  znd::shown(area_directory).c_str()));
}

// All three arguments pass through shown(), the key included, so a null one is printed as
// "(null)".
uint32_t samefile_msg(const char* file, const char* key, const char* other_file) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.samefile, znd::shown(file).c_str(),
                                  znd::shown(key).c_str(), znd::shown(other_file).c_str()));
}

// The line number picks the pattern: 12 gives the text with file and line, while 0 or a negative
// number gives the one with the file alone. The converted name is kept in a variable because both
// branches use it.
uint32_t badcfg_msg(const char* file, int line) {
  const std::string shown_file = znd::shown(file);
  return znd::msg_out(znd::standard_error,
                      line > 0 ? znd::format(znd::texts.badcfg_line, shown_file.c_str(), line)
                               : znd::format(znd::texts.badcfg_file, shown_file.c_str()));
}

uint32_t nobdir_msg(const char* directory) {
  return znd::msg_out(znd::standard_error,
                      znd::format(znd::texts.nobdir, znd::shown(directory).c_str()));
}

}  // extern "C"
