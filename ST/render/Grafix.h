// The renderer: frame passes, the letterbox fit of the logical screen, textures, and the drawing of
// quads, lines, rectangles and particles in six blend modes.
//
// The front end (this class) records every draw into a DRAW_LIST in logical coordinates; the GL back
// end (ST/platform/GL_BACKEND), made by Init on the main window, batches and executes the list at the
// end of each pass. Without Init the renderer runs headless: frames begin and end, everything is
// recorded, nothing executes. Tests read the recording through GetDrawList.
//
// A frame: BeginFrame (pass 1 opens on the render target) - the game's scene - EndFramePass -
// PresentPass (the render target is copied onto the back buffer) - the overlay - Present.
//
// Threads: drawing, frames, mode changes and Init run on the main thread. Texture loading, creation,
// locking, size queries and release may also run on the loading thread; those never touch GL, uploads
// happen lazily on the main thread. The last image size is kept per thread.
//
// Memory: once a texture is uploaded only GL keeps its image. Locking it again reads the pixels back
// from GL: at once on the main thread; a lock on the loading thread waits until the main thread serves
// it (every frame, and every pass of the engine's loop, paused or not, through ServeTextureLocks), so
// it must not be made while holding anything the main thread waits for. An unlock that leaves
// read-back pixels as they were gives them up again without an upload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ST/render/DRAW_LIST.h"
#include "ST/render/SPRITE_QUAD.h"
#include "ST/render/TEXTURE_STORE.h"
#include "ST/render/VAKTEX.h"
#include "ST/shell/VECTOR2.h"

class MAIN_WINDOW;
class GL_BACKEND;

// A display mode as the system lists it.
struct DISPLAY_MODE {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz, 0 when unknown
};

// What the back end did in the last executed frame (both passes); zeros headless.
struct RENDER_STATS {
  int drawCalls = 0;
  int quads = 0;
  int textureUploads = 0;
};

class Grafix {
 public:
  // Largest side of a point sprite in back-buffer pixels.
  static constexpr float MAX_POINT_SIZE = 64.0f;
  // Points per particle draw call.
  static constexpr int POINT_BATCH = 500;

  Grafix();
  Grafix(const Grafix&) = delete;
  Grafix& operator=(const Grafix&) = delete;
  ~Grafix();

  // ---- Device and frame passes ----

  // Creates the GL context on the window, the render target and the back end. 0 ok; -2 when no
  // context could be made or the render target is incomplete.
  [[nodiscard]] int Init(MAIN_WINDOW& window);
  [[nodiscard]] bool IsHeadless() const { return m_backend == nullptr; }
  // 0: no multisampling; 1: four samples; other values ignored.
  void SetMultisample(int mode);
  // New back-buffer size and mode; nothing when all three equal the current mode. The render target
  // is rebuilt (same handle) and the next BeginFrame returns 2.
  void ChangeVideoMode(int width, int height, bool fullScreen);
  // Rebuilds the back end's size-dependent objects; BeginFrame calls it when needed. 0 ok, -1 failed.
  int ResetDevice();

  // 0 pass 1 open; -1 no frame this time; 2 the target was rebuilt (no pass opened this frame).
  [[nodiscard]] int BeginFrame();
  // 0, or -1 when pass 1 is not open.
  int EndFramePass();
  // 0 pass 2 open, or -1 (on failure the frame is over and the renderer is idle again).
  int PresentPass();
  // 0, or -1 when pass 2 is not open.
  int Present();
  // 0 idle, 1 pass 1 open, 2 pass 1 closed, 3 pass 2 open.
  [[nodiscard]] int GetFrameState() const { return m_frameState; }

  // ---- Camera and letterbox fit ----

  // Scales and centres the logical screen into the back buffer.
  void SetLogicalSize(int width, int height);
  // Back-buffer pixels one to one, y down.
  void SetCamera();
  // world = world then scaling; after a SetCamera unless keep is 1.
  void Scale(float sx, float sy, int keep);
  // world = world then translation (in back-buffer pixels, y down); tz has no effect.
  void Translate(float tx, float ty, float tz);
  // world = world then a turn by angle (radians, clockwise on the screen) about (cx, cy).
  void Rotate(float angle, float cx, float cy);
  [[nodiscard]] const WORLD_TRANSFORM& GetWorld() const { return m_world; }
  // Linear filtering when forced or when the logical screen is scaled; else point sampling.
  void SetSmoothFilter(bool force);

  // The logical size, or the back-buffer size while no logical size is set.
  [[nodiscard]] int GetWidth() const { return m_logicalWidth > 0 ? m_logicalWidth : m_backWidth; }
  [[nodiscard]] int GetHeight() const { return m_logicalHeight > 0 ? m_logicalHeight : m_backHeight; }
  [[nodiscard]] int GetBackBufferWidth() const { return m_backWidth; }
  [[nodiscard]] int GetBackBufferHeight() const { return m_backHeight; }
  [[nodiscard]] bool IsFullScreen() const { return m_fullScreen; }
  // The letterbox fit of the last SetLogicalSize: logical (x, y) lands on back-buffer pixel
  // (scale x + shift x, scale y + shift y); the scaled size is the logical size times the scale.
  [[nodiscard]] float GetScaleX() const { return m_scaleX; }
  [[nodiscard]] float GetScaleY() const { return m_scaleY; }
  [[nodiscard]] int GetShiftX() const { return m_shiftX; }
  [[nodiscard]] int GetShiftY() const { return m_shiftY; }
  [[nodiscard]] int GetScaledWidth() const { return m_scaledWidth; }
  [[nodiscard]] int GetScaledHeight() const { return m_scaledHeight; }

  void SetClearColor(uint32_t argb) { m_clearColor = argb; }
  [[nodiscard]] uint32_t GetClearColor() const { return m_clearColor; }

  // Cleared, then the listed modes with width >= height at exactly 60 Hz, in the system's order.
  void GetDisplayModes(std::vector<VECTOR2I>& modes);
  // Test seam: where the display modes come from (the system's list by default; empty resets).
  void SetDisplayModeSource(std::function<std::vector<DISPLAY_MODE>()> source);

  // The render target of pass 1 as a texture (same handle for the renderer's life).
  [[nodiscard]] VAKTEX GetRenderTexture() const { return m_store.RenderTarget(); }

  // ---- Textures ----

  // The image file's texture; the default texture when it cannot be loaded (the last image size then
  // keeps its value).
  [[nodiscard]] VAKTEX LoadTexture(const std::string& path);
  // The named entry of a password-protected ZIP pack as a texture; the default texture on any failure.
  [[nodiscard]] VAKTEX LoadTextureFromPack(const std::string& pack, const std::string& entry,
                                           const std::string& password);
  // Encoded image bytes (PNG, JPEG, BMP, TGA) as a texture; the default texture when they do not decode.
  [[nodiscard]] VAKTEX LoadTextureFromMemory(const void* bytes, size_t size, const std::string& name);
  // An image file with every pixel darker than the top-left one + 10 (per channel) made transparent.
  [[nodiscard]] VAKTEX LoadTextureColorKeyed(const std::string& path);
  // A new w x h texture of transparent black; null on failure.
  [[nodiscard]] VAKTEX TextureCreate(int width, int height);
  // The pixels, rows of exactly width values (bytes blue, green, red, alpha), or null. Sets the last
  // image size to the texture's size (-1, -1 for a bad handle), even when the lock fails. Locking the
  // default texture gives the caller a private copy. A texture drawn since its last change has its
  // pixels read back from GL (see Memory above).
  [[nodiscard]] uint32_t* LockTexture(VAKTEX texture);
  // 0, or -1 when the texture was not locked. The new pixels are uploaded when next drawn.
  int UnlockTexture(VAKTEX texture);
  // Main thread: reads back the pixels that locks on other threads wait for. BeginFrame does it too;
  // this is for the passes that draw no frame.
  void ServeTextureLocks() { m_store.ServePixelRequests(); }
  // Main thread, while it waits for another thread: serves such locks until finished() is true; the
  // thread that makes it true calls WakeTextureServer after.
  void ServeTextureLocksUntil(const std::function<bool()>& finished) { m_store.ServePixelRequestsUntil(finished); }
  void WakeTextureServer() { m_store.WakeServer(); }
  [[nodiscard]] int GetTextureWidth(VAKTEX texture) const { return m_store.Size(texture).x; }
  [[nodiscard]] int GetTextureHeight(VAKTEX texture) const { return m_store.Size(texture).y; }
  // (-1, -1) for a handle that is not live.
  [[nodiscard]] VECTOR2I GetTextureSize(VAKTEX texture) const { return m_store.Size(texture); }
  // 0 released; -1 (nothing done) for null, the default texture and the render target.
  int ReleaseTexture(VAKTEX texture);
  [[nodiscard]] VAKTEX GetDefaultTexture() const { return m_store.Default(); }

  // Width and height of the image the calling thread loaded, created or locked last.
  [[nodiscard]] VECTOR2I GetLastImageSize() const { return m_store.LastSize(); }
  [[nodiscard]] int GetLastImageWidth() const { return m_store.LastSize().x; }
  [[nodiscard]] int GetLastImageHeight() const { return m_store.LastSize().y; }

  // ---- Drawing (logical coordinates, through the world transform) ----

  // The quad with its pivot (px, py) at (x, y), scaled by (sx, sy) (sy 0: sx for both) and turned by
  // angle radians clockwise about the pivot.
  void DrawSprite(const SPRITE_QUAD& quad, float x, float y, float sx, float sy, float angle, int px, int py);
  // A one-pixel line, untextured, in the current blend mode.
  void DrawLine(float x1, float y1, float x2, float y2, uint32_t color);
  // A filled rectangle with a one-pixel outline, untextured, in the current blend mode.
  void DrawRect(float x1, float y1, float x2, float y2, uint32_t lineColor, uint32_t fillColor);
  // The live particles as point sprites (blend modes 4 and 5), in calls of at most POINT_BATCH points.
  void DrawParticles(const PARTICLE_DRAW& record, const PARTICLE_POINT* points, size_t count);
  // The same for a linked list of any particle type with fields alive, x, y, z, color and next.
  template <class ITEM>
  void DrawParticles(const PARTICLE_DRAW& record, const ITEM* head);
  // An untextured square of the given side centred on (x, y).
  void DrawSquare(float x, float y, float side, uint32_t color);
  // 1 when the mode was current already (nothing done); else 0. Modes outside 0..5 change nothing.
  int SetBlend(int mode);
  [[nodiscard]] int GetBlend() const { return m_blend; }
  // The texture that FlushQuad draws with (DrawSprite sets it, DrawLine and DrawRect clear it).
  void SetTexture(VAKTEX texture) { m_stageTexture = texture; }
  // The staged vertices that FlushQuad draws.
  [[nodiscard]] DRAW_VERTEX* GetStagedQuad() { return m_staged; }
  // Draws the staged quad (count 1) or its first three corners as one triangle (other values).
  void FlushQuad(int count);

  // ---- Recording ----

  // What was drawn since the last successful BeginFrame (or ClearDrawList), in drawing order.
  [[nodiscard]] const DRAW_LIST& GetDrawList() const { return m_list; }
  void ClearDrawList();
  [[nodiscard]] const RENDER_STATS& GetStats() const { return m_stats; }
  // The back end, or null headless (tests and the benchmark read pixels through it).
  [[nodiscard]] GL_BACKEND* GetBackend() { return m_backend.get(); }

 private:
  void ApplyFit(bool log);
  void BeginPoints(const PARTICLE_DRAW& record);
  void AddPoint(float x, float y, float z, uint32_t color);
  void EndPoints();
  // The item to fill, or null when nothing may be recorded now (a window exists and no pass is open).
  DRAW_ITEM* Record(DRAW_KIND kind);
  void CollectReleased();
  void ReturnFreedMemory();
  void ResetDeviceStates();
  [[nodiscard]] DRAW_PASS CurrentPass() const;

  // Freed image bytes worth handing back to the system at once.
  static constexpr size_t kReturnBytes = size_t(4) << 20;

  TEXTURE_STORE m_store;
  std::unique_ptr<GL_BACKEND> m_backend;
  size_t m_freedBytes = 0;

  int m_multisample = 0;
  int m_frameState = 0;
  bool m_resetPending = false;
  uint32_t m_clearColor = 0;
  int m_logicalWidth = 0;
  int m_logicalHeight = 0;
  int m_shiftX = 0;
  int m_shiftY = 0;
  float m_scaleX = 1.0f;
  float m_scaleY = 1.0f;
  int m_scaledWidth = 0;
  int m_scaledHeight = 0;
  int m_backWidth = 1024;
  int m_backHeight = 768;
  bool m_fullScreen = false;
  VECTOR2I m_drawable{0, 0};
  WORLD_TRANSFORM m_world;
  bool m_worldRecorded = false;  // m_world is the last entry of m_list.transforms
  bool m_smooth = false;

  DRAW_VERTEX m_staged[4];
  VAKTEX m_stageTexture = nullptr;
  int m_blend = 8;
  bool m_colorAdd = false;
  bool m_pointSprites = false;
  uint32_t m_calls = 0;
  DRAW_LIST m_list;
  RENDER_STATS m_stats;

  // Particle batch in progress.
  float m_pointSize = 0.0f;
  int m_pointsInCall = 0;

  std::function<std::vector<DISPLAY_MODE>()> m_modeSource;
};

template <class ITEM>
void Grafix::DrawParticles(const PARTICLE_DRAW& record, const ITEM* head) {
  if (!head) return;
  BeginPoints(record);
  for (const ITEM* p = head; p; p = p->next) {
    if (p->alive) AddPoint(p->x, p->y, p->z, p->color);
  }
  EndPoints();
}
