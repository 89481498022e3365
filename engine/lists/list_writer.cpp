// The four routines every list is written with; which list gets what is
// decided by the callers in list_instances.cpp.
#include <cstdint>

#include "counter_brackets.h"
#include "engine_state.h"
#include "list_packer.h"
#include "list_state.h"
#include "list_text.h"
#include "os2base/console.h"
#include "os2base/files.h"
#include "os2base/drives.h"
#include "tree/tree_delete.h"
#include "path_names.h"
#include "znd_ad.h"

namespace {

// `why` is the platform's error code, told after the message.
[[noreturn]] void cannot_generate(const list_state& list, APIRET why) {
  os2::console_write(HF_STDERR, list_fatal_text(list.kind, list.text_path));
  reason_msg(why);
  terminate_run(5);
}

void say(const std::string& text) { os2::console_write(HF_STDOUT, text); }

const char* packing_note(list_kind kind) {
  switch (kind) {
    case list_kind::full: return "\nPacking full filelist... ";
    case list_kind::new_files: return "\nPacking new filelist... ";
    default: return "\nPacking special filelist... ";
  }
}

struct footer_counts {
  std::int32_t areas, files;
  std::uint64_t bytes;
};

footer_counts counts_for(list_kind kind, const run_totals& t) {
  switch (kind) {
    case list_kind::full: return {t.listed_areas, t.normal_files, t.normal_bytes};
    case list_kind::new_files: return {t.listed_areas, t.new_list_files, t.new_list_bytes};
    case list_kind::special: return {t.special_areas, t.special_files, t.special_bytes};
    case list_kind::alternative: return {t.listed_areas, t.all_files, t.all_bytes};
  }
  return {0, 0, 0};
}

// Where a packed list is written: in its private directory, under the
// name it would have in place, so that the packer stores that name.
std::string private_text_of(const list_state& list) {
  return list.private_dir + "\\" + std::string(file_name_of(list.text_path));
}

void pack(const list_state& list, engine_state& state) {
  const engine_settings& settings = state.settings;
  if (settings.VERBOSE) say(packing_note(list.kind));
  const std::string private_text = private_text_of(list);
  const pack_outcome packing = pack_list(settings.LISTPACKER, list.archive_path, private_text);
  if (packing.result == pack_result::packed) {
    os2::purge_tree(os2::to_linux(list.private_dir));
    // A packed list exists only as its archive: a text left in its place
    // by an earlier run whose packing failed goes.
    os2::delete_file(list.text_path);
    if (settings.VERBOSE) say("done\n");
    return;
  }
  // The list stays as text, so the sysop still has it, put in place from
  // the engine's own copy; the run finishes its other work and then tells
  // by its exit code that a list is missing.
  const bool left_as_text = os2::copy_file(private_text, list.text_path);
  const APIRET text_why = os2::last_file_error();
  os2::purge_tree(os2::to_linux(list.private_dir));
  if (settings.VERBOSE) say("failed\n");
  if (packing.result == pack_result::packer_failed && left_as_text) {
    pack_err(list.text_path.c_str(), list.archive_path.c_str(), packing.previous_kept ? 1 : 0);
  } else {
    // Only what happened is told: the archive made but not stored, or a
    // list that could not be left as text either (a full disk), with the
    // system's reason for the first of them.
    os2::console_write(HF_STDERR, list_not_stored_text(list.text_path, list.archive_path,
                                                      packing.result == pack_result::not_stored,
                                                      packing.previous_kept, left_as_text));
    reason_msg(packing.result == pack_result::not_stored ? packing.why : text_why);
  }
  state.list_not_published = true;
}

// A packed list takes its place (its archive, or the text when packing
// fails) only at the footer: whether the list directory lets it must be
// known now, before any area is read.
void check_list_place(list_state& list) {
  os2::text_writer probe;
  if (!probe.open(list.text_path, os2::text_writer::mode::replace, os2::share::deny_read_write)) {
    cannot_generate(list, os2::last_file_error());
  }
  probe.abandon();
  list.private_dir = make_private_list_dir(list.text_path);
  if (list.private_dir.empty()) cannot_generate(list, os2::last_file_error());
}

}  // namespace

void list_header(list_state& list, const std::string& title) {
  const engine_state& state = engine();
  const engine_settings& settings = state.settings;
  if (list.kind != list_kind::alternative) {
    backup_previous_archive(list.archive_path, list.backup_path);
  }
  list.stream = std::make_unique<os2::text_writer>();
  // The list is put in place only at the footer; a directory in its place
  // must stop the run now, before any area is read.
  if (os2::is_directory(list.text_path)) {
    list.stream.reset();
    cannot_generate(list, ERROR_NOT_REGULAR_FILE);
  }
  // A packed list is written where only the engine may write: the packer,
  // run as root, then packs what the engine wrote, not what another user
  // put in its place in the list directory.
  const bool packed = list.kind != list_kind::alternative;
  if (packed) check_list_place(list);
  if (!list.stream->open(packed ? private_text_of(list) : list.text_path,
                         os2::text_writer::mode::replace, os2::share::deny_read_write)) {
    const APIRET why = os2::last_file_error();
    list.stream.reset();
    cannot_generate(list, why);
  }
  list_header_values values;
  values.title = title;
  values.box_name = settings.BOXNAME;
  values.box_info = settings.BOXINFO;
  values.sysop_name = settings.SYSOPNAME;
  values.run_start_text = state.run_start_text;
  values.new_days = state.options.new_days;
  list.stream->write(list_header_text(list.kind, values));
}

void list_board(list_state& list, board_entry board) {
  if (!list.stream) return;
  engine_state& state = engine();
  const current_area& area = state.area;
  const auto file_count = static_cast<std::int32_t>(area.file_count);
  list.stream->write(list_board_text(list.kind, board, file_count, area.area_bytes));
  if (list.kind == list_kind::special) {
    ++state.totals.special_areas;
    state.totals.special_files += file_count;
    state.totals.special_bytes += area.area_bytes;
  }
}

void list_file_line(list_state& list, file_entry entry) {
  if (!list.stream) return;
  engine_state& state = engine();
  if (list.kind == list_kind::new_files) {
    ++state.area.new_files;
    state.area.new_bytes += entry.size;
  }
  const counter_brackets brackets = written_brackets(state.settings);
  const list_line_style style{brackets.left, brackets.right, state.settings.DESCSEP};
  static std::string line;  // reused for every line of every list
  line.clear();
  append_list_file_text(line, list.kind, entry, style);
  list.stream->write(line);
}

void list_footer(list_state& list) {
  if (!list.stream) return;
  engine_state& state = engine();
  const footer_counts c = counts_for(list.kind, state.totals);
  list.stream->write(list_footer_text(list.kind, c.areas, c.files, c.bytes));
  const bool packed = list.kind != list_kind::alternative;
  // A list that could not be stored whole must not be packed over the
  // previous archive; the run ends as if it could not be created.
  const bool stored = list.stream->commit();
  const APIRET why = list.stream->error();
  list.stream.reset();
  if (!stored) cannot_generate(list, why);
  if (packed) pack(list, state);
}
