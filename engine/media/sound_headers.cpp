// RIFF WAVE and music modules.
#include <cstdint>

#include "byte_stream.h"
#include "header_readers.h"
#include "resinfo.h"

static bool read_tag(byte_stream& in, const char* expected) {
  char tag[4];
  return read_exact(in, tag, 4) && std::string(tag, 4) == expected;
}

int wav_info(const std::string& path) {
  byte_stream in;
  if (!in.open(path)) return 1;
  if (!read_tag(in, "RIFF")) return 1;
  in.skip(4);
  if (!read_tag(in, "WAVE")) return 1;
  // The format chunk may follow others (LIST, say); each is passed by its
  // size, without the pad byte of an odd size.
  for (;;) {
    if (in.at_end()) return 1;
    if (read_tag(in, "fmt ")) break;
    const auto size = static_cast<std::int32_t>(read_u32_le(in));
    if (size > 0) in.skip(size);
  }
  in.skip(4);
  if (read_u16_le(in) != 1) return 1;  // PCM only
  const int channels = read_u16_le(in);
  const long sample_rate = static_cast<std::int32_t>(read_u32_le(in));
  in.skip(6);
  const unsigned bits = read_u16_le(in);
  in.close();
  const char* depth = bits == 8 ? "8Bit" : bits == 16 ? "16Bit" : bits == 32 ? "32Bit" : nullptr;
  if (!depth) return 1;
  set_resinfo("%c[ Resinfo: %d Channels, %s, Samplerate: %ld Hz ]", descsep(), channels, depth,
              sample_rate);
  return 0;
}

int mod_info(const std::string& path) {
  byte_stream in;
  if (!in.open(path)) return 1;
  // No signature: any file with ".MOD" in its name is taken as a module.
  std::string title;
  for (int i = 0; i < 20; ++i) {
    const int c = in.get();
    if (c <= 0) break;
    // The title goes into a files.bbs line: a control byte (a line end
    // above all) or the line separator DESCSEP must not split that line.
    const bool splits = c < 0x20 || c == 0x7F || c == descsep();
    title += splits ? ' ' : static_cast<char>(c);
  }
  in.seek(1080);
  char tag[4] = {};
  const bool has_tag = read_exact(in, tag, 4);
  const std::string format(tag, 4);
  in.close();
  const int instruments = has_tag && (format == "M.K." || format == "FLT4") ? 31 : 16;
  set_resinfo("%c[ Resinfo:%s, %d Instruments]", descsep(), title.c_str(), instruments);
  return 0;
}
