// The comment editor's own resources: its icon, the product-information
// bitmap and its help table.
#pragma once
#include "pm/os2pm.h"

extern const zpm_resource zncom_resources[];
