// A drive this process maps itself where the environment maps none: the
// platform's own boot drive (boot_drive.cpp). A ZARNO_DRIVE_X of the same
// letter still wins, and C: stays the Linux root.
#pragma once
#include <string>

namespace os2::detail {

// Makes `letter` stand for the Linux directory `linux_root` in this
// process, in place of the drive mapped so before; letter 0 maps none.
void map_own_drive(char letter, std::string linux_root);

}  // namespace os2::detail
