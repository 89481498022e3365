// The comment editor's start-up, message loop and end.
#pragma once

// Exit code: the result of WinTerminate after a normal end, 5 when the
// start fails.
int zncom_main(int argc, char** argv);
