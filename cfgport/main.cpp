/*
 * Hands the command line to run_cfgport and returns its exit code.
 */
#include "cfgport_run.h"

int main(int argc, char** argv) { return run_cfgport(argc, argv); }
