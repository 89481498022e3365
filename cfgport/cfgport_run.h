// The converter from start to end: options, installation directory, run
// date, text configuration, profile writes.
#pragma once

// Returns the exit code: 0 after a conversion or the help, 5 when there is
// no anchor block, no INSTDIR, no zarno.cfg or the profile cannot be written.
int run_cfgport(int argc, char** argv);
