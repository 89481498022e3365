// The "not defined" texts of the profile keys, and the bound of the
// caller's buffer.
#include <cstring>
#include <string>
#include <vector>

#include "znd_test_harness.h"

namespace {

using znd_test::loaded_build;

// Runs get_errtxt of one build on a buffer one byte longer than the size it is told, so a write at
// index size shows up as a lost '#'. With size 10 the buffer has 11 bytes and the guard sits at
// index 10. The call must also hand back the caller's own pointer.
std::string errtxt(const loaded_build& build, int code, size_t size = 128) {
  std::vector<char> buffer(size + 1, '#');  // one guard byte behind the bound
  char* result = ZND(build, get_errtxt)(buffer.data(), size, code);
  EXPECT_EQ(result, buffer.data());
  EXPECT_EQ(buffer[size], '#') << "wrote past the buffer";
  // With size 0 the single byte is still '#', not a NUL, so building a string from the buffer
  // would read past its end.
  return size > 0 ? std::string(buffer.data()) : std::string();
}

// One code with the whole text expected from each language build, header line and final line end
// included.
struct errtxt_case {
  int code;
  const char* english;
  const char* german;
};

// Code 7 lies within the 45 codes but expects no key name. Its text is the header and a bare line
// end, without "not defined", just as for a code outside the range.
const errtxt_case errtxt_rows[] = {
    {0, "Zarno: Config Error:\nVIRCHK not defined\n",
     "Zarno: Konfigurationsfehler:\nVIRCHK nicht definiert\n"},
    {7, "Zarno: Config Error:\n\n", "Zarno: Konfigurationsfehler:\n\n"},
    {37, "Zarno: Config Error:\nSYSOP not defined\n",
     "Zarno: Konfigurationsfehler:\nSYSOP nicht definiert\n"},
    {43, "Zarno: Config Error:\nBAD_DEST not defined\n",
     "Zarno: Konfigurationsfehler:\nBAD_DEST nicht definiert\n"},
    {44, "Zarno: Config Error:\nSYSDIR not defined\n",
     "Zarno: Konfigurationsfehler:\nSYSDIR nicht definiert\n"},
    {34, "Zarno: Config Error:\nIG-FLAG not defined\n",
     "Zarno: Konfigurationsfehler:\nIG-FLAG nicht definiert\n"},
    // Outside the table: the header and an empty row, nothing read from
    // beyond it.
    {45, "Zarno: Config Error:\n\n", "Zarno: Konfigurationsfehler:\n\n"},
    {-1, "Zarno: Config Error:\n\n", "Zarno: Konfigurationsfehler:\n\n"},
    {1000000, "Zarno: Config Error:\n\n", "Zarno: Konfigurationsfehler:\n\n"},
};

TEST(GetErrtxt, GivesTheKeyTextOfEachCode) {
  for (const errtxt_case& row : errtxt_rows) {
    // The rows share the same two checks, so the trace is what tells which code failed.
    SCOPED_TRACE(row.code);
    EXPECT_EQ(errtxt(znd_test::english(), row.code), row.english);
    EXPECT_EQ(errtxt(znd_test::german(), row.code), row.german);
  }
}

// The English text is 21 bytes of header, 10 of name, 12 of " not defined" and a line end, 44 in
// all; the German one is 29 + 10 + 16 + 1 = 56. One more byte holds the NUL, hence sizes 45 and
// 57. A buffer one byte smaller would lose the final line end, and the size check would fail.
TEST(GetErrtxt, LongestTextsFitTheDocumentedSizes) {
  // MULTISTART/LISTPACKER/SPECPACKED are the longest names: 44 and 56 bytes
  // with the NUL.
  EXPECT_EQ(errtxt(znd_test::english(), 4, 45).size(), 44u);
  EXPECT_EQ(errtxt(znd_test::german(), 4, 57).size(), 56u);
}

// The buffer starts uninitialized and then holds the text of code 23, so neither call may append
// to what it finds. Comparing the whole string also catches a leftover tail of the first text.
TEST(GetErrtxt, OverwritesWhatTheBufferHeld) {
  char buffer[80];
  ZND(znd_test::english(), get_errtxt)(buffer, sizeof buffer, 23);
  ZND(znd_test::english(), get_errtxt)(buffer, sizeof buffer, 1);
  EXPECT_STREQ(buffer, "Zarno: Config Error:\nMINDELAY not defined\n");
}

TEST(GetErrtxt, CutsAtTheCallersBufferAndStaysTerminated) {
  // Ten bytes leave room for nine characters and the NUL; one byte, as in the next check, leaves
  // room for the NUL alone.
  EXPECT_EQ(errtxt(znd_test::english(), 43, 10), "Zarno: Co");
  EXPECT_EQ(errtxt(znd_test::german(), 43, 1), "");
  // Here the guard is byte 0, so the check inside errtxt fails even if only a NUL is written.
  errtxt(znd_test::english(), 43, 0);  // writes nothing at all
}

// The text belongs in the caller's buffer alone, so both output handles must stay empty while it
// is made.
TEST(GetErrtxt, WritesToNoHandle) {
  const znd_test::console_bytes bytes = znd_test::capture([] { errtxt(znd_test::german(), 11); });
  EXPECT_EQ(bytes.out, "");
  EXPECT_EQ(bytes.err, "");
}

}  // namespace
