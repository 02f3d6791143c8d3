// The renderer under a real GL context (offscreen driver): what lands in the render target and on the
// screen, read back pixel by pixel.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "ST/render/GL_SCENE_fixture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "ST/render/GRAFIX_TEXTURE.h"
#include "ST/render/Grafix.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/platform/MAIN_WINDOW.h"

namespace {

bool Near(uint32_t a, uint32_t b, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

class GrafixWindow : public ::testing::Test {
 protected:
  static constexpr int W = 64;
  static constexpr int H = 48;

  void SetUp() override {
    ASSERT_TRUE(testutil::OpenCapturedWindow(m_window, g, "renderer test", W, H));
  }

  // The first frames after a mode change report the rebuild and open no pass.
  void Begin() {
    int rc = 2;
    for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();
    ASSERT_EQ(rc, 0);
  }

  // A w x h texture of one colour.
  VAKTEX Solid(int w, int h, uint32_t argb) {
    VAKTEX t = g.TextureCreate(w, h);
    uint32_t* px = g.LockTexture(t);
    std::fill(px, px + w * h, argb);
    EXPECT_EQ(g.UnlockTexture(t), 0);
    return t;
  }

  void Draw(VAKTEX tex, float x, float y, float w, float h, int blend, uint32_t color = 0xFFFFFFFF,
            float uMax = 1.0f) {
    SPRITE_QUAD q;
    q.v[0] = {0, 0, 0, 0};
    q.v[1] = {0, h, 0, 1};
    q.v[2] = {w, h, uMax, 1};
    q.v[3] = {w, 0, uMax, 0};
    q.tex = tex;
    q.blend = blend;
    q.color = color;
    g.DrawSprite(q, x, y, 1, 1, 0, 0, 0);
  }

  std::vector<uint32_t> Scene() { return g.GetBackend()->ReadTarget(*g.GetRenderTexture()); }
  std::vector<uint32_t> Screen() {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px = g.GetBackend()->Captured(w, h);
    EXPECT_EQ(w, W);
    EXPECT_EQ(h, H);
    return px;
  }
  static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px.at(size_t(y) * W + size_t(x)); }

  MAIN_WINDOW m_window;
  Grafix g;
};

// Logical 40 x 40 in a 64 x 48 back buffer: scale 1.2, scaled 48 x 48, bars of 8 pixels left and right.
TEST_F(GrafixWindow, SceneIsFittedCopiedAndFramedByBarsInTheClearColour) {
  g.SetLogicalSize(40, 40);
  g.SetClearColor(0xFF0000FF);
  Begin();
  Draw(nullptr, 0, 0, 10, 10, 0, 0xFFFF0000);  // top-left corner of the logical screen
  ASSERT_EQ(g.EndFramePass(), 0);
  const std::vector<uint32_t> scene = Scene();
  ASSERT_EQ(g.PresentPass(), 0);
  Draw(nullptr, 30, 30, 5, 5, 0, 0xFF00FF00);  // the overlay, fitted the same way
  ASSERT_EQ(g.Present(), 0);
  const std::vector<uint32_t> screen = Screen();

  for (const auto* px : {&scene, &screen}) {
    EXPECT_EQ(At(*px, 8, 0), 0xFFFF0000u);
    EXPECT_EQ(At(*px, 19, 11), 0xFFFF0000u);
    EXPECT_EQ(At(*px, 20, 12), 0xFF0000FFu);
    EXPECT_EQ(At(*px, 7, 0), 0xFF0000FFu);   // left bar
    EXPECT_EQ(At(*px, 56, 47), 0xFF0000FFu); // right bar
  }
  EXPECT_EQ(At(screen, 8 + 36, 36), 0xFF00FF00u);
  EXPECT_EQ(At(screen, 8 + 41, 41), 0xFF00FF00u);
  EXPECT_EQ(At(scene, 8 + 36, 36), 0xFF0000FFu);  // the overlay is not part of the scene
}

TEST_F(GrafixWindow, ImagesKeepTheirOrientationAndByteOrder) {
  VAKTEX t = g.TextureCreate(2, 2);
  uint32_t* px = g.LockTexture(t);
  px[0] = 0xFF123456;  // top-left
  px[1] = 0xFFABCDEF;  // top-right
  px[2] = 0xFF00FF00;  // bottom-left
  px[3] = 0xFF808080;
  ASSERT_EQ(g.UnlockTexture(t), 0);
  Begin();
  Draw(t, 4, 4, 2, 2, 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  const std::vector<uint32_t> scene = Scene();
  EXPECT_EQ(At(scene, 4, 4), 0xFF123456u);
  EXPECT_EQ(At(scene, 5, 4), 0xFFABCDEFu);
  EXPECT_EQ(At(scene, 4, 5), 0xFF00FF00u);
}

// Source texel T times vertex colour V (or T + V in mode 3) blended over the target's clear colour with
// the same factors on colour and alpha.
TEST_F(GrafixWindow, BlendModesBlendAsTheTableSays) {
  struct Case {
    int mode;
    uint32_t texel, vertex, dest, expected;
  };
  const Case cases[] = {
      {0, 0x80FF8040, 0xFFFFFFFF, 0xFF000000, 0x80FF8040},
      {1, 0x80FF0000, 0xFFFFFFFF, 0xFF0000FF, 0xC0800080},
      {4, 0xFFFFFFFF, 0x8000FF00, 0xFF0000FF, 0xC0008080},
      {2, 0x80FF0000, 0xFFFFFFFF, 0xFF0000FF, 0xFF8000FF},
      {5, 0xFF404040, 0xFF202020, 0x80101010, 0xFF181818},
      {3, 0xFF400000, 0x80400000, 0xFF000000, 0xFF400000},
  };
  for (const Case& c : cases) {
    VAKTEX t = Solid(2, 2, c.texel);
    g.SetClearColor(c.dest);
    Begin();
    Draw(t, 0, 0, W, H, c.mode, c.vertex);
    ASSERT_EQ(g.EndFramePass(), 0);
    const uint32_t got = At(Scene(), W / 2, H / 2);
    EXPECT_TRUE(Near(got, c.expected)) << "mode " << c.mode << std::hex << " got " << got << " want " << c.expected;
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    (void)g.ReleaseTexture(t);
  }
}

TEST_F(GrafixWindow, RepeatingUVsTileTheTexture) {
  VAKTEX t = g.TextureCreate(2, 1);
  uint32_t* px = g.LockTexture(t);
  px[0] = 0xFFFF0000;
  px[1] = 0xFF00FF00;
  ASSERT_EQ(g.UnlockTexture(t), 0);
  Begin();
  Draw(t, 0, 0, 8, 1, 0, 0xFFFFFFFF, 2.0f);  // two repeats over 8 pixels
  Draw(t, 0, 2, 8, 1, 0);                    // once
  ASSERT_EQ(g.EndFramePass(), 0);
  const std::vector<uint32_t> scene = Scene();
  const uint32_t r = 0xFFFF0000;
  const uint32_t gr = 0xFF00FF00;
  const std::vector<uint32_t> twice = {r, r, gr, gr, r, r, gr, gr};
  const std::vector<uint32_t> once = {r, r, r, r, gr, gr, gr, gr};
  EXPECT_EQ(std::vector<uint32_t>(scene.begin(), scene.begin() + 8), twice);
  EXPECT_EQ(std::vector<uint32_t>(scene.begin() + 2 * W, scene.begin() + 2 * W + 8), once);
}

TEST_F(GrafixWindow, UnlockedPixelsShowInTheNextFrame) {
  VAKTEX t = Solid(4, 4, 0xFFFF0000);
  for (uint32_t color : {0xFFFF0000u, 0xFF00FF00u}) {
    if (color != 0xFFFF0000u) {
      uint32_t* px = g.LockTexture(t);
      std::fill(px, px + 16, color);
      ASSERT_EQ(g.UnlockTexture(t), 0);
    }
    Begin();
    Draw(t, 0, 0, 4, 4, 0);                    // from an atlas page
    Draw(t, 8, 0, 8, 4, 0, 0xFFFFFFFF, 2.0f);  // from its own texture
    ASSERT_EQ(g.EndFramePass(), 0);
    const std::vector<uint32_t> scene = Scene();
    EXPECT_EQ(At(scene, 1, 1), color);
    EXPECT_EQ(At(scene, 9, 1), color);
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
  }
}

// The loading thread's side of the hand-off: it creates textures and refills one while the main thread
// draws and uploads it. Every frame shows one whole fill (never half of one), and the last fill shows
// once the thread is done. The ThreadSanitizer build runs this test.
TEST_F(GrafixWindow, TexturesFilledOnAnotherThreadShowOneWholeFillPerFrame) {
  VAKTEX shared = Solid(8, 8, 0xFF000000);
  std::atomic<bool> done{false};
  constexpr uint32_t kFills[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
  std::thread loader([&] {
    for (int i = 0; i < 200; ++i) {
      VAKTEX fresh = g.TextureCreate(4, 4);
      if (uint32_t* px = g.LockTexture(fresh)) {
        std::fill(px, px + 16, 0xFFFFFFFFu);
        (void)g.UnlockTexture(fresh);
      }
      (void)g.ReleaseTexture(fresh);
      if (uint32_t* px = g.LockTexture(shared)) {
        std::fill(px, px + 64, kFills[i % 3]);
        (void)g.UnlockTexture(shared);
      }
    }
    done = true;
  });
  auto frame = [&] {
    Begin();
    Draw(shared, 0, 0, 8, 8, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    const std::vector<uint32_t> scene = Scene();
    EXPECT_EQ(At(scene, 1, 1), At(scene, 6, 6)) << "one fill, not parts of two";
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
  };
  while (!done) frame();
  loader.join();
  frame();
  EXPECT_EQ(At(Scene(), 1, 1), kFills[199 % 3]);
}

// Once drawn, an image lives in GL only; a lock brings back exactly the pixels it had, from an atlas
// slot (small) or from a texture of its own (large), and a change made under a later lock shows.
TEST_F(GrafixWindow, DrawnTexturesGiveUpTheirCpuPixelsAndALockReadsThemBack) {
  struct Case {
    int w, h;
    const char* where;
  };
  for (const Case c : {Case{5, 3, "atlas slot"}, Case{300, 2, "own texture"}}) {
    VAKTEX t = g.TextureCreate(c.w, c.h);
    std::vector<uint32_t> image(size_t(c.w) * size_t(c.h));
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint32_t(i * 2654435761u) | 0x01000000u;
    std::copy(image.begin(), image.end(), g.LockTexture(t));
    ASSERT_EQ(g.UnlockTexture(t), 0);
    Begin();
    Draw(t, 0, 0, 5, 2, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    EXPECT_TRUE(t->pixels.empty()) << c.where;

    uint32_t* px = g.LockTexture(t);
    ASSERT_NE(px, nullptr) << c.where;
    EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(c.w, c.h));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), px)) << c.where;
    // Only read: GL's image stays current, the copy goes again and nothing is uploaded.
    ASSERT_EQ(g.UnlockTexture(t), 0);
    EXPECT_TRUE(t->pixels.empty()) << c.where;
    Begin();
    Draw(t, 0, 0, 5, 2, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    EXPECT_EQ(g.GetStats().textureUploads, 0) << c.where;
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);

    px = g.LockTexture(t);
    ASSERT_NE(px, nullptr) << c.where;
    std::fill(px, px + image.size(), 0xFF00FF00u);
    ASSERT_EQ(g.UnlockTexture(t), 0);
    Begin();
    Draw(t, 0, 0, 5, 2, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    EXPECT_EQ(At(Scene(), 1, 1), 0xFF00FF00u) << c.where;
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    EXPECT_EQ(g.ReleaseTexture(t), 0);
  }
}

// A small JPEG kept as its file is decoded by the frame that first draws it, and then holds no copy.
TEST_F(GrafixWindow, ASmallJpegIsDecodedByTheFrameThatFirstDrawsIt) {
  std::vector<unsigned char> rgb(16 * 16 * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 0xE0, rgb[i + 1] = 0x40, rgb[i + 2] = 0x20;
  std::string jpeg;
  auto sink = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
  };
  ASSERT_NE(stbi_write_jpg_to_func(sink, &jpeg, 16, 16, 3, rgb.data(), 95), 0);
  VAKTEX t = g.LoadTextureFromMemory(jpeg.data(), jpeg.size(), "thumbnail");
  ASSERT_FALSE(t->encoded.empty());
  Begin();
  Draw(t, 0, 0, 16, 16, 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  EXPECT_TRUE(Near(At(Scene(), 8, 8), 0xFFE04020u, 4)) << std::hex << At(Scene(), 8, 8);
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);
  EXPECT_TRUE(t->encoded.empty());
  EXPECT_TRUE(t->pixels.empty());
  EXPECT_EQ(g.ReleaseTexture(t), 0);
}

// The loading thread may lock a texture the main thread has drawn: it waits for the next frame, which
// reads the pixels back for it.
TEST_F(GrafixWindow, ALockOnAnotherThreadGetsDrawnPixelsBackAtTheNextFrame) {
  VAKTEX t = Solid(4, 4, 0xFF123456);
  auto frame = [&] {
    Begin();
    Draw(t, 0, 0, 4, 4, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
  };
  frame();
  std::atomic<bool> done{false};
  std::vector<uint32_t> seen;
  std::thread loader([&] {
    if (uint32_t* px = g.LockTexture(t)) {
      seen.assign(px, px + 16);
      std::fill(px, px + 16, 0xFF0000FFu);
      (void)g.UnlockTexture(t);
    }
    done = true;
  });
  while (!done) frame();
  loader.join();
  EXPECT_EQ(seen, std::vector<uint32_t>(16, 0xFF123456u));
  frame();
  Begin();
  Draw(t, 0, 0, 4, 4, 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  EXPECT_EQ(At(Scene(), 1, 1), 0xFF0000FFu);
}

TEST_F(GrafixWindow, ATextureLockedBeforeItsFirstUploadShowsAsTheDefault) {
  VAKTEX t = Solid(4, 4, 0xFFFF0000);
  ASSERT_NE(g.LockTexture(t), nullptr);
  g.SetClearColor(0xFF000000);
  Begin();
  Draw(t, 0, 0, 4, 4, 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  EXPECT_EQ(At(Scene(), 1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(g.UnlockTexture(t), 0);
}

// The render target as a texture, drawn by the overlay: UV (0, 0) is its top-left corner.
TEST_F(GrafixWindow, TheRenderTargetDrawsAsATexture) {
  g.SetClearColor(0xFF000000);
  Begin();
  Draw(nullptr, 0, 0, W / 2, H / 2, 0, 0xFFFF0000);  // red top-left quarter
  ASSERT_EQ(g.EndFramePass(), 0);
  ASSERT_EQ(g.PresentPass(), 0);
  Draw(g.GetRenderTexture(), 32, 24, 32, 24, 0);  // the whole scene at half size, bottom-right
  ASSERT_EQ(g.Present(), 0);
  const std::vector<uint32_t> screen = Screen();
  EXPECT_EQ(At(screen, 33, 25), 0xFFFF0000u);
  EXPECT_EQ(At(screen, 62, 46), 0xFF000000u);
  EXPECT_EQ(At(screen, 1, 1), 0xFFFF0000u);
}

TEST_F(GrafixWindow, LinesRectanglesAndParticlesReachTheirPixels) {
  g.SetClearColor(0xFF000000);
  Begin();
  (void)g.SetBlend(1);
  g.DrawRect(10, 10, 20, 20, 0xFFFF0000, 0xFF0000FF);
  g.DrawLine(30, 5, 40, 5, 0xFF00FF00);
  PARTICLE_DRAW rec{0.5f, 8, nullptr, 5};
  PARTICLE_POINT p{true, 50, 40, 0, 0xFFFFFFFF};
  g.DrawParticles(rec, &p, 1);
  ASSERT_EQ(g.EndFramePass(), 0);
  const std::vector<uint32_t> scene = Scene();
  EXPECT_EQ(At(scene, 15, 15), 0xFF0000FFu);
  EXPECT_EQ(At(scene, 10, 15), 0xFFFF0000u);
  EXPECT_EQ(At(scene, 15, 10), 0xFFFF0000u);
  EXPECT_EQ(At(scene, 35, 5), 0xFF00FF00u);
  EXPECT_EQ(At(scene, 35, 6), 0xFF000000u);
  EXPECT_EQ(At(scene, 50, 40), 0xFFFFFFFFu);
  EXPECT_EQ(At(scene, 55, 40), 0xFF000000u);
}

TEST_F(GrafixWindow, ReleasingADrawnTextureMidFrameIsSafe) {
  VAKTEX t = Solid(4, 4, 0xFF00FF00);
  Begin();
  Draw(t, 0, 0, 4, 4, 0);
  EXPECT_EQ(g.ReleaseTexture(t), 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  EXPECT_EQ(At(Scene(), 1, 1), 0xFF00FF00u);
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);
  Begin();
}

TEST_F(GrafixWindow, AModeChangeRebuildsTheTargetUnderTheSameHandle) {
  Begin();
  ASSERT_EQ(g.EndFramePass(), 0);
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);
  VAKTEX target = g.GetRenderTexture();
  g.ChangeVideoMode(32, 32, false);
  EXPECT_EQ(g.BeginFrame(), 2);
  EXPECT_EQ(g.EndFramePass(), -1);
  EXPECT_EQ(g.GetRenderTexture(), target);
  EXPECT_EQ(g.GetTextureSize(target), VECTOR2I(32, 32));
  EXPECT_EQ(g.GetBackend()->ReadTarget(*target).size(), 32u * 32u);
}

// Small textures share atlas pages: a hundred distinct images in one blend mode are one draw call.
TEST_F(GrafixWindow, ManySmallTexturesDrawInOneCallAndTheirPageEmptiesWhenReleased) {
  std::vector<VAKTEX> pieces;
  for (int i = 0; i < 100; ++i) pieces.push_back(Solid(6, 6, 0xFF000000u | uint32_t(i * 2000)));
  Begin();
  for (int i = 0; i < 100; ++i) Draw(pieces[size_t(i)], float(i % 10) * 6, float(i / 10) * 4, 6, 4, 1);
  ASSERT_EQ(g.EndFramePass(), 0);
  EXPECT_EQ(g.GetStats().drawCalls, 1);
  EXPECT_EQ(g.GetStats().quads, 100);
  EXPECT_EQ(At(Scene(), 6 * 3 + 1, 4 * 2 + 1), 0xFF000000u | 23u * 2000u);
  ASSERT_EQ(g.PresentPass(), 0);
  ASSERT_EQ(g.Present(), 0);
  EXPECT_EQ(g.GetBackend()->AtlasPageCount(), 1);
  for (VAKTEX t : pieces) EXPECT_EQ(g.ReleaseTexture(t), 0);
  Begin();
  EXPECT_EQ(g.GetBackend()->AtlasPageCount(), 0);
}

// Linear filtering at the edge of an atlas slot reads the texture's own edge, never its neighbour.
TEST_F(GrafixWindow, AtlasNeighboursDoNotBleedUnderSmoothFiltering) {
  VAKTEX red = Solid(4, 4, 0xFFFF0000);
  VAKTEX green = Solid(4, 4, 0xFF00FF00);
  g.SetClearColor(0xFF000000);
  Begin();
  Draw(green, 40, 0, 4, 4, 0);  // both placed and uploaded in this frame
  g.SetSmoothFilter(true);
  Draw(red, 0, 0, 32, 32, 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  const std::vector<uint32_t> scene = Scene();
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) ASSERT_EQ(At(scene, x, y), 0xFFFF0000u) << x << "," << y;
  }
}

// Linear filtering at the edge of a texture of its own reads that edge again, never the opposite one,
// along every axis the quad does not tile: the far edge is red, and none of it may reach the drawn quad.
TEST_F(GrafixWindow, OwnTexturesDoNotWrapAlongAxesTheyDoNotTile) {
  struct Case {
    const char* what;
    int w, h;
    bool redColumn, redRow;  // column 0, row 0
    float u0, v0, u1, v1;
  };
  const Case cases[] = {
      {"an image too wide for the atlas, stretched", 300, 4, true, true, 0.95f, 0.5f, 1.0f, 1.0f},
      {"a slice tiled down only", 4, 4, true, false, 0.5f, 1.0f, 1.0f, 3.0f},
      {"a slice tiled across only", 4, 4, false, true, 1.0f, 0.5f, 3.0f, 1.0f},
  };
  for (const Case& c : cases) {
    VAKTEX t = g.TextureCreate(c.w, c.h);
    uint32_t* px = g.LockTexture(t);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        px[y * c.w + x] = (c.redColumn && x == 0) || (c.redRow && y == 0) ? 0xFFFF0000u : 0xFF00FF00u;
      }
    }
    ASSERT_EQ(g.UnlockTexture(t), 0);
    Begin();
    g.SetSmoothFilter(true);
    SPRITE_QUAD q;
    q.v[0] = {0, 0, c.u0, c.v0};
    q.v[1] = {0, 32, c.u0, c.v1};
    q.v[2] = {32, 32, c.u1, c.v1};
    q.v[3] = {32, 0, c.u1, c.v0};
    q.tex = t;
    q.blend = 0;
    g.DrawSprite(q, 0, 0, 1, 1, 0, 0, 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    const std::vector<uint32_t> scene = Scene();
    int reddened = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) reddened += At(scene, x, y) != 0xFF00FF00u ? 1 : 0;
    }
    EXPECT_EQ(reddened, 0) << c.what;
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    (void)g.ReleaseTexture(t);
  }
}

// A second pass that cannot begin ends the frame; the next frame must not be refused.
TEST_F(GrafixWindow, AfterRenderingCancelTheNextFrameRuns) {
  Begin();
  ASSERT_EQ(g.EndFramePass(), 0);
  g.GetBackend()->FailNextOverlay();
  EXPECT_EQ(g.PresentPass(), -1);
  EXPECT_EQ(g.Present(), -1);
  EXPECT_EQ(g.GetFrameState(), 0);
  EXPECT_EQ(g.BeginFrame(), 0);
}

// A back buffer larger than GL can make a target of: no frame runs until a mode that works.
TEST_F(GrafixWindow, ATargetThatCannotBeMadeStopsFramesUntilAModeWorks) {
  g.ChangeVideoMode(100000, 64, false);
  EXPECT_EQ(g.BeginFrame(), -1);
  EXPECT_EQ(g.BeginFrame(), -1);
  g.ChangeVideoMode(W, H, false);
  Begin();
  EXPECT_EQ(g.EndFramePass(), 0);
}

TEST(GrafixInit, NoWindowIsAnInitialisationFailure) {
  MAIN_WINDOW window;  // never created
  Grafix g;
  EXPECT_EQ(g.Init(window), -2);
  EXPECT_TRUE(g.IsHeadless());
  EXPECT_EQ(g.BeginFrame(), 0);
}

}  // namespace
