// The message boxes' buttons speak the language of this library's build:
// compiled into every build, it hands the labels to the window layer when
// the library is loaded.
#include "pmres/template_kit.h"

namespace {

const zpm_box_labels labels = {
    "OK",
    LANG("Cancel", "Abbruch"),
    LANG("Yes", "Ja"),
    LANG("No", "Nein"),
    LANG("Retry", "Wiederholen"),
    LANG("Abort", "Abbrechen"),
    LANG("Ignore", "Ignorieren"),
    LANG("Enter", "Eingabe"),
    LANG("Help", "Hilfe"),
    LANG("File name:", "Dateiname:"),
    LANG("Directories:", "Verzeichnisse:"),
    LANG("Files:", "Dateien:"),
};

struct announce {
  announce() { zpm_set_box_labels(&labels); }
} at_load;

}  // namespace
