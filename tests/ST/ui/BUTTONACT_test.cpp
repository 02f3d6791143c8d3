// The action button: callbacks of its three forms, the hover sound once per hover, the hint that
// shows while hovered, and the hint box drawn over the button's top edge.
#include "ST/ui/BUTTONACT.h"

#include <gtest/gtest.h>

#include <memory>

#include "ST/render/JSPRITE_fixtures.h"
#include "ST/audio/SOUND_fixtures.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/audio/SOUND_MANAGER.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/platform/Sound.h"

namespace {

using spritetest::Drawn;
using spritetest::Frame;
using spritetest::Renderer;
using spritetest::WritePng;

// A click at the button's position (100, 100): press, then release.
int Click(BUTTONACT& b) {
  // The press frame's result is dropped; the release frame's result is returned, and the tests
  // expect 1 there for a completed click.
  Frame(b, 100, 100, 'd');
  return Frame(b, 100, 100, 'u');
}

class ButtonActTest : public ::testing::Test {
 protected:
  // A 160 x 40 image; the hint test's top edge of 100 - 40 / 2 = 80 shows the button is drawn 40
  // high.
  void SetUp() override { m_image = WritePng("act.png", 160, 40); }

  // One frame with the mouse at (0, 0), outside the button, so each button starts un-hovered and
  // unpressed before a test's first step.
  std::unique_ptr<BUTTONACT> Place(std::unique_ptr<BUTTONACT> b) {
    b->SetPosition(100, 100);
    Frame(*b, 0, 0);
    return b;
  }

  std::string m_image;
};

TEST_F(ButtonActTest, EachConstructorFormRunsItsCallbackOnAClickEvenWhenDisabled) {
  int plain = 0;
  void* received = nullptr;
  int userValue = 0;
  auto first = Place(std::make_unique<BUTTONACT>(m_image, [&] { ++plain; }));
  auto second = Place(std::make_unique<BUTTONACT>(
      m_image, [&](void* data) { received = data; }, static_cast<void*>(&userValue)));
  auto third = Place(std::make_unique<BUTTONACT>(
      m_image, [&](void* data) { received = data; }, intptr_t{7}));
  // A null callback still completes a click: Click returns 1 for it further down.
  auto none = Place(std::make_unique<BUTTONACT>(m_image, nullptr));

  EXPECT_EQ(Click(*first), 1);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(Click(*second), 1);
  EXPECT_EQ(received, &userValue);
  EXPECT_EQ(Click(*third), 1);
  // With the integer form the callback is handed the button itself, and the integer is read back
  // through GetExtra.
  ASSERT_EQ(received, third.get());
  EXPECT_EQ(static_cast<BUTTONACT*>(received)->GetExtra(), 7);
  EXPECT_EQ(Click(*none), 1);

  // Disabling does not block the callback: the click still returns 1 and plain goes from 1 to 2.
  first->SetEnabled(false);
  EXPECT_EQ(Click(*first), 1);
  EXPECT_EQ(plain, 2);

  // A press that does not complete runs nothing.
  Frame(*first, 100, 100, 'd');
  Frame(*first, 0, 0, 'u');
  EXPECT_EQ(plain, 2);

  // The default hint colours are the same whichever constructor form built the button.
  for (const BUTTONACT* b : {first.get(), second.get(), third.get()}) {
    EXPECT_EQ(b->GetHintBackColor(), 0x88000000u);
    EXPECT_EQ(b->GetHintBorderColor(), 0xFFFFCC00u);
  }
}

TEST_F(ButtonActTest, HoverSoundPlaysOncePerHoverAndAgainAfterEachPress) {
  SOUND_MANAGER* sound = VAK::ST_GAME::Get()->GetSoundManager();
  ASSERT_TRUE(sound->IsEnabled());
  const std::string wav = soundtest::LongWav();
  SOUND_SAMPLE* over = sound->LoadMemory(wav.data(), wav.size());
  ASSERT_TRUE(over && over->IsLoaded());
  over->SetOverlap(true);  // every play is a voice of its own, so voices count plays

  auto b = Place(std::make_unique<BUTTONACT>(m_image, nullptr));
  b->SetSound(over);
  struct Step {
    int x;
    char left;
    int plays;
  };
  // Traced: entering plays once; moving inside (105) plays nothing more; leaving and coming back
  // plays a second time; the press, hold and release play nothing; the next hovered frame after
  // the release plays the third.
  const Step steps[] = {
      {100, '-', 1}, {105, '-', 1}, {0, '-', 1},   {100, '-', 2},  // leave and come back
      {100, 'd', 2}, {100, '-', 2}, {100, 'u', 2}, {100, '-', 3},  // the press and the click clear it
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    Frame(*b, steps[i].x, 100, steps[i].left);
    EXPECT_EQ(platform::ChannelsPlaying(-1), steps[i].plays) << "step " << i;
  }
  // Stops every channel so voices from this test are not counted by later ones.
  platform::HaltChannel(-1);
}

TEST_F(ButtonActTest, HintShowsFromTheSecondHoveredUpdateAndNeedsTextAndFont) {
  // Each frame now advances the timer by 0.01 s; the hint only appears once hovered time has
  // passed, as the last block with a zero step shows.
  VAK::ST_GAME::Get()->GetTimer()->SetStep(0.01f);
  BITMAP_FONT font;
  ASSERT_TRUE(font.Load(spritetest::FixtureFont()));
  auto b = Place(std::make_unique<BUTTONACT>(m_image, nullptr));

  b->SetHintText("AB");
  Frame(*b, 100, 100);
  Frame(*b, 100, 100);
  EXPECT_FALSE(b->IsHintShowing()) << "no font";

  b->SetHintFont(&font);
  b->SetHintText("");
  Frame(*b, 100, 100);
  EXPECT_FALSE(b->IsHintShowing()) << "no text";

  b->SetHintText("AB");
  // Moving out first clears the hover, so the hint's wait starts over with the next hovered frame.
  Frame(*b, 0, 0);
  Frame(*b, 100, 100);
  // The first hovered update after being outside reads the un-hovered state of the update before
  // it, so the hint waits one more frame.
  EXPECT_FALSE(b->IsHintShowing()) << "the hint reads the state the previous update left";
  Frame(*b, 100, 100);
  EXPECT_TRUE(b->IsHintShowing());
  Frame(*b, 100, 100, 'd');
  EXPECT_TRUE(b->IsHintShowing());
  Frame(*b, 100, 100, 'u');
  EXPECT_FALSE(b->IsHintShowing()) << "pressed is not hovered";
  Frame(*b, 100, 100);
  Frame(*b, 0, 0);
  Frame(*b, 0, 0);
  EXPECT_FALSE(b->IsHintShowing());

  // With a zero step hovered frames add no time, so the hint never shows however long the hover.
  VAK::ST_GAME::Get()->GetTimer()->SetStep(0.0f);
  Frame(*b, 100, 100);
  Frame(*b, 100, 100);
  EXPECT_FALSE(b->IsHintShowing()) << "no time has passed";
}

TEST_F(ButtonActTest, HintBoxSitsOnTheTopEdgeWithTheTextCentred) {
  VAK::ST_GAME::Get()->GetTimer()->SetStep(0.01f);
  BITMAP_FONT font;
  ASSERT_TRUE(font.Load(spritetest::FixtureFont()));
  auto b = Place(std::make_unique<BUTTONACT>(m_image, nullptr));
  b->SetHintFont(&font);
  // The '%' is drawn as a glyph (12 wide plus 8) and counts in the 56-pixel width used below.
  b->SetHintText("A%B");  // a table text: never a format
  b->SetHintColors(0x80102030, 0xFF405060);
  // Cleared first so Drawn holds only what DrawHint adds.
  Renderer().ClearDrawList();
  b->DrawHint();
  EXPECT_TRUE(Drawn().empty()) << "not showing yet";

  Frame(*b, 100, 100);
  Frame(*b, 100, 100);
  ASSERT_TRUE(b->IsHintShowing());
  b->DrawHint();
  // Top edge 100 - 40 / 2 = 80; text "A%B" is 10 + 8 + 10 + 8 + 12 + 8 = 56 wide; line height 32.
  ASSERT_EQ(Drawn().size(), 1u + 4u + 3u);
  const DRAW_ITEM& box = Drawn()[0];
  EXPECT_EQ(box.texture, nullptr);
  EXPECT_EQ(box.Color(), 0x80102030u);
  // Left side: centre 100 minus half the text width (28) minus 5; the right side adds 8 more than
  // that on its side.
  EXPECT_EQ(box.v[SPRITE_QUAD::TOP_LEFT].x, 100 - 28 - 5);
  // The box runs from 22.4 above the top edge 80 to 28.8 below it, truncated: 57.6 gives 57 and
  // 108.8 gives 108.
  EXPECT_EQ(box.v[SPRITE_QUAD::TOP_LEFT].y, 57);   // trunc(80 - 22.4)
  EXPECT_EQ(box.v[SPRITE_QUAD::BOTTOM_RIGHT].x, 100 + 28 + 8 + 5);
  EXPECT_EQ(box.v[SPRITE_QUAD::BOTTOM_RIGHT].y, 108);  // trunc(80 + 28.8)
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Drawn()[i].kind, DRAW_KIND::LINE);
    EXPECT_EQ(Drawn()[i].Color(), 0xFF405060u);
  }
  const DRAW_ITEM& a = Drawn()[5];
  // The first glyph starts at 100 - 56 / 2 = 72 and at y = 80 - 32 / 2 + 4 = 68.
  EXPECT_EQ(a.v[0].x, 100 - 28);
  EXPECT_EQ(a.v[0].y, 80 - 16 + 4);
  // The font's alignment reads 1 after DrawHint.
  EXPECT_EQ(font.GetAlignment(), 1);
}

}  // namespace
