// Keeping the previous archive of a list, packing a finished list with the
// configured packer.
#pragma once
#include <string>
#include "os2base/os2def.h"

// Copies the archive left by the previous run to the backup path (keeping
// its time). Nothing happens when there is no archive or it is not whole
// (archive_is_whole): the backup then keeps the last whole one.
void backup_previous_archive(const std::string& archive_path, const std::string& backup_path);

// A new directory of the run's own in TMP, where only the engine may write,
// for the text list of `text_path` while it is written and packed; noted
// in the record of temporaries, so that what a killed run left of it goes
// with the next. Its DOS path, or "" when TMP is unset or it cannot be made.
std::string make_private_list_dir(const std::string& text_path);

// The command line that packs `text_name` into `archive_name`: the
// packer's own words as configured, each name one quoted argument.
std::string packer_command(const std::string& packer, const std::string& archive_name,
                           const std::string& text_name);

enum class pack_result {
  packed,         // the new archive stands at archive_path
  packer_failed,  // the packer ended with an error or made no archive
  not_stored,     // the packer made the archive, but it could not take the
                  // old one's place (a full disk, a missing directory)
};

struct pack_outcome {
  pack_result result = pack_result::packer_failed;
  // When not packed: whether an archive of an earlier run stays in place.
  bool previous_kept = false;
  // not_stored: why, as the platform's error code (last_file_error).
  APIRET why = NO_ERROR;
};

// Packs the finished text list `private_text`, which lies in a private
// list directory, into a new archive at archive_path. The packer starts in
// that directory, held, and gets the two names there, so it never opens a
// name in the BBS's tree; it finds no old archive there to add to. Its
// archive takes the old one's place, by the rules of every replaced file,
// only when it ended with success and the archive is there. So archive_path
// always holds a complete archive or none.
pack_outcome pack_list(const std::string& packer, const std::string& archive_path,
                       const std::string& private_text);
