// The description of a new or re-examined file: file_id.diz or desc.sdi
// from inside an archive, or the comment stored in a picture.
#include "archive_types.h"
#include "archives.h"
#include "bounded_unpack.h"
#include "desc_text.h"
#include "tool_command.h"
#include "upload_in_work_dir.h"
#include "work_dir.h"
#include "console_util.h"
#include "engine_state.h"
#include "picture_comments.h"
#include "os2base/drives.h"
#include "os2base/file_kind.h"
#include "os2base/files.h"
#include "os2base/text_files.h"

std::string extracted_desc;

namespace {

// Only the two description files are extracted, never the whole archive.
const std::string long_form_tail = " %s file_id.diz FILE_ID.DIZ desc.sdi DESC.SDI";
const std::string short_form_tail = " %s file_id.diz desc.sdi";

// What an archive put into the work directory under a description file's
// name is read only when it is a plain file: a link could lead anywhere
// (and have the engine read a file of the system into a description), a
// pipe would never end.
bool is_plain_extracted_file(const std::string& name) {
  return os2::is_regular_file(os2::to_linux(name), os2::links::not_followed);
}

// 0 with the text in extracted_desc, 1 when the file gave none; -1 when the
// file cannot be opened.
int read_description_file(const std::string& desc_file, const std::string& name) {
  extracted_desc.clear();
  // Through the work directory's path: should it have vanished, no file of
  // that name elsewhere is taken instead.
  const std::string desc_name = work_copy_path(desc_file);
  os2::line_reader reader;
  if (!is_plain_extracted_file(desc_name) || !reader.open(desc_name, os2::share::deny_write)) {
    return -1;
  }
  desc_text_builder text(engine().settings.DESCSEP);
  std::string line;
  // No more of a line is kept than a description can take: a file of one
  // endless line costs no more memory than a short one.
  while (reader.next(line, desc_text_limit + 1) && text.add_line(line)) {
  }
  reader.close();
  extracted_desc = text.result();
  clean_work_dir(name);
  return extracted_desc.empty() ? 1 : 0;
}

int read_desc_sdi(const std::string& name) {
  const int result = read_description_file("desc.sdi", name);
  if (result >= 0) return result;
  clean_work_dir(name);
  return 1;
}

// An empty file_id.diz ends the search: desc.sdi is read only when there is
// no file_id.diz at all.
int read_file_id(const std::string& name) {
  const int result = read_description_file("file_id.diz", name);
  return result >= 0 ? result : read_desc_sdi(name);
}

int extract_description(const std::string& tool, archive_kind kind, const std::string& name) {
  const std::string& tail = kind == archive_kind::lha ? short_form_tail : long_form_tail;
  const std::string work_linux = os2::to_linux(work_dir_path());
  // Unzip ends with 11 when the archive holds no description file: only an
  // unpacker stopped at the bound leaves nothing worth reading.
  const unpack_result unpacked = run_unpacker(tool_command_line(tool, tail, {name}), work_linux);
  int result = 1;
  if (unpacked.how == unpack_result::end::stopped) {
    clean_work_dir(name);
  } else {
    result = read_file_id(name);
  }
  // Whatever the archive left besides the description files goes now, not
  // into the next archive's way.
  work_dir_ready();
  return result;
}

}  // namespace

int get_description(const std::string& name, int forced) {
  const engine_state& state = engine();
  const engine_settings& s = state.settings;
  if (s.VERBOSE) spin_step();
  if (is_list_archive(s, state.area.area_path, name)) return 1;
  if (name.find('.') == std::string::npos || !is_work_dir_name(name)) return 1;
  const archive_kind kind = kind_of_type(archive_type(name), true);
  const std::string source = state.area.area_path + name;
  if (kind == archive_kind::none) {
    clean_work_dir(name);
    return 1;
  }
  const os2::file_status status = os2::query_file_info(source);
  if (!status.exists ||
      (forced == 0 && static_cast<std::uint64_t>(status.mtime) <
                          static_cast<std::uint64_t>(state.last_run))) {
    clean_work_dir(name);
    return 1;
  }
  // Nothing is copied or unpacked among the leftovers of an earlier file,
  // nor a file read that is no regular file any more: as with an unpacker
  // that fails, there is no description.
  if (!place_upload(source, name).empty()) {
    clean_work_dir(name);
    return 1;
  }
  enter_work_dir();
  switch (kind) {
    case archive_kind::jpg: return jpeg_comment_desc(name);
    case archive_kind::gif: return gif_comment_desc(name);
    case archive_kind::tif: return tiff_comment_desc(name);
    default: break;
  }
  const std::string& tool = unpack_command(s, kind);
  if (tool.empty()) {
    clean_work_dir(name);
    return 1;
  }
  return extract_description(tool, kind, name);
}
