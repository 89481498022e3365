/*
 * Hands the command line to zncom_main and returns its result as the exit code.
 */
#include "zncom_main.h"

int main(int argc, char** argv) { return zncom_main(argc, argv); }
