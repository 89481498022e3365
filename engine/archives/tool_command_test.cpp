/*
 * Checks the text of the command lines and where the length limit falls; no tool is started, as
 * the one run_tool call gets an empty line.
 */
#include "tool_command.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolCommand, ProfileCommandStaysNamesAreQuoted) {
  const struct {
    std::string tool, tail;
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {"unzip -o -qq", " %s file_id.diz", {"/w/A.ZIP"}, "unzip -o -qq '/w/A.ZIP' file_id.diz"},
      {"scan --pct=5%", " %s", {"/w"}, "scan --pct=5% '/w'"},
      {"unzip %s", " %s", {"X.ZIP"}, "unzip %s 'X.ZIP'"},
      {"t", " %s", {"a'b;$(x).zip"}, "t 'a'\\''b;$(x).zip'"},
      {"t", " %s", {"-rf"}, "t './-rf'"},
  };
  for (const auto& c : cases) EXPECT_EQ(tool_command_line(c.tool, c.tail, c.args), c.expected);
}

TEST(ToolCommand, TooLongIsNotBuilt) {
  const std::string name = "/w/A.ZIP";  // quoted: 10 characters
  // 2047 - 11 = 2036 characters of tool, a space and the 10 quoted ones make exactly 2047.
  EXPECT_EQ(tool_command_line(std::string(max_command_length - 11, 't'), " %s", {name}).size(),
            max_command_length);
  // One character more makes 2048, which is over the limit.
  EXPECT_EQ(tool_command_line(std::string(max_command_length - 10, 't'), " %s", {name}), "");
  EXPECT_FALSE(run_tool("", ""));
}

}  // namespace
