// VAK::JSLIDER_E: the horizontal slider with a minus button left of the track and a plus button right
// of it in place of the end circles; the slider of the puzzle parameters (piece count, distortion) and
// of the music and sound volumes. Owners call SetPosition (and SetLength) after construction and on
// every relayout, and read the value after an update that returned 1.
//
// Depends on VAK::JSLIDER and JBUTTONMAP4 (the two buttons, owned). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JSLIDER.h"

namespace VAK {

class JSLIDER_E : public JSLIDER {
 public:
  JSLIDER_E(const std::string& sliderImage, const std::string& minusImage, const std::string& plusImage);
  ~JSLIDER_E() override;

  // A drag as the slider's; otherwise the minus button, then (unless minus clicked) the plus button
  // step the value by one. 1 when the value or the percent changed.
  int Update(int, float) override;
  // The slider and both buttons; returns 1.
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  // Track start; the knob follows the percent; buttons placed.
  void SetPosition(float x, float y);
  // The knob is not moved; buttons placed.
  void SetLength(float length);

  [[nodiscard]] JBUTTONMAP4& GetMinusButton() { return *m_minus; }
  [[nodiscard]] JBUTTONMAP4& GetPlusButton() { return *m_plus; }

 private:
  void PlaceButtons();

  std::unique_ptr<JBUTTONMAP4> m_minus;
  std::unique_ptr<JBUTTONMAP4> m_plus;
};

}  // namespace VAK
