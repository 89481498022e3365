// The whole window layer in one include.
#pragma once
#include "os2base/os2.h"
#include "pm/pmtypes.h"
#include "pm/pmconst.h"
#include "pm/pmcontrols.h"
#include "pm/resources.h"
#include "pm/pmwin.h"
