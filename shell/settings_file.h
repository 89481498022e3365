// Settings files (*.zns): one record of 1029 little-endian int32 values,
// stored in text form (every 0x0A byte preceded by 0x0D on disk).
#pragma once
#include <string>
#include "shell_options.h"

constexpr std::size_t settings_record_size = 4116;

// The record's bytes for `options`; the toggles come from the current
// values, which the caller has just read from the boxes.
std::string settings_record(const shell_options& options);

enum class settings_load { applied, too_short, old_version };
// Takes a record into `options`: plain fields, the board range and the
// selection, the toggles into the override set. Nothing changes unless
// the result is applied.
settings_load apply_settings_record(const std::string& record, shell_options& options);

// Text form on disk and back.
std::string to_text_form(const std::string& record);
std::string from_text_form(const std::string& file_bytes);
