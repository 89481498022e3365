// The settings of ZARNO.INI as the engine reads them, and the values the
// profile reader derives from them. One instance per run.
#pragma once
#include <cstdint>
#include <string>

using access_level = std::uint8_t;
using flag_mask = std::uint32_t;  // bit 31 = flag A0 ... bit 0 = flag D7

struct engine_settings {
  // 4-byte numbers; a toggle option flips 0 <-> 1.
  std::int32_t VIRCHK = 0, MINDELAY = 0, VIRKILL = 0, AUTOKILL = 0, KILLDUPES = 0,
               AUTOADOPT = 0, PICTST = 0, ADOPTID = 0, CHKID = 0, VERBOSE = 0,
               MULTILINE = 0, SPECCOMB = 0, IGCOMB = 0, ARCTEST = 0;
  flag_mask IG_FLAG = 0;   // key IG-FLAG
  flag_mask SPECFLAG = 0;

  char DESCSEP = 0;
  char MULTISTART = 0;
  char bracket_left = 0;   // BRACKETS, first byte
  char bracket_right = 0;  // BRACKETS, second byte

  std::string FULLZIP, NEWZIP, SPECZIP;
  std::string IG_LEVEL;            // key IG-LEVEL: the level's name as stored
  access_level ig_level = 0;       // level_from_name(IG_LEVEL)

  std::string BOXNAME, BOXINFO, SYSOPNAME, BOARDLIST, TOPDOWN, NODESC;
  // After reading: full archive paths (directory, '\', archive name).
  std::string FULLBACK, FULLPACKED, FULLLIST, NEWBACK, NEWPACKED, NEWLIST,
      SPECBACK, SPECPACKED, SPECLIST;

  std::string TMPDIR;    // after reading: without drive, see tmp_drive
  std::string SYSDIR, VIRSCAN, VIRLOG, LISTPACKER;
  std::string BAD_DEST;  // after reading: absolute, with drive
  std::string MODDESC;
  std::string UNZIP, UNLHA, UNARJ, UNARC, UNZOO, UNHA, UNRAR, UNUC2, UNHYP, UNHPK;
  std::string ZIPTST, LHATST, ARJTST, ARCTST, ZOOTST, HATST, RARTST, UC2TST, HYPTST, HPKTST;

  // Derived at start.
  std::string sysfile_path;  // "SYSFILE.DAT" or SYSDIR\SYSFILE.DAT
  char start_drive = 'C';
  std::string start_dir = "\\";  // begins with '\'
  char tmp_drive = 'C';
  std::string TMPDIR_given;  // TMPDIR as the profile gave it, for messages
};
