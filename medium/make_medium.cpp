// Makes the files of the installation medium that are not programs:
//   make_medium profile OUT            the template profile zarno.ini
//   make_medium icon PIXELMAP OUT      an icon as PNG from its text drawing
//   make_medium cp850 IN OUT           a UTF-8 text (help, notice) in code page 850
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "os2base/codepage.h"
#include "png_file.h"
#include "pixel_map.h"
#include "template_profile.h"

namespace {

bool read_text(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return static_cast<bool>(in);
}

int fail(const std::string& what) {
  std::fprintf(stderr, "make_medium: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string job = argc > 1 ? argv[1] : "";
  if (job == "profile" && argc == 3) {
    std::error_code ignored;  // a fresh file: no key of an older template stays
    std::filesystem::remove(argv[2], ignored);
    return medium::write_template_profile(argv[2]) ? 0 : fail(std::string("cannot write ") + argv[2]);
  }
  if (job == "icon" && argc == 4) {
    std::string text, error;
    medium::rgba_image image;
    if (!read_text(argv[2], text)) return fail(std::string("cannot read ") + argv[2]);
    if (!medium::parse_pixel_map(text, image, error)) return fail(std::string(argv[2]) + ": " + error);
    const bool written =
        png_file::write(argv[3], image.pixels.data(), image.width, image.height, png_file::layout::rgba);
    return written ? 0 : fail(std::string("cannot write ") + argv[3]);
  }
  if (job == "cp850" && argc == 4) {
    std::string text;
    if (!read_text(argv[2], text)) return fail(std::string("cannot read ") + argv[2]);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << os2::utf8_to_cp850(text);
    return out.flush() ? 0 : fail(std::string("cannot write ") + argv[3]);
  }
  return fail("usage: make_medium profile OUT | icon PIXELMAP OUT | cp850 IN OUT");
}
