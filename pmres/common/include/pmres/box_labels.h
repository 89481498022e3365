// The labels of the message boxes' buttons and of the file dialog, in
// English and in German, for the window layer (zpm_set_box_labels).
#pragma once
#include "pm/os2pm.h"

namespace pmres {

const zpm_box_labels& box_labels(bool german);

}  // namespace pmres
