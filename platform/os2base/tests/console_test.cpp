/*
 * Checks console output and key input with the standard handles redirected. Both cases replace
 * descriptors inside a child, so the test runner keeps its own, and a nonzero result tells which
 * check failed.
 */
#include "os2base/console.h"

#include <fcntl.h>

#include "test_support.h"

namespace {

using os2_test::in_child;
using os2_test::read_raw;

class console : public os2_test::scratch_dir {};

// Output redirected to a file gets exactly the bytes, and no BEL.
TEST_F(console, writes_bytes_unchanged_to_redirected_handles) {
  std::string out = path("out"), err = path("err");
  int result = in_child([&] {
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    ULONG written = 0;
    if (DosWrite(HF_STDOUT, "line\n\x81", 6, &written) != NO_ERROR || written != 6) return 1;
    os2::console_write(HF_STDERR, "error\n");
    // The count still holds 6 from the write before, so finding 0 shows that the refused call sets
    // it.
    if (DosWrite(3, "x", 1, &written) != ERROR_INVALID_HANDLE || written != 0) return 2;
    DosBeep(800, 100);
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(read_raw(out), "line\n\x81");
  EXPECT_EQ(read_raw(err), "error\n");
}

TEST_F(console, no_key_is_waited_for_without_a_terminal) {
  int result = in_child([] {
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    if (os2::console_is_interactive()) return 1;
    return os2::read_key_no_echo() == -1 ? 0 : 2;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
