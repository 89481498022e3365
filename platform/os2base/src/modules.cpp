// Shared libraries by module name, only from the program's own directory.
#include "os2base/modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <vector>

namespace os2 {

// The running executable's directory, with its trailing slash so that a file name can be appended
// directly; "./" when the link cannot be read.
std::string program_directory() {
  std::vector<char> buf(4096);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return "./";
    // readlink cuts a long target without an error and adds no terminator, so a full buffer may
    // hold a partial path and is doubled for another try.
    if (static_cast<std::size_t>(n) < buf.size()) {
      std::string path(buf.data(), static_cast<std::size_t>(n));
      auto slash = path.find_last_of('/');
      return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    }
    buf.resize(buf.size() * 2);
  }
}

}  // namespace os2

namespace {

// Gives the caller the name that failed, cut to leave room for the terminator: "ABCDE" with
// fail_len 4 becomes "ABC".
void report_failure(char* fail_name, ULONG fail_len, PCSZ module_name) {
  if (fail_name == nullptr || fail_len == 0) return;
  std::size_t n = module_name != nullptr ? std::strlen(module_name) : 0;
  if (n >= fail_len) n = fail_len - 1;
  if (n > 0) std::memcpy(fail_name, module_name, n);
  fail_name[n] = '\0';
}

}  // namespace

APIRET DosLoadModule(char* fail_name, ULONG fail_len, PCSZ module_name, HMODULE* module) {
  if (module != nullptr) *module = 0;
  std::string name = module_name != nullptr ? module_name : "";
  // A bare module name only: a path could load code from anywhere.
  bool bare = !name.empty() && name.find_first_of("/\\:") == std::string::npos &&
              name != "." && name != "..";
  if (!bare || module == nullptr) {
    report_failure(fail_name, fail_len, module_name);
    return ERROR_MOD_NOT_FOUND;
  }
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "MYLIB.DLL" is "mylib" after this and loads "libmylib.so"; a name of just ".dll" is left
  // whole, not emptied.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0) name.resize(name.size() - 4);
  std::string path = os2::program_directory() + "lib" + name + ".so";
  // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL keeps
  // the module's symbols from libraries loaded later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    report_failure(fail_name, fail_len, module_name);
    return ERROR_MOD_NOT_FOUND;
  }
  *module = reinterpret_cast<HMODULE>(handle);
  return NO_ERROR;
}

APIRET DosQueryProcAddr(HMODULE module, ULONG, PCSZ name, void** address) {
  if (address != nullptr) *address = nullptr;
  if (module == 0 || address == nullptr) return ERROR_INVALID_HANDLE;
  if (name == nullptr) return ERROR_PROC_NOT_FOUND;
  void* symbol = dlsym(reinterpret_cast<void*>(module), name);
  if (symbol == nullptr) return ERROR_PROC_NOT_FOUND;
  *address = symbol;
  return NO_ERROR;
}

// Gives back one load: a module loaded twice stays usable until it has been freed twice.
APIRET DosFreeModule(HMODULE module) {
  if (module == 0) return ERROR_INVALID_HANDLE;
  return dlclose(reinterpret_cast<void*>(module)) == 0 ? NO_ERROR : ERROR_INVALID_HANDLE;
}
