#include "template_profile.h"

#include <cstdint>
#include <map>
#include <string_view>

#include "os2base/anchor.h"
#include "os2base/drives.h"
#include "os2base/profile.h"
#include "profilekeys/profile_key_table.h"
#include "profilekeys/stored_values.h"

namespace medium {
namespace {

using profile_keys::key_value;

// The BBS lies under /srv/bbs (drive C: is the Linux root); the engine's
// work directory is one of its own, as the engine empties it after every
// archive. The switches keep a run conservative until the sysop chose:
// files are adopted with their FILE_ID.DIZ, missing ones dropped,
// duplicates removed; no virus scan and no archive test without a tool
// configured for them. The tools are those Debian packages.
const std::map<std::string_view, std::string_view> text_defaults = {
    {"SYSDIR", "C:\\srv\\bbs"},
    {"BAD_DEST", "C:\\srv\\bbs\\bad"},
    {"BOXNAME", "My BBS"},
    // Outside the BBS's tree: the engine refuses a work directory below a
    // directory another user may write.
    {"TMPDIR", "C:\\var\\lib\\zarno\\work"},
    {"FULLBACK", "C:\\srv\\bbs\\lists\\old"},
    {"FULLPACKED", "C:\\srv\\bbs\\lists"},
    {"FULLZIP", "ALLFILES.ZIP"},
    {"FULLLIST", "C:\\srv\\bbs\\lists\\ALLFILES.TXT"},
    {"NEWBACK", "C:\\srv\\bbs\\lists\\old"},
    {"NEWPACKED", "C:\\srv\\bbs\\lists"},
    {"NEWZIP", "NEWFILES.ZIP"},
    {"NEWLIST", "C:\\srv\\bbs\\lists\\NEWFILES.TXT"},
    {"SPECBACK", "C:\\srv\\bbs\\lists\\old"},
    {"SPECPACKED", "C:\\srv\\bbs\\lists"},
    {"SPECZIP", "SPECIAL.ZIP"},
    {"SPECLIST", "C:\\srv\\bbs\\lists\\SPECIAL.TXT"},
    {"TOPDOWN", "C:\\srv\\bbs\\lists\\TOPTEN.TXT"},
    {"VIRSCAN", "clamscan -r --quiet --no-summary"},
    {"VIRLOG", "C:\\srv\\bbs\\zarno.log"},
    {"LISTPACKER", "zip -j -q"},
    {"BOXINFO", "File areas of My BBS"},
    {"BRACKETS", "[]"},
    {"IG-LEVEL", "SYSOP"},
    {"NODESC", "No description available"},
    {"MODDESC", "Music module"},
    {"DESCSEP", "|"},
    {"SYSOPNAME", "Sysop"},
    {"BOARDLIST", "C:\\srv\\bbs\\lists\\BOARDS.TXT"},
    {"MULTISTART", ">"},
    {"UNZIP", "unzip -o -qq -C"},
    {"UNLHA", "7z x -y -ssc- -bso0 -bsp0"},
    {"UNARJ", "7z x -y -ssc- -bso0 -bsp0"},
    {"UNARC", ""},
    {"UNZOO", ""},
    {"UNHA", ""},
    {"UNRAR", ""},
    {"UNUC2", ""},
    {"UNHYP", ""},
    {"UNHPK", ""},
    {"ZIPTST", "unzip -tqq"},
    {"LHATST", "lhasa tq"},
    {"ARJTST", "arj t"},
    {"ARCTST", ""},
    {"ZOOTST", ""},
    {"HATST", ""},
    {"RARTST", ""},
    {"UC2TST", ""},
    {"HYPTST", ""},
    {"HPKTST", ""},
};

const std::map<std::string_view, std::uint32_t> number_defaults = {
    {"VIRCHK", 0},    {"MINDELAY", 0}, {"ARCTEST", 0},   {"VIRKILL", 0},   {"AUTOKILL", 1},
    {"KILLDUPES", 1}, {"AUTOADOPT", 0}, {"PICTST", 1},   {"ADOPTID", 1},   {"CHKID", 0},
    {"VERBOSE", 0},   {"MULTILINE", 1}, {"IG-FLAG", 0},  {"IGCOMB", 0},    {"SPECFLAG", 0},
    {"SPECCOMB", 0},
};

}  // namespace

bool template_value(const char* key, std::string& bytes) {
  const profile_keys::profile_key* row = profile_keys::find_key(key);
  if (!row) return false;
  if (std::string_view(key) == "VERSION") {
    bytes.assign(1, profile_keys::current_version);
    return true;
  }
  if (row->value == key_value::number || row->value == key_value::mask) {
    auto it = number_defaults.find(key);
    if (it == number_defaults.end()) return false;
    bytes = profile_keys::number_bytes(it->second);
    return true;
  }
  auto it = text_defaults.find(key);
  if (it == text_defaults.end()) return false;
  bytes.assign(it->second);
  // Data keys hold exactly their size: a character, BRACKETS with its
  // NUL, SYSDIR as its text in a zeroed block.
  if (row->form == profile_keys::key_form::data) bytes.resize(row->size, '\0');
  return true;
}

bool write_template_profile(const std::string& linux_path) {
  HINI ini = PrfOpenProfile(WinInitialize(0), os2::to_dos(linux_path).c_str());
  if (!ini) return false;
  bool ok = true;
  for (const profile_keys::profile_key& key : profile_keys::setting_keys) {
    std::string bytes;
    if (!template_value(key.key, bytes)) {
      ok = false;
      continue;
    }
    ok = (key.form == profile_keys::key_form::data
              ? PrfWriteProfileData(ini, profile_keys::app_settings, key.key, bytes.data(),
                                    static_cast<ULONG>(bytes.size()))
              : PrfWriteProfileString(ini, profile_keys::app_settings, key.key, bytes.c_str())) &&
         ok;
  }
  return PrfCloseProfile(ini) && ok;
}

}  // namespace medium
