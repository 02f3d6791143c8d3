// One texture of the renderer: a CPU-side image plus what the GL back end made of it.
//
// Pixels are 32-bit values, rows top first, exactly width values per row; in memory each pixel's bytes
// are blue, green, red, alpha (so a value reads as 0xAARRGGBB). The back end uploads them lazily, on the
// main thread, when the texture is drawn and its version moved on, and then drops the CPU copy: the
// driver keeps its own, and a later lock reads the pixels back from GL (`onGpuOnly`). A small JPEG is
// kept as its file until its pixels are first wanted (`encoded`): the book holds a thumbnail of every
// picture, and most are never shown in a session.
//
// Threads: any thread may lock and unlock (the loading thread fills textures while the main thread
// draws). `access` arbitrates between one locker and the uploader; `version` counts unlocks that may
// have changed the pixels. The pixels and the flags after them belong to whoever holds `access`. The
// back-end fields are touched by the main thread only.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

struct GRAFIX_TEXTURE {
  static constexpr int FREE = 0;
  static constexpr int LOCKED = 1;     // a caller holds the pixel pointer
  static constexpr int UPLOADING = 2;  // the back end is reading the pixels

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // empty for the render target, whose pixels live on the GPU only
  bool onGpuOnly = false;        // pixels dropped after an upload; GL holds the image of `version`
  std::vector<unsigned char> encoded;  // not decoded yet: the image file (see TEXTURE_STORE::DecodeDeferred)
  bool readBack = false;         // locked with pixels read back from GL, whose hash follows
  size_t readBackHash = 0;
  bool isDefault = false;
  bool isRenderTarget = false;
  std::atomic<int> access{FREE};
  std::atomic<uint32_t> version{1};

  // Back end (main thread only): the texture's own GL texture and its place in a shared atlas page.
  unsigned glName = 0;
  uint32_t glVersion = 0;
  int atlasPage = -1;  // -1: not in an atlas
  int atlasX = 0;
  int atlasY = 0;
  uint32_t atlasVersion = 0;
  bool atlasRefused = false;  // too big for a page, or the pages are full
};
