// The paged help: two page breaks in their places, and no wait for a key
// when there is no terminal to press one on.
#include <string>

#include "znd_test_harness.h"

namespace {

using znd_test::loaded_build;

struct help_language {
  const loaded_build& (*build)();
  const char* prompt;       // the page-break line
  const char* before_first; // the line that ends the -i block
  const char* before_second;// the line that ends the -A block
  const char* last_line;
};

const help_language languages[] = {
    {znd_test::english, "<Press any key to continue>\n",
     "          (you can define this up to 200 times)\n\n",
     "           else you will be prompted for name)\n\n",
     "     -T : Toggle integritytest of new archives\n"},
    {znd_test::german, "<Beliebige Taste für weiter>\n",
     "          (Sie können das bis zu 200mal angeben)\n\n",
     "           Geben Sie keinen an, so werden Sie gefragt.)\n\n",
     "     -T : Umschalten des Integritätstests neuer Archive\n"},
};

int count_of(const std::string& text, const std::string& piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

TEST(PrintHelp, PagesWithoutWaitingWhenNoTerminal) {
  for (const help_language& language : languages) {
    const loaded_build& build = language.build();
    ASSERT_TRUE(build.loaded());
    // Standard input is /dev/null here: a wait for a key would hang the test.
    const znd_test::console_bytes help = znd_test::capture([&] { ZND(build, print_help)(); });
    const znd_test::console_bytes usage = znd_test::capture([&] { ZND(build, print_usage)(); });

    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind(usage.out, 0), 0u) << "help starts with the usage";
    EXPECT_EQ(count_of(help.out, language.prompt), 2);
    const std::string page_break = std::string(language.prompt) + "\n";
    EXPECT_EQ(count_of(help.out, language.before_first + page_break + "     -l : "), 1);
    EXPECT_EQ(count_of(help.out, language.before_second + page_break + "     -N : "), 1);
    EXPECT_EQ(count_of(help.out, "\n     -"), 34) << "one line per option";
    const std::string last_line = language.last_line;
    EXPECT_EQ(help.out.substr(help.out.size() - last_line.size()), last_line);
  }
}

}  // namespace
