// The path rules the profile reader applies after reading: work directory,
// bad-archive directory and list archives.
#pragma once
#include <string>
#include <string_view>

// '/' becomes '\'.
std::string backslashed(std::string_view path);

// Removes one trailing '\' (also from "C:\" and "\").
std::string without_trailing_backslash(std::string_view path);

// "dir\name" without doubling the separator when `dir` already ends in '\'
// or '/' (as the root "\" does).
std::string join_dos(std::string_view dir, std::string_view name);

// The work directory held without its drive: the drive letter goes into
// `drive`, the result begins with '\'. A value without a drive takes
// `start_drive`; a relative one is joined to `start_dir`.
std::string split_tmpdir(std::string_view tmpdir, char start_drive, std::string_view start_dir,
                         char& drive);

// BAD_DEST made absolute with a drive letter.
std::string absolute_bad_dest(std::string_view bad_dest, char start_drive,
                              std::string_view start_dir);

// True for "\" and "X:\": the root of the current or a named drive.
bool names_drive_root(std::string_view path);

// The drive of such a root as "X:", so that "X:" + "\" + name lies in the
// root; "\" is on `start_drive`.
std::string drive_of_root(std::string_view root, char start_drive);

// True when the absolute path (drive optional) names the root of its drive
// once "." and ".." are resolved: "\", "C:\", "\WORK\.." and the like.
bool is_root_directory(std::string_view absolute_path);

// The archive's full path: `dir`, '\' unless `dir` ends in a separator, `name`.
std::string archive_path(std::string_view dir, std::string_view name);
