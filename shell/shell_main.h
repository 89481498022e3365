// The run shell from start to end; main() only calls this.
#pragma once

// The program's exit status: 5 on a start-up failure, else the result of
// releasing the anchor block.
int shell_main();
