// The four lists of a run and the entry points run control and the area
// loop call them through.
#include "engine_state.h"
#include "list_state.h"
#include "list_text.h"
#include "lists.h"

namespace {

struct run_lists {
  list_state full, new_files, special, alternative;
};

// Created on first use inside the run, so that at a fatal exit the lists
// still open are dropped (their previous files kept) before the platform
// layer goes away.
run_lists& lists() {
  static run_lists all;
  return all;
}

void open_list(list_state& list, list_kind kind, const std::string& text_path,
               const std::string& archive_path, const std::string& backup_path,
               const std::string& title = {}) {
  list.kind = kind;
  list.text_path = text_path;
  list.archive_path = archive_path;
  list.backup_path = backup_path;
  list_header(list, title);
}

}  // namespace

void full_header() {
  const engine_settings& s = engine().settings;
  open_list(lists().full, list_kind::full, s.FULLLIST, s.FULLPACKED, s.FULLBACK);
}
void new_header() {
  const engine_settings& s = engine().settings;
  open_list(lists().new_files, list_kind::new_files, s.NEWLIST, s.NEWPACKED, s.NEWBACK);
}
void spec_header() {
  const engine_settings& s = engine().settings;
  open_list(lists().special, list_kind::special, s.SPECLIST, s.SPECPACKED, s.SPECBACK);
}
void alt_header(const std::string& title) {
  open_list(lists().alternative, list_kind::alternative, engine().options.alt_list_name, "", "",
            title);
}

void full_board(board_entry board) { list_board(lists().full, std::move(board)); }
void new_board(board_entry board) { list_board(lists().new_files, std::move(board)); }
void spec_board(board_entry board) { list_board(lists().special, std::move(board)); }
void alt_board(board_entry board) { list_board(lists().alternative, std::move(board)); }

void full_file_line(file_entry entry) { list_file_line(lists().full, std::move(entry)); }
void new_file_line(file_entry entry) { list_file_line(lists().new_files, std::move(entry)); }
void spec_file_line(file_entry entry) { list_file_line(lists().special, std::move(entry)); }
void alt_file_line(file_entry entry) { list_file_line(lists().alternative, std::move(entry)); }

void new_board_footer() {
  list_state& list = lists().new_files;
  if (!list.stream) return;
  engine_state& state = engine();
  list.stream->write(new_board_footer_text(state.area.new_files, state.area.new_bytes));
  state.totals.new_list_files += state.area.new_files;
  state.totals.new_list_bytes += state.area.new_bytes;
}

void full_footer() { list_footer(lists().full); }
void new_footer() { list_footer(lists().new_files); }
void spec_footer() { list_footer(lists().special); }
void alt_footer() { list_footer(lists().alternative); }
