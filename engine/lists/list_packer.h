// Keeping the previous archive of a list and packing a finished list with
// the configured packer.
#pragma once
#include <string>

// Copies the archive left by the previous run to the backup path (keeping
// its time). Nothing happens when there is no archive.
void backup_previous_archive(const std::string& archive_path, const std::string& backup_path);

// The command line that packs `text_linux` into `archive_linux`: the
// packer's own words as configured, each path one quoted argument.
std::string packer_command(const std::string& packer, const std::string& archive_linux,
                           const std::string& text_linux);

// Packs the text list into a new archive at archive_path. The previous
// archive is kept aside until the packer has made the new one, so a
// failing packer leaves it in place. true when the new archive stands.
bool pack_list(const std::string& packer, const std::string& archive_path,
               const std::string& text_path);
