/*
 * Walks a GIF record by record with giflib and yields either the size of its first image or its
 * collected comment text. In info mode the walk ends at the first image; in comment mode it goes
 * on to the terminator, so comments behind an image count too. Each record has to be consumed
 * completely before the next record type is asked for. The library handle is closed on every way
 * out after a successful open.
 */
#include <gif_lib.h>

#include <cstdio>

#include "archives.h"
#include "engine_state.h"
#include "gif_tiff_readers.h"
#include "resinfo.h"
#include "os2base/drives.h"

namespace {

constexpr std::size_t gif_comment_limit = 1999;

void print_gif_error(int code) {
  const char* message = GifErrorString(code);
  std::fprintf(stderr, "\nGIF-LIB error: %s.\n", message ? message : "Unknown error");
}

// Closes after a failed call and reports that call's error.
int fail(GifFileType* gif) {
  // The code is copied first because closing frees the structure that holds it.
  const int code = gif->Error;
  int ignored = 0;
  DGifCloseFile(gif, &ignored);
  print_gif_error(code);
  return 1;
}

// Steps over the compressed blocks without decoding pixels; a null block marks the end of the
// image.
bool pass_image_data(GifFileType* gif) {
  int code_size = 0;
  GifByteType* block = nullptr;
  if (DGifGetCode(gif, &code_size, &block) == GIF_ERROR) return false;
  while (block != nullptr) {
    if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// Blocks are read to the end even when their text is not wanted, since the next record starts
// behind them. Sub-blocks and separate comment extensions are appended to `comment` with nothing
// between them.
bool read_extension(GifFileType* gif, bool comment_mode, std::string& comment) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  while (block != nullptr) {
    if (comment_mode && code == COMMENT_EXT_FUNC_CODE) {
      // Byte 0 is the sub-block's length.
      for (int i = 1; i <= block[0] && comment.size() < gif_comment_limit; ++i) {
        comment += static_cast<char>(block[i]);
      }
    }
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

}  // namespace

int gif_info(const std::string& path, bool comment_mode) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(os2::to_linux(path).c_str(), &error);
  if (gif == nullptr) {
    print_gif_error(error);
    return 1;
  }
  std::string comment;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &record) == GIF_ERROR) return fail(gif);
    if (record == IMAGE_DESC_RECORD_TYPE) {
      if (DGifGetImageDesc(gif) == GIF_ERROR) return fail(gif);
      if (comment_mode) {
        if (!pass_image_data(gif)) return fail(gif);
        continue;
      }
      // The first image decides; the colours are those of the screen.
      const int colours = 1 << gif->SColorResolution;
      // Size values are taken before the close, after which `gif` must not be used.
      const unsigned width = static_cast<unsigned>(gif->Image.Width);
      const unsigned height = static_cast<unsigned>(gif->Image.Height);
      if (DGifCloseFile(gif, &error) == GIF_ERROR) {
        print_gif_error(error);
        return 1;
      }
      set_resinfo("%c[ Resinfo: %u x %u x %d ]", descsep(), width, height, colours);
      return 0;
    }
    if (record == EXTENSION_RECORD_TYPE) {
      if (!read_extension(gif, comment_mode, comment)) return fail(gif);
      continue;
    }
    // The terminator.
    if (DGifCloseFile(gif, &error) == GIF_ERROR) {
      // This error comes from the out-parameter, as `gif` is no longer valid here.
      print_gif_error(error);
      return 1;
    }
    if (!comment_mode) return 1;  // no image in the file
    extracted_desc = filter_picture_comment(comment, engine().settings.DESCSEP);
    return 0;
  }
}
