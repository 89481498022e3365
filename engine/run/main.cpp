#include "run_control.h"

int main(int argc, char** argv) { run_engine(argc, argv); }
