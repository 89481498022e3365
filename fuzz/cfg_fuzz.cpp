// Any zarno.cfg and zarno.run as the converter reads them: every value it
// would write has the form and size that the readers of ZARNO.INI take.
#include "cfg_keywords.h"
#include "cfg_values.h"
#include "os2base/text_files.h"
#include "profilekeys/profile_key_table.h"
#include "run_date.h"
#include "support/fuzz_support.h"

namespace {

// fail() does not return, so `row` can be used after the null check. A data value must match its
// size to the byte; a text value may be shorter but must stay below the buffer size: a buffer of
// 13 takes 12 characters at most.
void check_value(const std::string& key, const std::string& value) {
  const profile_keys::profile_key* row = profile_keys::find_key(key);
  fuzz::check(row != nullptr, "converted a key the profile does not have: " + key);
  if (row->form == profile_keys::key_form::data) {
    fuzz::check(value.size() == row->size, key + " has the wrong size");
  } else {
    fuzz::check(value.find('\0') == std::string::npos, key + " holds a NUL");
    fuzz::check(value.size() < row->buffer, key + " does not fit its readers");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::as_text(data, size);
  const std::string path = fuzz::put_file("zarno.cfg", text);

  os2::line_reader reader;
  fuzz::check(reader.open(path), "cannot open the written zarno.cfg");
  stored_values values = default_values();
  cfg_notes notes;
  std::string line;
  while (reader.next(line)) {
    for (std::string_view piece : line_pieces(line)) apply_cfg_line(piece, values, notes);
  }
  // Asked after the loop, so that a read cut short does not pass for the end of the file.
  fuzz::check(!reader.error(), "reading zarno.cfg failed");
  for (const auto& [key, value] : values) check_value(key, value);
  fuzz::check(names_access_level(values.at("IG-LEVEL")), "IG-LEVEL names no level");

  // The same bytes as zarno.run.
  const std::int64_t seconds = run_date_from_text(text);
  const std::uint32_t stored = stored_run_date(seconds);
  // Compared in 64 bits, so a large date is not cut: for 5000000000 any stored value passes, for
  // 100 only 0 to 100.
  fuzz::check(seconds < 0 ? stored == 0 : stored <= seconds, "run date stored wrong");
  return 0;
}
