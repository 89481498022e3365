// The -L log's line for a name a files.bbs line cannot hold: both texts,
// the name byte for byte, the bound of the caller's buffer.
#include <string>
#include <vector>

#include "znd_test_harness.h"

namespace {

std::string unheld(const znd_test::loaded_build& build, const char* name, size_t size = 128) {
  std::vector<char> buffer(size + 1, '#');  // one guard byte behind the bound
  char* result = ZND(build, unheld_txt)(buffer.data(), size, name);
  EXPECT_EQ(result, buffer.data());
  EXPECT_EQ(buffer[size], '#') << "wrote past the buffer";
  return size > 0 ? std::string(buffer.data()) : std::string();
}

TEST(UnheldTxt, NamesTheFileInEitherLanguage) {
  EXPECT_EQ(unheld(znd_test::english(), "my file.zip"),
            "my file.zip: not adopted, a files.bbs line cannot hold this name");
  EXPECT_EQ(unheld(znd_test::german(), "my file.zip"),
            "my file.zip: nicht aufgenommen, eine Zeile der files.bbs kann diesen Namen nicht "
            "fassen");
}

TEST(UnheldTxt, KeepsTheNamesCodePageAndTheBuffersBound) {
  EXPECT_EQ(unheld(znd_test::english(), "\x81" "ber 1.zip").substr(0, 10), "\x81" "ber 1.zip");
  EXPECT_EQ(unheld(znd_test::english(), "a b", 4), "a b");
  unheld(znd_test::german(), "a b", 0);  // writes nothing at all
}

TEST(UnheldTxt, WritesToNoHandle) {
  const znd_test::console_bytes bytes =
      znd_test::capture([] { unheld(znd_test::english(), "a b"); });
  EXPECT_EQ(bytes.out, "");
  EXPECT_EQ(bytes.err, "");
}

}  // namespace
