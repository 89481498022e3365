/*
 * Hands control to shell_main, whose result becomes the exit code.
 */
#include "shell_main.h"

int main() { return shell_main(); }
