// SYSFILE.DAT, the BBS's file of areas: one 640-byte record per area.
// The engine and the run shell both read it by these rules, so that the
// shell offers exactly the areas the engine will work on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where the file lies: SYSFILE.DAT in SYSDIR, or in the current directory
// when SYSDIR is empty.
std::string area_file_path(const std::string& sysdir);

constexpr std::size_t area_record_size = 640;
// Areas past this many are not read.
constexpr std::size_t area_table_size = 1000;

// The whole records in `bytes`; a trailing piece shorter than a record is
// not an area.
std::size_t area_record_count(std::string_view bytes);

// A text field: it ends at its first NUL, or fills the field when it has none.
std::string area_record_text(const unsigned char* record, std::size_t offset, std::size_t width);

// The area's name (code page 850, at most 70 characters) and number.
std::string area_record_name(const unsigned char* record);
std::int16_t area_record_number(const unsigned char* record);
