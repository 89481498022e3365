// Archives of the current area: virus check, integrity test and the
// description found inside them.
#pragma once
#include <string>

// The description found by the last get_description that returned 0.
extern std::string extracted_desc;

// Virus check of `name` in the current area; `forced` is the entry's is_new.
void scan_archive(const std::string& name, int forced);

// Integrity test of `name`; a broken archive is moved to BAD_DEST.
void test_archive(const std::string& name);

// 0 when a description of `name` is in extracted_desc, else not 0.
int get_description(const std::string& name, int forced);
