#include "desc_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string collect(const std::vector<std::string>& lines) {
  desc_text_builder text('|');
  for (const std::string& line : lines) {
    if (!text.add_line(line)) break;
  }
  return text.result();
}

TEST(DescText, LinesJoinedAsADescription) {
  const struct {
    std::vector<std::string> lines;
    std::string expected;
  } cases[] = {
      {{}, ""},
      {{"", ""}, ""},
      {{"One line"}, "One line|"},
      {{"", "One line", ""}, "One line|"},
      {{"Line 1", "Line 2"}, "_|Line 1|Line 2|"},
      {{"   ", "x"}, "_|   |x|"},  // blanks are a line
      {{std::string("ab\0cd", 5)}, "ab|"},
      // Control characters become blanks; the line stays one line.
      {{">first\rFAKE.ZIP [999] injected"}, ">first FAKE.ZIP [999] injected|"},
      {{"\x1b[2Jx\x1a\ty\x7f", "\r"}, "_| [2Jx  y | |"},
      {{std::string(254, 'a')}, std::string(254, 'a') + "|"},
      {{std::string(255, 'a')}, "_|" + std::string(254, 'a') + "|a|"},
  };
  for (const auto& c : cases) EXPECT_EQ(collect(c.lines), c.expected);
}

TEST(DescText, StopsAtTheFirstLineThatDoesNotFit) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back(std::string(80, static_cast<char>('A' + i % 26)));
  const std::string text = collect(lines);
  EXPECT_EQ(text.size(), 2 + 30 * 81u);  // 30 * 81 fits in 2499, 31 * 81 would not
  EXPECT_EQ(text.substr(text.size() - 3), "DD|");

  // A short line after the one that did not fit is not taken either.
  desc_text_builder builder('|');
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(builder.add_line(std::string(80, 'x')));
  EXPECT_FALSE(builder.add_line(std::string(80, 'y')));
  EXPECT_FALSE(builder.add_line("z"));
  EXPECT_EQ(builder.result().find('z'), std::string::npos);

  // Nine full pieces and 203 characters reach the limit exactly; one
  // character more does not fit.
  for (std::size_t last : {203u, 204u}) {
    desc_text_builder edge('|');
    EXPECT_TRUE(edge.add_line(std::string(9 * 254, 'e')));
    EXPECT_EQ(edge.add_line(std::string(last, 'f')), last == 203u);
    EXPECT_EQ(edge.result().size(), last == 203u ? 2 + 2499u : 2 + 9 * 255u);
  }
}

}  // namespace
