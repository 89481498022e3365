/*
 * Looks up routines by name at run time and wraps them so that callers get a std::string or no
 * effect. Every wrapper goes through export_of, which turns a missing module or name into a null
 * pointer. The handle for set_about comes from pm_program(), so the program must have stored it
 * there first; STP_RES is loaded by the first text wrapper that runs.
 */
#include "language_exports.h"

#include <array>

#include "stp_res_cfg.h"
#include "pmsupport/pm_program.h"

namespace {

using set_about_fn = BOOL (*)(HWND, LONG);
using broken_cfg_fn = decltype(&broken_cfg);
using incompat_cfg_fn = decltype(&incompat_cfg);
using bad_cfg_fn = decltype(&bad_cfg);

void* export_of(HMODULE module, const char* name) {
  void* address = nullptr;
  if (module == 0 || DosQueryProcAddr(module, 0, name, &address) != NO_ERROR) return nullptr;
  return address;
}

// Loaded once; the module stays for the life of the program.
HMODULE setup_library() {
  // The lambda runs on the first call only, so a load that failed is not tried again later in the
  // run.
  static HMODULE module = [] {
    char failed[64] = "";
    HMODULE handle = 0;
    DosLoadModule(failed, sizeof failed, "STP_RES", &handle);
    return handle;
  }();
  return module;
}

}  // namespace

void language_set_about(HWND dialog, LONG pair) {
  auto set_about = reinterpret_cast<set_about_fn>(export_of(pm_program().language, "set_about"));
  if (set_about != nullptr) set_about(dialog, pair);
}

std::string broken_cfg_text(bool strict) {
  auto broken = reinterpret_cast<broken_cfg_fn>(export_of(setup_library(), "broken_cfg"));
  if (broken == nullptr) return {};
  std::array<char, STP_CFG_TEXT_SIZE> out{};
  broken(out.data(), strict ? 1 : 0);
  // Ends the text inside the array even if the export filled it to the last byte.
  out.back() = '\0';
  return out.data();
}

std::string bad_cfg_text(const std::string& file, int line) {
  auto bad = reinterpret_cast<bad_cfg_fn>(export_of(setup_library(), "bad_cfg"));
  if (bad == nullptr) return {};
  std::array<char, STP_PLACE_TEXT_SIZE> out{};
  bad(out.data(), file.c_str(), line);
  out.back() = '\0';
  return out.data();
}

std::string incompat_cfg_text(char found, char expected, bool strict) {
  auto incompat = reinterpret_cast<incompat_cfg_fn>(export_of(setup_library(), "incompat_cfg"));
  if (incompat == nullptr) return {};
  std::array<char, STP_CFG_TEXT_SIZE> out{};
  // The cast makes a byte such as 0xE1 the value 225 before the call; a signed char would hold
  // -31.
  incompat(out.data(), static_cast<unsigned char>(found), static_cast<unsigned char>(expected),
           strict ? 1 : 0);
  out.back() = '\0';
  return out.data();
}
