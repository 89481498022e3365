#include "entry_completion.h"

#include "archives.h"
#include "upload_in_work_dir.h"
#include "engine_state.h"
#include "files_bbs_syntax.h"
#include "media.h"

void complete_entry(file_entry& entry, const std::string& directory) {
  engine_state& state = engine();
  const engine_settings& settings = state.settings;
  // A name that leads out of the area is text only; no tool gets to see it.
  if (!is_plain_file_name(entry.name)) return;
  // The test and the description finder share one reading of the file.
  forget_upload();
  if (settings.ARCTEST && entry.is_new &&
      first_time(state.area.tested_when_completed, entry.name)) {
    test_archive(entry.name);
  }
  if (settings.CHKID && get_description(entry.name, entry.is_new ? 1 : 0) == 0) {
    entry.description = extracted_desc.substr(0, max_description_length);
  }
  if (settings.PICTST && entry.description.find("[ Resinfo") == std::string::npos &&
      picture_info(entry.name) == 0) {
    // Appended whole or not at all: a cut information text would never be
    // recognised, and so added again, on the next run.
    if (entry.description.size() + resinfo_text.size() <= max_description_length) {
      entry.description += resinfo_text;
    }
  }
  if (state.options.store_comments) {
    const bool comments_off = state.options.comments_off;
    state.options.comments_off = false;
    store_desc_in_jpeg(directory, entry.name, entry.description);
    state.options.comments_off = comments_off;
  }
}
