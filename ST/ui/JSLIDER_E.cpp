// VAK::JSLIDER_E: button steps and layout of the horizontal slider with buttons. Depends on
// VAK::JSLIDER and JBUTTONMAP4.
#include "ST/ui/JSLIDER_E.h"

namespace VAK {

JSLIDER_E::JSLIDER_E(const std::string& sliderImage, const std::string& minusImage, const std::string& plusImage)
    : JSLIDER(sliderImage),
      m_minus(std::make_unique<JBUTTONMAP4>(minusImage)),
      m_plus(std::make_unique<JBUTTONMAP4>(plusImage)) {
  // The buttons are placed from the track's start and length, which the JSLIDER constructor has
  // already set.
  PlaceButtons();
}

JSLIDER_E::~JSLIDER_E() = default;

// Drag returns -1 only when no drag goes on, so a frame that drags never steps; a click on minus
// also keeps plus from being updated in that frame.
int JSLIDER_E::Update(int, float) {
  const int dragged = m_track.Drag(*m_input);
  if (dragged >= 0) return dragged;
  if (m_minus->Update(0, 0.0f) == 1) return m_track.StepDown(false);
  if (m_plus->Update(0, 0.0f) == 1) return m_track.StepUp(false);
  return 0;
}

int JSLIDER_E::Draw(int) {
  DrawParts();
  m_minus->Draw(0);
  m_plus->Draw(0);
  return 1;
}

void JSLIDER_E::SetPosition(float x, float y) {
  m_track.SetStart(x, y);
  PlaceButtons();
}

void JSLIDER_E::SetLength(float length) {
  m_track.SetLength(length);
  PlaceButtons();
}

// Integer division on the cells: at track x 100, length 300, with 64-pixel cells, minus lands at
// 92 and plus at 416.
void JSLIDER_E::PlaceButtons() {
  const float x = m_track.GetX();
  const float y = m_track.GetY();
  const int minusCell = m_minus->GetCellWidth();
  const int plusCell = m_plus->GetCellWidth();
  m_minus->SetPosition(int(x - float(minusCell / 8)), int(y));
  m_plus->SetPosition(int(x + m_track.GetLength() + float(plusCell / 4)), int(y));
}

}  // namespace VAK
