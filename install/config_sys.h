// The SET TMP= line of CONFIG.SYS, the file config.sys at the root of the
// platform's boot drive (os2base/drives.h: boot_drive).
#pragma once
#include <string>

// The boot drive number: 1 for A, 2 for B, 3 for C ...
int boot_drive();

struct config_sys_names {
  std::string system, new_copy, backup;  // "c:\config.sys", ".znd", ".old"
};
config_sys_names config_sys_paths(int drive);

// Compares at most count characters ignoring the case of A..Z; 0 when they
// agree, else the difference of the lower-cased characters where they part.
int compare_nocase(const char* text, const char* pattern, int count);

// CONFIG.SYS without its SET TMP= lines and with "SET TMP=<dir>" as the
// last line, every line ending in CR LF.
std::string config_with_tmp(const std::string& config_sys, const std::string& temporary_directory);

enum class config_update { done, cannot_read, cannot_create };
// Writes the new copy and, with swap, makes it CONFIG.SYS with the old one
// as the backup. Shows the error box itself on failure.
config_update update_config_sys(const std::string& temporary_directory, bool swap);
