// Text files as the system's text mode writes and reads them: lines end in
// CR LF on disk, "\n" inside the program.
#pragma once
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include "os2base/files.h"

namespace os2 {

class line_reader;

// Writes text with every '\n' turned into CR LF.
//
// replace: the text goes to a temporary file beside the target, and commit()
// puts it in the target's place only when every write, the flush and the
// close succeeded; a writer destroyed without commit() removes the
// temporary file and leaves the target as it was. The replacement reuses
// the spelling of an existing target that differs only in letter case and
// keeps what write_file (files.h) keeps: owner, group, mode, links.
// append / truncate: the file itself is opened (created when missing).
class text_writer {
 public:
  enum class mode { replace, append, truncate };

  text_writer();
  ~text_writer();
  text_writer(const text_writer&) = delete;
  text_writer& operator=(const text_writer&) = delete;

  // false (and the platform error in last_file_error()) when the file or
  // its temporary twin cannot be created, the sharing mode conflicts, or
  // (replace) the target may not be written.
  bool open(std::string_view dos_path, mode how, share sharing);
  bool is_open() const;

  // Each returns false once any write has failed; the failure sticks.
  bool write(std::string_view text);
  bool printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool flush();

  // replace: the target was read as `read` (line_reader::identity) and
  // another program may write it meanwhile. commit() then puts the new
  // file in its place only while it is still that file, and notes what is
  // appended to it in the very moment of the replacement (late_appends).
  void only_if_unchanged(const file_identity& read);
  // The same for a target still open in `reader` (line_reader::
  // open_unwritten): the BBS's writers are kept out until commit() is
  // done, and the reader's hold on the file may be let go there. `reader`
  // must outlive commit().
  void only_if_unchanged(line_reader& reader);

  // replace: the file being written, which commit() puts in the target's
  // place; exists == false in the other modes or when none is open.
  file_identity written_identity() const;

  // Ends the file: for replace, renames the finished temporary file over
  // the target. false when anything failed; the target is then untouched.
  bool commit();
  // After commit() with only_if_unchanged: the target was written since it
  // was read, so what was written here was made from an old reading. The
  // target was left as the other program left it (commit() false) or was
  // replaced (commit() true).
  bool changed_meanwhile() const;
  // After commit() with only_if_unchanged: the bytes another program
  // appended to the replaced file too late to be in what was read, as they
  // are on disk (CR LF). They belong at the end of the file now in place;
  // it is never written to here, as that program may write at an end it
  // sought there.
  std::string late_appends() const;
  // After commit() with only_if_unchanged(reader): commit() failed because
  // another program held the target open for writing all the while it was
  // waited for; the target is left as it is.
  bool held_open() const;
  // Ends without keeping what was written (replace) or just closes.
  void abandon();

  bool failed() const;
  // Why writing or commit() failed, as last_file_error() gave it then (later
  // file calls cannot change it); NO_ERROR while nothing failed.
  APIRET error() const;

 private:
  struct impl;
  std::unique_ptr<impl> p_;
};

// Reads lines that end in CR LF or LF; a last line without an end counts.
class line_reader {
 public:
  line_reader();
  ~line_reader();
  line_reader(const line_reader&) = delete;
  line_reader& operator=(const line_reader&) = delete;

  // false when the file cannot be opened or is no regular file (a FIFO or
  // a device: ERROR_ACCESS_DENIED, never a wait or an endless read).
  bool open(std::string_view dos_path, share sharing = share::deny_write);
  // Opens with deny-write sharing, also toward programs that take none of
  // our locks (the BBS): waits, a second at most, until no other program
  // has the file open for writing, and keeps it so until close() where
  // this process may (root, or the file's owner: a writer's open waits);
  // elsewhere it watches who opens it. false with ERROR_SHARING_VIOLATION
  // when another program still had it open for writing. Where a program
  // of another user may have emptied it a moment ago to write it anew,
  // unseen, it waits for that program to close it. `waited` (null: this
  // opening's own) counts the time the waits for the file's writers took:
  // every opening of one file that is given the same shares that second,
  // as do the waits of the replacement of the file read here before it
  // takes its place.
  bool open_unwritten(std::string_view dos_path,
                      std::chrono::steady_clock::duration* waited = nullptr);
  bool is_open() const;
  // The file as it was when it was opened (see text_writer::only_if_unchanged).
  file_identity identity() const;
  // Once it is read (open_unwritten): true when no other program wrote it
  // since it was opened, opened it to write where a lease tells, or has it
  // open to write where a watch tells; else what was read may be a file
  // that program had cut and not yet written anew.
  bool read_undisturbed() const;
  // Next line without its end. false at the end of the file or on an error
  // (then error() is true).
  bool next(std::string& line);
  // The same, keeping at most `limit` bytes of the line: the rest is read
  // past without being stored, so a line of any length costs no more
  // memory than that.
  bool next(std::string& line, std::size_t limit);
  bool error() const;
  void close();

 private:
  friend class text_writer;
  struct impl;
  std::unique_ptr<impl> p_;
};

}  // namespace os2
