#include "znsetup_main.h"

int main() { return znsetup_main(); }
