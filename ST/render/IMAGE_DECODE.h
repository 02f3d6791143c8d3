// Decoding the game's image files: PNG (libpng) and JPEG (libjpeg-turbo), nothing else. The header's
// dimensions are checked before any pixel is decoded, so a small file that claims a huge image costs
// nothing. Both libraries are the distribution's, kept patched and fuzzed upstream.
//
// Depends on libpng and libjpeg. Stateless; safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct DECODED_IMAGE {
  int width = 0;
  int height = 0;
  // Rows top first, width values a row, each read as 0xAARRGGBB (bytes blue, green, red, alpha).
  std::vector<uint32_t> pixels;
};

namespace IMAGE_DECODE {

// Larger images are refused from their header: a side beyond MAX_SIDE or more than MAX_PIXELS in all
// (64 MB of pixels; the game's largest images are screen-sized, about 1024 x 768).
constexpr int MAX_SIDE = 16384;
constexpr int64_t MAX_PIXELS = int64_t{4096} * 4096;

// True when width x height is an image size the decoder accepts.
[[nodiscard]] bool SizeAllowed(int64_t width, int64_t height);

// The image, or nothing for bytes that are neither PNG nor JPEG, that are damaged beyond decoding, or
// whose header gives a size that SizeAllowed refuses. A JPEG whose data ends early or carries small
// errors is kept as decoded (the damaged part grey), as image viewers show it.
[[nodiscard]] std::optional<DECODED_IMAGE> Decode(const void* bytes, size_t size);

// The size of a JPEG that Decode turns into an image: an allowed size, one scan (files of several scans,
// progressive ones among them, can be refused halfway), grey or three-channel colour, and tables that let
// the decoding start. Data damaged past that still decodes, grey where it is damaged. Nothing for any
// other bytes. Reads the header and the tables, no pixel.
struct IMAGE_SIZE {
  int width = 0;
  int height = 0;
};
[[nodiscard]] std::optional<IMAGE_SIZE> PlainJpegSize(const void* bytes, size_t size);

}  // namespace IMAGE_DECODE
