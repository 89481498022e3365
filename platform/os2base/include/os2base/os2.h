// The whole platform layer in one include.
#pragma once
#include "os2base/os2def.h"
#include "os2base/anchor.h"
#include "os2base/clock.h"
#include "os2base/codepage.h"
#include "os2base/console.h"
#include "os2base/drives.h"
#include "os2base/files.h"
#include "os2base/modules.h"
#include "os2base/process.h"
#include "os2base/profile.h"
#include "os2base/run_lock.h"
#include "os2base/text_files.h"
