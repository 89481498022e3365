// A program linked to libznd_ad.so like the engine: it prints one note, so a
// test can see which language build the loader found beside it.
#include "znd_ad.h"

int main() {
  res_count();
  return 0;
}
