/*
 * Walks a GUI program's windows for a tour and collects pictures and faults. run_in_language comes
 * first: for deu it starts a copy of the running program from a temporary directory and hands back
 * its exit status, otherwise it returns -1 and the caller goes on. A report object then gathers
 * what window(), texts() and screen() find in two lists. A failed check adds a fault and does not
 * stop the tour, and finish() prints both lists and turns them into the exit status.
 */
#include "gui_tour.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "pm/testhooks.h"
#include "program_run.h"
#include "temp_dir.h"

namespace tour {

namespace fs = std::filesystem;

namespace {

// What a German installation holds beside a program: the layer, each
// language library's German build under its module name, the help files,
// the engine and the window holder.
const char* const german_builds[][2] = {
    {"libznd_deu.so", "libznd_ad.so"},
    {"libshl_deu.so", "libshl_res.so"},
    {"libstp_deu.so", "libstp_res.so"},
    {"libcmt_deu.so", "libcmt_res.so"},
};
const char* const beside[] = {"libos2base.so", "libzpm.so", "libzpm_testhooks.so", "zarno", "znrun", "znsetup.hlp", "znshell.hlp", "zncom.hlp"};

// Set in the copy's environment; its presence, whatever the value, tells the copy not to relocate
// again.
constexpr const char* relocated_marker = "ZARNO_TOUR_GERMAN";

}  // namespace

// Returns 2 for missing arguments, -1 to go on in this process, and otherwise the exit status of
// the German copy, so a caller must end with any result other than -1.
int run_in_language(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s eng|deu picture-directory\n", argc > 0 ? argv[0] : "tour");
    return 2;
  }
  if (std::string(argv[1]) != "deu" || std::getenv(relocated_marker)) return -1;
  // The link gives the program's real path however argv[0] was written, and its directory is where
  // the builds and libraries are taken from.
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path bin = self.parent_path();
  zt::temp_dir dir;
  const fs::path into = dir.path();
  std::error_code ec;
  fs::copy_file(self, into / self.filename(), ec);
  // The German build takes the plain module name, so libshl_deu.so arrives as libshl_res.so.
  for (const auto& build : german_builds) fs::copy_file(bin / build[0], into / build[1], ec);
  for (const char* name : beside)
    if (fs::exists(bin / name)) fs::copy_file(bin / name, into / name, ec);
  std::vector<std::string> args = {(into / self.filename()).string()};
  // The language and picture directory are passed on unchanged, so the copy's report names its
  // pictures as this process would.
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  zt::run_setup setup;
  setup.env[relocated_marker] = "1";
  const zt::run_output out = zt::run_program(args, setup);
  // The copy's output was captured while it ran, so it is passed on here, after the copy has
  // ended.
  std::fputs(out.out.c_str(), stdout);
  std::fputs(out.err.c_str(), stderr);
  return out.exit_code;
}

// Falls back to eng and the current directory, so a report can be made without the arguments that
// run_in_language asks for.
report::report(std::string program, int argc, char** argv)
    : program_(std::move(program)), language_(argc > 1 ? argv[1] : "eng"), dir_(argc > 2 ? argv[2] : ".") {}

void report::fault(const std::string& what) { faults_.push_back(what); }

std::string report::picture_path(const std::string& name) const {
  return dir_ + "/" + program_ + "_" + language_ + "_" + name + ".png";
}

void report::screen(const std::string& name) {
  const std::string picture = picture_path(name);
  if (!zpm::test::screenshot_screen(picture)) fault(name + ": no picture of the screen taken");
  else pictures_.push_back(picture);
}

// Each cut text becomes a fault of its own, so one window can add several.
void report::texts(HWND window, const std::string& name) {
  for (const std::string& cut : zpm::test::cut_texts(window)) fault(name + ": text cut: " + cut);
}

void report::window(HWND window, const std::string& name, HWND belongs_to) {
  zpm::test::pump();
  SWP w{};
  // Without a position nothing else can be checked, so a missing window gives this one fault and
  // no picture.
  if (!WinQueryWindowPos(window, &w)) {
    fault(name + ": no such window");
    return;
  }
  const LONG screen_cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  const LONG screen_cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  // A window that exactly touches the right or top edge still counts as on the screen.
  if (w.x < 0 || w.y < 0 || w.x + w.cx > screen_cx || w.y + w.cy > screen_cy)
    fault(name + ": off the screen at " + std::to_string(w.x) + "," + std::to_string(w.y));
  SWP o{};
  // The centring check is skipped when no window is given or its position cannot be had.
  if (belongs_to && WinQueryWindowPos(belongs_to, &o)) {
    // Centred on its window, unless the screen's edge moved it.
    const LONG want_x = std::max<LONG>(0, std::min<LONG>(o.x + (o.cx - w.cx) / 2, screen_cx - w.cx));
    // With the owner at x 900 and 400 wide, a window 200 wide on a 1024 wide screen would be
    // centred at 1000; the edge limits that to 824. The outer max gives 0 for a window larger than
    // the screen.
    const LONG want_y = std::max<LONG>(0, std::min<LONG>(o.y + (o.cy - w.cy) / 2, screen_cy - w.cy));
    if (std::abs(w.x - want_x) > 2 || std::abs(w.y - want_y) > 40)
      fault(name + ": at " + std::to_string(w.x) + "," + std::to_string(w.y) + ", not centred on its window at " +
            std::to_string(o.x) + "," + std::to_string(o.y) + " (" + std::to_string(o.cx) + "x" +
            std::to_string(o.cy) + ")");
  }
  texts(window, name);
  const std::string picture = picture_path(name);
  if (!zpm::test::screenshot(window, picture)) {
    fault(name + ": no picture taken");
    return;
  }
  const auto shot = zpm::test::read_screenshot(picture);
  // Fewer than four colours, or a picture that cannot be read back, counts as blank; the picture
  // is still listed so that it can be looked at.
  if (!shot || shot->colours < 4) fault(name + ": the picture is blank");
  pictures_.push_back(picture);
}

// The exit status is compared before anything is printed, so that a mismatch is among the printed
// faults and in their count.
int report::finish(int program_exit, int expected_exit) {
  if (program_exit != expected_exit)
    fault(program_ + " ended with " + std::to_string(program_exit) + ", not " + std::to_string(expected_exit));
  for (const auto& p : pictures_) std::printf("picture %s\n", p.c_str());
  for (const auto& f : faults_) std::printf("FAULT %s\n", f.c_str());
  std::printf("%zu pictures, %zu faults\n", pictures_.size(), faults_.size());
  return faults_.empty() ? 0 : 1;
}

}  // namespace tour
