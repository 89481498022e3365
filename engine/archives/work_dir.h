// The work directory TMPDIR on tmp_drive, shared by the description finder,
// the virus check and the picture-comment readers. Every user changes into
// it, does its work and returns to start_drive and start_dir.
#pragma once
#include <string>

#include "tree/held_work_dir.h"

// Opens the work directory once, at the start of the run, and holds it:
// every copy into it, every tool started in it and its purge go through
// this handle. false when it cannot be opened.
bool hold_work_dir();

// The held work directory (not open before hold_work_dir).
const os2::held_work_dir& work_dir_handle();

// Makes tmp_drive and TMPDIR the current drive and directory; false when
// the directory cannot be entered.
bool enter_work_dir();

// Returns to the drive and directory that were current at start.
void leave_work_dir();

// DOS path of the work directory with its drive ("D:\WORK").
std::string work_dir_path();

// DOS path of `name` inside the work directory.
std::string work_copy_path(const std::string& name);

// True when a copy named `name` stays inside the work directory: a plain
// name, no separator, drive or "." / "..".
bool is_work_dir_name(const std::string& name);

// Closing step of the description finder and the picture-comment readers:
// deletes `name` (a name in the work directory or a full path) and every
// file_id.diz and desc.sdi of the work directory, whatever their letter
// case and read-only or not; returns to start_drive and start_dir; drops
// one trailing line end or DESCSEP from extracted_desc.
void clean_work_dir(const std::string& name);

// True when the work directory exists and holds nothing; when it holds
// something, one purge is tried first. Nothing is copied or unpacked into
// it otherwise: what was left there (a link above all) could lead what is
// written into it elsewhere.
bool work_dir_ready();

// Empties the work directory completely, with the tree-delete tool that
// ships beside the engine, started in the held directory; the directory
// itself stays as it was (owner, group, mode). When TMPDIR is a link, the
// directory it pointed to when the run held it is emptied.
void purge_tmpdir();
