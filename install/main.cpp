/*
 * Runs the installer and hands its result back as the exit code.
 */
#include "install_dialogs.h"

int main() { return installer_main(); }
