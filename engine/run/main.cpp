#include <malloc.h>

#include "run_control.h"

int main(int argc, char** argv) {
  // Every area frees what it took before the next begins. The heap's freed
  // top is kept for the next area instead of being handed back and faulted
  // in again area after area; it never grows past the largest area's need.
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
  mallopt(M_TOP_PAD, 1 << 20);
  run_engine(argc, argv);
}
