// The room left on a file system.
#include <cstdint>

#include "os2base/free_space.h"
#include "test_support.h"

namespace {

class free_space : public os2_test::scratch_dir {};

TEST_F(free_space, is_asked_of_an_existing_path_only) {
  std::uint64_t bytes = 0;
  EXPECT_TRUE(os2::free_bytes(root, bytes));
  EXPECT_FALSE(os2::free_bytes(path("gone"), bytes));
  EXPECT_FALSE(os2::free_bytes("", bytes));
}

}  // namespace
