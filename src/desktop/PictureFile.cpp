#include "desktop/PictureFile.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace desktop {
namespace {

static_assert(std::endian::native == std::endian::little, "a texel is read as the bytes B G R A");

/// Up to this scale of the stage, a picture at its design size looks as sharp as one at twice that.
constexpr double largestScaleForHalving = 1.2;
/// A header that claims more is damaged, and must not decide how much memory is taken.
constexpr int longestSide = 16384;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Both libraries leave by `longjmp` on an error. This turns that into an exception; `step` must
/// therefore hold nothing that has a destructor.
template <typename Step>
void attempt(std::jmp_buf& escape, Step step) {
  if (setjmp(escape) != 0) throw std::runtime_error("not a whole picture");
  step();
}

class PngDecoder {
 public:
  PngDecoder() = default;
  ~PngDecoder() { png_destroy_read_struct(&_png, &_info, nullptr); }
  PngDecoder(const PngDecoder&) = delete;
  PngDecoder& operator=(const PngDecoder&) = delete;

  void readHeader(std::FILE* file) {
    attempt(png_jmpbuf(_png), [&] {
      png_init_io(_png, file);
      // Each chunk's own checksum finds damage, and is far cheaper than one over all the texels.
      png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
      png_read_info(_png, _info);
    });
    if (png_get_interlace_type(_png, _info) != PNG_INTERLACE_NONE) {
      throw std::runtime_error("an interlaced picture");
    }
  }

  int width() const { return static_cast<int>(png_get_image_width(_png, _info)); }
  int height() const { return static_cast<int>(png_get_image_height(_png, _info)); }

  Bitmap decode(int shrink) {
    Shrinker shrinker(width(), height(), shrink);
    attempt(png_jmpbuf(_png), [&] {
      png_set_expand(_png);
      png_set_strip_16(_png);
      png_set_gray_to_rgb(_png);
      png_set_bgr(_png);
      png_set_add_alpha(_png, 0xff, PNG_FILLER_AFTER);
      png_read_update_info(_png, _info);
      for (int y = 0; y < height(); ++y) {
        png_read_row(_png, reinterpret_cast<png_bytep>(shrinker.nextRow().data()), nullptr);
        shrinker.takeRow();
      }
    });
    return std::move(shrinker).finish();
  }

 private:
  static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void ignore(png_structp, png_const_charp) {}

  png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
  png_infop _info = png_create_info_struct(_png);
};

class JpegDecoder {
 public:
  JpegDecoder() {
    _jpeg.err = jpeg_std_error(&_errors);
    _jpeg.client_data = &_escape;
    _errors.error_exit = fail;
    // A file that ends early is only a warning to the library.
    _errors.emit_message = [](j_common_ptr jpeg, int level) {
      if (level < 0) fail(jpeg);
    };
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&_jpeg); }
  JpegDecoder(const JpegDecoder&) = delete;
  JpegDecoder& operator=(const JpegDecoder&) = delete;

  void readHeader(std::FILE* file) {
    attempt(_escape, [&] {
      jpeg_create_decompress(&_jpeg);
      jpeg_stdio_src(&_jpeg, file);
      jpeg_read_header(&_jpeg, TRUE);
    });
  }

  int width() const { return static_cast<int>(_jpeg.image_width); }
  int height() const { return static_cast<int>(_jpeg.image_height); }

  Bitmap decode(int shrink) {
    // The format can be decoded straight to a smaller size, and faster so.
    _jpeg.scale_denom = shrink;
    _jpeg.out_color_space = JCS_EXT_BGRA;
    attempt(_escape, [&] { jpeg_start_decompress(&_jpeg); });

    Bitmap bitmap{.width = static_cast<int>(_jpeg.output_width),
                  .height = static_cast<int>(_jpeg.output_height),
                  .opacity = Opacity::Opaque};
    bitmap.texels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    attempt(_escape, [&] {
      for (std::size_t start = 0; start < bitmap.texels.size(); start += bitmap.width) {
        auto* row = reinterpret_cast<JSAMPROW>(&bitmap.texels[start]);
        jpeg_read_scanlines(&_jpeg, &row, 1);
      }
    });
    return bitmap;
  }

 private:
  static void fail(j_common_ptr jpeg) {
    std::longjmp(*static_cast<std::jmp_buf*>(jpeg->client_data), 1);
  }

  jpeg_decompress_struct _jpeg{};
  jpeg_error_mgr _errors{};
  std::jmp_buf _escape{};
};

}  // namespace

template <typename Use>
auto PictureFile::withDecoder(Use use) const {
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(_path.c_str(), "rbe"));
  if (!file) throw std::runtime_error("cannot be read");

  const auto run = [&](auto&& decoder) {
    decoder.readHeader(file.get());
    if (std::max(decoder.width(), decoder.height()) > longestSide) {
      throw std::runtime_error("too large a picture");
    }
    return use(decoder);
  };
  return _path.extension() == ".png" ? run(PngDecoder()) : run(JpegDecoder());
}

PictureFile::PictureFile(std::filesystem::path path) : _path(std::move(path)) {
  withDecoder([&](const auto& decoder) {
    _width = decoder.width();
    _height = decoder.height();
  });
}

int PictureFile::shrinkFor(double stageScale, int maxSide) const {
  int shrink = stageScale <= largestScaleForHalving ? 2 : 1;
  while (maxSide > 0 && std::max(_width, _height) > maxSide * shrink) shrink *= 2;
  return shrink;
}

Bitmap PictureFile::decode(int shrink) const {
  return withDecoder([&](auto& decoder) { return decoder.decode(shrink); });
}

}  // namespace desktop
