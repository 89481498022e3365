// A tiny module for the DosLoadModule tests; built beside the test program.
extern "C" int probe_answer() { return 42; }
