// The run shell links its own language library and stp_res, whose
// functions share names with it. Linked in that order, the shell's names
// bind to shl_res and only the configuration texts come from stp_res.
#include <cstdio>
#include <cstring>
#include "shl_res.h"
#include "stp_res_cfg.h"

int main() {
  char title[128];
  gen_title("1.0", "3.50", title);
  char broken[STP_CFG_TEXT_SIZE];
  broken_cfg(broken, 1);
  bool ok = std::strcmp(title, "ZNShell - Version 1.0, for Zarno V3.50") == 0 &&
            std::strcmp(broken, "Broken configfile -> VERSION doesn't exist !!\n") == 0;
  std::printf("%s | %s", title, broken);
  return ok ? 0 : 1;
}
