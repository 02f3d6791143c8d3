// The sliders on the headless renderer with a scripted mouse: the knob rule, drags that pin at the
// ends, steps that stop on the bounds, a drag that beats a step, degenerate tracks and ranges, and
// where the four parts are drawn. The slider image is 80 x 20, so W/8 = 10 and W/4 = 20; the default
// track starts at (100, 100) with length 120, so the knob runs from 110 to 210 and the percent is the
// knob's distance from 110.
#include "ST/ui/JSLIDER.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/ui/JSLIDER_TRACK.h"
#include "ST/ui/JVSLIDER.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using widgettest::Keys;
using widgettest::Mouse;

// Every slider gets an 80 x 20 image, so the caps and the knob are 20 wide (W/4) and the knob
// radius is 10 (W/8); the knob's range is then 120 - 2 x 10 = 100 pixels, one pixel per percent.
std::string SliderImage() { return spritetest::WritePng("slider.png", 80, 20); }

// The mouse along the slider's axis (the other coordinate on the axis): horizontal x at y 100,
// vertical y at x 100.
template <class SLIDER>
int At(SLIDER& s, int along, char left = '-') {
  // The same script of positions drives both kinds: a horizontal slider gets the position as x, a
  // vertical one as y, and the other coordinate stays on the track's line at 100.
  const bool horizontal = s.GetTrack().GetAxis() == VAK::JSLIDER_TRACK::AXIS::HORIZONTAL;
  return horizontal ? Mouse(s, along, 100, left) : Mouse(s, 100, along, left);
}

template <class SLIDER>
float Knob(const SLIDER& s) {
  // Reads the knob's coordinate along the axis, so one expectation such as 110 holds for JSLIDER
  // and JVSLIDER alike.
  const bool horizontal = s.GetTrack().GetAxis() == VAK::JSLIDER_TRACK::AXIS::HORIZONTAL;
  return horizontal ? s.GetTrack().GetKnobX() : s.GetTrack().GetKnobY();
}

template <class SLIDER>
class SliderTest : public ::testing::Test {
 protected:
  // Resets the input state before each test, so a button state left by an earlier test does not
  // carry into this one.
  void SetUp() override { Keys().Reset(); }
  // Each test starts from a freshly built slider at its defaults: track at (100, 100), length 120,
  // range 0 to 100, percent 0.
  SLIDER m_slider{SliderImage()};
};

using Sliders = ::testing::Types<VAK::JSLIDER, VAK::JVSLIDER>;
// Each TYPED_TEST below runs once with JSLIDER and once with JVSLIDER.
TYPED_TEST_SUITE(SliderTest, Sliders);

TYPED_TEST(SliderTest, ConstructionPutsTheKnobAtTheLowEnd) {
  const VAK::JSLIDER_TRACK& t = this->m_slider.GetTrack();
  EXPECT_EQ(t.GetX(), 100.0f);
  EXPECT_EQ(t.GetY(), 100.0f);
  EXPECT_EQ(t.GetLength(), 120.0f);
  EXPECT_EQ(t.GetMin(), 0.0f);
  EXPECT_EQ(t.GetMax(), 100.0f);
  EXPECT_EQ(t.GetPercent(), 0.0f);
  EXPECT_EQ(t.GetValue(), 0.0f);
  EXPECT_EQ(t.GetKnobRadius(), 10.0f);
  EXPECT_EQ(Knob(this->m_slider), 110.0f);
  EXPECT_EQ(this->m_slider.GetKind(0), 1);
}

TYPED_TEST(SliderTest, DragFollowsTheMousePinsAtTheEndsAndEndsAfterTheRelease) {
  auto& s = this->m_slider;
  // The press at 112 is 2 from the knob at 110, so it grabs the knob and moves it at once to
  // percent 2, which is why it reports 1.
  EXPECT_EQ(At(s, 112, 'd'), 1) << "the press on the knob already drags";
  EXPECT_TRUE(s.GetTrack().IsDragging());
  // The mouse is still at 112, so the percent stays at 2 and the update reports 0 although the
  // drag goes on.
  EXPECT_EQ(At(s, 112), 0) << "a drag update that leaves the percent unchanged";
  EXPECT_EQ(At(s, 160), 1);
  EXPECT_EQ(s.GetTrack().GetPercent(), 50.0f);
  EXPECT_EQ(s.GetTrack().GetValue(), 50.0f);
  EXPECT_EQ(At(s, 900), 1);
  EXPECT_EQ(Knob(s), 210.0f);
  EXPECT_EQ(s.GetTrack().GetPercent(), 100.0f);
  EXPECT_EQ(s.GetTrack().GetValue(), 100.0f);
  EXPECT_EQ(At(s, -40), 1);
  EXPECT_EQ(Knob(s), 110.0f);
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
  // At 135 the knob lies 25 from 110, so the percent is 25, and on a 0 to 100 range the value is
  // 25 too.
  EXPECT_EQ(At(s, 135, 'u'), 1) << "the update of the release frame still drags";
  EXPECT_EQ(s.GetTrack().GetValue(), 25.0f);
  // The drag ended with the release frame, so moving to 170 no longer moves the knob and the
  // update reports 0.
  EXPECT_EQ(At(s, 170), 0);
  EXPECT_FALSE(s.GetTrack().IsDragging());
  EXPECT_EQ(s.GetTrack().GetValue(), 25.0f);
}

TYPED_TEST(SliderTest, StepsChangeTheValueByOneAndStopOnTheBounds) {
  auto& s = this->m_slider;
  // With the range 0 to 10, a step of one value is ten percent, so one step up moves the knob 10
  // pixels, from 110 to 120.
  s.SetMax(10);
  testing::internal::CaptureStdout();
  EXPECT_EQ(At(s, 220, 'd'), 1) << "press on the end circle";
  At(s, 220, 'u');
  const std::string log = testing::internal::GetCapturedStdout();
  // The captured output must hold the two lines the step prints, in this order.
  EXPECT_NE(log.find("++b v=0 rv=0\n++a v=0 rv=1\n"), std::string::npos) << log;
  EXPECT_EQ(s.GetTrack().GetValue(), 1.0f);
  EXPECT_EQ(s.GetTrack().GetPercent(), 10.0f);
  EXPECT_EQ(Knob(s), 120.0f);
  EXPECT_EQ(At(s, 99, 'd'), 1) << "press on the start circle";
  At(s, 99, 'u');
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
  // Stepping down from the minimum is clamped, so the value stays 0 and the update reports 0.
  EXPECT_EQ(At(s, 99, 'd'), 0) << "at min a step changes nothing";
  At(s, 99, 'u');
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
}

TYPED_TEST(SliderTest, StepFromJustInsideABoundLandsOnIt) {
  auto& s = this->m_slider;
  s.SetMax(10);
  // A drag to percent 4 leaves the value 0.4 above min; percent 96 leaves it 0.4 below max.
  At(s, 110, 'd');
  // The release at 114 still updates the drag (percent 4, value 0.4); the next frame at 114 ends
  // it.
  At(s, 114, 'u');
  At(s, 114);
  ASSERT_NEAR(s.GetTrack().GetValue(), 0.4f, 1e-5f);
  // The press at 100 is 14 from the knob at 114, beyond its radius, but on the start circle, so it
  // steps down; 0.4 - 1 is clamped to the minimum 0.
  EXPECT_EQ(At(s, 100, 'd'), 1);
  At(s, 100, 'u');
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
  EXPECT_EQ(s.GetTrack().GetPercent(), 0.0f);
  EXPECT_EQ(Knob(s), 110.0f);

  At(s, 110, 'd');
  At(s, 206, 'u');
  At(s, 206);
  ASSERT_NEAR(s.GetTrack().GetValue(), 9.6f, 1e-5f);
  // The end circle is centred at 100 + 120 = 220, and 220 is 14 from the knob at 206, so the press
  // steps up; 9.6 + 1 is clamped to 10.
  EXPECT_EQ(At(s, 220, 'd'), 1);
  At(s, 220, 'u');
  EXPECT_EQ(s.GetTrack().GetValue(), 10.0f);
  EXPECT_EQ(s.GetTrack().GetPercent(), 100.0f);
  EXPECT_EQ(Knob(s), 210.0f);
  EXPECT_EQ(At(s, 220, 'd'), 0);
}

TYPED_TEST(SliderTest, PressOnTheKnobAndAnEndCircleDragsInsteadOfStepping) {
  auto& s = this->m_slider;
  s.SetMax(10);
  // Knob at 115 (percent 5, value 0.5); the press at 106 lies within 10 of both the knob and the start.
  At(s, 110, 'd');
  At(s, 115, 'u');
  At(s, 115);
  ASSERT_EQ(Knob(s), 115.0f);
  // 106 is 9 from the knob and 6 from the start, so both match; the drag wins, and since 106 is
  // below 110 the knob is pinned at percent 0.
  EXPECT_EQ(At(s, 106, 'd'), 1);
  EXPECT_TRUE(s.GetTrack().IsDragging());
  EXPECT_EQ(s.GetTrack().GetPercent(), 0.0f) << "the knob follows the mouse to its low end";
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
}

TYPED_TEST(SliderTest, EmptyRangeNeverDividesByZero) {
  auto& s = this->m_slider;
  // Min and max are both 0, so the range is empty.
  s.SetMax(0);
  At(s, 110, 'd');
  // The knob still follows the mouse, so the update reports 1, while the value stays at 0.
  EXPECT_EQ(At(s, 170), 1);
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
  At(s, 170, 'u');
  At(s, 170);
  // A step in either direction is clamped by the empty range, so both presses report 0.
  EXPECT_EQ(At(s, 220, 'd'), 0);
  At(s, 220, 'u');
  EXPECT_EQ(At(s, 100, 'd'), 0);
  EXPECT_FALSE(std::isnan(s.GetTrack().GetPercent()));
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
}

TYPED_TEST(SliderTest, LoweringTheMaximumBringsTheValueDownToIt) {
  auto& s = this->m_slider;
  At(s, 110, 'd');
  At(s, 160, 'u');
  At(s, 160);
  // A value of 50 lies above the new maximum 20, so it is set to 20 and the knob moves to percent
  // 100.
  s.SetMax(20);
  EXPECT_EQ(s.GetTrack().GetValue(), 20.0f);
  EXPECT_EQ(s.GetTrack().GetPercent(), 100.0f);
  EXPECT_EQ(Knob(s), 210.0f);
  s.SetMax(40);
  EXPECT_EQ(s.GetTrack().GetValue(), 20.0f) << "raising the maximum changes nothing";
}

TEST(Slider, SetPercentAndSetMinFollowTheRule) {
  VAK::JSLIDER s(SliderImage());
  s.SetPercent(50);
  EXPECT_EQ(s.GetValue(), 50.0f);
  EXPECT_EQ(s.GetTrack().GetKnobX(), 160.0f);
  s.SetMin(20);
  EXPECT_EQ(s.GetValue(), 20.0f) << "the value goes to the new minimum";
  EXPECT_EQ(s.GetPercent(), 50.0f) << "the percent and knob stay";
  EXPECT_EQ(s.GetTrack().GetKnobX(), 160.0f);
  // 250 is clamped to 100 percent, which puts the value at the maximum 100.
  s.SetPercent(250);
  EXPECT_EQ(s.GetPercent(), 100.0f);
  EXPECT_EQ(s.GetValue(), 100.0f);
}

TEST(Slider, ConstructionAndDestructionAreLogged) {
  testing::internal::CaptureStdout();
  { VAK::JSLIDER s(SliderImage()); }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("sliderX = 110\n"), std::string::npos) << log;
  EXPECT_NE(log.find("jslider delete\n"), std::string::npos) << log;
}

TEST(VSlider, ValueReadsTruncatedAndSetValueStaysInTheRange) {
  Keys().Reset();
  VAK::JVSLIDER s(SliderImage());
  s.SetRange(0, 10);
  Mouse(s, 100, 110, 'd');
  Mouse(s, 100, 139, 'u');
  ASSERT_NEAR(s.GetTrack().GetValue(), 2.9f, 1e-5f);
  // Mouse y 139 is percent 29, value 2.9; GetValue returns it truncated to 2.
  EXPECT_EQ(s.GetValue(), 2);
  s.SetValue(7);
  EXPECT_EQ(s.GetTrack().GetPercent(), 70.0f);
  // Value 7 of 0 to 10 is percent 70, so the knob stands at 110 + 70 = 180 on y, with x on the
  // track's line.
  EXPECT_EQ(s.GetTrack().GetKnobY(), 180.0f);
  EXPECT_EQ(s.GetTrack().GetKnobX(), 100.0f);
  s.SetValue(12);
  EXPECT_EQ(s.GetValue(), 10);
  s.SetRange(3, 3);
  EXPECT_EQ(s.GetValue(), 3);
  s.SetValue(3);
  EXPECT_EQ(s.GetTrack().GetPercent(), 0.0f);
}

TEST(SliderTrack, TrackNoLongerThanItsCapsKeepsTheKnobStillAndFinite) {
  Keys().Reset();
  // A length of 20 equals the two radii and 5 is shorter, so the knob has no room to move.
  for (float length : {20.0f, 5.0f}) {
    VAK::JSLIDER_TRACK t(VAK::JSLIDER_TRACK::AXIS::HORIZONTAL, 80.0f, 20.0f);
    t.SetLength(length);
    Keys().OnMouseMove(110, 100);
    Keys().SetLeftButton(true);
    // The press lands on the knob at 110, yet Drag reports 0 because the percent cannot change.
    EXPECT_EQ(t.Drag(Keys()), 0);
    Keys().Update();
    Keys().OnMouseMove(150, 100);
    EXPECT_EQ(t.Drag(Keys()), 0);
    EXPECT_EQ(t.GetPercent(), 0.0f);
    EXPECT_EQ(t.GetKnobX(), 110.0f);
    Keys().SetLeftButton(false);
    Keys().Update();
    Keys().Update();
    // A step still changes the value (default range 0 to 100) and reports 1, while the knob stays
    // at 110 and the percent stays a number.
    EXPECT_EQ(t.StepUp(false), 1);
    EXPECT_EQ(t.GetValue(), 1.0f);
    EXPECT_EQ(t.GetKnobX(), 110.0f);
    EXPECT_FALSE(std::isnan(t.GetPercent()));
  }
}

// Centre of a drawn quad.
VECTOR2F Centre(const DRAW_ITEM& item) {
  // v[0] and v[2] are opposite corners, so their midpoint is the quad's centre.
  return {(item.v[0].x + item.v[2].x) / 2, (item.v[0].y + item.v[2].y) / 2};
}

TEST(Slider, DrawPutsTheCapsOnTheTrackEndsAndTheKnobOnItsPoint) {
  VAK::JSLIDER s(SliderImage());
  s.SetPercent(50);
  Renderer().ClearDrawList();
  EXPECT_EQ(s.Draw(0), 0);
  ASSERT_EQ(Drawn().size(), 4u);
  struct PART {
    float cx, width, u0;
  } const parts[] = {{100, 20, 0.0f}, {160, 100, 0.25f}, {220, 20, 0.5f}, {160, 20, 0.75f}};
  // The parts come in the order start cap, track body, end cap, knob: caps centred on the ends 100
  // and 220, the body 120 - 20 = 100 wide, the knob at 110 + 50 = 160; each takes its own quarter
  // of the image.
  for (size_t i = 0; i < 4; ++i) {
    const DRAW_ITEM& q = Drawn()[i];
    EXPECT_FLOAT_EQ(Centre(q).x, parts[i].cx) << i;
    EXPECT_FLOAT_EQ(Centre(q).y, 100.0f) << i;
    EXPECT_FLOAT_EQ(q.v[2].x - q.v[0].x, parts[i].width) << i;
    EXPECT_FLOAT_EQ(q.v[2].y - q.v[0].y, 20.0f) << i;
    EXPECT_FLOAT_EQ(q.v[0].u, parts[i].u0) << i;
    EXPECT_FLOAT_EQ(q.v[2].u, parts[i].u0 + 0.25f) << i;
  }
}

TEST(VSlider, DrawTurnsThePartsOntoAVerticalTrack) {
  VAK::JVSLIDER s(SliderImage());
  s.SetValue(50);
  Renderer().ClearDrawList();
  EXPECT_EQ(s.Draw(0), 0);
  ASSERT_EQ(Drawn().size(), 4u);
  // The four parts keep the horizontal order and sizes along y.
  const float centres[] = {100, 160, 220, 160};
  const float lengths[] = {20, 100, 20, 20};
  for (size_t i = 0; i < 4; ++i) {
    const DRAW_ITEM& q = Drawn()[i];
    EXPECT_NEAR(Centre(q).x, 100.0f, 1e-3f) << i;
    EXPECT_NEAR(Centre(q).y, centres[i], 1e-3f) << i;
    // The bounding box is taken over all four vertices, since on a vertical track v[0] and v[2]
    // need not be the top left and bottom right corners.
    float minY = q.v[0].y, maxY = q.v[0].y, minX = q.v[0].x, maxX = q.v[0].x;
    for (const DRAW_VERTEX& v : q.v) {
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
    }
    EXPECT_NEAR(maxY - minY, lengths[i], 1e-3f) << i;
    EXPECT_NEAR(maxX - minX, 20.0f, 1e-3f) << i;
  }
}

}  // namespace
