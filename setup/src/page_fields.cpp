#include "page_fields.h"

#include <array>

#include "stp_res.h"

namespace {

using S = engine_settings;

constexpr page_field text(int page, USHORT id, const char* key, std::string S::*field, USHORT limit) {
  return {page, id, field_kind::text, key, limit, field, nullptr, nullptr, nullptr};
}
constexpr page_field character(int page, USHORT id, const char* key, char S::*field) {
  return {page, id, field_kind::character, key, 1, nullptr, field, nullptr, nullptr};
}
constexpr page_field mask(int page, USHORT id, const char* key, flag_mask S::*field, USHORT limit) {
  return {page, id, field_kind::mask, key, limit, nullptr, nullptr, field, nullptr};
}
constexpr page_field number(int page, USHORT id, field_kind kind, const char* key, std::int32_t S::*field) {
  return {page, id, kind, key, 0, nullptr, nullptr, nullptr, field};
}
constexpr page_field on(int page, USHORT id, const char* key, std::int32_t S::*field) {
  return number(page, id, field_kind::switch_on, key, field);
}

// Limits: 255 for names, paths and commands; 120 for the fields of pages 6
// and 7. The list-archive names take 254, as readers keep no more of them.
// BAD_DEST gets the 255 of the other directory fields.
constexpr auto fields = std::to_array<page_field>({
    text(1, STP_P1_SYSOP, "SYSOPNAME", &S::SYSOPNAME, 255),
    text(1, STP_P1_BBS, "BOXNAME", &S::BOXNAME, 255),
    text(1, STP_P1_INFO, "BOXINFO", &S::BOXINFO, 255),

    text(2, STP_P2_SYSFILE, "SYSDIR", &S::SYSDIR, 255),
    text(2, STP_P2_TOP, "TOPDOWN", &S::TOPDOWN, 255),
    text(2, STP_P2_ARCHIVER, "LISTPACKER", &S::LISTPACKER, 255),

    text(3, STP_P3_PACKED, "FULLPACKED", &S::FULLPACKED, 255),
    text(3, STP_P3_BACKUP, "FULLBACK", &S::FULLBACK, 255),
    text(3, STP_P3_NAME, "FULLZIP", &S::FULLZIP, 254),
    text(3, STP_P3_UNPACKED, "FULLLIST", &S::FULLLIST, 255),

    text(4, STP_P4_PACKED, "NEWPACKED", &S::NEWPACKED, 255),
    text(4, STP_P4_BACKUP, "NEWBACK", &S::NEWBACK, 255),
    text(4, STP_P4_NAME, "NEWZIP", &S::NEWZIP, 254),
    text(4, STP_P4_UNPACKED, "NEWLIST", &S::NEWLIST, 255),

    text(5, STP_P5_PACKED, "SPECPACKED", &S::SPECPACKED, 255),
    text(5, STP_P5_BACKUP, "SPECBACK", &S::SPECBACK, 255),
    text(5, STP_P5_NAME, "SPECZIP", &S::SPECZIP, 254),
    text(5, STP_P5_UNPACKED, "SPECLIST", &S::SPECLIST, 255),
    mask(5, STP_P5_FLAGS, "SPECFLAG", &S::SPECFLAG, 30),

    character(6, STP_P6_LEFT, "BRACKETS", &S::bracket_left),
    character(6, STP_P6_RIGHT, "BRACKETS", &S::bracket_right),
    text(6, STP_P6_NODESC, "NODESC", &S::NODESC, 120),
    text(6, STP_P6_MODDESC, "MODDESC", &S::MODDESC, 120),
    text(6, STP_P6_BOARDLIST, "BOARDLIST", &S::BOARDLIST, 120),

    on(7, STP_P7_MULTILINE, "MULTILINE", &S::MULTILINE),
    mask(7, STP_P7_FLAGS, "IG-FLAG", &S::IG_FLAG, 20),
    character(7, STP_P7_SEPARATOR, "DESCSEP", &S::DESCSEP),
    character(7, STP_P7_START, "MULTISTART", &S::MULTISTART),
    text(7, STP_P7_TMPDIR, "TMPDIR", &S::TMPDIR, 120),
    page_field{7, STP_P7_LEVEL, field_kind::level, "IG-LEVEL"},

    on(8, STP_P8_CHECK_DIZ, "CHKID", &S::CHKID),
    on(8, STP_P8_ADOPT_DIZ, "ADOPTID", &S::ADOPTID),
    on(8, STP_P8_RESOLUTION, "PICTST", &S::PICTST),
    number(8, STP_P8_ADOPT, field_kind::switch_off, "AUTOADOPT", &S::AUTOADOPT),
    on(8, STP_P8_KILL, "AUTOKILL", &S::AUTOKILL),
    on(8, STP_P8_KILL_DUPES, "KILLDUPES", &S::KILLDUPES),
    on(8, STP_P8_VERBOSE, "VERBOSE", &S::VERBOSE),

    text(9, STP_P9_UNPACK[0], "UNZIP", &S::UNZIP, 255),
    text(9, STP_P9_UNPACK[1], "UNLHA", &S::UNLHA, 255),
    text(9, STP_P9_UNPACK[2], "UNARJ", &S::UNARJ, 255),
    text(9, STP_P9_UNPACK[3], "UNARC", &S::UNARC, 255),
    text(9, STP_P9_UNPACK[4], "UNZOO", &S::UNZOO, 255),

    text(10, STP_P10_UNPACK[0], "UNHA", &S::UNHA, 255),
    text(10, STP_P10_UNPACK[1], "UNRAR", &S::UNRAR, 255),
    text(10, STP_P10_UNPACK[2], "UNUC2", &S::UNUC2, 255),
    text(10, STP_P10_UNPACK[3], "UNHYP", &S::UNHYP, 255),
    text(10, STP_P10_UNPACK[4], "UNHPK", &S::UNHPK, 255),

    number(11, STP_P11_DELAY, field_kind::number, "MINDELAY", &S::MINDELAY),
    on(11, STP_P11_VIRUS, "VIRCHK", &S::VIRCHK),
    on(11, STP_P11_VIRUS_KILL, "VIRKILL", &S::VIRKILL),
    text(11, STP_P11_SCANNER, "VIRSCAN", &S::VIRSCAN, 255),
    text(11, STP_P11_LOG, "VIRLOG", &S::VIRLOG, 255),

    on(12, STP_P12_ARCTEST, "ARCTEST", &S::ARCTEST),
    text(12, STP_P12_DEST, "BAD_DEST", &S::BAD_DEST, 255),

    text(13, STP_P13_TEST[0], "ZIPTST", &S::ZIPTST, 255),
    text(13, STP_P13_TEST[1], "LHATST", &S::LHATST, 255),
    text(13, STP_P13_TEST[2], "ARJTST", &S::ARJTST, 255),
    text(13, STP_P13_TEST[3], "ARCTST", &S::ARCTST, 255),
    text(13, STP_P13_TEST[4], "ZOOTST", &S::ZOOTST, 255),

    text(14, STP_P14_TEST[0], "HATST", &S::HATST, 255),
    text(14, STP_P14_TEST[1], "RARTST", &S::RARTST, 255),
    text(14, STP_P14_TEST[2], "UC2TST", &S::UC2TST, 255),
    text(14, STP_P14_TEST[3], "HYPTST", &S::HYPTST, 255),
    text(14, STP_P14_TEST[4], "HPKTST", &S::HPKTST, 255),
});

}  // namespace

std::span<const page_field> page_fields() { return fields; }
