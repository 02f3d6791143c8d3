// VAK::JVSLIDER_E: the vertical slider with an up button above the track and a down button below it;
// the scroll bar of the list box, the leaderboard and the score board. It draws nothing while its
// maximum is 0 or less (nothing to scroll) but still answers its update.
//
// Depends on VAK::JVSLIDER and JBUTTONMAP4 (the two buttons, owned). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JVSLIDER.h"

namespace VAK {

class JVSLIDER_E : public JVSLIDER {
 public:
  JVSLIDER_E(const std::string& sliderImage, const std::string& upImage, const std::string& downImage);
  ~JVSLIDER_E() override;

  // A drag as the slider's (both buttons then show their normal column and are not updated);
  // otherwise the up button steps towards min and, unless it clicked, the down button towards max.
  // 1 when the value or the percent changed.
  int Update(int, float) override;
  // Nothing while the maximum is 0 or less; else the slider and both buttons. Returns 0.
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  // Track start; the knob follows the percent; buttons placed.
  void SetPosition(float x, float y);
  // The knob is not moved; buttons placed.
  void SetLength(float length);

  [[nodiscard]] JBUTTONMAP4& GetUpButton() { return *m_up; }
  [[nodiscard]] JBUTTONMAP4& GetDownButton() { return *m_down; }

 private:
  void PlaceButtons();

  std::unique_ptr<JBUTTONMAP4> m_up;
  std::unique_ptr<JBUTTONMAP4> m_down;
};

}  // namespace VAK
