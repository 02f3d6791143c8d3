// CPU-side textures: registry, decoding, locking, deferred release. See TEXTURE_STORE.h.
#include "ST/render/TEXTURE_STORE.h"

#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "ST/render/IMAGE_DECODE.h"

namespace {

// Returns null for a side of 0 or less or above MAX_SIDE, and also when the allocation throws, so
// Create fails with null instead of throwing. Pixels start at 0, which is transparent black in
// ARGB.
std::unique_ptr<GRAFIX_TEXTURE> MakeTexture(int w, int h) {
  if (w <= 0 || h <= 0 || w > TEXTURE_STORE::MAX_SIDE || h > TEXTURE_STORE::MAX_SIDE) return nullptr;
  try {
    auto t = std::make_unique<GRAFIX_TEXTURE>();
    t->width = w;
    t->height = h;
    t->pixels.assign(size_t(w) * size_t(h), 0u);
    return t;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Moves the decoded pixel vector into a new texture without copying it. Returns null when
// IMAGE_DECODE refuses the bytes or the allocation throws.
std::unique_ptr<GRAFIX_TEXTURE> DecodeImage(const void* bytes, size_t size) {
  std::optional<DECODED_IMAGE> image = IMAGE_DECODE::Decode(bytes, size);
  if (!image) return nullptr;
  try {
    auto t = std::make_unique<GRAFIX_TEXTURE>();
    t->width = image->width;
    t->height = image->height;
    t->pixels = std::move(image->pixels);
    return t;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Hashes the raw bytes of the pixel buffer. Unlock treats an equal hash as "unchanged since the
// read-back".
size_t HashPixels(const GRAFIX_TEXTURE& t) {
  const std::string_view bytes(reinterpret_cast<const char*>(t.pixels.data()), t.pixels.size() * sizeof(uint32_t));
  return std::hash<std::string_view>{}(bytes);
}

}  // namespace

// The default texture is 8 x 8 opaque white. The render target holds no pixels, only a size set by
// ResizeRenderTarget. Neither goes into m_live, so IsLive tests them by pointer and Release
// refuses both.
TEXTURE_STORE::TEXTURE_STORE() {
  m_default = MakeTexture(8, 8);
  m_default->pixels.assign(64, 0xFFFFFFFFu);
  m_default->isDefault = true;
  m_renderTarget = std::make_unique<GRAFIX_TEXTURE>();
  m_renderTarget->isRenderTarget = true;
}

// The raw pointer is both the handle and the m_live key, and the map's unique_ptr owns the texture
// until Release moves it. A null texture passes straight through as a null handle, so callers need
// no check of their own.
VAKTEX TEXTURE_STORE::Register(std::unique_ptr<GRAFIX_TEXTURE> texture) {
  if (!texture) return nullptr;
  VAKTEX handle = texture.get();
  std::lock_guard<std::mutex> lock(m_mutex);
  m_live.emplace(handle, std::move(texture));
  return handle;
}

VAKTEX TEXTURE_STORE::Create(int w, int h) { return Register(MakeTexture(w, h)); }

// Only a plain JPEG whose header gives at most 256 on both sides is kept encoded. For example, a
// 200 x 300 JPEG is decoded at once because 300 > 256. The kept texture takes its size from the
// header, so Size answers before any decoding.
VAKTEX TEXTURE_STORE::Decode(const void* bytes, size_t size) {
  const std::optional<IMAGE_DECODE::IMAGE_SIZE> plain = IMAGE_DECODE::PlainJpegSize(bytes, size);
  if (!plain || plain->width > DEFERRED_SIDE || plain->height > DEFERRED_SIDE) {
    return Register(DecodeImage(bytes, size));
  }
  try {
    auto t = std::make_unique<GRAFIX_TEXTURE>();
    t->width = plain->width;
    t->height = plain->height;
    const auto* p = static_cast<const unsigned char*>(bytes);
    t->encoded.assign(p, p + size);
    return Register(std::move(t));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The kept bytes are freed whatever the outcome, so a second call returns at once. An image whose
// decoded size differs from the header counts as a failure, because Lock hands out rows of exactly
// the stored width.
void TEXTURE_STORE::DecodeDeferred(GRAFIX_TEXTURE& t) {
  if (t.encoded.empty()) return;
  std::optional<DECODED_IMAGE> image = IMAGE_DECODE::Decode(t.encoded.data(), t.encoded.size());
  std::vector<unsigned char>().swap(t.encoded);
  if (image && image->width == t.width && image->height == t.height) {
    t.pixels = std::move(image->pixels);
    return;
  }
  std::printf("Texture: a %d x %d JPEG could not be decoded\n", t.width, t.height);
  t.pixels.assign(size_t(t.width) * size_t(t.height), 0u);
}

// Red, green and blue are at shifts 16, 8 and 0. For example, if the key's red is 50, a red of 59
// counts as below and 60 does not. Only alpha is cleared; the colour bits stay.
VAKTEX TEXTURE_STORE::DecodeColorKeyed(const void* bytes, size_t size) {
  std::unique_ptr<GRAFIX_TEXTURE> t = DecodeImage(bytes, size);
  if (!t) return nullptr;
  const uint32_t key = t->pixels[0];
  auto channel = [](uint32_t p, int shift) { return int((p >> shift) & 0xFF); };
  for (uint32_t& p : t->pixels) {
    bool below = true;
    for (int shift : {16, 8, 0}) below = below && channel(p, shift) < channel(key, shift) + 10;
    if (below) p &= 0x00FFFFFFu;
  }
  return Register(std::move(t));
}

// The default and render-target pointers are set in the constructor and never change, so they are
// compared without the mutex.
bool TEXTURE_STORE::IsLive(VAKTEX t) const {
  if (!t) return false;
  if (t == m_default.get() || t == m_renderTarget.get()) return true;
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_live.count(t) != 0;
}

// ResizeRenderTarget writes the render target's size under the mutex, so it is read under the
// mutex here. Registered textures keep their size from creation.
VECTOR2I TEXTURE_STORE::Size(VAKTEX t) const {
  if (!IsLive(t)) return {-1, -1};
  if (t == m_renderTarget.get()) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return {t->width, t->height};
  }
  return {t->width, t->height};
}

// A second Lock of the default texture on the same thread gets null, as does a Lock of an already
// locked texture.
uint32_t* TEXTURE_STORE::Lock(VAKTEX t) {
  if (!IsLive(t) || t->isRenderTarget) return nullptr;
  if (t->isDefault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto [it, fresh] = m_defaultCopies.try_emplace(std::this_thread::get_id(), t->pixels);
    if (!fresh) return nullptr;  // this thread holds its copy already
    return it->second.data();
  }
  for (;;) {
    int expected = GRAFIX_TEXTURE::FREE;
    // A spurious failure of the weak exchange leaves expected at FREE and the loop just retries.
    // Any state other than FREE or LOCKED is waited out by yielding.
    if (t->access.compare_exchange_weak(expected, GRAFIX_TEXTURE::LOCKED)) break;
    if (expected == GRAFIX_TEXTURE::LOCKED) return nullptr;
    std::this_thread::yield();  // the main thread is uploading it; that takes a moment
  }
  // Deferred JPEG bytes are decoded only once this thread holds the access. A read-back records
  // its hash so that Unlock can drop the pixels again if they stay unchanged.
  DecodeDeferred(*t);
  if (!t->onGpuOnly) return t->pixels.data();
  if (ReadBack(*t)) {
    t->readBack = true;
    t->readBackHash = HashPixels(*t);
    return t->pixels.data();
  }
  // A failed read-back gives the access back, or the texture would stay locked forever.
  t->access.store(GRAFIX_TEXTURE::FREE);
  return nullptr;
}

// Called by the locker, which holds the texture's access.
bool TEXTURE_STORE::ReadBack(GRAFIX_TEXTURE& t) {
  // On the source thread the source runs directly, outside the mutex. Elsewhere the request lives
  // on this stack frame, which stays valid because the call waits until the request is marked
  // done.
  std::unique_lock<std::mutex> lock(m_mutex);
  if (!m_pixelSource) return false;
  if (std::this_thread::get_id() == m_sourceThread) {
    const PIXEL_SOURCE source = m_pixelSource;
    lock.unlock();
    return source(t);
  }
  PIXEL_REQUEST request;
  request.texture = &t;
  m_requests.push_back(&request);
  m_requested.notify_all();
  m_served.wait(lock, [&] { return request.done; });
  return request.ok;
}

// Whichever thread calls this becomes the source thread. Clearing the source ends every queued
// request with ok false and wakes both the lockers and the server.
void TEXTURE_STORE::SetPixelSource(PIXEL_SOURCE source) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pixelSource = std::move(source);
  m_sourceThread = std::this_thread::get_id();
  if (m_pixelSource) return;
  for (PIXEL_REQUEST* r : m_requests) r->done = true;
  m_requests.clear();
  m_served.notify_all();
  m_requested.notify_all();
}

// Takes the whole queue under the mutex, runs the source without it, then sets done under the
// mutex so that the lockers' wait predicate sees it. With an empty source every request gets ok
// false.
void TEXTURE_STORE::ServePixelRequests() {
  std::vector<PIXEL_REQUEST*> pending;
  PIXEL_SOURCE source;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_requests.empty() || std::this_thread::get_id() != m_sourceThread) return;
    pending.swap(m_requests);
    source = m_pixelSource;
  }
  // The lockers wait, holding their textures' access: the pixels are this thread's meanwhile.
  for (PIXEL_REQUEST* r : pending) r->ok = source && source(*r->texture);
  std::lock_guard<std::mutex> lock(m_mutex);
  for (PIXEL_REQUEST* r : pending) r->done = true;
  m_served.notify_all();
}

// The wait predicate calls finished() while m_mutex is held, so finished() must not call into the
// store. Serving happens outside the lock, and then the loop tests again.
void TEXTURE_STORE::ServePixelRequestsUntil(const std::function<bool()>& finished) {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      auto serves = [&] { return m_pixelSource && std::this_thread::get_id() == m_sourceThread && !m_requests.empty(); };
      m_requested.wait(lock, [&] { return finished() || serves(); });
      if (finished()) return;
    }
    ServePixelRequests();
  }
}

void TEXTURE_STORE::WakeServer() {
  // Taking the lock orders the caller's change of finished() before the waiter's next test of it.
  { const std::lock_guard<std::mutex> lock(m_mutex); }
  m_requested.notify_all();
}

int TEXTURE_STORE::Unlock(VAKTEX t) {
  if (!IsLive(t) || t->isRenderTarget) return -1;
  if (t->isDefault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_defaultCopies.erase(std::this_thread::get_id()) ? 0 : -1;
  }
  if (t->access.load() != GRAFIX_TEXTURE::LOCKED) return -1;
  // Pixels read back and left as they were (the cut only reads its picture): GL's image is still
  // current, so the copy goes again and nothing is uploaded.
  if (std::exchange(t->readBack, false) && HashPixels(*t) == t->readBackHash) {
    m_droppedBytes.fetch_add(t->pixels.capacity() * sizeof(uint32_t));
    std::vector<uint32_t>().swap(t->pixels);
    t->onGpuOnly = true;
  } else {
    // Every other unlock raises the version, including one after a read-back whose pixels changed.
    t->version.fetch_add(1);
  }
  t->access.store(GRAFIX_TEXTURE::FREE);
  return 0;
}

// The texture moves to m_released rather than being freed. From here on IsLive and Lock refuse the
// handle, and a second Release returns -1.
int TEXTURE_STORE::Release(VAKTEX t) {
  if (!t || t == m_default.get() || t == m_renderTarget.get()) return -1;
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_live.find(t);
  if (it == m_live.end()) return -1;
  m_released.push_back(std::move(it->second));
  m_live.erase(it);
  return 0;
}

std::vector<std::unique_ptr<GRAFIX_TEXTURE>> TEXTURE_STORE::TakeReleased() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<std::unique_ptr<GRAFIX_TEXTURE>> out;
  out.swap(m_released);
  return out;
}

// The exchange returns the capacity summed by Unlock since the last call and resets it to 0.
size_t TEXTURE_STORE::TakeDroppedBytes() { return m_droppedBytes.exchange(0); }

void TEXTURE_STORE::ResizeRenderTarget(int w, int h) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_renderTarget->width = w;
  m_renderTarget->height = h;
  // The version bump marks the size change.
  m_renderTarget->version.fetch_add(1);
}

VECTOR2I TEXTURE_STORE::LastSize() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_lastSize.find(std::this_thread::get_id());
  return it == m_lastSize.end() ? VECTOR2I(0, 0) : it->second;
}

// Entries are keyed by thread id and never removed.
void TEXTURE_STORE::SetLastSize(VECTOR2I size) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_lastSize[std::this_thread::get_id()] = size;
}
