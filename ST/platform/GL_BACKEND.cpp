// The GL back end. See GL_BACKEND.h.
#include "ST/platform/GL_BACKEND.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "ST/render/Grafix.h"
#include "ST/platform/GL_ATLAS.h"
#include "ST/platform/System.h"

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Colour modulated by the vertex colour, or (blend mode 3) the vertex colour added; alpha is always
// modulated.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uColorAdd;
out vec4 oColor;
void main() {
  vec4 t = texture(uTex, vUv);
  oColor = uColorAdd != 0 ? vec4(min(t.rgb + vColor.rgb, vec3(1.0)), t.a * vColor.a) : t * vColor;
}
)";

struct GL_VERTEX {
  float x, y, u, v;
  uint32_t color;  // bytes B, G, R, A: read by GL as GL_BGRA
};

// Blend modes 1 and 4 are the same GL state, as are 2, 3 and 5.
enum BLEND_STATE : int { OPAQUE, ALPHA, ADDITIVE };

BLEND_STATE BlendState(int mode) {
  switch (mode) {
    case 1:
    case 4:
      return ALPHA;
    case 2:
    case 3:
    case 5:
      return ADDITIVE;
    default:
      return OPAQUE;  // 0, and the device default before any mode was set
  }
}

// Texture axes whose coordinates leave 0..1 and so tile the image: bit 0 across (u), bit 1 down (v).
enum WRAP : uint8_t { WRAP_NONE = 0, WRAP_U = 1, WRAP_V = 2 };
constexpr int kWrapCombinations = 4;

struct BATCH_KEY {
  GLuint texture = 0;
  BLEND_STATE blend = OPAQUE;
  bool colorAdd = false;
  bool smooth = false;
  uint8_t wrap = WRAP_NONE;
  bool operator==(const BATCH_KEY&) const = default;
};

struct BATCH {
  BATCH_KEY key;
  int firstQuad = 0;
  int quads = 0;
};

// Where a texture's pixels are in GL: a GL texture and the rectangle of it that stands for UV 0..1.
struct RESOLVED {
  GLuint name = 0;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float su = 1.0f;
  float sv = 1.0f;
};

void ColorToFloats(uint32_t argb, float out[4]) {
  out[0] = float((argb >> 16) & 0xFF) / 255.0f;
  out[1] = float((argb >> 8) & 0xFF) / 255.0f;
  out[2] = float(argb & 0xFF) / 255.0f;
  out[3] = float(argb >> 24) / 255.0f;
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The axes an item tiles its texture along. Only those may wrap: on an axis that stays within 0..1 a
// wrapping sampler would blend the far edge into the near one wherever filtering reaches past the last
// texel, which under a scaled screen draws a seam along the edge of every stretched or sliced image.
uint8_t WrappedAxes(const DRAW_ITEM& item) {
  const int n = item.kind == DRAW_KIND::TRIANGLE ? 3 : 4;
  uint8_t wrap = WRAP_NONE;
  for (int i = 0; i < n; ++i) {
    if (item.v[i].u < 0.0f || item.v[i].u > 1.0f) wrap |= WRAP_U;
    if (item.v[i].v < 0.0f || item.v[i].v > 1.0f) wrap |= WRAP_V;
  }
  return wrap;
}

void CheckGl(const char* where) {
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) std::printf("GL error 0x%x in %s\n", e, where);
}

}  // namespace

struct GL_BACKEND::STATE {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint program = 0;
  GLint uProj = -1;
  GLint uColorAdd = -1;
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  int indexQuads = 0;
  // By filter (point, linear) and by the wrapped axes: samplers[smooth * kWrapCombinations + wrap].
  GLuint samplers[2 * kWrapCombinations] = {};
  GLuint fbo = 0;
  GLuint readFbo = 0;  // read-backs of textures
  size_t droppedBytes = 0;
  int targetW = 0;
  int targetH = 0;
  float proj[4] = {1, 1, 0, 0};
  std::unique_ptr<GL_ATLAS> atlas = std::make_unique<GL_ATLAS>();
  std::vector<GL_VERTEX> vertices;
  std::vector<BATCH> batches;
  std::vector<uint32_t> indices;
  GLsync frameFences[2] = {nullptr, nullptr};  // the last two frames handed to the driver, newest first
  bool capture = false;
  std::vector<uint32_t> captured;
  int capturedW = 0;
  int capturedH = 0;

  void MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
  }
  template <class F>
  uint32_t WithPixels(GRAFIX_TEXTURE& t, F upload);
  bool FetchPixels(GRAFIX_TEXTURE& t);
  RESOLVED Resolve(GRAFIX_TEXTURE* t, bool wantAtlas, GRAFIX_TEXTURE* fallback, RENDER_STATS& stats);
  RESOLVED ResolveAtlas(GRAFIX_TEXTURE& t, RENDER_STATS& stats);
  RESOLVED ResolveOwn(GRAFIX_TEXTURE& t, RENDER_STATS& stats);
  void AppendItem(const DRAW_ITEM& item, const WORLD_TRANSFORM& world, const RESOLVED& r);
  void EnsureIndices(int quads);
  void DrawBatches(RENDER_STATS& stats);
  void WarmUp();
  void BoundFramesInFlight();
};

// A driver may queue any number of frames that the program hands it faster than it draws them, and
// keep the memory of each (the software driver's binned scenes were tens of megabytes). At most two
// frames are left in flight: the one just handed over and the one before, which is waited for.
void GL_BACKEND::STATE::BoundFramesInFlight() {
  if (frameFences[1]) {
    constexpr GLuint64 kOneSecond = 1000000000;
    (void)glClientWaitSync(frameFences[1], GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
    glDeleteSync(frameFences[1]);
  }
  frameFences[1] = frameFences[0];
  frameFences[0] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

// Runs upload with the texture's pixels unless a caller holds them locked; the version uploaded, or 0.
// Then GL holds the image and the CPU copy goes. A texture already on the GPU only (wanted now in its
// other form, atlas slot or own texture) is read back first.
template <class F>
uint32_t GL_BACKEND::STATE::WithPixels(GRAFIX_TEXTURE& t, F upload) {
  int expected = GRAFIX_TEXTURE::FREE;
  if (!t.access.compare_exchange_strong(expected, GRAFIX_TEXTURE::UPLOADING)) return 0;
  const uint32_t version = t.version.load();
  TEXTURE_STORE::DecodeDeferred(t);
  const bool ok = !t.onGpuOnly || FetchPixels(t);
  if (ok) {
    upload(t.pixels.data());
    // The default texture stays: every lock of it copies its pixels.
    if (!t.isDefault) {
      droppedBytes += t.pixels.capacity() * sizeof(uint32_t);
      std::vector<uint32_t>().swap(t.pixels);
      t.onGpuOnly = true;
    }
  }
  t.access.store(GRAFIX_TEXTURE::FREE);
  return ok ? version : 0;
}

// The current image is the atlas slot's or the own texture's, whichever was uploaded at this version.
// Read through a framebuffer of its own, so that the frame's bindings stay as they are.
bool GL_BACKEND::STATE::FetchPixels(GRAFIX_TEXTURE& t) {
  const uint32_t version = t.version.load();
  GLuint name = 0;
  int x = 0;
  int y = 0;
  if (t.atlasPage >= 0 && t.atlasVersion == version) {
    name = atlas->PageTexture(t.atlasPage);
    x = t.atlasX;
    y = t.atlasY;
  } else if (t.glName != 0 && t.glVersion == version) {
    name = t.glName;
  } else {
    return false;
  }
  try {
    t.pixels.resize(size_t(t.width) * size_t(t.height));
  } catch (const std::bad_alloc&) {
    return false;
  }
  MakeCurrent();
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  if (!readFbo) glGenFramebuffers(1, &readFbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x, y, t.width, t.height, GL_BGRA, GL_UNSIGNED_BYTE, t.pixels.data());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
  CheckGl("FetchPixels");
  t.onGpuOnly = false;
  return true;
}

// One quad into one pixel of the window, waited for.
void GL_BACKEND::STATE::WarmUp() {
  vertices.assign(4, GL_VERTEX{0.0f, 0.0f, 0.0f, 0.0f, 0u});
  vertices[1].y = vertices[2].y = vertices[2].x = vertices[3].x = 1.0f;
  batches.assign(1, BATCH{BATCH_KEY{}, 0, 1});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, 1, 1);
  RENDER_STATS ignored;
  DrawBatches(ignored);
  vertices.clear();
  batches.clear();
  glFinish();
}

RESOLVED GL_BACKEND::STATE::ResolveAtlas(GRAFIX_TEXTURE& t, RENDER_STATS& stats) {
  if (t.atlasVersion != t.version.load()) {
    const uint32_t v = WithPixels(t, [&](const uint32_t* px) { atlas->Upload(t, px); });
    if (v != 0) {
      t.atlasVersion = v;
      ++stats.textureUploads;
    }
  }
  if (t.atlasVersion == 0) return {};  // never uploaded and locked right now
  const float page = float(GL_ATLAS::PAGE);
  return {atlas->PageTexture(t.atlasPage), float(t.atlasX) / page, float(t.atlasY) / page, float(t.width) / page,
          float(t.height) / page};
}

RESOLVED GL_BACKEND::STATE::ResolveOwn(GRAFIX_TEXTURE& t, RENDER_STATS& stats) {
  if (t.glVersion != t.version.load()) {
    const bool fresh = t.glName == 0;
    if (fresh) glGenTextures(1, &t.glName);
    const uint32_t v = WithPixels(t, [&](const uint32_t* px) {
      glBindTexture(GL_TEXTURE_2D, t.glName);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      if (fresh) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, px);
      } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_BGRA, GL_UNSIGNED_BYTE, px);
      }
    });
    if (v != 0) {
      t.glVersion = v;
      ++stats.textureUploads;
    } else if (fresh) {
      glDeleteTextures(1, &t.glName);
      t.glName = 0;
    }
  }
  if (t.glVersion == 0) return {};
  return {t.glName};
}

RESOLVED GL_BACKEND::STATE::Resolve(GRAFIX_TEXTURE* t, bool wantAtlas, GRAFIX_TEXTURE* fallback,
                                    RENDER_STATS& stats) {
  if (!t) t = fallback;
  if (t->isRenderTarget) return {t->glName};
  RESOLVED r;
  if (wantAtlas && !t->atlasRefused && GL_ATLAS::Fits(*t)) {
    if (t->atlasPage < 0 && !atlas->Place(*t)) t->atlasRefused = true;
    if (t->atlasPage >= 0) r = ResolveAtlas(*t, stats);
  } else {
    r = ResolveOwn(*t, stats);
  }
  // A texture locked before its first upload shows as the default until it is unlocked.
  if (r.name == 0 && t != fallback) return Resolve(fallback, true, fallback, stats);
  return r;
}

void GL_BACKEND::STATE::AppendItem(const DRAW_ITEM& item, const WORLD_TRANSFORM& world, const RESOLVED& r) {
  GL_VERTEX out[4];
  if (item.kind == DRAW_KIND::LINE) {
    // One back-buffer pixel wide, through pixel centres.
    VECTOR2F a = world.Apply(item.v[0].x, item.v[0].y);
    VECTOR2F b = world.Apply(item.v[1].x, item.v[1].y);
    a = {a.x + 0.5f, a.y + 0.5f};
    b = {b.x + 0.5f, b.y + 0.5f};
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len > 0.0f) {
      dx /= len;
      dy /= len;
    } else {
      dx = 1.0f;
      dy = 0.0f;
    }
    const float nx = -dy * 0.5f;
    const float ny = dx * 0.5f;
    const VECTOR2F p[4] = {{a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}};
    for (int i = 0; i < 4; ++i) out[i] = {p[i].x, p[i].y, r.u0, r.v0, item.v[0].color};
  } else {
    for (int i = 0; i < 4; ++i) {
      const DRAW_VERTEX& v = item.v[i];
      const VECTOR2F p = world.Apply(v.x, v.y);
      out[i] = {p.x, p.y, r.u0 + v.u * r.su, r.v0 + v.v * r.sv, v.color};
    }
  }
  vertices.insert(vertices.end(), std::begin(out), std::end(out));
}

void GL_BACKEND::STATE::EnsureIndices(int quads) {
  if (quads <= indexQuads) return;
  int n = std::max(quads, std::max(1024, indexQuads * 2));
  indices.resize(size_t(n) * 6);
  for (int q = 0; q < n; ++q) {
    const uint32_t b = uint32_t(q) * 4;
    const uint32_t pattern[6] = {b, b + 2, b + 1, b, b + 3, b + 2};
    std::copy(std::begin(pattern), std::end(pattern), indices.begin() + ptrdiff_t(q) * 6);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  indexQuads = n;
}

void GL_BACKEND::STATE::DrawBatches(RENDER_STATS& stats) {
  if (batches.empty()) return;
  glUseProgram(program);
  glUniform4fv(uProj, 1, proj);
  glBindVertexArray(vao);
  EnsureIndices(int(vertices.size() / 4));
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GL_VERTEX)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(GL_VERTEX)), vertices.data());
  glActiveTexture(GL_TEXTURE0);
  BATCH_KEY current;
  bool first = true;
  for (const BATCH& b : batches) {
    if (first || b.key.texture != current.texture) glBindTexture(GL_TEXTURE_2D, b.key.texture);
    if (first || b.key.smooth != current.smooth || b.key.wrap != current.wrap) {
      glBindSampler(0, samplers[(b.key.smooth ? kWrapCombinations : 0) + b.key.wrap]);
    }
    if (first || b.key.colorAdd != current.colorAdd) glUniform1i(uColorAdd, b.key.colorAdd ? 1 : 0);
    if (first || b.key.blend != current.blend) {
      if (b.key.blend == OPAQUE) {
        glDisable(GL_BLEND);
      } else {
        // One function for colour and alpha, so the render target's alpha ends up as the fixed-function
        // pipeline left it; the copy of pass 2 blends with it.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, b.key.blend == ALPHA ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
      }
    }
    current = b.key;
    first = false;
    glDrawElements(GL_TRIANGLES, b.quads * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(b.firstQuad) * 6 * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.quads += b.quads;
  }
  glBindVertexArray(0);
}

std::unique_ptr<GL_BACKEND> GL_BACKEND::Create(SDL_Window* window, std::string& error) {
  if (!window) {
    error = "no window";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no GL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  if (epoxy_gl_version() < 33) {
    error = "GL 3.3 is not available";
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  // Vertical sync where the driver offers it; the shell caps the frame rate anyway.
  (void)SDL_GL_SetSwapInterval(1);
  std::unique_ptr<GL_BACKEND> backend(new GL_BACKEND(window, context));
  STATE& s = *backend->m;

  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
  if (!vs || !fs) return nullptr;
  s.program = glCreateProgram();
  glAttachShader(s.program, vs);
  glAttachShader(s.program, fs);
  glLinkProgram(s.program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(s.program, GL_LINK_STATUS, &linked);
  if (!linked) {
    error = "shader program does not link";
    return nullptr;
  }
  s.uProj = glGetUniformLocation(s.program, "uProj");
  s.uColorAdd = glGetUniformLocation(s.program, "uColorAdd");
  glUseProgram(s.program);
  glUniform1i(glGetUniformLocation(s.program, "uTex"), 0);

  glGenVertexArrays(1, &s.vao);
  glGenBuffers(1, &s.vbo);
  glGenBuffers(1, &s.ibo);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GL_VERTEX), reinterpret_cast<const void*>(0));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GL_VERTEX),
                        reinterpret_cast<const void*>(offsetof(GL_VERTEX, u)));
  glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GL_VERTEX),
                        reinterpret_cast<const void*>(offsetof(GL_VERTEX, color)));
  glBindVertexArray(0);
  s.EnsureIndices(1024);

  // The minifying filter is set explicitly: GL's default wants mipmaps, and without them samples black.
  glGenSamplers(GLsizei(std::size(s.samplers)), s.samplers);
  for (int i = 0; i < int(std::size(s.samplers)); ++i) {
    const GLint filter = i < kWrapCombinations ? GL_NEAREST : GL_LINEAR;
    const int wrap = i % kWrapCombinations;
    glSamplerParameteri(s.samplers[i], GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(s.samplers[i], GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(s.samplers[i], GL_TEXTURE_WRAP_S, (wrap & WRAP_U) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s.samplers[i], GL_TEXTURE_WRAP_T, (wrap & WRAP_V) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
#if defined(__SANITIZE_ADDRESS__)
  {
    // The software driver keeps a few bytes for good at its first draw; that draw is made here with the
    // leak checker looking away, so that leak reports stay about this program.
    __lsan::ScopedDisabler driverInternals;
    s.WarmUp();
  }
#endif
  CheckGl("Create");
  return backend;
}

GL_BACKEND::GL_BACKEND(SDL_Window* window, void* context) : m(std::make_unique<STATE>()) {
  m->window = window;
  m->context = context;
}

GL_BACKEND::~GL_BACKEND() {
  if (!m->context) return;
  m->MakeCurrent();
  m->atlas.reset();  // its pages are GL textures: gone before the context
  for (GLsync fence : m->frameFences) {
    if (fence) glDeleteSync(fence);
  }
  if (m->fbo) glDeleteFramebuffers(1, &m->fbo);
  if (m->readFbo) glDeleteFramebuffers(1, &m->readFbo);
  if (m->program) glDeleteProgram(m->program);
  glDeleteSamplers(GLsizei(std::size(m->samplers)), m->samplers);
  glDeleteBuffers(1, &m->vbo);
  glDeleteBuffers(1, &m->ibo);
  glDeleteVertexArrays(1, &m->vao);
  SDL_GL_DeleteContext(m->context);
}

std::string GL_BACKEND::DriverName() const {
  m->MakeCurrent();
  const GLubyte* s = glGetString(GL_RENDERER);
  return s ? reinterpret_cast<const char*>(s) : "";
}

std::string GL_BACKEND::DriverVersion() const {
  m->MakeCurrent();
  const GLubyte* s = glGetString(GL_VERSION);
  return s ? reinterpret_cast<const char*>(s) : "";
}

int GL_BACKEND::MaxAnisotropy() const {
  if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) return 1;
  GLfloat v = 1.0f;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &v);
  return int(v);
}

bool GL_BACKEND::BuildTarget(GRAFIX_TEXTURE& target, int w, int h) {
  m->MakeCurrent();
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (w <= 0 || h <= 0 || w > maxSize || h > maxSize) return false;
  if (m->fbo && target.glName && w == m->targetW && h == m->targetH) return true;
  if (!m->fbo) glGenFramebuffers(1, &m->fbo);
  if (!target.glName) glGenTextures(1, &target.glName);
  glBindTexture(GL_TEXTURE_2D, target.glName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, m->fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.glName, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckGl("BuildTarget");
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    std::printf("Render target incomplete: 0x%x\n", status);
    m->targetW = m->targetH = 0;
    return false;
  }
  m->targetW = w;
  m->targetH = h;
  return true;
}

VECTOR2I GL_BACKEND::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(m->window, &w, &h);
  return {w, h};
}

// Pass 1 keeps the top row of the scene in row 0 of the target, like images, so that UV (0, 0) is the
// top-left corner of the render target as of every other texture.
bool GL_BACKEND::BeginScene(uint32_t clearArgb) {
  m->MakeCurrent();
  if (!m->fbo || m->targetW <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, m->fbo);
  glViewport(0, 0, m->targetW, m->targetH);
  float c[4];
  ColorToFloats(clearArgb, c);
  glClearColor(c[0], c[1], c[2], c[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  const float w = float(m->targetW);
  const float h = float(m->targetH);
  const float proj[4] = {2.0f / w, 2.0f / h, -1.0f, -1.0f};
  std::copy(std::begin(proj), std::end(proj), m->proj);
  return glGetError() == GL_NO_ERROR;
}

bool GL_BACKEND::BeginOverlay(uint32_t clearArgb, int backW, int backH) {
  m->MakeCurrent();
  if (m_failNextOverlay) {
    m_failNextOverlay = false;
    return false;
  }
  if (backW <= 0 || backH <= 0) return false;
  const VECTOR2I drawable = DrawableSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable.x, drawable.y);
  float c[4];
  ColorToFloats(clearArgb, c);
  glClearColor(c[0], c[1], c[2], c[3]);
  glClear(GL_COLOR_BUFFER_BIT);
  // The nominal back buffer fills the drawable whatever its real size.
  const float proj[4] = {2.0f / float(backW), -2.0f / float(backH), -1.0f, 1.0f};
  std::copy(std::begin(proj), std::end(proj), m->proj);
  return glGetError() == GL_NO_ERROR;
}

void GL_BACKEND::Execute(const DRAW_LIST& list, DRAW_PASS pass, VAKTEX defaultTexture, RENDER_STATS& stats) {
  m->MakeCurrent();
  m->vertices.clear();
  m->batches.clear();
  for (const DRAW_ITEM& item : list.items) {
    if (item.pass != pass) continue;
    const uint8_t wrap = WrappedAxes(item);
    // An atlas slot cannot tile: only items that stay inside their image go there.
    const RESOLVED r = m->Resolve(item.texture, wrap == WRAP_NONE, defaultTexture, stats);
    m->AppendItem(item, list.TransformOf(item), r);
    const BATCH_KEY key{r.name, BlendState(item.blend), item.colorAdd, item.smooth, wrap};
    const int quad = int(m->vertices.size() / 4) - 1;
    if (!m->batches.empty() && m->batches.back().key == key) {
      ++m->batches.back().quads;
    } else {
      m->batches.push_back({key, quad, 1});
    }
  }
  m->DrawBatches(stats);
  CheckGl("Execute");
}

void GL_BACKEND::Swap() {
  m->MakeCurrent();
  if (m->capture) m->captured = ReadWindow(m->capturedW, m->capturedH);
  SDL_GL_SwapWindow(m->window);
  m->BoundFramesInFlight();
}

void GL_BACKEND::Finish() {
  m->MakeCurrent();
  glFinish();
}

void GL_BACKEND::Free(GRAFIX_TEXTURE& texture) {
  m->MakeCurrent();
  m->atlas->Free(texture);
  if (texture.glName && !texture.isRenderTarget) glDeleteTextures(1, &texture.glName);
  texture.glName = 0;
}

bool GL_BACKEND::FetchPixels(GRAFIX_TEXTURE& texture) { return m->FetchPixels(texture); }

size_t GL_BACKEND::TakeDroppedBytes() { return std::exchange(m->droppedBytes, size_t(0)); }

std::vector<uint32_t> GL_BACKEND::ReadTarget(const GRAFIX_TEXTURE& target) const {
  m->MakeCurrent();
  std::vector<uint32_t> px(size_t(m->targetW) * size_t(m->targetH));
  if (px.empty() || !target.isRenderTarget) return px;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, m->targetW, m->targetH, GL_BGRA, GL_UNSIGNED_BYTE, px.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return px;
}

std::vector<uint32_t> GL_BACKEND::ReadWindow(int& width, int& height) const {
  m->MakeCurrent();
  const VECTOR2I d = DrawableSize();
  width = d.x;
  height = d.y;
  std::vector<uint32_t> px(size_t(width) * size_t(height));
  if (px.empty()) return px;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, px.data());
  // GL's window rows run bottom up.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(px.begin() + ptrdiff_t(y) * width, px.begin() + ptrdiff_t(y + 1) * width,
                     px.begin() + ptrdiff_t(height - 1 - y) * width);
  }
  return px;
}

void GL_BACKEND::SetCapture(bool on) { m->capture = on; }

const std::vector<uint32_t>& GL_BACKEND::Captured(int& width, int& height) const {
  width = m->capturedW;
  height = m->capturedH;
  return m->captured;
}

int GL_BACKEND::AtlasPageCount() const { return m->atlas->PageCount(); }

namespace platform {

std::vector<DISPLAY_MODE> ListDisplayModes() {
  std::vector<DISPLAY_MODE> modes;
  if (!InitVideo()) return modes;
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(0, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate});
  }
  return modes;
}

}  // namespace platform
