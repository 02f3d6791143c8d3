// The renderer's textures on the CPU side: the registry of live handles, the default texture, the
// render target's handle, image decoding (PNG and JPEG, through IMAGE_DECODE), locking, deferred release,
// and the last image size of each thread.
//
// Threads: every public function may be called from any thread. Released textures are kept until the
// main thread collects them (TakeReleased), so a handle recorded in the current frame's draw list stays
// valid until that frame has been executed. A texture whose pixels only GL holds (dropped after its
// upload) gets them back through the pixel source, which runs on the back end's thread: a lock there
// reads them at once, a lock on another thread waits until that thread serves it (the renderer does at
// every frame, the engine's loop on every pass and while it joins the loading thread), so such a locker
// must not hold anything that thread waits for.
#pragma once

#include <cstddef>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ST/render/GRAFIX_TEXTURE.h"
#include "ST/render/IMAGE_DECODE.h"
#include "ST/render/VAKTEX.h"
#include "ST/shell/VECTOR2.h"

class TEXTURE_STORE {
 public:
  // Textures larger than this on a side are refused (no GL of ours samples more).
  static constexpr int MAX_SIDE = IMAGE_DECODE::MAX_SIDE;

  TEXTURE_STORE();
  TEXTURE_STORE(const TEXTURE_STORE&) = delete;
  TEXTURE_STORE& operator=(const TEXTURE_STORE&) = delete;

  // A new registered texture of w x h transparent black pixels; null for a size out of range.
  [[nodiscard]] VAKTEX Create(int w, int h);
  // A new registered texture from PNG or JPEG bytes; null when they cannot be decoded or the image is
  // larger than IMAGE_DECODE allows. A plain JPEG of at most DEFERRED_SIDE a side keeps its bytes and is
  // decoded when its pixels are first locked or uploaded.
  static constexpr int DEFERRED_SIDE = 256;
  [[nodiscard]] VAKTEX Decode(const void* bytes, size_t size);
  // For the holder of the texture's access: turns kept file bytes into pixels. Should the file fail
  // after all, the texture stays transparent and a line says so.
  static void DecodeDeferred(GRAFIX_TEXTURE& t);
  // Decoded image made transparent wherever red, green and blue each lie below the top-left pixel's + 10.
  [[nodiscard]] VAKTEX DecodeColorKeyed(const void* bytes, size_t size);

  [[nodiscard]] bool IsLive(VAKTEX t) const;
  // Size of a live texture (the render target and the default texture included), else (-1, -1).
  [[nodiscard]] VECTOR2I Size(VAKTEX t) const;

  // The pixels of a live texture, rows of exactly width values; null when the texture is already
  // locked, is the render target, or is not live, and when its pixels are on the GPU only and cannot
  // be read back. Locking the default texture hands out a private copy (per thread) so that writers
  // cannot change the image every failed load shares.
  [[nodiscard]] uint32_t* Lock(VAKTEX t);
  // 0, or -1 when the texture was not locked.
  [[nodiscard]] int Unlock(VAKTEX t);

  // 0 released; -1 for null, the default texture, the render target or a handle that is not live.
  [[nodiscard]] int Release(VAKTEX t);
  // The textures released since the last call; the caller frees their GL objects, then drops them.
  [[nodiscard]] std::vector<std::unique_ptr<GRAFIX_TEXTURE>> TakeReleased();

  // Reads a texture's image back from GL into its pixels (and clears onGpuOnly); false when it cannot.
  using PIXEL_SOURCE = std::function<bool(GRAFIX_TEXTURE&)>;
  // Set by the thread the source runs on; an empty source fails every read-back, waiting ones included.
  void SetPixelSource(PIXEL_SOURCE source);
  // The source's thread: reads back what lockers on other threads wait for.
  void ServePixelRequests();
  // The source's thread, while it waits for something that another thread's lock may hold up: serves
  // lockers as they come until finished() is true. finished() is read under the store's lock; whoever
  // makes it true calls WakeServer afterwards. On another thread it only waits for finished().
  void ServePixelRequestsUntil(const std::function<bool()>& finished);
  void WakeServer();
  // Bytes of pixels given up since the last call by unlocks that changed nothing GL did not have.
  [[nodiscard]] size_t TakeDroppedBytes();

  [[nodiscard]] VAKTEX Default() const { return m_default.get(); }
  [[nodiscard]] VAKTEX RenderTarget() const { return m_renderTarget.get(); }
  // Main thread, between frames: the render target keeps its handle and takes the new size.
  void ResizeRenderTarget(int w, int h);

  // The size of the image that the calling thread loaded, created or locked last; (0, 0) before any.
  [[nodiscard]] VECTOR2I LastSize() const;
  void SetLastSize(VECTOR2I size);

 private:
  struct PIXEL_REQUEST {
    GRAFIX_TEXTURE* texture = nullptr;
    bool ok = false;
    bool done = false;
  };

  VAKTEX Register(std::unique_ptr<GRAFIX_TEXTURE> texture);
  bool ReadBack(GRAFIX_TEXTURE& t);

  mutable std::mutex m_mutex;
  std::unique_ptr<GRAFIX_TEXTURE> m_default;
  std::unique_ptr<GRAFIX_TEXTURE> m_renderTarget;
  std::unordered_map<const GRAFIX_TEXTURE*, std::unique_ptr<GRAFIX_TEXTURE>> m_live;
  std::vector<std::unique_ptr<GRAFIX_TEXTURE>> m_released;
  std::unordered_map<std::thread::id, VECTOR2I> m_lastSize;
  std::unordered_map<std::thread::id, std::vector<uint32_t>> m_defaultCopies;
  PIXEL_SOURCE m_pixelSource;
  std::thread::id m_sourceThread;
  std::vector<PIXEL_REQUEST*> m_requests;
  std::condition_variable m_served;
  std::condition_variable m_requested;  // a request came, or WakeServer
  std::atomic<size_t> m_droppedBytes{0};
};
