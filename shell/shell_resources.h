// The shell's own resources: its icon, the product-information bitmap and
// the help table.
#pragma once
#include "pm/os2pm.h"

extern const zpm_resource shell_resources[];
