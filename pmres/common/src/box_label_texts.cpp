/*
 * Holds the button and field words of the message boxes in both languages and picks one set by a
 * flag.
 */
#include "pmres/box_labels.h"

namespace pmres {

const zpm_box_labels& box_labels(bool german) {
  // Both sets are static because callers keep their address. Entries are positional, so both lists
  // need the same order.
  static const zpm_box_labels english = {
      "OK", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore", "Enter", "Help", "File name:", "Directories:",
      "Files:", "Contents", "Index",
  };
  static const zpm_box_labels deutsch = {
      "OK",         "Abbruch", "Ja",    "Nein",       "Wiederholen",    "Abbrechen",
      "Ignorieren", "Eingabe", "Hilfe", "Dateiname:", "Verzeichnisse:", "Dateien:",
      "Inhalt",     "Index",
  };
  return german ? deutsch : english;
}

}  // namespace pmres
