// Particle emitters on the headless renderer, with the shell's generator seeded and its frame step
// set by hand: emission rate and limit, birth randomisation, colour keys, motion and the speed
// clamp, bursts, the disc emitter, the life cycle of a particle and the batched draw.
#include "ST/render/PARTIC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ST/render/JSPRITE_fixtures.h"
#include "ST/render/PARTIC_CIRCLE.h"
#include "ST/shell/RANDOM_GEN.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using spritetest::WritePng;

// Both the fixture and the twin generator in the birth test are seeded with this value, so a
// burst's random draws can be replayed exactly.
constexpr uint32_t kSeed = 4242;

class Partic : public ::testing::Test {
 protected:
  // Reseeding before every test makes each test see the same random sequence regardless of which
  // tests ran before it.
  void SetUp() override {
    VAK::ST_GAME::Get()->GetRandom()->Seed(float(kSeed));
    m_image = WritePng("spark.png", 8, 16);
  }
  // Resetting the step keeps a step set by one test from leaking into the next test's updates.
  void TearDown() override { SetStep(0.0f); }

  static void SetStep(float dt) { VAK::ST_GAME::Get()->GetTimer()->SetStep(dt); }
  // The emitter reads its frame time from the shell timer, not from Update's arguments, so the
  // step must be set before the loop.
  static void Run(JST::ST& e, int updates, float dt) {
    SetStep(dt);
    for (int i = 0; i < updates; ++i) (void)e.Update(0, 0.0f);
  }
  // An emitter whose particles neither move nor wobble, so that positions stay where they were born.
  std::unique_ptr<VAK::PARTIC> Still(int maxCount = 100) {
    // Preset 3, applied by the constructor, has no horizontal velocity, acceleration or wobble, so
    // zeroing vy and ay leaves particles motionless.
    auto e = std::make_unique<VAK::PARTIC>(m_image, 0, maxCount);
    e->templateItem.vy = 0.0f;
    e->templateItem.ay = 0.0f;
    return e;
  }

  std::string m_image;
};

TEST_F(Partic, EmissionWaitsForStartThenFollowsTheRateBoundedByUpdatesAndTheLimit) {
  struct Case {
    int preset;
    float rate;  // below 0: the preset's own
    int maxCount;
    int updates;
    int minGap, maxGap;  // updates between two births
    int finalCount;      // -1: not checked
  };
  // Preset 3 at 90 updates a second: float accumulation puts births 90 or 91 updates apart, giving
  // births near 0, 90 and 180 in 200 updates. Preset 0: 90 / 15 = 6 updates, or 7. Preset 1: 100 a
  // second exceeds 90 updates, so every update emits once.
  const Case cases[] = {
      {3, -1, 100, 200, 90, 91, 3},  // a new emitter: one a second
      {0, -1, 100, 90, 6, 7, -1},    // 15 a second at 90 updates a second
      {1, -1, 500, 90, 1, 1, 90},    // 100 a second: no more than one an update
      {1, -1, 40, 90, 1, 1, 40},     // the trail's limit
      {3, 0, 100, 200, 0, 0, 0},     // rate 0: bursts only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "preset " << c.preset << " max " << c.maxCount);
    VAK::PARTIC e(m_image, 0, c.maxCount);
    e.SetPreset(c.preset);
    if (c.rate >= 0.0f) e.SetRate(c.rate);
    // These 300 updates before Start emit nothing, yet the time they accumulate makes the first
    // update after Start emit at once.
    Run(e, 300, 1.0f / 90.0f);
    EXPECT_EQ(e.GetLiveCount(), 0) << "nothing before Start";

    e.Start();
    SetStep(1.0f / 90.0f);
    std::vector<int> births;
    for (int i = 0; i < c.updates; ++i) {
      const int before = e.GetLiveCount();
      (void)e.Update(0, 0.0f);
      if (e.GetLiveCount() > before) births.push_back(i);
    }
    if (c.finalCount >= 0) {
      EXPECT_EQ(e.GetLiveCount(), c.finalCount);
    }
    // With rate 0 nothing is born, so the first-birth check only applies to emitting cases.
    if (c.finalCount != 0) {
      ASSERT_FALSE(births.empty());
      EXPECT_EQ(births.front(), 0) << "time waited before Start counts";
    }
    // Once the limit caps births, the gaps no longer follow the rate, so they are only checked
    // below the limit.
    for (size_t i = 1; i < births.size() && c.finalCount != c.maxCount; ++i) {
      EXPECT_GE(births[i] - births[i - 1], c.minGap);
      EXPECT_LE(births[i] - births[i - 1], c.maxGap);
    }
  }
}

TEST_F(Partic, BirthTurnsWithinTheSpreadAndDrawsWobbleAndLifetimeInOrder) {
  // A limit of 0 does not stop bursts, as the burst test shows.
  VAK::PARTIC e(m_image, 0, 0);
  e.SetPreset(0);
  const PARTIC_ITEM t = e.templateItem;
  const float spread = e.spread;
  const float length = std::hypot(t.vx, t.vy);

  // The same sequence from a twin generator: turn, four wobble amplitudes, lifetime.
  RANDOM_GEN twin;
  twin.Seed(float(kSeed));
  e.BurstAt(1, 10, 20);
  const PARTIC_ITEM& first = e.GetParticles().back();
  // The turn lies in [-spread/2, spread/2], and the template velocity is rotated by it with the
  // standard 2D rotation, keeping its length.
  const float turn = spread / 2.0f - twin.Float(0.0f, spread);
  EXPECT_NEAR(first.vx, t.vx * std::cos(turn) - t.vy * std::sin(turn), 1e-4);
  EXPECT_NEAR(first.vy, t.vx * std::sin(turn) + t.vy * std::cos(turn), 1e-4);
  EXPECT_EQ(first.wobbleSinX, twin.Float(0.0f, t.wobbleSinX));
  EXPECT_EQ(first.wobbleSinY, twin.Float(0.0f, t.wobbleSinY));
  EXPECT_EQ(first.wobbleCosX, twin.Float(0.0f, t.wobbleCosX));
  EXPECT_EQ(first.wobbleCosY, twin.Float(0.0f, t.wobbleCosY));
  // Lifetime is drawn in [lifetime/2, lifetime]: for preset 0 that is [1.75, 3.5].
  EXPECT_EQ(first.lifetime, twin.Float(t.lifetime / 2.0f, t.lifetime));
  EXPECT_EQ(first.x, 10.0f);
  EXPECT_EQ(first.y, 20.0f);

  // A thousand draws should come close to both ends of every range, which the checks after the
  // loop require.
  e.BurstAt(999, 0, 0);
  float shortest = t.lifetime, longest = 0.0f, widest = 0.0f;
  const float base = std::atan2(t.vy, t.vx);
  for (const PARTIC_ITEM& p : e.GetParticles()) {
    EXPECT_NEAR(std::hypot(p.vx, p.vy), length, 1e-4);
    // std::remainder by 2π folds the angle difference into [-π, π], so directions near ±π still
    // compare correctly.
    const float off = std::remainder(std::atan2(p.vy, p.vx) - base, 6.2831855f);
    EXPECT_LE(std::fabs(off), spread / 2.0f + 1e-4f);
    widest = std::max(widest, std::fabs(off));
    EXPECT_GE(p.lifetime, t.lifetime / 2.0f);
    EXPECT_LE(p.lifetime, t.lifetime);
    shortest = std::min(shortest, p.lifetime);
    longest = std::max(longest, p.lifetime);
    for (float w : {p.wobbleSinX, p.wobbleSinY, p.wobbleCosX, p.wobbleCosY}) {
      EXPECT_GE(w, 0.0f);
      EXPECT_LE(w, 1.0f);
    }
  }
  EXPECT_LT(shortest, t.lifetime * 0.55f);
  EXPECT_GT(longest, t.lifetime * 0.95f);
  EXPECT_GT(widest, spread * 0.45f);
}

TEST_F(Partic, NoSpreadKeepsTheTemplateVelocityAndTheStreamFalls) {
  VAK::PARTIC e(m_image, 0, 0);  // preset 3
  e.BurstAt(50, 0, 0);
  for (const PARTIC_ITEM& p : e.GetParticles()) {
    EXPECT_EQ(p.vx, 0.0f);
    EXPECT_EQ(p.vy, 5.0f);
  }
  // Velocity is updated before position: vy = 5 + 15 * 0.5 = 12.5, then y = 12.5 * 0.5 = 6.25 from
  // a start at 0.
  Run(e, 1, 0.5f);
  for (const PARTIC_ITEM& p : e.GetParticles()) {
    EXPECT_EQ(p.vy, 5.0f + 15.0f * 0.5f);
    EXPECT_EQ(p.y, (5.0f + 15.0f * 0.5f) * 0.5f);
  }
}

TEST_F(Partic, ColourRunsThroughTheThreeKeysAndClampsPastTheEnd) {
  auto e = Still();
  e->color1 = 0x00FE0000;
  e->color2 = 0xFE00FE00;
  e->color3 = 0x000000FE;
  e->BurstAt(1, 0, 0);
  // The lifetime is taken from the particle because birth randomises it.
  const float life = e->GetParticles().back().lifetime;
  struct Step {
    float dt;  // in lifetimes
    uint32_t color;
  };
  // Each channel is interpolated separately: between 0x00FE0000 and 0xFE00FE00 every changing
  // channel reaches 0x7F at the midpoint. At 1.25 lifetimes blue extrapolates to 0xFE + 0x7F,
  // which clamps to 0xFF, and alpha falls below zero and clamps to 0.
  const Step steps[] = {
      {0.0f, 0x00FE0000},   // birth: colour 1
      {0.25f, 0x7F7F7F00},  // a quarter: half way to colour 2
      {0.25f, 0xFE00FE00},  // half life: colour 2
      {0.25f, 0x7F007F7F},  // three quarters: half way to colour 3
      {0.25f, 0x000000FE},  // end of life: colour 3
      {0.25f, 0x000000FF},  // beyond: still extrapolated, clamped to a byte
  };
  for (const Step& s : steps) {
    Run(*e, 1, s.dt * life);
    ASSERT_EQ(e->GetLiveCount(), 1);
    EXPECT_EQ(e->GetParticles().back().color, s.color) << "age " << e->GetParticles().back().age / life;
  }
}

TEST_F(Partic, ParticleDiesInTheUpdateAfterItsLifetimeAndIsDroppedInTheNext) {
  auto e = Still();
  e->templateItem.lifetime = 1.0f;
  e->BurstAt(1, 0, 0);
  const float life = e->GetParticles().back().lifetime;
  // After one update of exactly the lifetime, age equals lifetime and the particle is still alive.
  Run(*e, 1, life);
  EXPECT_TRUE(e->GetParticles().back().alive) << "age equal to the lifetime is still alive";
  Run(*e, 1, 0.01f);
  EXPECT_TRUE(e->GetParticles().back().alive);
  Run(*e, 1, 0.01f);
  // The live count includes particles marked dead but not yet removed.
  ASSERT_EQ(e->GetLiveCount(), 1);
  EXPECT_FALSE(e->GetParticles().back().alive);
  Run(*e, 1, 0.01f);
  EXPECT_EQ(e->GetLiveCount(), 0);

  // Without a lifetime a particle shows its last colour for one update, no NaN colour.
  e->templateItem.lifetime = 0.0f;
  e->BurstAt(1, 0, 0);
  Run(*e, 1, 0.0f);
  EXPECT_EQ(e->GetParticles().back().color, e->color3);
  Run(*e, 3, 0.01f);
  EXPECT_EQ(e->GetLiveCount(), 0);
}

TEST_F(Partic, SpeedIsClampedFromAboveOnly) {
  struct Case {
    float v, a;   // template velocity and acceleration on both axes
    float after;  // velocity after one update of 0.5 s
  };
  // Clamping is per component and only from above at 100: 95 + 20 * 0.5 = 105 becomes 100, while
  // -500 - 100 * 0.5 = -550 is kept.
  const Case cases[] = {
      {150.0f, 0.0f, 100.0f},
      {-150.0f, 0.0f, -150.0f},
      {95.0f, 20.0f, 100.0f},  // accelerated past the bound
      {99.0f, 0.0f, 99.0f},
      {-500.0f, -100.0f, -550.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    auto e = Still();
    e->templateItem.vx = e->templateItem.vy = c.v;
    e->templateItem.ax = e->templateItem.ay = c.a;
    e->BurstAt(1, 0, 0);
    Run(*e, 1, 0.5f);
    const PARTIC_ITEM& p = e->GetParticles().back();
    EXPECT_EQ(p.vx, c.after);
    EXPECT_EQ(p.vy, c.after);
    // Position advances with the clamped velocity, so x = 100 * 0.5 = 50 in the first case.
    EXPECT_EQ(p.x, c.after * 0.5f) << "moves with the clamped speed";
  }
}

TEST_F(Partic, DragSlowsEveryComponent) {
  auto e = Still();
  e->templateItem.vx = 10.0f;
  e->templateItem.vy = -10.0f;
  e->templateItem.drag = 4.0f;
  e->BurstAt(1, 0, 0);
  Run(*e, 1, 0.5f);
  // drag * dt is subtracted from each component whatever its sign: 10 - 4 * 0.5 = 8 and -10 - 4 *
  // 0.5 = -12.
  EXPECT_EQ(e->GetParticles().back().vx, 8.0f);
  EXPECT_EQ(e->GetParticles().back().vy, -12.0f);
}

TEST_F(Partic, BurstsIgnoreTheLimitAndTheStoppedStateAndBurstHereUsesTheTemplatePosition) {
  auto e = Still(0);
  e->Start();
  Run(*e, 10, 2.0f);
  EXPECT_EQ(e->GetLiveCount(), 0) << "limit 0: continuous emission never emits";
  e->Stop();
  e->BurstAt(30, 5, 6);
  EXPECT_EQ(e->GetLiveCount(), 30);
  // Zero and negative counts add nothing.
  e->BurstAt(0, 5, 6);
  e->BurstAt(-3, 5, 6);
  EXPECT_EQ(e->GetLiveCount(), 30);

  e->templateItem.x = 10.7f;
  e->templateItem.y = -20.7f;
  // BurstHere truncates the template position toward zero, turning 10.7 into 10 and -20.7 into
  // -20.
  e->BurstHere(2);
  EXPECT_EQ(e->GetLiveCount(), 32);
  EXPECT_EQ(e->GetParticles().back().x, 10.0f);
  EXPECT_EQ(e->GetParticles().back().y, -20.0f);
}

TEST_F(Partic, PresetsFillTemplateAndSettings) {
  struct Case {
    int preset;
    float rate, size, spread, life, vx, vy, ax, ay, wobble, frequency;
    uint32_t c1, c2, c3;
  };
  const Case cases[] = {
      {0, 15, 0.15f, 2.5132742f, 3.5f, 3, 8, 6, 10, 1, 10, 0x00FF2400, 0xFFFF2400, 0x0003C03C},
      {1, 100, 0.5f, 1.5707964f, 4, 0, 5, 0, -8, 1, 10, 0xFFFF2400, 0xFFFF2400, 0xFFFF2400},
      {2, 7, 0.12f, 6.2831855f, 1.8f, 15, 0, 0, 0, 2, 20, 0x00FF2400, 0xFFCFB53B, 0x00CCFF00},
      {3, 1, 0.3f, 0, 5, 0, 5, 0, 15, 0, 10, 0xFF003399, 0x006077A6, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    VAK::PARTIC e(m_image, 0, 10);
    // Every setting changed here before SetPreset checks that the preset resets it; only preset 2
    // leaves the rate unchanged.
    e.SetRate(7.0f);  // preset 2 keeps the rate it finds
    e.templateItem.drag = 3.0f;
    e.templateItem.maxSpeed = 1.0f;
    e.blend = 2;
    e.Start();
    e.BurstAt(3, 0, 0);
    e.SetPosition(300, 400);
    e.SetPreset(c.preset);

    const PARTIC_ITEM& t = e.templateItem;
    EXPECT_EQ(e.GetRate(), c.rate);
    EXPECT_FLOAT_EQ(e.GetInterval(), 1.0f / c.rate);
    EXPECT_EQ(e.sizeFactor, c.size);
    EXPECT_EQ(e.spread, c.spread);
    EXPECT_EQ(t.lifetime, c.life);
    EXPECT_EQ(t.vx, c.vx);
    EXPECT_EQ(t.vy, c.vy);
    EXPECT_EQ(t.ax, c.ax);
    EXPECT_EQ(t.ay, c.ay);
    for (float w : {t.wobbleSinX, t.wobbleSinY, t.wobbleCosX, t.wobbleCosY}) EXPECT_EQ(w, c.wobble);
    EXPECT_EQ(t.wobbleFrequency, c.frequency);
    EXPECT_EQ(e.color1, c.c1);
    EXPECT_EQ(e.color2, c.c2);
    EXPECT_EQ(e.color3, c.c3);
    EXPECT_EQ(t.color, c.c1);
    // The common part.
    const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
    EXPECT_EQ(e.emitPosition, VECTOR2F(float(centre.x), float(centre.y)));
    EXPECT_EQ(t.x, float(centre.x));
    EXPECT_EQ(t.y, float(centre.y));
    EXPECT_EQ(t.drag, 0.0f);
    EXPECT_EQ(t.maxSpeed, 100.0f);
    EXPECT_EQ(e.blend, 5);
    EXPECT_FALSE(e.IsActive());
    EXPECT_EQ(e.GetLiveCount(), 0);
  }
}

TEST_F(Partic, NewEmitterTakesItsImageAndGivesItBack) {
  const std::string tall = WritePng("tall.png", 4, 24);
  VAKTEX texture = nullptr;
  {
    VAK::PARTIC e(tall, 99, 5);
    texture = e.GetTexture();
    EXPECT_NE(texture, Renderer().GetDefaultTexture());
    // textureHeight comes from the loaded image, 24 pixels tall.
    EXPECT_EQ(e.textureHeight, 24);
    EXPECT_EQ(e.sizeFactor, 0.3f) << "preset 3";
    EXPECT_EQ(e.maxCount, 5);
    EXPECT_FALSE(e.IsActive());
    ::testing::internal::CaptureStdout();
  }
  // Capture starts inside the scope, so only the destructor's two lines are recorded.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "~PARTIC\n~PARTIC OK!\n");
  // A released texture reports size (-1, -1).
  EXPECT_EQ(Renderer().GetTextureSize(texture), VECTOR2I(-1, -1)) << "released";

  // With a pack path set, the image is looked up only in the pack. A missing pack therefore yields
  // the default texture even though the file exists.
  SYS_UTILS::Get().SetPackPath((testutil::TempRoot() + "/no_such_pack").c_str()).SetPackPassword("qorb7");
  VAK::PARTIC fromPack(tall, 0, 5);
  // The pack settings are cleared before any assertion, so a failure cannot leave them set for
  // later tests.
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  EXPECT_EQ(fromPack.GetTexture(), Renderer().GetDefaultTexture()) << "the plain file must not be read";
}

TEST_F(Partic, DrawSendsLiveParticlesInBatchesOf500) {
  auto e = Still(0);
  e->blend = 4;
  e->templateItem.lifetime = 0.001f;
  e->BurstAt(300, 0, 0);
  e->templateItem.lifetime = 100.0f;
  e->BurstAt(1200, 0, 0);
  // After the first update the 300 short-lived particles are past their lifetime; the second marks
  // them dead, and they stay listed.
  Run(*e, 2, 0.01f);  // the first 300 have died and are still listed
  ASSERT_EQ(e->GetLiveCount(), 1500);

  Renderer().ClearDrawList();
  EXPECT_EQ(e->Draw(0), 0);
  std::map<uint32_t, int> perCall;
  for (const DRAW_ITEM& item : Drawn()) {
    EXPECT_EQ(item.kind, DRAW_KIND::POINT);
    EXPECT_EQ(item.texture, e->GetTexture());
    EXPECT_EQ(item.blend, 4);
    ++perCall[item.call];
  }
  std::vector<int> sizes;
  for (const auto& [call, n] : perCall) sizes.push_back(n);
  // Only the 1200 alive particles are drawn, split into calls of at most 500 each.
  EXPECT_EQ(sizes, (std::vector<int>{500, 500, 200}));

  // This update removes the 300 dead particles.
  Run(*e, 1, 0.01f);
  EXPECT_EQ(e->GetLiveCount(), 1200);
  auto empty = Still();
  Renderer().ClearDrawList();
  (void)empty->Draw(0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(Partic, DiscEmitterPlacesParticlesOnItsDisc) {
  PARTIC_CIRCLE e(m_image, 0, 100);
  e.templateItem.vy = 0.0f;
  e.templateItem.ay = 0.0f;
  e.SetPosition(500, 500);
  // Particles are born at the disc's centre, (100, 50), not at the emitter position.
  e.SetCircle(100, 50, 0);
  e.SetRate(100.0f);
  e.Start();
  // At most one particle is born per update, so 3 updates give 3 particles even though 0.02 s
  // covers two intervals at 100 a second.
  Run(e, 3, 0.02f);
  ASSERT_EQ(e.GetLiveCount(), 3);
  for (const PARTIC_ITEM& p : e.GetParticles()) {
    EXPECT_EQ(p.x, 100.0f) << "radius 0: the centre of the disc, not the emitter position";
    EXPECT_EQ(p.y, 50.0f);
  }

  e.BurstHere(10);
  EXPECT_EQ(e.GetLiveCount(), 3) << "a disc emitter does not burst at its template";

  e.radius = 10;
  // BurstAt's coordinates become the disc centre, and particles are spread within radius 10 of
  // (-200, 300).
  e.BurstAt(400, -200, 300);
  float farthest = 0.0f, nearest = 10.0f;
  // Indices from 3 skip the particles emitted before this burst.
  for (size_t i = 3; i < e.GetParticles().size(); ++i) {
    const PARTIC_ITEM& p = e.GetParticles()[i];
    const float d = std::hypot(p.x + 200.0f, p.y - 300.0f);
    EXPECT_LE(d, 10.0f + 1e-4f);
    farthest = std::max(farthest, d);
    nearest = std::min(nearest, d);
  }
  EXPECT_GT(farthest, 9.0f);
  EXPECT_LT(nearest, 0.5f);

  // The 403 particles already listed reach this limit, so five more updates emit none.
  e.maxCount = 403;
  Run(e, 5, 0.02f);
  EXPECT_EQ(e.GetLiveCount(), 403) << "continuous emission keeps the limit";
}

}  // namespace
