// The comment editor links its own language library and stp_res, whose
// functions share names with it. Linked in that order, the editor's names
// bind to cmt_res and only the configuration texts come from stp_res.
#include <cstdio>
#include <cstring>
#include "cmt_res.h"
#include "stp_res_cfg.h"

int main() {
  char title[128];
  gen_title("1.0", title);
  char incompat[STP_CFG_TEXT_SIZE];
  incompat_cfg(incompat, 'p', 's', 1);
  bool ok = std::strcmp(title, "VODuzaror V1.0 - Edit Comments in JPEG-Files") == 0 &&
            std::strncmp(incompat, "Incompatible configfile:", 24) == 0;
  std::printf("%s | %s\n", title, incompat);
  return ok ? 0 : 1;
}
