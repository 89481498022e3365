// The converter's failures and its help, in the English build and in the
// German one (libznd_deu.so installed beside a copy of the program under
// the module name): exact texts, exit codes, and a profile left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "bbs_tree.h"

namespace {

namespace fs = std::filesystem;

// Runs cfgport through a table of failing or unusual starts and compares standard output, standard
// error and exit code exactly, once in English and once in German. Each row says which files exist
// beforehand and supplies functions that build the expected output for a language. The
// parameterized test sets up a new directory per language, starts that language's program and then
// checks that ZARNO.INI is as it was. The two program directories are prepared once and shared by
// the rows. A separate test covers the one warning that does not stop a conversion.
enum class language { english, german };

// A program directory per language: the build's own for English, a copy
// with the German library under the module name for German.
class program_dirs {
 public:
  // The German copy lies in another directory, so the base library is put beside it as well. These
  // copy_file calls throw if a source is missing or a target already exists, so a half-filled
  // directory is not used silently.
  program_dirs() {
    const fs::path built = zt::built_program_dir();
    fs::copy_file(built / "cfgport", fs::path(german_.path()) / "cfgport");
    fs::copy_file(built / "libznd_deu.so", fs::path(german_.path()) / "libznd_ad.so");
    fs::copy_file(built / "libos2base.so", fs::path(german_.path()) / "libos2base.so");
  }
  std::string cfgport(language l) const {
    return (l == language::english ? zt::built_program_dir() : german_.path()) + "/cfgport";
  }

 private:
  zt::temp_dir german_;
};

// Keeps both wordings of a message side by side. They are compared byte for byte with the
// program's output, so a changed spelling in a message must be changed here too.
struct texts {
  const char* english;
  const char* german;
  const char* in(language l) const { return l == language::english ? english : german; }
};

const texts head_config = {
    "CFGPORT V1.1 \n"
    "Converts textual configfile for Zarno (zarno.cfg)\n"
    "to new binary format (ZARNO.INI)\n"
    "Converting ZARNO.CFG\n",
    "CFGPORT V1.1 \n"
    "Konvertiert ASCII-Konfigurationdatei von Zarno (zarno.cfg)\n"
    "in das neue binäre Formart (ZARNO.INI)\n"
    "Konvertiere ZARNO.CFG\n"};
const texts head_rundate = {
    "CFGPORT V1.1 \n"
    "Converts textual configfile for Zarno (zarno.cfg)\n"
    "to new binary format (ZARNO.INI)\n"
    "Converting last rundate\n",
    "CFGPORT V1.1 \n"
    "Konvertiert ASCII-Konfigurationdatei von Zarno (zarno.cfg)\n"
    "in das neue binäre Formart (ZARNO.INI)\n"
    "Konvertiere letztes Laufzeitdatum\n"};
// Expected on standard output and with exit code 0: a missing run date is not treated as an error.
const texts warning = {
    "Warning: Unable to open zarno.run -> no last rundate convertet\n",
    "Warnung: Kann zarno.run nicht öffnen -> letztes Laufdatum nicht konvertiert\n"};
// Goes to standard output, while the complaint about the unknown option goes to standard error.
// The rows check the two streams separately.
const texts help = {
    "Usage: cfgport [-l|-a]\n"
    "Without switch just convert ZARNO.CFG\n"
    "-l: just convert last rundate\n"
    "-a: convert last rundate and ZARNO.CFG\n",
    "Aufruf: cfgport [-l|-a]\n"
    "Ohne Schalter wird nur die ZARNO.CFG konvertiert\n"
    "-l: nur das letzte Laufzeitdatum konvertieren\n"
    "-a: letztes Laufzeitdatum und ZARNO.CFG konvertieren\n"};
// Expected on standard error, after the heading has already gone to standard output.
const texts no_cfg = {"Zarno: FATAL ERROR:\nNo configfile 'ZARNO.CFG' found\n",
                      "Zarno: SYSTEMFEHLER:\nKonfigurationsdatei 'ZARNO.CFG' nicht gefunden\n"};
const std::string done = "\nConversion done.\n";
// One string for both languages, as this message is expected in English from the German program
// too. It also comes without the usual heading.
const std::string not_installed =
    "Error: ZARNO not installed correctly !!\n"
    "       Please run ZNINST again !!\n";
// English in both languages as well. It names the profile by its drive path, while the line that
// follows it uses the Linux path.
const std::string not_written = "Error: Unable to write D:\\inst\\ZARNO.INI !!\n";

// Rows fill these fields by position, so a new field belongs at the end, with a default, or every
// row has to change.
struct failure_case {
  const char* name;
  std::vector<std::string> args;
  bool instdir;              // INSTDIR in the user profile
  // Not used when cfg_is_directory is set, because a directory then takes the file's name.
  const char* cfg;           // zarno.cfg, or nullptr for none
  const char* run;           // zarno.run, or nullptr for none
  const char* ini;           // ZARNO.INI before the run, or nullptr for none
  int exit_code;
  // A function and not a text, since the expected output depends on the language. The lambdas in
  // the table capture nothing, which lets them convert to plain function pointers.
  std::string (*out)(language);
  // The profile's path lies in a temporary directory and is known only during the test, so it is
  // passed in.
  std::string (*err)(language, const std::string& ini);  // ini: its Linux path
  bool profile_untouched;    // ZARNO.INI as before (absent when it was)
  // The default lets rows that need no directory leave this field out.
  bool cfg_is_directory = false;
};

// GoogleTest finds this by its name and parameter type; without it a failing row would be shown as
// raw bytes.
void PrintTo(const failure_case& c, std::ostream* os) { *os << c.name; }

std::string no_error(language, const std::string&) { return ""; }

// A profile that cannot be parsed is named with its line.
const texts line_one = {"Error in %s, line 1\n", "Fehler in %s, Zeile 1\n"};
std::string not_written_at_line_one(language l, const std::string& ini) {
  std::string where = line_one.in(l);
  return not_written + where.replace(where.find("%s"), 2, ini);
}

// The first field becomes part of the test name, so it must be unique. In the row with -a and -x
// only the help is expected, without a "Converting" line: the options are all read before any work
// starts.
const failure_case failure_cases[] = {
    {"NoInstdir", {}, false, "VIRCHK YES\r\n", nullptr, nullptr, 5,
     [](language) { return not_installed; }, no_error, true},
    {"NoCfg", {}, true, nullptr, nullptr, nullptr, 5,
     [](language l) { return std::string(head_config.in(l)); },
     [](language l, const std::string&) { return std::string(no_cfg.in(l)); }, true},
    {"NoCfgDirectoryOfThatName", {}, true, nullptr, nullptr, nullptr, 5,
     [](language l) { return std::string(head_config.in(l)); },
     [](language l, const std::string&) { return std::string(no_cfg.in(l)); }, true, true},
    {"DashLWithoutRunFile", {"-l"}, true, "VIRCHK YES\r\n", nullptr, nullptr, 0,
     [](language l) { return std::string(head_rundate.in(l)) + warning.in(l) + done; }, no_error,
     true},
    {"UnknownOptionH", {"-h"}, true, "VIRCHK YES\r\n", "12\r\n", nullptr, 0,
     [](language l) { return std::string(help.in(l)); },
     [](language, const std::string&) { return std::string("cfgport: invalid option -- 'h'\n"); },
     true},
    {"UnknownOptionQuestionMark", {"-?"}, true, "VIRCHK YES\r\n", nullptr, nullptr, 0,
     [](language l) { return std::string(help.in(l)); },
     [](language, const std::string&) { return std::string("cfgport: invalid option -- '?'\n"); },
     true},
    {"UnknownOptionAfterDashA", {"-a", "-x"}, true, "VIRCHK YES\r\n", "12\r\n", nullptr, 0,
     [](language l) { return std::string(help.in(l)); },
     [](language, const std::string&) { return std::string("cfgport: invalid option -- 'x'\n"); },
     true},
    {"ProfileUnreadable", {}, true, "VIRCHK YES\r\n", nullptr, "not a profile\n", 5,
     [](language l) { return std::string(head_config.in(l)); },
     not_written_at_line_one, true},
    {"ProfileUnreadableRunDate", {"-l"}, true, nullptr, "12\r\n", "not a profile\n", 5,
     [](language l) { return std::string(head_rundate.in(l)); },
     not_written_at_line_one, true},
};

class CfgportFailure : public testing::TestWithParam<failure_case> {
 protected:
  // Runs once before the first row, so the German program is copied a single time and not for each
  // test.
  static void SetUpTestSuite() { programs = new program_dirs; }
  static void TearDownTestSuite() {
    delete programs;
    programs = nullptr;
  }
  static program_dirs* programs;
};
program_dirs* CfgportFailure::programs = nullptr;

TEST_P(CfgportFailure, PrintsItsTextsAndEndsWithItsCode) {
  const failure_case& c = GetParam();
  // Both languages run inside one test, each with its own directory, so nothing the English run
  // leaves behind reaches the German one. A failed ASSERT ends the test and skips the remaining
  // language.
  for (language l : {language::english, language::german}) {
    SCOPED_TRACE(l == language::english ? "english" : "german");
    zt::temp_dir dir;
    ASSERT_TRUE(zt::make_dirs(dir / "inst"));
    ASSERT_TRUE(zt::make_dirs(dir / "work"));
    if (c.instdir) {
      ASSERT_TRUE(zt::write_user_profile(dir / "user.ini", "D:\\inst"));
    } else {
      // The user profile still exists and can be read but lacks INSTDIR, so the row tests a
      // missing entry and not a missing file.
      ASSERT_TRUE(zt::write_bytes(dir / "user.ini", "[OTHER]\nKEY = \"x\"\n"));
    }
    if (c.cfg_is_directory) {
      ASSERT_TRUE(zt::make_dirs(dir / "work/zarno.cfg"));
    } else if (c.cfg) {
      ASSERT_TRUE(zt::write_bytes(dir / "work/zarno.cfg", c.cfg));
    }
    if (c.run) {
      ASSERT_TRUE(zt::write_bytes(dir / "work/zarno.run", c.run));
    }
    const std::string ini = dir / "inst/ZARNO.INI";
    if (c.ini) {
      ASSERT_TRUE(zt::write_bytes(ini, c.ini));
    }

    std::vector<std::string> argv{programs->cfgport(l)};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    zt::run_setup s;
    s.work_dir = dir / "work";
    s.env["USER_INI"] = dir / "user.ini";
    s.env["ZARNO_DRIVE_D"] = dir.path();
    const zt::run_output r = zt::run_program(argv, s);

    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_EQ(r.out, c.out(l));
    EXPECT_EQ(r.err, c.err(l, ini));
    if (c.profile_untouched) {
      // Presence is asked for separately because the bytes alone would not tell an absent profile
      // from an empty one.
      bool present = false;
      const std::string after = zt::read_bytes(ini, &present);
      EXPECT_EQ(present, c.ini != nullptr);
      if (c.ini) {
        EXPECT_EQ(after, c.ini);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cfgport, CfgportFailure, testing::ValuesIn(failure_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// With -a a missing run-date file is only a warning: the configuration is
// still converted.
TEST(CfgportWarning, DashAWithoutRunFileStillConverts) {
  zt::temp_dir dir;
  ASSERT_TRUE(zt::make_dirs(dir / "inst"));
  ASSERT_TRUE(zt::write_user_profile(dir / "user.ini", "D:\\inst"));
  ASSERT_TRUE(zt::write_bytes(dir / "work/zarno.cfg", "VIRCHK YES\r\n"));
  zt::run_setup s;
  s.work_dir = dir / "work";
  s.env["USER_INI"] = dir / "user.ini";
  s.env["ZARNO_DRIVE_D"] = dir.path();
  const auto r = zt::run_program({zt::built_program_dir() + "/cfgport", "-a"}, s);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // The warning comes after both "Converting" lines, not directly below the one about the run
  // date.
  EXPECT_EQ(r.out,
            "CFGPORT V1.1 \n"
            "Converts textual configfile for Zarno (zarno.cfg)\n"
            "to new binary format (ZARNO.INI)\n"
            "Converting last rundate\n"
            "Converting ZARNO.CFG\n" +
                std::string(warning.english) + done);
  std::string bytes;
  // The key is left out altogether, not written as zero as it is for a zarno.run without a number.
  EXPECT_FALSE(zt::read_profile_key(dir / "inst/ZARNO.INI", "LASTRUN", bytes));
  ASSERT_TRUE(zt::read_profile_key(dir / "inst/ZARNO.INI", "VIRCHK", bytes));
  // The length of 4 is needed, as the string would otherwise end at the first zero byte.
  EXPECT_EQ(bytes, std::string("\1\0\0\0", 4));
}

}  // namespace
