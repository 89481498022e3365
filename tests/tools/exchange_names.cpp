// exchange_names A B: exchanges the two names at once (renameat2 with
// RENAME_EXCHANGE), as a user of the BBS may swap a directory of its own
// with another while a run works there. Exit status 0 when done.
#include <fcntl.h>
#include <stdio.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: exchange_names A B\n");
    return 2;
  }
  if (renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE) != 0) {
    std::perror("exchange_names");
    return 1;
  }
  return 0;
}
