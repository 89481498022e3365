// The message boxes' buttons speak the language of this library's build:
// compiled into every build, it hands the labels to the window layer when
// the library is loaded.
#include "pmres/box_labels.h"
#include "pmres/template_kit.h"

namespace {

struct announce {
  announce() { zpm_set_box_labels(&pmres::box_labels(LANG(false, true))); }
} at_load;

}  // namespace
