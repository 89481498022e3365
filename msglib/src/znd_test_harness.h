// Test harness: loads one language build by path and captures what its
// exports write to handles 1 and 2.
#pragma once
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "znd_ad.h"

namespace znd_test {

inline std::string build_path(const char* file) {
  return std::string(ZND_LIBRARY_DIR) + "/" + file;
}

// One build, loaded privately so that both languages can live in one
// process side by side.
class loaded_build {
 public:
  explicit loaded_build(const char* file)
      : handle_(dlopen(build_path(file).c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~loaded_build() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  loaded_build(const loaded_build&) = delete;
  loaded_build& operator=(const loaded_build&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  void* symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
  }

 private:
  void* handle_;
};

inline const loaded_build& english() {
  static const loaded_build build("libznd_eng.so");
  return build;
}

inline const loaded_build& german() {
  static const loaded_build build("libznd_deu.so");
  return build;
}

// The export `name` of `build`, typed as the header declares it.
#define ZND(build, name) reinterpret_cast<decltype(&::name)>((build).symbol(#name))

struct console_bytes {
  std::string out;  // handle 1
  std::string err;  // handle 2
};

inline std::string read_all(std::FILE* file) {
  std::string bytes;
  std::rewind(file);
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
  return bytes;
}

// Runs `call` with handles 1 and 2 sent to files, standard input from
// /dev/null (no terminal), and returns what reached each handle.
inline console_bytes capture(const std::function<void()>& call) {
  std::fflush(nullptr);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int null_input = open("/dev/null", O_RDONLY);
  const int saved[3] = {dup(0), dup(1), dup(2)};
  dup2(null_input, 0);
  dup2(fileno(out), 1);
  dup2(fileno(err), 2);
  call();
  for (int fd = 0; fd < 3; ++fd) {
    dup2(saved[fd], fd);
    close(saved[fd]);
  }
  close(null_input);
  console_bytes bytes{read_all(out), read_all(err)};
  std::fclose(out);
  std::fclose(err);
  return bytes;
}

// One row of a language table: an export called with its arguments, and the
// exact bytes expected on each handle.
struct message_case {
  const char* name;
  std::function<void(const loaded_build&)> call;
  std::string out;
  std::string err;
};

inline void PrintTo(const message_case& row, std::ostream* os) { *os << row.name; }

inline std::string case_name(const testing::TestParamInfo<message_case>& info) {
  return info.param.name;
}

inline void expect_bytes(const loaded_build& build, const message_case& row) {
  ASSERT_TRUE(build.loaded()) << dlerror();
  const console_bytes bytes = capture([&] { row.call(build); });
  EXPECT_EQ(bytes.out, row.out);
  EXPECT_EQ(bytes.err, row.err);
}

}  // namespace znd_test

// A row whose export writes `text` to handle 1 (ON_OUT) or handle 2 (ON_ERR).
#define ON_OUT(label, name, args, text) \
  ::znd_test::message_case { label, [](const ::znd_test::loaded_build& b) { ZND(b, name) args; }, text, "" }
#define ON_ERR(label, name, args, text) \
  ::znd_test::message_case { label, [](const ::znd_test::loaded_build& b) { ZND(b, name) args; }, "", text }
