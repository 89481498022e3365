#include "package_copy.h"

#include "install_values.h"
#include "os2base/files.h"

const std::vector<package_file>& package_files() {
  // Programs have no extension on Linux and libraries are lib<name>.so;
  // libos2base.so carries the platform layer every program needs beside it,
  // libzpm.so the window layer of the PM programs.
  static const std::vector<package_file> files = {
      {"ZARNO.EXE", "zarno", "zarno", "zarno"},
      {"ZNCOM.EXE", "zncom", "zncom", "zncom"},
      {"ZNSETUP.EXE", "znsetup", "znsetup", "znsetup"},
      {"ZNSHELL.EXE", "znshell", "znshell", "znshell"},
      {"DIRPURGE.EXE", "dirpurge", "dirpurge", "dirpurge"},
      {"ZNRUN", "znrun", "znrun", "znrun"},
      {"CFGPORT.EXE", "cfgport", "cfgport", "cfgport"},
      {"Icons", "zarno.ico", "zarno.ico", "zarno.ico"},
      {nullptr, "znfld.ico", "znfld.ico", "znfld.ico"},
      {"ZARNO.INI", "zarno.ini", "zarno.ini", "zarno.ini", true},
      {"OS2BASE.DLL", "libos2base.so", "libos2base.so", "libos2base.so"},
      {"ZPM.DLL", "libzpm.so", "libzpm.so", "libzpm.so"},
      {"ZND_AD.DLL", "libznd_eng.so", "libznd_deu.so", "libznd_ad.so"},
      {"CMT_RES.DLL", "libcmt_eng.so", "libcmt_deu.so", "libcmt_res.so"},
      {"STP_RES.DLL", "libstp_eng.so", "libstp_deu.so", "libstp_res.so"},
      {"SHL_RES.DLL", "libshl_eng.so", "libshl_deu.so", "libshl_res.so"},
      {"ZARNO.INF", "zarno.inf", "znd_deu.inf", "zarno.inf", false, true},
      {"ZNCOM.HLP", "zncom.hlp", "znc_deu.hlp", "zncom.hlp", false, true},
      {"ZNSETUP.HLP", "znsetup.hlp", "zns_deu.hlp", "znsetup.hlp", false, true},
      {"ZNSHELL.HLP", "znshell.hlp", "znshl_deu.hlp", "znshell.hlp", false, true},
  };
  return files;
}

std::string copy_package(const std::string& destination, bool german, bool update_only) {
  for (const package_file& f : package_files()) {
    if (f.template_profile && update_only) continue;
    if (f.progress) show_progress(f.progress);
    const char* source = german ? f.german : f.english;
    // Help in English beats no help at all when a German text is missing.
    if (german && f.documentation && !os2::query_file_info(source).exists) source = f.english;
    if (!os2::query_file_info(source).exists) continue;
    const std::string target = destination + "\\" + f.target;
    if (!os2::copy_file(source, target)) return target;
  }
  return {};
}
