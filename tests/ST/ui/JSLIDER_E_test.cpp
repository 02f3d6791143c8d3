// The sliders with buttons: button steps, a drag that beats a button under the knob, placement of the
// buttons, the scroll bar that hides while it has nothing to scroll, and degenerate tracks. Slider image
// 80 x 20 (W/8 = 10, W/4 = 20), button images 64 x 16 (cell 16): with the default track the minus (up)
// button stands at 98 and the plus (down) button at 224 along the axis.
#include "ST/ui/JSLIDER_E.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/ui/JVSLIDER_E.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using widgettest::Keys;
using widgettest::Mouse;

template <class SLIDER>
SLIDER MakeSlider() {
  return SLIDER(spritetest::WritePng("s.png", 80, 20), spritetest::WritePng("minus.png", 64, 16),
                spritetest::WritePng("plus.png", 64, 16));
}

bool IsHorizontal(const VAK::JSLIDER_TRACK& t) { return t.GetAxis() == VAK::JSLIDER_TRACK::AXIS::HORIZONTAL; }

// An update with the mouse at `along` on the slider's axis.
template <class SLIDER>
int At(SLIDER& s, int along, char left = '-') {
  return IsHorizontal(s.GetTrack()) ? Mouse(s, along, 100, left) : Mouse(s, 100, along, left);
}

// A click (press, release) at `along`; the result of the release frame, where a button click lands.
template <class SLIDER>
int ClickAt(SLIDER& s, int along) {
  EXPECT_EQ(At(s, along, 'd'), 0) << "a button reports its click on the release";
  return At(s, along, 'u');
}

template <class SLIDER>
class ButtonSliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keys().Reset();
    m_slider.SetMax(10);
  }
  SLIDER m_slider = MakeSlider<SLIDER>();
};

using Sliders = ::testing::Types<VAK::JSLIDER_E, VAK::JVSLIDER_E>;
TYPED_TEST_SUITE(ButtonSliderTest, Sliders);

TYPED_TEST(ButtonSliderTest, ButtonsStepTheValueAndStopAtTheBounds) {
  auto& s = this->m_slider;
  EXPECT_EQ(ClickAt(s, 224), 1);
  EXPECT_EQ(s.GetTrack().GetValue(), 1.0f);
  EXPECT_EQ(s.GetTrack().GetPercent(), 10.0f);
  EXPECT_EQ(ClickAt(s, 92), 1);
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
  EXPECT_EQ(ClickAt(s, 92), 0) << "at min";
  for (int i = 0; i < 10; ++i) ASSERT_EQ(ClickAt(s, 224), 1);
  EXPECT_EQ(s.GetTrack().GetValue(), 10.0f);
  EXPECT_EQ(ClickAt(s, 224), 0) << "at max";
  EXPECT_EQ(s.GetTrack().GetValue(), 10.0f);
}

TYPED_TEST(ButtonSliderTest, PressOnTheKnobOverAButtonDragsAndNeverClicks) {
  auto& s = this->m_slider;
  // The minus (up) button covers 90..106 along the axis; the knob at 110 reaches down to 100.
  EXPECT_EQ(At(s, 104, 'd'), 0);
  EXPECT_TRUE(s.GetTrack().IsDragging());
  EXPECT_EQ(At(s, 104, 'u'), 0);
  EXPECT_EQ(s.GetTrack().GetValue(), 0.0f);
  EXPECT_EQ(At(s, 104), 0);
  EXPECT_FALSE(s.GetTrack().IsDragging());
}

TYPED_TEST(ButtonSliderTest, TrackNoLongerThanItsCapsStaysFinite) {
  auto& s = this->m_slider;
  s.SetLength(20.0f);
  At(s, 110, 'd');
  At(s, 150, 'u');
  At(s, 150);
  EXPECT_EQ(s.GetTrack().GetPercent(), 0.0f);
  EXPECT_EQ(ClickAt(s, 20 + 100 + 4), 1) << "plus (down) button moved with the length";
  EXPECT_EQ(s.GetTrack().GetValue(), 1.0f);
  EXPECT_FALSE(std::isnan(s.GetTrack().GetPercent()));
  EXPECT_FALSE(std::isnan(s.GetTrack().GetKnobX() + s.GetTrack().GetKnobY()));
}

TEST(SliderE, SetPositionMovesKnobAndButtonsAndSetLengthOnlyTheButtons) {
  auto s = MakeSlider<VAK::JSLIDER_E>();
  s.SetPercent(50);
  s.SetPosition(300.0f, 40.0f);
  EXPECT_EQ(s.GetTrack().GetKnobX(), 360.0f);
  EXPECT_EQ(s.GetTrack().GetKnobY(), 40.0f);
  EXPECT_EQ(s.GetMinusButton().position, VECTOR2F(298, 40));
  EXPECT_EQ(s.GetPlusButton().position, VECTOR2F(424, 40));
  s.SetLength(200.0f);
  EXPECT_EQ(s.GetTrack().GetKnobX(), 360.0f) << "the knob stays until the percent changes";
  EXPECT_EQ(s.GetPlusButton().position, VECTOR2F(504, 40));
  Renderer().ClearDrawList();
  EXPECT_EQ(s.Draw(0), 1);
  EXPECT_EQ(Drawn().size(), 6u);
}

TEST(SliderE, ButtonStepsWriteNoLines) {
  Keys().Reset();
  auto s = MakeSlider<VAK::JSLIDER_E>();
  testing::internal::CaptureStdout();
  ClickAt(s, 224);
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("++"), std::string::npos);
  EXPECT_EQ(s.GetValue(), 1.0f);
}

TEST(VSliderE, ScrollBarWithoutMaximumDrawsNothingButStillUpdates) {
  Keys().Reset();
  auto s = MakeSlider<VAK::JVSLIDER_E>();
  s.SetRange(0, 0);
  Renderer().ClearDrawList();
  EXPECT_EQ(s.Draw(0), 0);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(ClickAt(s, 224), 0) << "nothing to scroll to";
  s.SetMax(3);
  EXPECT_EQ(ClickAt(s, 224), 1);
  EXPECT_EQ(s.GetValue(), 1);
  Renderer().ClearDrawList();
  EXPECT_EQ(s.Draw(0), 0);
  EXPECT_EQ(Drawn().size(), 6u);
}

TEST(VSliderE, ButtonsStandAboveAndBelowAndShowNormalWhileDragging) {
  Keys().Reset();
  auto s = MakeSlider<VAK::JVSLIDER_E>();
  s.SetPosition(500.0f, 50.0f);
  EXPECT_EQ(s.GetUpButton().position, VECTOR2F(500, 48));
  EXPECT_EQ(s.GetDownButton().position, VECTOR2F(500, 174));
  // Hover the down button, then drag the knob: the button goes back to its normal column.
  Mouse(s, 500, 174);
  EXPECT_EQ(s.GetDownButton().GetState(), JBUTTONMAP4::STATE_HOVER);
  EXPECT_EQ(Mouse(s, 500, 60, 'd'), 0);
  EXPECT_EQ(Mouse(s, 500, 110), 1);
  EXPECT_FLOAT_EQ(s.GetDownButton().GetQuad().v[0].u, 0.0f);
  EXPECT_EQ(s.GetValue(), 50);
  testing::internal::CaptureStdout();
  Mouse(s, 500, 110, 'u');
  Mouse(s, 500, 44);  // the drag ends in the first update with the button up
  Mouse(s, 500, 44, 'd');
  EXPECT_EQ(Mouse(s, 500, 44, 'u'), 1);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("--b v=50 rv=50\n--a v=50 rv=49\n"), std::string::npos) << log;
  EXPECT_EQ(s.GetValue(), 49);
}

}  // namespace
