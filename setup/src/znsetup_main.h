// The configuration editor znsetup from start to end; returns the exit
// status (5 on a start-up failure, else the result of WinTerminate).
#pragma once

int znsetup_main();
