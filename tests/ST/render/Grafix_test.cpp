// The renderer without a window: what the frame passes, the fit, the textures and the draw calls
// record. (Pixels under a real GL context: Grafix_window_test.cpp.)
#include "ST/render/Grafix.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include "ST/platform/Log.h"
#include "ST/render/IMAGE_DECODE.h"
#include "test_util.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A w x h quad in the corner order the tests read back (top-left, bottom-left, bottom-right,
// top-right), with texture coordinates over 0..1 and half-transparent red, 0x80FF0000.
SPRITE_QUAD Quad(float w, float h, VAKTEX tex = nullptr, int blend = 1) {
  SPRITE_QUAD q;
  q.v[0] = {0, 0, 0, 0};
  q.v[1] = {0, h, 0, 1};
  q.v[2] = {w, h, 1, 1};
  q.v[3] = {w, 0, 1, 0};
  q.tex = tex;
  q.blend = blend;
  q.color = 0x80FF0000;
  return q;
}

// Writes a PNG whose pixels are given as 0xAARRGGBB, rows top first.
std::string WritePng(const std::string& name, int w, int h, const std::vector<uint32_t>& argb) {
  // Unpacks each 0xAARRGGBB value into R, G, B, A bytes, the order stb_image_write takes for four
  // channels, with rows w * 4 bytes apart. A failed write fails the test, but the path is still
  // returned.
  std::vector<unsigned char> rgba;
  for (uint32_t p : argb) {
    rgba.insert(rgba.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                             static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)});
  }
  const std::string path = testutil::MakeTempDir() + "/" + name;
  EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0);
  return path;
}

// The pivot (50, 25) lands on the position (400, 300), so scale 2 spans 200 x 100 about it: x
// 300..500, y 250..350. Depth becomes z as depth / 100 held in 0..1: 50 gives 0.5, 150 gives 1 and
// -5 gives 0.
TEST(GrafixSprite, CornersFollowPivotScaleAngleAndDepth) {
  struct Case {
    const char* what;
    float sx, sy, angle;
    int depth;
    float corners[4][2];  // top-left, bottom-left, bottom-right, top-right
    float z;
  };
  // A quarter turn in y-down screen space sends the top-left offset (-100, -50) to (50, -100),
  // which puts that corner at (450, 200).
  const Case cases[] = {
      {"scale 2 about the pivot", 2, 2, 0, 50, {{300, 250}, {300, 350}, {500, 350}, {500, 250}}, 0.5f},
      {"scale y 0 means uniform", 2, 0, 0, 150, {{300, 250}, {300, 350}, {500, 350}, {500, 250}}, 1.0f},
      {"quarter turn clockwise", 2, 2, kPi / 2, -5, {{450, 200}, {350, 200}, {350, 400}, {450, 400}}, 0.0f},
  };
  for (const Case& c : cases) {
    Grafix g;
    SPRITE_QUAD q = Quad(100, 50);
    q.depth = c.depth;
    g.DrawSprite(q, 400, 300, c.sx, c.sy, c.angle, 50, 25);
    ASSERT_EQ(g.GetDrawList().items.size(), 1u) << c.what;
    const DRAW_ITEM& item = g.GetDrawList().items[0];
    EXPECT_EQ(item.kind, DRAW_KIND::QUAD);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(item.v[i].x, c.corners[i][0], 1e-3) << c.what << " corner " << i;
      EXPECT_NEAR(item.v[i].y, c.corners[i][1], 1e-3) << c.what << " corner " << i;
      EXPECT_EQ(item.v[i].z, c.z) << c.what;
      EXPECT_EQ(item.v[i].color, 0x80FF0000u);
    }
    EXPECT_EQ(item.v[2].u, 1.0f);
    EXPECT_EQ(item.v[1].v, 1.0f);
    EXPECT_EQ(item.blend, 1);
  }
}

// SetBlend returns 1 when the mode is already current and 0 otherwise. The starting mode is 8, and
// the unknown modes 7 and -1 return 0 yet leave mode 1 in place.
TEST(GrafixBlend, SetBlendCachesAndIgnoresUnknownModes) {
  Grafix g;
  EXPECT_EQ(g.GetBlend(), 8);
  EXPECT_EQ(g.SetBlend(1), 0);
  EXPECT_EQ(g.SetBlend(1), 1);
  EXPECT_EQ(g.SetBlend(7), 0);
  EXPECT_EQ(g.GetBlend(), 1);
  EXPECT_EQ(g.SetBlend(-1), 0);
  EXPECT_EQ(g.GetBlend(), 1);

  // Mode 3 adds the vertex colour; mode 4 sets no colour operation and so keeps the one before it.
  const int modes[] = {3, 4, 2, 4, 0};
  // Each mode-4 sprite takes colorAdd from the sprite before it: true after mode 3, false after
  // mode 2.
  const bool adds[] = {true, true, false, false, false};
  for (int m : modes) g.DrawSprite(Quad(4, 4, nullptr, m), 0, 0, 1, 1, 0, 0, 0);
  const auto& items = g.GetDrawList().items;
  ASSERT_EQ(items.size(), 5u);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].blend, modes[i]);
    EXPECT_EQ(items[i].colorAdd, adds[i]) << "mode " << modes[i];
  }
}

TEST(GrafixBlend, AVideoModeChangeForgetsTheCurrentMode) {
  Grafix g;
  (void)g.SetBlend(2);
  // The default back buffer is 1024 x 768 windowed, so this call changes nothing and the cached
  // blend survives. The real change below clears it, and SetBlend(2) reports a change again.
  g.ChangeVideoMode(1024, 768, false);  // the current mode: nothing happens
  EXPECT_EQ(g.SetBlend(2), 1);
  g.ChangeVideoMode(1280, 1024, false);
  EXPECT_EQ(g.SetBlend(2), 0);
}

TEST(GrafixParticles, LiveParticlesGoInCallsOf500) {
  Grafix g;
  std::vector<PARTICLE_POINT> points(1300);
  for (size_t i = 0; i < points.size(); ++i) {
    points[i].x = float(i % 100);
    // i % 13 == 0 for i in 0..1299 gives 100 dead points, leaving 1200 live ones, which split by
    // call number into 500, 500 and 200.
    points[i].alive = i % 13 != 0;  // 100 dead ones, spread over the list
  }
  PARTICLE_DRAW rec;
  rec.textureHeight = 32;
  rec.blend = 5;
  g.DrawParticles(rec, points.data(), points.size());
  std::map<uint32_t, int> perCall;
  for (const DRAW_ITEM& item : g.GetDrawList().items) {
    EXPECT_EQ(item.kind, DRAW_KIND::POINT);
    ++perCall[item.call];
  }
  std::vector<int> sizes;
  for (auto& [call, n] : perCall) sizes.push_back(n);
  EXPECT_EQ(sizes, (std::vector<int>{500, 500, 200}));
}

// The pointer overload follows next from the head and skips items whose alive is false; a null
// head adds nothing. Item b is dead, so the second drawn item carries c's colour.
TEST(GrafixParticles, ListOverloadWalksTheListAndSkipsTheDead) {
  struct ITEM {
    bool alive;
    float x, y, z;
    uint32_t color;
    ITEM* next;
  };
  ITEM c{true, 3, 0, 0, 0xFF00FF00, nullptr};
  ITEM b{false, 2, 0, 0, 0, &c};
  ITEM a{true, 1, 0, 0, 0xFFFF0000, &b};
  Grafix g;
  g.DrawParticles(PARTICLE_DRAW{}, &a);
  g.DrawParticles(PARTICLE_DRAW{}, static_cast<const ITEM*>(nullptr));
  ASSERT_EQ(g.GetDrawList().items.size(), 2u);
  EXPECT_EQ(g.GetDrawList().items[1].Color(), 0xFF00FF00u);
}

// Point sprites are sized as the fixed-function pipeline sized them: point size x viewport height over
// the eye distance, about 0.83 x the point size at the centre, smaller off centre, at most 64 pixels.
TEST(GrafixParticles, PointSpritesAreSizedByDistanceAndClamped) {
  Grafix g;
  // Full screen at 1024 x 768 fixes the viewport height the point size depends on.
  g.ChangeVideoMode(1024, 768, true);
  struct Case {
    float factor;
    float x, y;
    float side;
  };
  // At the centre, 32 x 0.8284 is about 26.5 pixels. Factor 4 would give about 106 and is clamped
  // to 64. At the corner (0, 0), the greater eye distance gives about 21.8. Each quad stays
  // centred on the point's x.
  const Case cases[] = {{1.0f, 512, 384, 32 * 0.8284f}, {4.0f, 512, 384, 64.0f}, {1.0f, 0, 0, 21.8f}};
  for (const Case& c : cases) {
    g.ClearDrawList();
    PARTICLE_DRAW rec{c.factor, 32, nullptr, 4};
    PARTICLE_POINT p{true, c.x, c.y, 0, 0xFFFFFFFF};
    g.DrawParticles(rec, &p, 1);
    const DRAW_ITEM& item = g.GetDrawList().items.at(0);
    const float side = item.v[2].x - item.v[0].x;
    EXPECT_NEAR(side, c.side, 0.6f) << c.factor << " at " << c.x;
    EXPECT_NEAR((item.v[0].x + item.v[2].x) / 2, c.x, 1e-3);
    EXPECT_EQ(item.v[2].u, 1.0f);
  }
}

TEST(GrafixDraw, RectIsAFillAndFourUntexturedLinesInTheCurrentMode) {
  Grafix g;
  (void)g.SetBlend(2);
  // The fill quad takes the second colour and comes first; the four outline lines take the first.
  // None is textured, and all use the current blend 2 and depth 1.
  g.DrawRect(10, 20, 30, 40, 0xFF0000FF, 0x8000FF00);
  const auto& items = g.GetDrawList().items;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].kind, DRAW_KIND::QUAD);
  EXPECT_EQ(items[0].Color(), 0x8000FF00u);
  for (size_t i = 1; i < 5; ++i) {
    EXPECT_EQ(items[i].kind, DRAW_KIND::LINE);
    EXPECT_EQ(items[i].Color(), 0xFF0000FFu);
  }
  for (const DRAW_ITEM& item : items) {
    EXPECT_EQ(item.texture, nullptr);
    EXPECT_EQ(item.blend, 2);
    EXPECT_EQ(item.Depth(), 1.0f);
  }
}

// The scale is the smaller of back / logical over the two axes, and the shift centres the rest,
// e.g. back 1280 x 1024 for 1024 x 768: min(1.25, 1.333) = 1.25 gives 1280 x 960 and shiftY (1024
// - 960) / 2 = 32. The world transform maps logical (0, 0) and (w, h) onto the fitted rectangle,
// and Invert maps back exactly.
TEST(GrafixFit, LetterboxTable) {
  struct Case {
    int backW, backH, w, h;
    float scale;
    int shiftX, shiftY, scaledW, scaledH;
  };
  const Case cases[] = {
      {1920, 1080, 1024, 768, 1.40625f, 240, 0, 1440, 1080},
      {1280, 1024, 1024, 768, 1.25f, 0, 32, 1280, 960},
      {1440, 900, 1920, 1080, 0.75f, 0, 45, 1440, 810},
      {1920, 1200, 1920, 1080, 1.0f, 0, 60, 1920, 1080},
      {1024, 768, 1024, 768, 1.0f, 0, 0, 1024, 768},
  };
  for (const Case& c : cases) {
    Grafix g;
    g.ChangeVideoMode(c.backW, c.backH, true);
    g.SetLogicalSize(c.w, c.h);
    EXPECT_EQ(g.GetScaleX(), c.scale) << c.backW << "x" << c.backH;
    EXPECT_EQ(g.GetScaleY(), c.scale);
    EXPECT_EQ(g.GetShiftX(), c.shiftX);
    EXPECT_EQ(g.GetShiftY(), c.shiftY);
    EXPECT_EQ(g.GetScaledWidth(), c.scaledW);
    EXPECT_EQ(g.GetScaledHeight(), c.scaledH);
    EXPECT_EQ(g.GetWidth(), c.w);
    const VECTOR2F origin = g.GetWorld().Apply(0, 0);
    const VECTOR2F corner = g.GetWorld().Apply(float(c.w), float(c.h));
    EXPECT_EQ(origin, VECTOR2F(float(c.shiftX), float(c.shiftY)));
    EXPECT_EQ(corner, VECTOR2F(float(c.shiftX + c.scaledW), float(c.shiftY + c.scaledH)));
    EXPECT_EQ(g.GetWorld().Invert(corner.x, corner.y), VECTOR2F(float(c.w), float(c.h)));
  }
}

// Unscaled, the filter follows the switch. Once 1024 x 768 is scaled onto 1920 x 1080, the item is
// smooth even with the switch off.
TEST(GrafixFit, SmoothFilterOnlyWhenScaledOrForced) {
  Grafix g;
  g.SetLogicalSize(1024, 768);  // equal to the back buffer
  g.SetSmoothFilter(false);
  g.DrawLine(0, 0, 1, 1, 0);
  g.SetSmoothFilter(true);
  g.DrawLine(0, 0, 1, 1, 0);
  g.ChangeVideoMode(1920, 1080, true);
  g.SetLogicalSize(1024, 768);
  g.SetSmoothFilter(false);
  g.DrawLine(0, 0, 1, 1, 0);
  const auto& items = g.GetDrawList().items;
  EXPECT_FALSE(items[0].smooth);
  EXPECT_TRUE(items[1].smooth);
  EXPECT_TRUE(items[2].smooth);
}

// The letterbox lines of the copy pass come every frame, so they are written only when asked for.
TEST(GrafixFrame, PerFrameFitLinesFollowTheVerboseSwitch) {
  Grafix g;
  g.ChangeVideoMode(1920, 1080, true);
  g.SetLogicalSize(1024, 768);
  for (const bool verbose : {false, true}) {
    // Each round runs the full pass order; 240 is the horizontal shift of 1024 x 768 fitted 1440
    // wide into 1920 x 1080.
    platform::SetVerbose(verbose);
    testing::internal::CaptureStdout();
    ASSERT_EQ(g.BeginFrame(), 0);
    ASSERT_EQ(g.EndFramePass(), 0);
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("shiftWidth 240\n") != std::string::npos, verbose) << out;
  }
  // Reset so later tests are not flooded with per-frame lines.
  platform::SetVerbose(false);
}

TEST(GrafixFrame, PassesRunInOrderAndTheCopyIsRecorded) {
  Grafix g;
  g.ChangeVideoMode(1920, 1080, true);
  g.SetLogicalSize(1024, 768);
  // Each step returns -1 before the step it follows has run, and a second BeginFrame is refused
  // while a frame is open. Refused calls leave the state as it was, so the sequence can go on.
  EXPECT_EQ(g.EndFramePass(), -1);
  EXPECT_EQ(g.PresentPass(), -1);
  EXPECT_EQ(g.Present(), -1);
  ASSERT_EQ(g.BeginFrame(), 0);
  EXPECT_EQ(g.BeginFrame(), -1);
  g.DrawSprite(Quad(10, 10), 0, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(g.PresentPass(), -1);
  EXPECT_EQ(g.EndFramePass(), 0);
  EXPECT_EQ(g.PresentPass(), 0);
  // Drawn after PresentPass, this sprite goes into the overlay that follows the copy.
  g.DrawSprite(Quad(10, 10), 0, 0, 1, 1, 0, 0, 0);
  EXPECT_EQ(g.Present(), 0);
  EXPECT_EQ(g.GetFrameState(), 0);

  const DRAW_LIST& list = g.GetDrawList();
  // Three items: the scene sprite, the copy and the overlay sprite. The overlay's far corner
  // (1024, 768) maps to (240 + 1440, 1080) = (1680, 1080).
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].pass, DRAW_PASS::SCENE);
  EXPECT_EQ(list.TransformOf(list.items[0]).Apply(0, 0), VECTOR2F(240, 0));
  // The copy: the whole render target onto the whole back buffer, alpha blended, without the fit.
  const DRAW_ITEM& copy = list.items[1];
  EXPECT_EQ(copy.pass, DRAW_PASS::OVERLAY);
  EXPECT_EQ(copy.texture, g.GetRenderTexture());
  EXPECT_EQ(copy.blend, 1);
  EXPECT_EQ(list.TransformOf(copy), WORLD_TRANSFORM{});
  EXPECT_EQ(copy.v[2].x, 1920.0f);
  EXPECT_EQ(copy.v[2].y, 1080.0f);
  // The overlay is fitted again.
  EXPECT_EQ(list.TransformOf(list.items[2]).Apply(1024, 768), VECTOR2F(1680, 1080));

  ASSERT_EQ(g.BeginFrame(), 0);
  EXPECT_TRUE(g.GetDrawList().items.empty());
}

// Each failed load returns the shared default texture and leaves the last image size at the 10 x
// 20 from TextureCreate. The cases are a missing file, a PNG signature followed by junk, a FIFO, a
// directory and an empty path.
TEST(GrafixTextures, MissingImagesGiveTheDefaultAndKeepTheLastSize) {
  Grafix g;
  const std::string dir = testutil::MakeTempDir();
  testutil::WriteFile(dir + "/broken.png", "\x89PNG\r\n\x1a\nnot really");
  ASSERT_EQ(mkfifo((dir + "/pipe.png").c_str(), 0600), 0);
  VAKTEX made = g.TextureCreate(10, 20);
  ASSERT_NE(made, nullptr);
  for (const std::string& path : {dir + "/missing.png", dir + "/broken.png", dir + "/pipe.png", dir, std::string()}) {
    EXPECT_EQ(g.LoadTexture(path), g.GetDefaultTexture()) << path;
    EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(10, 20)) << path;
  }
  EXPECT_EQ(g.LoadTextureFromMemory("xyz", 3, "xyz"), g.GetDefaultTexture());
  EXPECT_EQ(g.GetTextureSize(g.GetDefaultTexture()), VECTOR2I(8, 8));
  // Zero, negative and oversized sides make no texture and do not touch the last image size
  // either.
  EXPECT_EQ(g.TextureCreate(0, 5), nullptr);
  EXPECT_EQ(g.TextureCreate(5, -1), nullptr);
  EXPECT_EQ(g.TextureCreate(100000, 100000), nullptr);
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(10, 20));
}

// Pixels come back as 0xAARRGGBB words, top row first, equal to what WritePng was given; the first
// pixel's bytes in memory read blue, green, red, alpha.
TEST(GrafixTextures, ImagesLoadTopRowFirstAsBlueGreenRedAlpha) {
  const std::vector<uint32_t> argb = {0xFFFF0000, 0x8000FF00, 0x400000FF, 0x00FFFFFF, 0xFF123456, 0xFF000000};
  const std::string path = WritePng("tiny.png", 3, 2, argb);
  Grafix g;
  VAKTEX t = g.LoadTexture(path);
  ASSERT_NE(t, g.GetDefaultTexture());
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(3, 2));
  EXPECT_EQ(g.GetTextureWidth(t), 3);
  EXPECT_EQ(g.GetTextureHeight(t), 2);
  uint32_t* px = g.LockTexture(t);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(std::vector<uint32_t>(px, px + 6), argb);
  const auto* bytes = reinterpret_cast<const unsigned char*>(px);
  EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0x00, 0x00, 0xFF, 0xFF}));  // B, G, R, A
  EXPECT_EQ(g.UnlockTexture(t), 0);
}

// Images from a password-protected pack; every failure gives the default texture and keeps the size.
TEST(GrafixTextures, PackEntriesLoadOrFallBackToTheDefault) {
  ST_REQUIRE_TOOL("zip");
  const std::string png = WritePng("piece.png", 3, 5, std::vector<uint32_t>(15, 0xFF00FF00));
  const std::string dir = testutil::MakeTempDir("pack");
  testutil::WriteFile(dir + "/not_an_image.png", "plain text");
  std::filesystem::copy_file(png, dir + "/piece.png");
  const std::string pack = dir + "/gui";
  // The pack is a password-protected zip renamed to have no extension; -X leaves out extra file
  // attributes.
  const std::string cmd = "cd '" + dir + "' && zip -q -X -P qorb7 gui.zip piece.png not_an_image.png && mv gui.zip gui";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  Grafix g;
  (void)g.TextureCreate(10, 20);
  struct Case {
    std::string pack, entry, password;
    bool loads;
  };
  // The failures in order are: no pack file, an entry name differing only in case, a wrong
  // password, and an entry that is not an image.
  const Case cases[] = {
      {dir + "/missing", "piece.png", "qorb7", false},
      {pack, "PIECE.png", "qorb7", false},
      {pack, "piece.png", "wrong", false},
      {pack, "not_an_image.png", "qorb7", false},
      {pack, "piece.png", "qorb7", true},
  };
  for (const Case& c : cases) {
    VAKTEX t = g.LoadTextureFromPack(c.pack, c.entry, c.password);
    EXPECT_EQ(t != g.GetDefaultTexture(), c.loads) << c.pack << " " << c.entry << " " << c.password;
    EXPECT_EQ(g.GetLastImageSize(), c.loads ? VECTOR2I(3, 5) : VECTOR2I(10, 20)) << c.entry;
  }
}

// Entry names come from players' files (a saved puzzle's picture): the log shows them escaped and never
// the pack's password.
TEST(GrafixTextures, AMissingPackEntryIsLoggedEscapedWithoutThePassword) {
  ST_REQUIRE_TOOL("zip");
  const std::string dir = testutil::MakeTempDir("pack");
  testutil::WriteFile(dir + "/a.txt", "a");
  ASSERT_EQ(std::system(("cd '" + dir + "' && zip -q -X -P qorb7 pre.zip a.txt && mv pre.zip pre").c_str()), 0);
  Grafix g;
  ::testing::internal::CaptureStdout();
  (void)g.LoadTextureFromPack(dir + "/pre", "../../../etc/passwd\n\x1b[2J", "qorb7");
  (void)g.LoadTextureFromPack(dir + "/missing", "x\ny", "qorb7");
  // The entry name is logged as given, but its newline and escape bytes are written as \x0a and
  // \x1b. The line for a missing pack shows the name the same way, and no line contains the
  // password.
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("Zip find fail " + dir + "/pre ../../../etc/passwd\\x0a\\x1b[2J\n"), std::string::npos) << said;
  EXPECT_NE(said.find("name x\\x0ay\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("qorb7"), std::string::npos) << said;
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
}

// A small JPEG stays a file until its pixels are wanted, then reads exactly as decoded at once would;
// larger ones and every PNG are decoded when loaded.
TEST(GrafixTextures, SmallJpegsAreDecodedWhenFirstLocked) {
  // Encodes a w x h image of varied bytes (i * 37 % 251) as a quality-90 JPEG in memory, appended
  // to a string by the write callback.
  auto jpeg = [](int w, int h) {
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 37 % 251);
    std::string out;
    auto sink = [](void* context, void* data, int size) {
      static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    EXPECT_NE(stbi_write_jpg_to_func(sink, &out, w, h, 3, rgb.data(), 90), 0);
    return out;
  };
  struct Case {
    std::string bytes;
    int w, h;
    bool deferred;
  };
  const std::string png = testutil::ReadFile(WritePng("small.png", 4, 4, std::vector<uint32_t>(16, 0xFF00FF00)));
  const std::string small = jpeg(256, 40);
  // 256 x 40 is kept encoded, while 257 x 3 (fewer pixels but wider) is decoded at once, as is
  // every PNG.
  const std::vector<Case> cases = {
      {small, 256, 40, true},
      {small.substr(0, small.size() / 2), 256, 40, true},  // cut short: its missing part grey
      {jpeg(257, 3), 257, 3, false},
      {png, 4, 4, false},
  };
  Grafix g;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", " << c.bytes.size() << " bytes");
    VAKTEX t = g.LoadTextureFromMemory(c.bytes.data(), c.bytes.size(), "image");
    ASSERT_NE(t, g.GetDefaultTexture());
    EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(c.w, c.h));
    EXPECT_EQ(g.GetTextureSize(t), VECTOR2I(c.w, c.h));
    // A deferred image has no pixels yet and keeps its encoded bytes; the others are the reverse.
    EXPECT_EQ(t->pixels.empty(), c.deferred);
    EXPECT_EQ(t->encoded.empty(), !c.deferred);
    const std::optional<DECODED_IMAGE> direct = IMAGE_DECODE::Decode(c.bytes.data(), c.bytes.size());
    ASSERT_TRUE(direct);
    // Locking decodes a deferred image and drops its encoded bytes. It must give exactly what
    // IMAGE_DECODE gives for the same bytes, the truncated file included.
    uint32_t* px = g.LockTexture(t);
    ASSERT_NE(px, nullptr);
    EXPECT_TRUE(t->encoded.empty());
    EXPECT_TRUE(std::equal(direct->pixels.begin(), direct->pixels.end(), px));
    EXPECT_EQ(g.UnlockTexture(t), 0);
    EXPECT_EQ(g.ReleaseTexture(t), 0);
  }
}

// A small JPEG whose header reads but whose tables are broken would be kept as its file and turn out
// blank when first drawn: it is the default texture at once, with the line naming it, like any image
// that cannot be loaded.
TEST(GrafixTextures, ASmallJpegWithBrokenTablesIsNotLoaded) {
  const std::string dir = testutil::MakeTempDir("jpeg");
  Grafix g;
  ASSERT_NE(g.TextureCreate(10, 20), nullptr);  // the last image size the failed loads keep
  for (const testutil::JPEG_TABLE_FAULT fault :
       {testutil::JPEG_TABLE_FAULT::NO_QUANT_TABLE, testutil::JPEG_TABLE_FAULT::MISSING_QUANT_TABLE,
        testutil::JPEG_TABLE_FAULT::OVERFULL_HUFFMAN}) {
    // One file per fault, named by its enum value, so a log line can be matched to its path.
    const std::string path = dir + "/thumb" + std::to_string(int(fault)) + ".jpg";
    testutil::WriteFile(path, testutil::JpegWithBrokenTable(64, 32, fault));
    ::testing::internal::CaptureStdout();
    const VAKTEX t = g.LoadTexture(path);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(t, g.GetDefaultTexture()) << path;
    EXPECT_NE(said.find("Textue not load " + path + "\n"), std::string::npos) << said;
    EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(10, 20)) << path;
  }
}

TEST(GrafixTextures, ColorKeyedLoadClearsPixelsDarkerThanTheCorner) {
  // The corner pixel 0x101010 sets the key: a pixel whose channels all stay below the corner's +
  // 10 loses its alpha. That holds for the corner itself and for 0x19 < 0x10 + 10 = 0x1A. In the
  // third pixel, red 0x1A reaches the limit, so it stays opaque.
  const std::string path = WritePng("keyed.png", 3, 1, {0xFF101010, 0xFF191919, 0xFF1A1010});
  Grafix g;
  VAKTEX t = g.LoadTextureColorKeyed(path);
  uint32_t* px = g.LockTexture(t);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px[0] >> 24, 0u);
  EXPECT_EQ(px[1] >> 24, 0u);
  EXPECT_EQ(px[2] >> 24, 0xFFu);  // red reaches the corner's + 10
  (void)g.UnlockTexture(t);
}

TEST(GrafixTextures, LockGivesRowsOfWidthAndRefusesASecondLock) {
  Grafix g;
  VAKTEX t = g.TextureCreate(3, 2);
  (void)g.TextureCreate(7, 7);
  // Locking records the locked texture's size as the last image size, here 3 x 2 even though 7 x 7
  // was created later.
  uint32_t* px = g.LockTexture(t);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(3, 2));
  // Rows are width apart, so (x, y) is at x + y * 3; the value written must still be there after
  // unlock and relock.
  px[2 + 1 * 3] = 0xFFABCDEF;  // (2, 1), the last pixel
  EXPECT_EQ(g.LockTexture(t), nullptr);
  EXPECT_EQ(g.UnlockTexture(t), 0);
  EXPECT_EQ(g.UnlockTexture(t), -1);
  px = g.LockTexture(t);
  EXPECT_EQ(px[5], 0xFFABCDEFu);
  EXPECT_EQ(g.UnlockTexture(t), 0);

  // The render target cannot be locked, but the size is still taken.
  EXPECT_EQ(g.LockTexture(g.GetRenderTexture()), nullptr);
  // The render target is sized like the default back buffer, 1024 x 768; a null handle records -1
  // x -1.
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(1024, 768));
  EXPECT_EQ(g.LockTexture(nullptr), nullptr);
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(-1, -1));
}

// A failed load hands back the default texture. Writes made while it is locked do not stay, so the
// next lock of the default still reads white at both ends.
TEST(GrafixTextures, WritingIntoTheLockedDefaultTextureChangesNoOneElsesImage) {
  Grafix g;
  VAKTEX failed = g.LoadTexture("no/such/image.png");
  uint32_t* px = g.LockTexture(failed);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(8, 8));
  std::fill(px, px + 64, 0xFF000000u);
  EXPECT_EQ(g.UnlockTexture(failed), 0);
  px = g.LockTexture(g.GetDefaultTexture());
  EXPECT_EQ(px[0], 0xFFFFFFFFu);
  EXPECT_EQ(px[63], 0xFFFFFFFFu);
  EXPECT_EQ(g.UnlockTexture(g.GetDefaultTexture()), 0);
  EXPECT_EQ(g.UnlockTexture(g.GetDefaultTexture()), -1);
}

// The default texture and the render target cannot be released and survive the attempt. A released
// texture reports size -1 x -1 and cannot be locked, and a second release fails.
TEST(GrafixTextures, ReleaseRefusesNullDefaultRenderTargetAndTwice) {
  Grafix g;
  VAKTEX t = g.TextureCreate(4, 4);
  EXPECT_EQ(g.ReleaseTexture(nullptr), -1);
  EXPECT_EQ(g.ReleaseTexture(g.GetDefaultTexture()), -1);
  EXPECT_EQ(g.ReleaseTexture(g.GetRenderTexture()), -1);
  EXPECT_EQ(g.GetTextureSize(g.GetRenderTexture()), VECTOR2I(1024, 768));
  EXPECT_EQ(g.ReleaseTexture(t), 0);
  EXPECT_EQ(g.ReleaseTexture(t), -1);
  EXPECT_EQ(g.GetTextureSize(t), VECTOR2I(-1, -1));
  EXPECT_EQ(g.LockTexture(t), nullptr);
}

// A mode change resizes the render target behind the same handle, so anything holding the handle
// sees 1920 x 1080.
TEST(GrafixTextures, TheRenderTargetKeepsItsHandleAcrossModeChanges) {
  Grafix g;
  VAKTEX target = g.GetRenderTexture();
  g.ChangeVideoMode(1920, 1080, true);
  EXPECT_EQ(g.GetRenderTexture(), target);
  EXPECT_EQ(g.GetTextureSize(target), VECTOR2I(1920, 1080));
}

// The last image size is kept per thread: the loader sees its 30 x 40, while the main thread still
// sees 10 x 20.
TEST(GrafixTextures, EachThreadSeesTheSizeOfItsOwnLastImage) {
  Grafix g;
  (void)g.TextureCreate(10, 20);
  VECTOR2I seenByLoader;
  std::thread loader([&] {
    (void)g.TextureCreate(30, 40);
    seenByLoader = g.GetLastImageSize();
  });
  loader.join();
  EXPECT_EQ(seenByLoader, VECTOR2I(30, 40));
  EXPECT_EQ(g.GetLastImageSize(), VECTOR2I(10, 20));
}

TEST(GrafixModes, OnlyLandscape60HzModesAreListedInOrder) {
  Grafix g;
  // The mode list comes from this injected source rather than from a display.
  g.SetDisplayModeSource([] {
    return std::vector<DISPLAY_MODE>{{1920, 1080, 60}, {1920, 1080, 75}, {768, 1024, 60},
                                      {1024, 768, 60}, {1024, 768, 60}, {800, 600, 0}};
  });
  std::vector<VECTOR2I> modes{{1, 1}};
  // GetDisplayModes replaces the list, so the {1, 1} is gone. Portrait 768 x 1024 and the 75 Hz
  // and 0 Hz entries are dropped; duplicates and the source order are kept.
  g.GetDisplayModes(modes);
  EXPECT_EQ(modes, (std::vector<VECTOR2I>{{1920, 1080}, {1024, 768}, {1024, 768}}));
}

}  // namespace
