// The image decoder on any bytes: PNG, JPEG, and everything that only looks like them; and the size
// read from a JPEG's header and tables, which promises that the decoding succeeds.
#include <cstddef>
#include <cstdint>

#include "ST/render/IMAGE_DECODE.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto image = IMAGE_DECODE::Decode(data, size);
  if (image && (!IMAGE_DECODE::SizeAllowed(image->width, image->height) ||
                image->pixels.size() != size_t(image->width) * size_t(image->height))) {
    __builtin_trap();
  }
  // What the header reading accepts, the decoding turns into an image of that size: small JPEGs are
  // taken on the header's word and decoded later, when a failure could no longer be told.
  const auto plain = IMAGE_DECODE::PlainJpegSize(data, size);
  if (plain && (!image || plain->width != image->width || plain->height != image->height)) __builtin_trap();
  if (plain && !IMAGE_DECODE::SizeAllowed(plain->width, plain->height)) __builtin_trap();
  return 0;
}
