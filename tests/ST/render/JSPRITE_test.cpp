// Sprites on the headless renderer: what construction sets up, how pivot, anchor, scale and angle
// place the drawn quad, the texture-coordinate helpers, and who releases the texture.
#include "ST/render/JSPRITE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "ST/render/JSPRITE_fixtures.h"
#include "ST/files/SYS_UTILS.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using spritetest::WritePng;

constexpr float kPi = 3.14159265358979f;

// Copying is refused at compile time. Each sprite releases its current texture on destruction, so
// two copies would release the same one twice.
static_assert(!std::is_copy_constructible_v<JSPRITE> && !std::is_copy_assignable_v<JSPRITE>,
              "a sprite owns its texture");

// Checks the texture coordinates of all four corners. The left corners share u0 and the right ones
// u1; the top corners share v0 and the bottom ones v1. `what` labels the failing case.
void ExpectUV(const JSPRITE& s, float u0, float v0, float u1, float v1, const char* what = "") {
  const SPRITE_QUAD& q = s.GetQuad();
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::TOP_LEFT].u, u0) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::TOP_LEFT].v, v0) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::BOTTOM_LEFT].u, u0) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::BOTTOM_LEFT].v, v1) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::BOTTOM_RIGHT].u, u1) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::BOTTOM_RIGHT].v, v1) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::TOP_RIGHT].u, u1) << what;
  EXPECT_FLOAT_EQ(q.v[SPRITE_QUAD::TOP_RIGHT].v, v0) << what;
}

// Besides size and pivot (half of 64 x 32 is 32, 16), the image constructor gives blend 1, depth
// 50, opaque white, position at the origin, no turn and scale 1.
TEST(JSprite, ImageConstructorTakesTheImageSizeAndDefaults) {
  JSPRITE s(WritePng("a.png", 64, 32), 7);
  EXPECT_NE(s.GetTexture(), Renderer().GetDefaultTexture());
  EXPECT_EQ(s.GetWidth(), 64);
  EXPECT_EQ(s.GetHeight(), 32);
  EXPECT_EQ(s.GetPivot(), VECTOR2I(32, 16));
  EXPECT_EQ(s.GetQuadWidth(), 64);
  EXPECT_EQ(s.GetQuadHeight(), 32);
  ExpectUV(s, 0, 0, 1, 1);
  EXPECT_EQ(s.GetBlend(), 1);
  EXPECT_EQ(s.GetDepth(), 50);
  EXPECT_EQ(s.GetColor(), 0xFFFFFFFFu);
  EXPECT_EQ(s.position, VECTOR2F(0, 0));
  EXPECT_EQ(s.angle, 0.0f);
  EXPECT_EQ(s.scale, VECTOR2F(1, 1));
}

// A sprite made from a raw texture ends its coordinates at 0.99 rather than 1, as the image
// constructor does not.
TEST(JSprite, TextureConstructorStopsTextureCoordinatesShortOfTheEdge) {
  VAKTEX t = Renderer().TextureCreate(10, 20);
  JSPRITE s(t);
  EXPECT_EQ(s.GetTexture(), t);
  EXPECT_EQ(s.GetWidth(), 10);
  EXPECT_EQ(s.GetHeight(), 20);
  EXPECT_EQ(s.GetPivot(), VECTOR2I(5, 10));
  ExpectUV(s, 0, 0, 0.99f, 0.99f);
}

// A failed load keeps the size of the image loaded before it, which is 40 x 30 here, so this test
// depends on the sprite built just before. The default texture is still 8 x 8 after the sprite is
// gone, so destroying the sprite does not release it.
TEST(JSprite, MissingImageDrawsWhiteWithThePreviousImageSizeAndKeepsTheDefaultTexture) {
  VAKTEX def = Renderer().GetDefaultTexture();
  { JSPRITE before(WritePng("b.png", 40, 30)); }
  {
    auto s = std::make_unique<JSPRITE>("no/such/image.png");
    EXPECT_EQ(s->GetTexture(), def);
    EXPECT_EQ(s->GetWidth(), 40);
    EXPECT_EQ(s->GetHeight(), 30);
  }
  EXPECT_EQ(Renderer().GetTextureSize(def), VECTOR2I(8, 8));
}

// With a pack path set, a name is looked up only in the pack. A pack that does not exist gives the
// default texture even though the plain file is there.
TEST(JSprite, ImageNameIsReadFromTheCurrentPackWhenOneIsSet) {
  const std::string file = WritePng("c.png", 16, 16);
  SYS_UTILS::Get().SetPackPath((testutil::TempRoot() + "/no_such_pack").c_str()).SetPackPassword("qorb7");
  JSPRITE fromPack(file);
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  EXPECT_EQ(fromPack.GetTexture(), Renderer().GetDefaultTexture()) << "the plain file must not be read";
  JSPRITE fromFile(file);
  EXPECT_NE(fromFile.GetTexture(), Renderer().GetDefaultTexture());

  const std::string pack = testutil::TempRoot() + "/gui";
  // The pack is built by shelling out to the zip tool, so the rest of the test needs it.
  ST_REQUIRE_TOOL("zip");
  ASSERT_TRUE(spritetest::MakePack(pack, {{"entry.png", testutil::ReadFile(WritePng("e.png", 24, 12))}}, "qorb7"));
  SYS_UTILS::Get().SetPackPath(pack.c_str()).SetPackPassword("qorb7");
  JSPRITE entry("entry.png");
  // The pack setting is cleared right after loading so that later sprites read plain files.
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  EXPECT_NE(entry.GetTexture(), Renderer().GetDefaultTexture());
  EXPECT_EQ(entry.GetWidth(), 24);
  EXPECT_EQ(entry.GetHeight(), 12);
}

TEST(JSprite, DestructorAndReleaseTextureGiveTheTextureBack) {
  VAKTEX t = Renderer().TextureCreate(4, 4);
  { JSPRITE s(t); }
  // A released texture reports size -1, -1; these tests detect a release that way.
  EXPECT_EQ(Renderer().GetTextureSize(t), VECTOR2I(-1, -1));

  VAKTEX u = Renderer().TextureCreate(4, 4);
  JSPRITE s(u);
  s.ReleaseTexture();
  EXPECT_EQ(s.GetTexture(), nullptr);
  EXPECT_EQ(Renderer().GetTextureSize(u), VECTOR2I(-1, -1));
  // With the texture already null, a second release must do nothing.
  s.ReleaseTexture();  // nothing left to release
}

// SetTexture leaves the old texture alone, and the destructor releases only the current one. Here
// b is released and a survives, so a must be released by hand.
TEST(JSprite, SetTextureDoesNotReleaseTheOldOne) {
  VAKTEX a = Renderer().TextureCreate(4, 4);
  VAKTEX b = Renderer().TextureCreate(4, 4);
  {
    JSPRITE s(a);
    s.SetTexture(b);
  }
  EXPECT_EQ(Renderer().GetTextureSize(a), VECTOR2I(4, 4));
  EXPECT_EQ(Renderer().GetTextureSize(b), VECTOR2I(-1, -1));
  EXPECT_EQ(Renderer().ReleaseTexture(a), 0);
}

TEST(JSprite, EmptyConstructorLogsAndHoldsNothing) {
  (void)Renderer();  // the shell logs its own start-up
  testing::internal::CaptureStdout();
  auto s = std::make_unique<JSPRITE>();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "FAKE_____FAKE\n");
  EXPECT_EQ(s->GetTexture(), nullptr);
  EXPECT_EQ(s->GetWidth(), 0);
  EXPECT_EQ(s->GetPivot(), VECTOR2I(0, 0));
  EXPECT_EQ(s->GetQuadWidth(), 0);
  testing::internal::CaptureStdout();
  s.reset();  // a sprite without a texture releases nothing (no refusal logged)
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Codes 1 to 4 are the corners (top-left, top-right, bottom-left, bottom-right) and 0 is the
// centre. Codes 5, 7 and 8 are the top, left and right midpoints. Codes 6, 9 and -1 leave the
// pivot wherever SetPivot put it.
TEST(JSprite, AnchorCodesPlaceThePivotWithTruncatedHalves) {
  struct Case {
    int code;
    VECTOR2I pivot;
  };
  // 65 x 33: halves of 32.5 and 16.5 truncate. The pivot is first moved off its default so that the
  // codes that change nothing show it.
  const Case cases[] = {{0, {32, 16}}, {1, {0, 0}},   {2, {65, 0}},  {3, {0, 33}},  {4, {65, 33}},
                        {5, {32, 0}},  {6, {-3, -4}}, {7, {0, 16}},  {8, {65, 16}}, {9, {-3, -4}},
                        {-1, {-3, -4}}};
  VAKTEX t = Renderer().TextureCreate(65, 33);
  JSPRITE s(t);
  EXPECT_EQ(s.GetPivot(), VECTOR2I(32, 16));
  for (const Case& c : cases) {
    // The pivot is reset before each code so that codes which change nothing keep (-3, -4) rather
    // than the previous case's pivot.
    s.SetPivot(-3, -4);
    s.SetAnchor(c.code);
    EXPECT_EQ(s.GetPivot(), c.pivot) << "code " << c.code;
  }
  s.SetSize(100, 10);  // anchors follow the drawn size, not the image size
  s.SetAnchor(4);
  EXPECT_EQ(s.GetPivot(), VECTOR2I(100, 10));
}

// Each corner is the position minus the scaled pivot, turned about the position. With the
// bottom-right pivot (100, 50) and scale 2, 0.5, the scaled pivot is (200, 25), so the top-left
// corner lands at (400 - 200, 300 - 25) = (200, 275).
TEST(JSprite, DrawPlacesThePivotOnThePositionScaledAndTurnedAboutIt) {
  struct Case {
    const char* what;
    int anchor;
    float sx, sy, angle;
    float corners[4][2];  // top-left, bottom-left, bottom-right, top-right
  };
  // A 100 x 50 sprite at (400, 300).
  const Case cases[] = {
      {"centre pivot", 0, 1, 1, 0, {{350, 275}, {350, 325}, {450, 325}, {450, 275}}},
      {"top-left pivot", 1, 1, 1, 0, {{400, 300}, {400, 350}, {500, 350}, {500, 300}}},
      {"bottom-right pivot scaled", 4, 2, 0.5f, 0, {{200, 275}, {200, 300}, {400, 300}, {400, 275}}},
      {"quarter turn about the centre", 0, 1, 1, kPi / 2, {{425, 250}, {375, 250}, {375, 350}, {425, 350}}},
      {"quarter turn about the top-left", 1, 1, 1, kPi / 2, {{400, 300}, {350, 300}, {350, 400}, {400, 400}}},
  };
  VAKTEX t = Renderer().TextureCreate(100, 50);
  JSPRITE s(t);
  s.SetPosition(400, 300);
  s.SetColor(0x80112233);
  s.SetDepth(100);
  for (const Case& c : cases) {
    Renderer().ClearDrawList();
    s.SetAnchor(c.anchor);
    s.SetScale(c.sx, c.sy);
    s.angle = c.angle;
    EXPECT_EQ(s.Draw(0), 0);
    ASSERT_EQ(Drawn().size(), 1u) << c.what;
    const DRAW_ITEM& item = Drawn()[0];
    EXPECT_EQ(item.texture, t);
    EXPECT_EQ(item.blend, 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(item.v[i].x, c.corners[i][0], 1e-3) << c.what << " corner " << i;
      EXPECT_NEAR(item.v[i].y, c.corners[i][1], 1e-3) << c.what << " corner " << i;
      EXPECT_EQ(item.v[i].color, 0x80112233u);
      // Depth 100 is drawn as z 1.0. The sprite's colour reaches every vertex unchanged.
      EXPECT_EQ(item.v[i].z, 1.0f);
    }
  }
}

// DrawAt uses the given point in place of position but keeps scale and anchor. With a top-left
// pivot and scale 2 on 10 x 10, the bottom-right corner is at (50 + 20, 60 + 20) = (70, 80).
TEST(JSprite, DrawAtAndDrawAtAngleOverrideOnlyWhatTheyName) {
  VAKTEX t = Renderer().TextureCreate(10, 10);
  JSPRITE s(t);
  s.SetPosition(1000, 1000);
  s.Move(-990, 5);  // (10, 1005): moved, but DrawAt does not use it
  EXPECT_EQ(s.position, VECTOR2F(10, 1005));
  s.SetScale(2, 2);
  s.SetAnchor(1);
  Renderer().ClearDrawList();
  EXPECT_EQ(s.DrawAt(50, 60), 0);
  // Turning by pi mirrors that corner through (50, 60) to (30, 40). DrawAtAngle returns 1 where
  // DrawAt returns 0.
  EXPECT_EQ(s.DrawAtAngle(50, 60, kPi), 1);
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_FLOAT_EQ(Drawn()[0].v[SPRITE_QUAD::BOTTOM_RIGHT].x, 70.0f);
  EXPECT_FLOAT_EQ(Drawn()[0].v[SPRITE_QUAD::BOTTOM_RIGHT].y, 80.0f);
  EXPECT_NEAR(Drawn()[1].v[SPRITE_QUAD::BOTTOM_RIGHT].x, 30.0f, 1e-3);
  EXPECT_NEAR(Drawn()[1].v[SPRITE_QUAD::BOTTOM_RIGHT].y, 40.0f, 1e-3);
}

TEST(JSprite, TextureCoordinateHelpers) {
  VAKTEX t = Renderer().TextureCreate(64, 64);
  JSPRITE s(t);
  s.SetUV(0, 0, 1, 1);
  // ClampUV moves coordinates equal to 0 inward to 0.005 and those equal to 1 to 0.995. Other
  // values, such as 0.5, stay as they are.
  s.ClampUV();
  ExpectUV(s, 0.005f, 0.005f, 0.995f, 0.995f, "clamp of the full image");
  s.SetUV(0, 0, 0.5f, 0.5f);
  s.ClampUV();
  ExpectUV(s, 0.005f, 0.005f, 0.5f, 0.5f, "clamp changes only the zeros");

  s.SetSize(128, 64);
  // FitUVToSize sets the far coordinates to drawn size over image size: 128/64 = 2 and 64/64 = 1.
  // Later, 16/64 = 0.25 and 32/64 = 0.5.
  s.FitUVToSize();
  ExpectUV(s, 0, 0, 2, 1, "a wider quad repeats the image");
  s.SetSize(16, 32);
  s.FitUVToSize();
  ExpectUV(s, 0, 0, 0.25f, 0.5f, "a smaller quad shows the top-left part");
}

// With a 0 x 0 image, FitUVToSize leaves the coordinates as set and GetRelDistance returns 0.
TEST(JSprite, SizeZeroImageNeverDividesByZero) {
  auto s = std::make_unique<JSPRITE>();
  s->SetSize(10, 10);
  s->SetUV(0.1f, 0.2f, 0.3f, 0.4f);
  s->FitUVToSize();
  ExpectUV(*s, 0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(s->GetRelDistance(3, 4), 0.0f);
}

TEST(JSprite, RelativeDistanceIsInImageHeights) {
  VAKTEX t = Renderer().TextureCreate(7, 10);
  JSPRITE s(t);
  s.SetPosition(100, 100);
  // Returns the distance from position to the point divided by the image height. An offset of (30,
  // 40) is 50 pixels away, and 50 over a height of 10 gives 5.
  EXPECT_FLOAT_EQ(s.GetRelDistance(130, 140), 5.0f);
}

}  // namespace
