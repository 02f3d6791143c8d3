/*
 * Pairs one check box with a text label. Place moves the box and records the point the label is
 * drawn from. Update and the checked state pass straight to the box, and Draw paints the box
 * before its label.
 */
#include "GAME/screens/RESOLUTION_ITEM.h"

#include <utility>

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/ui/JBUTTONCHK.h"

namespace GAME {

RESOLUTION_ITEM::RESOLUTION_ITEM(std::string label, BITMAP_FONT* font)
    : m_font(font), m_check(std::make_unique<JBUTTONCHK>(GAME_RESOURCES::check_box)), m_label(std::move(label)) {}

RESOLUTION_ITEM::~RESOLUTION_ITEM() = default;

void RESOLUTION_ITEM::Place(int x, int y) {
  m_position = {x, y};
  m_check->SetPosition(x, y);
}

int RESOLUTION_ITEM::Update() { return m_check->Update(0, 0.0f); }

void RESOLUTION_ITEM::Draw() {
  m_check->Draw(0);
  // A label of several lines (the desktop's) stands centred on the check box as a whole.
  PrintScaled(m_font, 7, static_cast<float>(m_position.x + 30), static_cast<float>(m_position.y), m_label, 1.0f);
}

bool RESOLUTION_ITEM::IsChecked() const { return m_check->IsChecked(); }
void RESOLUTION_ITEM::SetChecked(bool checked) { m_check->SetChecked(checked); }

}  // namespace GAME
