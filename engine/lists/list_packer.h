// Keeping the previous archive of a list, packing a finished list with the
// configured packer.
#pragma once
#include <string>

// Copies the archive left by the previous run to the backup path (keeping
// its time). Nothing happens when there is no archive or it is not whole
// (archive_is_whole): the backup then keeps the last whole one.
void backup_previous_archive(const std::string& archive_path, const std::string& backup_path);

// The command line that packs `text_linux` into `archive_linux`: the
// packer's own words as configured, each path one quoted argument.
std::string packer_command(const std::string& packer, const std::string& archive_linux,
                           const std::string& text_linux);

enum class pack_result {
  packed,         // the new archive stands at archive_path
  previous_kept,  // packing failed; the archive of an earlier run stays
  no_archive,     // packing failed and there is no archive at all
};

// Packs the text list into a new archive at archive_path. The packer works
// in a temporary twin directory beside the archive, where it finds no old
// archive to add to and leaves its own scratch files; its archive takes
// the old one's place only when it ended with success and the archive is
// there. So archive_path always holds a complete archive or none.
pack_result pack_list(const std::string& packer, const std::string& archive_path,
                      const std::string& text_path);
