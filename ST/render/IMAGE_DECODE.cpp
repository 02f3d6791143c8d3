// PNG and JPEG decoding with the size check before the pixels. See IMAGE_DECODE.h.
#include "ST/render/IMAGE_DECODE.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <new>

#include <jpeglib.h>

namespace {

bool IsPng(const unsigned char* p, size_t size) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return size >= 8 && std::memcmp(p, kSignature, 8) == 0;
}

bool IsJpeg(const unsigned char* p, size_t size) { return size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF; }

// Pixels for a size already allowed; nothing when memory runs out.
bool Allocate(DECODED_IMAGE& image, int w, int h) {
  try {
    image.width = w;
    image.height = h;
    image.pixels.assign(size_t(w) * size_t(h), 0u);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::optional<DECODED_IMAGE> DecodePng(const unsigned char* bytes, size_t size) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes, size)) return std::nullopt;
  DECODED_IMAGE image;
  if (!IMAGE_DECODE::SizeAllowed(png.width, png.height) || !Allocate(image, int(png.width), int(png.height))) {
    png_image_free(&png);
    return std::nullopt;
  }
  // Bytes blue, green, red, alpha: one little-endian 0xAARRGGBB value a pixel, straight alpha.
  png.format = PNG_FORMAT_BGRA;
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// decoder. Warnings (damaged or truncated data) are left to libjpeg, which carries on.
struct JPEG_ERROR {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JPEG_ERROR*>(info->err)->jump, 1); }

void JpegQuiet(j_common_ptr, int) {}

void UseJpegErrors(jpeg_decompress_struct& info, JPEG_ERROR& error) {
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = JpegFail;
  error.base.emit_message = JpegQuiet;
}

// A progressive file may hold any number of scans, each a pass over the whole image: a small file can
// keep the decoder busy for minutes. libjpeg-turbo's own TurboJPEG interface stops at 500; so do we.
constexpr int kMaxScans = 500;

void JpegProgress(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) JpegFail(info);
}

// After the header: starts the decompression as the decoding does, the output BGRA at the image's own
// size. Starting latches the quantisation and Huffman tables, so broken ones fail here. Called inside a
// frame that has set the error jump; a failure either jumps there or returns false.
bool StartJpeg(jpeg_decompress_struct& info) {
  // Checked before any scan is decoded; a progressive file's coefficient memory is bounded by the same size.
  if (!IMAGE_DECODE::SizeAllowed(info.image_width, info.image_height)) return false;
  info.out_color_space = JCS_EXT_BGRA;  // bytes blue, green, red, alpha (255)
  jpeg_start_decompress(&info);
  return info.output_width == info.image_width && info.output_height == info.image_height &&
         info.output_components == 4;
}

// No C++ object lives in this frame between setjmp and a longjmp back to it: the image is the caller's,
// and libjpeg's own memory is freed by jpeg_destroy_decompress.
bool DecodeJpegInto(const unsigned char* bytes, size_t size, DECODED_IMAGE& image) {
  jpeg_decompress_struct info;
  JPEG_ERROR error;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = JpegProgress;
  UseJpegErrors(info, error);
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (!StartJpeg(info) || !Allocate(image, int(info.image_width), int(info.image_height))) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(image.pixels.data() + size_t(info.output_scanline) * info.output_width);
    jpeg_read_scanlines(&info, &row, 1);
  }
  // Every row is decoded. What follows the scan (markers, even another file) changes no pixel and is not
  // read: finishing would read it and could refuse an image that is already whole.
  jpeg_destroy_decompress(&info);
  return true;
}

// A JPEG that decodes in one scan, grey or colour, of an allowed size, whose decoding starts: its
// tables are whole. Only the header and the tables are read, no pixel. Same frame rule as DecodeJpegInto.
bool ReadPlainJpegHeader(const unsigned char* bytes, size_t size, IMAGE_DECODE::IMAGE_SIZE& out) {
  jpeg_decompress_struct info;
  JPEG_ERROR error;
  UseJpegErrors(info, error);
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // A file of several scans (progressive ones too) would be decoded whole by the start below.
  const bool plain = !jpeg_has_multiple_scans(&info) &&
                     ((info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE) ||
                      (info.num_components == 3 && (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB)));
  const bool starts = plain && StartJpeg(info);
  out.width = int(info.image_width);
  out.height = int(info.image_height);
  jpeg_destroy_decompress(&info);
  return starts;
}

}  // namespace

std::optional<IMAGE_DECODE::IMAGE_SIZE> IMAGE_DECODE::PlainJpegSize(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  if (!p || !IsJpeg(p, size)) return std::nullopt;
  IMAGE_SIZE out;
  if (!ReadPlainJpegHeader(p, size, out)) return std::nullopt;
  return out;
}

bool IMAGE_DECODE::SizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

std::optional<DECODED_IMAGE> IMAGE_DECODE::Decode(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  if (!p || size == 0) return std::nullopt;
  if (IsPng(p, size)) return DecodePng(p, size);
  if (IsJpeg(p, size)) {
    DECODED_IMAGE image;
    if (DecodeJpegInto(p, size, image)) return image;
  }
  return std::nullopt;
}
