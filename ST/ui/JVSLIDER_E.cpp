// VAK::JVSLIDER_E: button steps, layout and drawing of the scroll bar. Depends on VAK::JVSLIDER and
// JBUTTONMAP4.
#include "ST/ui/JVSLIDER_E.h"

namespace VAK {

JVSLIDER_E::JVSLIDER_E(const std::string& sliderImage, const std::string& upImage, const std::string& downImage)
    : JVSLIDER(sliderImage),
      m_up(std::make_unique<JBUTTONMAP4>(upImage)),
      m_down(std::make_unique<JBUTTONMAP4>(downImage)) {
  PlaceButtons();
}

JVSLIDER_E::~JVSLIDER_E() = default;

int JVSLIDER_E::Update(int, float) {
  // Drag answers a negative value when no drag is under way; during a drag both buttons show their
  // normal frame and are not updated, so a press cannot also step.
  const int dragged = m_track.Drag(*m_input);
  if (dragged >= 0) {
    m_up->SelectFrame(JBUTTONMAP4::STATE_NORMAL);
    m_down->SelectFrame(JBUTTONMAP4::STATE_NORMAL);
    return dragged;
  }
  // Up steps towards the minimum and down towards the maximum; an up click returns before the down
  // button is updated this frame.
  if (m_up->Update(0, 0.0f) == 1) return m_track.StepDown(true);
  if (m_down->Update(0, 0.0f) == 1) return m_track.StepUp(true);
  return 0;
}

int JVSLIDER_E::Draw(int) {
  if (m_track.GetMax() <= 0.0f) return 0;
  DrawParts();
  m_up->Draw(0);
  m_down->Draw(0);
  return 0;
}

void JVSLIDER_E::SetPosition(float x, float y) {
  m_track.SetStart(x, y);
  PlaceButtons();
}

void JVSLIDER_E::SetLength(float length) {
  m_track.SetLength(length);
  PlaceButtons();
}

void JVSLIDER_E::PlaceButtons() {
  const float x = m_track.GetX();
  const float y = m_track.GetY();
  // The up button sits an eighth of its cell width above the track start, the down one a quarter
  // of its cell width below the track end.
  m_up->SetPosition(int(x), int(y - float(m_up->GetCellWidth() / 8)));
  m_down->SetPosition(int(x), int(y + m_track.GetLength() + float(m_down->GetCellWidth() / 4)));
}

}  // namespace VAK
