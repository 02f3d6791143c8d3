// The renderer's front end: frame states, camera and letterbox fit, textures and the recording of draws.
// The GL work is in ST/platform/GL_BACKEND.
#include "ST/render/Grafix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/Log.h"
#include "ST/platform/MAIN_WINDOW.h"

namespace {

// pi/8 is half of the 45-degree vertical field of view that AddPoint uses to place the eye.
constexpr float kPi = 3.14159265358979f;

}  // namespace

// Solves the 2x2 system with the inverse matrix. For example, with a = d = 2, b = c = 0 and tx =
// 10, the point (30, 50) gives det 4 and (2 * 20 / 4, 2 * 50 / 4) = (10, 25), and Apply(10, 25) is
// (30, 50) again.
VECTOR2F WORLD_TRANSFORM::Invert(float x, float y) const {
  const float det = a * d - b * c;
  if (det == 0.0f) return {x, y};
  const float px = x - tx;
  const float py = y - ty;
  return {(d * px - c * py) / det, (a * py - b * px) / det};
}

// Even headless, the render target gets a size: the default 1024 x 768 back buffer.
Grafix::Grafix() {
  std::printf("Grafix init... \n");
  m_store.ResizeRenderTarget(m_backWidth, m_backHeight);
}

Grafix::~Grafix() = default;

// ---- Device and frame passes ----

int Grafix::Init(MAIN_WINDOW& window) {
  std::string error;
  // On failure m_backend is left as it was, so a first failed Init leaves the renderer headless.
  std::unique_ptr<GL_BACKEND> backend = GL_BACKEND::Create(window.GetHwnd(), error);
  if (!backend) {
    std::printf("Grafix: %s\n", error.c_str());
    return -2;
  }
  std::printf("========================================\n");
  std::printf("About hardware:\n");
  std::printf("D3D Driver:    %s\n", backend->DriverName().c_str());
  std::printf("Description:   %s\n", backend->DriverVersion().c_str());
  std::printf("========================================\n");

  // The back buffer takes the window's size; a later video mode sets it.
  const int w = window.GetWidth() > 0 ? window.GetWidth() : m_backWidth;
  // A window that reports no size keeps the current back-buffer size, which is 1024 x 768 before
  // any mode change.
  const int h = window.GetHeight() > 0 ? window.GetHeight() : m_backHeight;
  // Without a complete render target there is nothing to draw the scene into.
  if (!backend->BuildTarget(*m_store.RenderTarget(), w, h)) {
    std::printf("Grafix: the render target cannot be made\n");
    return -2;
  }
  // The sizes are stored only after BuildTarget succeeded, so a failure leaves the old ones in
  // force.
  m_backWidth = w;
  m_backHeight = h;
  m_fullScreen = false;
  m_store.ResizeRenderTarget(w, h);
  // Recorded now so that the first BeginFrame does not see a changed drawable and force a reset.
  m_drawable = backend->DrawableSize();
  std::printf("D3DSAMP_MAXANISOTROPY: %d\n", backend->MaxAnisotropy());
  // From here on, Record drops any draw made while no pass is open.
  m_backend = std::move(backend);
  SetCamera();
  m_blend = 8;
  m_frameState = 0;
  std::printf("Grafix ok\n");
  return 0;
}

void Grafix::SetMultisample(int mode) {
  if (mode == 0 || mode == 1) m_multisample = mode;
}

void Grafix::ChangeVideoMode(int width, int height, bool fullScreen) {
  if (width == m_backWidth && height == m_backHeight && fullScreen == m_fullScreen) return;
  if (width <= 0 || height <= 0) {
    std::printf("ChangeVideoMode refused %d x %d\n", width, height);
    return;
  }
  std::printf("ChangeVideoMode...\n");
  m_backWidth = width;
  m_backHeight = height;
  m_fullScreen = fullScreen;
  m_store.ResizeRenderTarget(width, height);
  if (m_backend) {
    // Rebuilt now so that the target has its new size at once; a failure is retried by BeginFrame.
    if (!m_backend->BuildTarget(*m_store.RenderTarget(), width, height)) {
      std::printf("ChangeVideoMode: render target incomplete\n");
    }
    // Set even when the rebuild succeeded, so the next BeginFrame runs ResetDevice and returns 2
    // without opening a pass.
    m_resetPending = true;
  }
  // This drops the letterbox fit; ResetDevice reapplies it with a backend, and PresentPass or
  // SetLogicalSize does headless.
  ResetDeviceStates();
  SetCamera();
  std::printf("change video mode ok\n");
}

// Headless there is nothing to rebuild, and it reports success.
int Grafix::ResetDevice() {
  if (!m_backend) return 0;
  if (!m_backend->BuildTarget(*m_store.RenderTarget(), m_backWidth, m_backHeight)) {
    std::printf("ResetDevice: render target incomplete\n");
    // m_resetPending stays set, so every later BeginFrame retries the rebuild until it succeeds.
    return -1;
  }
  ResetDeviceStates();
  // Unlike a bare camera reset, the fit stays in force, so the next frame's scene is placed right.
  if (m_logicalWidth > 0 && m_logicalHeight > 0) {
    ApplyFit(false);
  } else {
    SetCamera();
  }
  return 0;
}

// A rebuilt device starts from its default states: no blend mode set, colours multiplied, no point
// sprites.
void Grafix::ResetDeviceStates() {
  m_blend = 8;
  m_colorAdd = false;
  m_pointSprites = false;
}

void Grafix::CollectReleased() {
  // The store hands over ownership; the backend frees each texture's GL objects, and the textures
  // are destroyed when dead goes out of scope.
  std::vector<std::unique_ptr<GRAFIX_TEXTURE>> dead = m_store.TakeReleased();
  if (m_backend) {
    for (auto& t : dead) m_backend->Free(*t);
  }
}

int Grafix::BeginFrame() {
  // Any state other than idle means a frame is still in progress, and a second BeginFrame is
  // refused.
  if (m_frameState != 0) return -1;
  CollectReleased();
  // The list and stats are cleared before the checks below, so a frame skipped while minimised
  // still starts empty.
  ClearDrawList();
  m_stats = RENDER_STATS{};
  if (m_backend) {
    const VECTOR2I drawable = m_backend->DrawableSize();
    if (drawable.x <= 0 || drawable.y <= 0) return -1;  // minimised: nothing to show
    if (drawable != m_drawable) {
      m_drawable = drawable;
      m_resetPending = true;
    }
    if (m_resetPending) {
      if (ResetDevice() != 0) return -1;
      m_resetPending = false;
      // m_frameState stays 0, so the caller simply calls BeginFrame again on the next frame.
      return 2;
    }
    if (!m_backend->BeginScene(m_clearColor)) return -1;
  }
  // Headless, the pass opens at once and draws are recorded with pass SCENE.
  m_frameState = 1;
  return 0;
}

int Grafix::EndFramePass() {
  if (m_frameState != 1) return -1;
  // Only the items tagged SCENE run here; the overlay's items run in Present.
  m_frameState = 2;
  if (m_backend) m_backend->Execute(m_list, DRAW_PASS::SCENE, m_store.Default(), m_stats);
  return 0;
}

int Grafix::PresentPass() {
  if (m_frameState != 2) return -1;
  if (m_backend && !m_backend->BeginOverlay(m_clearColor, m_backWidth, m_backHeight)) {
    std::printf("Rendering cancel\n");
    // Headless, this branch is never taken.
    m_frameState = 0;  // the frame is over; the next one may begin
    return -1;
  }
  m_frameState = 3;
  // The camera is reset so that the copy below covers the back buffer pixel for pixel: a w x h
  // quad with texture coordinates 0..1 on the render target.
  SetCamera();
  SPRITE_QUAD copy;
  const float w = float(m_backWidth);
  const float h = float(m_backHeight);
  copy.v[SPRITE_QUAD::TOP_LEFT] = {0.0f, 0.0f, 0.0f, 0.0f};
  copy.v[SPRITE_QUAD::BOTTOM_LEFT] = {0.0f, h, 0.0f, 1.0f};
  copy.v[SPRITE_QUAD::BOTTOM_RIGHT] = {w, h, 1.0f, 1.0f};
  copy.v[SPRITE_QUAD::TOP_RIGHT] = {w, 0.0f, 1.0f, 0.0f};
  copy.tex = m_store.RenderTarget();
  copy.blend = 1;
  copy.depth = 0;
  copy.color = 0xFFFFFFFF;
  // Pivot (0, 0), scale 1 and angle 0 put the vertices exactly on the quad's corners.
  DrawSprite(copy, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0, 0);
  // The fit's lines would come at the frame rate: only when per-frame lines are asked for.
  if (m_logicalWidth > 0 && m_logicalHeight > 0) ApplyFit(platform::Verbose());
  return 0;
}

int Grafix::Present() {
  if (m_frameState != 3) return -1;
  if (m_backend) {
    m_backend->Execute(m_list, DRAW_PASS::OVERLAY, m_store.Default(), m_stats);
    m_backend->Swap();
  }
  // Headless, the frame also ends here, with its recording kept for GetDrawList.
  m_frameState = 0;
  return 0;
}

// ---- Camera and letterbox fit ----

void Grafix::SetLogicalSize(int width, int height) {
  // The previous logical size and fit stay in force.
  if (width <= 0 || height <= 0) {
    std::printf("SetLogicalSize refused %d x %d\n", width, height);
    return;
  }
  m_logicalWidth = width;
  m_logicalHeight = height;
  ApplyFit(true);
}

void Grafix::ApplyFit(bool log) {
  const int w = m_logicalWidth;
  const int h = m_logicalHeight;
  // sx is back / logical, and the smaller of the two scales serves both axes. For example, logical
  // 800 x 600 on 1920 x 1080 gives 2.4 and 1.8, so 1.8. The scaled size is then 1440 x 1080,
  // shiftX = (1920 - 1440) / 2 = 240 and shiftY = 0.
  float sx = float(m_backWidth - w) / float(w) + 1.0f;
  float sy = float(m_backHeight - h) / float(h) + 1.0f;
  if (sx != 1.0f || sy != 1.0f) sx = sy = std::min(sx, sy);
  m_scaleX = sx;
  m_scaleY = sy;
  m_scaledWidth = int(float(w) * sx);
  m_scaledHeight = int(float(h) * sy);
  // The shift is clamped at zero, so the image is never moved left of or above the back buffer.
  m_shiftX = std::max(0, m_backWidth - m_scaledWidth) / 2;
  m_shiftY = std::max(0, m_backHeight - m_scaledHeight) / 2;
  // The fit replaces the world rather than composing with it. The shift is added after scaling, so
  // it stays in back-buffer pixels: logical x lands on scale * x + shift.
  SetCamera();
  if (sx != 1.0f) Scale(sx, sy, 1);
  if (m_shiftX != 0 || m_shiftY != 0) Translate(float(m_shiftX), float(m_shiftY), 0.0f);
  if (!log) return;
  std::printf("shiftWidth %d\n", m_shiftX);
  std::printf("shiftHeight %d\n", m_shiftY);
  std::printf("widthNew %d\n", m_scaledWidth);
  std::printf("heightNew %d\n", m_scaledHeight);
  std::printf("percentCompressionX %f\n", double(m_scaleX));
  std::printf("percentCompressionY %f\n", double(m_scaleY));
}

// Clearing m_worldRecorded makes the next draw push the identity as a new transform entry.
void Grafix::SetCamera() {
  m_world = WORLD_TRANSFORM{};
  m_worldRecorded = false;
}

void Grafix::Scale(float sx, float sy, int keep) {
  if (keep != 1) SetCamera();
  WORLD_TRANSFORM& m = m_world;
  // The scale is applied after the current transform, so the translation is scaled too: a tx of
  // 240 scaled by 2 becomes 480.
  m = {m.a * sx, m.b * sy, m.c * sx, m.d * sy, m.tx * sx, m.ty * sy};
  m_worldRecorded = false;
}

void Grafix::Translate(float tx, float ty, float) {
  // The translation is added after the current transform, in back-buffer pixels, whatever the
  // scale.
  m_world.tx += tx;
  m_world.ty += ty;
  m_worldRecorded = false;
}

// Composes translate(-c), rotate, translate(+c) after the current world. With y down, angle pi/2
// takes an offset (1, 0) to (0, 1), a quarter turn clockwise on screen.
void Grafix::Rotate(float angle, float cx, float cy) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  Translate(-cx, -cy, 0.0f);
  const WORLD_TRANSFORM m = m_world;
  m_world = {c * m.a - s * m.b, s * m.a + c * m.b, c * m.c - s * m.d,
             s * m.c + c * m.d, c * m.tx - s * m.ty, s * m.tx + c * m.ty};
  Translate(cx, cy, 0.0f);
}

void Grafix::SetSmoothFilter(bool force) {
  // Both dimensions must differ. With no logical size set, both zeros differ from the back buffer,
  // so filtering is smooth. Only items recorded later pick up the change.
  m_smooth = force || (m_logicalWidth != m_backWidth && m_logicalHeight != m_backHeight);
}

void Grafix::GetDisplayModes(std::vector<VECTOR2I>& modes) {
  modes.clear();
  // An empty std::function falls back to the system's list.
  const std::vector<DISPLAY_MODE> listed = m_modeSource ? m_modeSource() : platform::ListDisplayModes();
  for (const DISPLAY_MODE& m : listed) {
    // For example, 1024 x 768 at 60 Hz is kept, while 768 x 1024 and any mode at 59 Hz or of
    // unknown rate (0) are dropped.
    if (m.width >= m.height && m.refreshRate == 60) modes.push_back({m.width, m.height});
  }
}

void Grafix::SetDisplayModeSource(std::function<std::vector<DISPLAY_MODE>()> source) {
  m_modeSource = std::move(source);
}

// ---- Textures ----

VAKTEX Grafix::LoadTexture(const std::string& path) {
  std::vector<uint8_t> bytes;
  // A read or decode failure both give null; the last image size is updated only on success.
  VAKTEX t = SYS_UTILS::ReadFileBytes(path, bytes) ? m_store.Decode(bytes.data(), bytes.size()) : nullptr;
  if (!t) {
    std::printf("\n\nTextue not load %s\n", LogText(path).c_str());
    return m_store.Default();
  }
  m_store.SetLastSize({t->width, t->height});
  return t;
}

VAKTEX Grafix::LoadTextureColorKeyed(const std::string& path) {
  std::vector<uint8_t> bytes;
  // The same as LoadTexture, but decoded through the store's colour-keyed path.
  VAKTEX t = SYS_UTILS::ReadFileBytes(path, bytes) ? m_store.DecodeColorKeyed(bytes.data(), bytes.size()) : nullptr;
  if (!t) {
    std::printf("Textue not load %s\n", LogText(path).c_str());
    return m_store.Default();
  }
  m_store.SetLastSize({t->width, t->height});
  return t;
}

VAKTEX Grafix::LoadTextureFromMemory(const void* bytes, size_t size, const std::string& name) {
  VAKTEX t = m_store.Decode(bytes, size);
  if (!t) {
    std::printf("\n\nTextue not load %s\n", LogText(name).c_str());
    return m_store.Default();
  }
  m_store.SetLastSize({t->width, t->height});
  return t;
}

// The pack is opened anew for every image, as every loader of packs does.
VAKTEX Grafix::LoadTextureFromPack(const std::string& pack, const std::string& entry,
                                   const std::string& password) {
  std::vector<uint8_t> bytes;
  // Every result other than OK returns the default texture. A read error logs nothing.
  switch (SYS_UTILS::ReadFromPack(pack.c_str(), entry.c_str(), password.c_str(), bytes)) {
    case SYS_UTILS::PACK_READ::NO_PACK:
      // Entry names may come from a player's files, so they are escaped; the pack password is never shown.
      std::printf("Zip open failed zip %s ! name %s\n", LogText(pack).c_str(), LogText(entry).c_str());
      std::printf("Zip textue not load 1 %s\n", LogText(entry).c_str());
      return m_store.Default();
    case SYS_UTILS::PACK_READ::NOT_FOUND:
      std::printf("\n\n\nZip find fail %s %s\n", LogText(pack).c_str(), LogText(entry).c_str());
      std::printf("Zip textue not load 3 %s\n", LogText(entry).c_str());
      return m_store.Default();
    case SYS_UTILS::PACK_READ::READ_ERROR:
      return m_store.Default();
    case SYS_UTILS::PACK_READ::OK:
      break;
  }
  VAKTEX t = m_store.Decode(bytes.data(), bytes.size());
  if (!t) {
    std::printf("Zip textue not load 2 %s\n", LogText(entry).c_str());
    return m_store.Default();
  }
  m_store.SetLastSize({t->width, t->height});
  return t;
}

VAKTEX Grafix::TextureCreate(int width, int height) {
  VAKTEX t = m_store.Create(width, height);
  // The requested size becomes the last size only when the texture was made.
  if (t) m_store.SetLastSize({width, height});
  return t;
}

uint32_t* Grafix::LockTexture(VAKTEX texture) {
  // The size is set before locking, so a failed lock still updates it, to (-1, -1) for a bad
  // handle.
  m_store.SetLastSize(m_store.Size(texture));
  return m_store.Lock(texture);
}

int Grafix::UnlockTexture(VAKTEX texture) { return m_store.Unlock(texture); }

int Grafix::ReleaseTexture(VAKTEX texture) {
  // The default texture is refused before the store is asked. The store's refusals are reported by
  // telling null and the render target apart from other handles.
  if (texture == m_store.Default()) return -1;
  const int rc = m_store.Release(texture);
  if (rc != 0) {
    std::printf("ReleaseTexture refused %s\n", texture == nullptr                 ? "a null texture"
                                               : texture == m_store.RenderTarget() ? "the render target"
                                                                                   : "an unknown texture");
  }
  return rc;
}

// ---- Drawing ----

DRAW_PASS Grafix::CurrentPass() const {
  // Idle (0) and between passes (2) both map to NONE.
  if (m_frameState == 1) return DRAW_PASS::SCENE;
  if (m_frameState == 3) return DRAW_PASS::OVERLAY;
  return DRAW_PASS::NONE;
}

DRAW_ITEM* Grafix::Record(DRAW_KIND kind) {
  const DRAW_PASS pass = CurrentPass();
  // Headless, draws outside a pass are still recorded, tagged NONE. Callers count their call even
  // when null comes back.
  if (m_backend && pass == DRAW_PASS::NONE) return nullptr;
  // Runs of draws under the same world share one transform entry. Any camera change clears
  // m_worldRecorded, so the next draw pushes a new one. Ten sprites under one camera use one
  // entry.
  if (!m_worldRecorded) {
    m_list.transforms.push_back(m_world);
    m_worldRecorded = true;
  }
  DRAW_ITEM& item = m_list.items.emplace_back();
  item.kind = kind;
  item.pass = pass;
  item.texture = m_stageTexture;
  item.blend = m_blend;
  item.colorAdd = m_colorAdd;
  item.smooth = m_smooth;
  // By the invariant of m_worldRecorded, the last entry is m_world.
  item.transform = uint32_t(m_list.transforms.size() - 1);
  // All items made by one draw call share the same call index.
  item.call = m_calls;
  return &item;
}

void Grafix::ClearDrawList() {
  m_list.Clear();
  // The transforms were emptied, so the world must be pushed again before the next item indexes
  // into them.
  m_worldRecorded = false;
  m_calls = 0;
}

void Grafix::DrawSprite(const SPRITE_QUAD& q, float x, float y, float sx, float sy, float angle, int px, int py) {
  // Depth 0..100 maps to z 0..1: 50 gives 0.5 and 150 is clamped to 1.
  const float z = float(std::clamp(q.depth, 0, 100)) / 100.0f;
  const float w = q.v[SPRITE_QUAD::TOP_RIGHT].x - q.v[SPRITE_QUAD::TOP_LEFT].x;
  const float h = q.v[SPRITE_QUAD::BOTTOM_LEFT].y - q.v[SPRITE_QUAD::TOP_LEFT].y;
  if (sy == 0.0f) sy = sx;
  // Offsets are taken from the pivot and scaled. A 64 x 32 quad with pivot (32, 16) at scale 2
  // spans -64..64 by -32..32 around (x, y).
  const float left = -float(px) * sx;
  const float top = -float(py) * sy;
  const float right = (w - float(px)) * sx;
  const float bottom = (h - float(py)) * sy;
  // The corners follow DRAW_KIND::QUAD order; texture coordinates are read from q.v with the same
  // index i.
  const float offsets[4][2] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
  // At angle 0 the trigonometry is skipped, so unrotated corners are plain sums.
  const float c = angle == 0.0f ? 1.0f : std::cos(angle);
  const float s = angle == 0.0f ? 0.0f : std::sin(angle);
  for (int i = 0; i < 4; ++i) {
    const float ox = offsets[i][0];
    const float oy = offsets[i][1];
    DRAW_VERTEX& v = m_staged[i];
    if (angle == 0.0f) {
      v.x = x + ox;
      v.y = y + oy;
    } else {
      v.x = x + ox * c - oy * s;
      v.y = y + ox * s + oy * c;
    }
    v.z = z;
    v.color = q.color;
    v.u = q.v[i].u;
    v.v = q.v[i].v;
  }
  m_stageTexture = q.tex;
  (void)SetBlend(q.blend);
  FlushQuad(1);
}

void Grafix::FlushQuad(int count) {
  DRAW_ITEM* item = Record(count == 1 ? DRAW_KIND::QUAD : DRAW_KIND::TRIANGLE);
  if (item) {
    std::copy(std::begin(m_staged), std::end(m_staged), std::begin(item->v));
    // For a triangle, the unused fourth corner repeats the third, so every vertex is defined.
    if (count != 1) item->v[3] = item->v[2];
  }
  // The call counter advances even when nothing was recorded.
  ++m_calls;
}

void Grafix::DrawLine(float x1, float y1, float x2, float y2, uint32_t color) {
  // Lines use depth 1 and no texture. The copies into v[2] and v[3] keep every vertex of the item
  // defined.
  m_staged[0] = {x1, y1, 1.0f, color, 0.0f, 0.0f};
  m_staged[1] = {x2, y2, 1.0f, color, 0.0f, 0.0f};
  m_stageTexture = nullptr;
  DRAW_ITEM* item = Record(DRAW_KIND::LINE);
  if (item) {
    item->v[0] = m_staged[0];
    item->v[1] = m_staged[1];
    item->v[2] = m_staged[1];
    item->v[3] = m_staged[1];
  }
  ++m_calls;
}

void Grafix::DrawRect(float x1, float y1, float x2, float y2, uint32_t lineColor, uint32_t fillColor) {
  m_staged[0] = {x1, y1, 1.0f, fillColor, 0.0f, 0.0f};
  m_staged[1] = {x1, y2, 1.0f, fillColor, 0.0f, 0.0f};
  m_staged[2] = {x2, y2, 1.0f, fillColor, 0.0f, 0.0f};
  m_staged[3] = {x2, y1, 1.0f, fillColor, 0.0f, 0.0f};
  m_stageTexture = nullptr;
  // The fill is recorded before the outline, so the four lines come after it in drawing order. One
  // rectangle makes five calls.
  FlushQuad(1);
  DrawLine(x1, y1, x1, y2, lineColor);
  DrawLine(x1, y1, x2, y1, lineColor);
  DrawLine(x1, y2, x2, y2, lineColor);
  DrawLine(x2, y2, x2, y1, lineColor);
}

void Grafix::DrawSquare(float x, float y, float side, uint32_t color) {
  const float h = side / 2.0f;
  // Unlike DrawRect, the square uses depth 0.
  m_staged[0] = {x - h, y - h, 0.0f, color, 0.0f, 0.0f};
  m_staged[1] = {x - h, y + h, 0.0f, color, 0.0f, 0.0f};
  m_staged[2] = {x + h, y + h, 0.0f, color, 0.0f, 0.0f};
  m_staged[3] = {x + h, y - h, 0.0f, color, 0.0f, 0.0f};
  m_stageTexture = nullptr;
  FlushQuad(1);
}

void Grafix::DrawParticles(const PARTICLE_DRAW& record, const PARTICLE_POINT* points, size_t count) {
  // With nothing to draw, the texture and blend are left untouched.
  if (!points || count == 0) return;
  BeginPoints(record);
  for (size_t i = 0; i < count; ++i) {
    // Dead particles are skipped and do not count toward a batch.
    if (points[i].alive) AddPoint(points[i].x, points[i].y, points[i].z, points[i].color);
  }
  EndPoints();
}

void Grafix::BeginPoints(const PARTICLE_DRAW& record) {
  m_stageTexture = record.texture;
  m_pointSize = record.sizeFactor * float(record.textureHeight);
  (void)SetBlend(record.blend);
  m_pointsInCall = 0;
}

// A point sprite as the fixed-function pipeline sized it: the point size times the viewport height over
// the point's distance from the eye, at most MAX_POINT_SIZE back-buffer pixels, showing the whole
// texture. Without point sprites a point is one pixel of the texture's first texel.
void Grafix::AddPoint(float x, float y, float z, uint32_t color) {
  // The point is moved to back-buffer pixels, so the sprite is sized there and not by the world's
  // scale.
  const VECTOR2F p = m_world.Apply(x, y);
  float side = 1.0f;
  if (m_pointSprites) {
    const float w = float(m_backWidth + 1);
    const float h = float(m_backHeight + 1);
    // With a 768-pixel back buffer, h = 769, and the eye sits 384.5 / tan(pi/8), about 928.3, from
    // the screen.
    const float eyeDistance = (h / 2.0f) / std::tan(kPi / 8.0f);
    const float dx = p.x - w / 2.0f;
    const float dy = p.y - h / 2.0f;
    // A larger z brings the point closer to the eye, so it is drawn larger.
    const float dz = eyeDistance - z;
    const float de = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A point at the centre with z 0 and point size 32 gets 768 * 32 / 928.3, about 26.5 pixels.
    // Any result is capped at 64.
    side = std::min(MAX_POINT_SIZE, float(m_backHeight) * m_pointSize / de);
  }
  const float half = side / 2.0f;
  const float corners[4][2] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
  const float uvs[4][2] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
  DRAW_ITEM* item = Record(DRAW_KIND::POINT);
  if (item) {
    for (int i = 0; i < 4; ++i) {
      // The corners are built as an upright square of side pixels and inverted back to logical
      // coordinates, so the world transform places them unscaled and unrotated.
      const VECTOR2F l = m_world.Invert(p.x + corners[i][0], p.y + corners[i][1]);
      // Without point sprites, all four corners sample texture coordinate (0, 0).
      const float u = m_pointSprites ? uvs[i][0] : 0.0f;
      const float v = m_pointSprites ? uvs[i][1] : 0.0f;
      item->v[i] = {l.x, l.y, z, color, u, v};
    }
  }
  // Batches cap call indices at POINT_BATCH items. For example, 1200 points get calls n, n+1 and
  // n+2, holding 500, 500 and 200 points.
  if (++m_pointsInCall == POINT_BATCH) {
    ++m_calls;
    m_pointsInCall = 0;
  }
}

void Grafix::EndPoints() {
  // This counts the last partial batch, so the next draw gets a fresh call index.
  if (m_pointsInCall > 0) ++m_calls;
  m_pointsInCall = 0;
}

int Grafix::SetBlend(int mode) {
  // An unchanged mode returns early, so neither the colour operation nor point sprites change.
  if (mode == m_blend) return 1;
  if (mode < 0 || mode > 5) return 0;
  m_blend = mode;
  // Mode 3 adds colours, mode 4 keeps the previous colour operation, and every other valid mode
  // multiplies.
  if (mode == 3) {
    m_colorAdd = true;
  } else if (mode != 4) {
    m_colorAdd = false;  // mode 4 keeps the colour operation of the mode before it
  }
  // Nothing in this method turns point sprites off again.
  if (mode == 4 || mode == 5) m_pointSprites = true;
  return 0;
}
