/*
 * Builds and draws a row of four colour swatches and reports which one the player clicks. The
 * constructor fills the palette and loads the sprites. SetPosition places the swatches, Update
 * polls them and moves the selection, and Draw paints them. The patch and shadow sprites are
 * shared by all swatches: Draw moves and recolours them for each swatch in turn.
 */
#include "GAME/screens/COLOR_PICKER.h"

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/ui/JBUTTON.h"
#include "ST/render/JSPRITE.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

constexpr int kSwatchSize = 75;

}  // namespace

COLOR_PICKER::COLOR_PICKER(uint32_t currentColor)
    : m_colors{GAME_CONFIG::color_background_0, GAME_CONFIG::color_background_1, GAME_CONFIG::color_background_2,
               GAME_CONFIG::color_background_3} {
  // Loaded before the menu pack is set, so it comes from whichever pack is current on entry.
  m_patch = std::make_unique<JSPRITE>(GAME_RESOURCES::choice_color_back);
  m_patch->SetSize(51, 55);
  m_patch->SetAnchor(JSPRITE::ANCHOR_CENTER);
  // The pack guard lasts to the end of the constructor, covering the swatches and the shadow.
  CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
  for (auto& swatch : m_swatches) {
    swatch = std::make_unique<JBUTTON>(GAME_RESOURCES::white_plain);
    swatch->SetSize(kSwatchSize, kSwatchSize);
    swatch->SetAnchor(JSPRITE::ANCHOR_CENTER);
  }
  m_shadow = std::make_unique<JSPRITE>(GAME_RESOURCES::shadow);
  m_shadow->SetSize(kSwatchSize, kSwatchSize);
  m_shadow->SetAnchor(JSPRITE::ANCHOR_CENTER);
  // With no match the loop leaves m_selected at its default 0.
  for (int i = 0; i < kSwatches; ++i) {
    if (m_colors[static_cast<size_t>(i)] == currentColor) {
      m_selected = i;
      break;
    }
  }
}

COLOR_PICKER::~COLOR_PICKER() = default;

void COLOR_PICKER::SetPosition(int x, int y) {
  m_position = {x, y};
  // For example, SetPosition(100, 200) puts the centres at x = 100, 195, 290 and 385.
  for (int i = 0; i < kSwatches; ++i) m_swatches[static_cast<size_t>(i)]->SetPosition(x + kSpacing * i, y);
}

int COLOR_PICKER::Update() {
  for (int i = 0; i < kSwatches; ++i) {
    if (m_swatches[static_cast<size_t>(i)]->Update(0, 0.0f) != 0) {
      m_selected = i;
      // Returning here leaves the later swatches unpolled in this update.
      return i;
    }
  }
  return -1;
}

void COLOR_PICKER::Draw() {
  for (int i = 0; i < kSwatches; ++i) {
    JBUTTON& swatch = *m_swatches[static_cast<size_t>(i)];
    // Drawn before the swatch, so the shadow sits beneath it, 8 pixels down and to the right.
    if (i == m_selected) m_shadow->DrawAt(swatch.position.x + 8.0f, swatch.position.y + 8.0f);
    swatch.Draw(0);
    // The one patch sprite is recoloured for every swatch and keeps the last colour afterwards.
    m_patch->SetColor(m_colors[static_cast<size_t>(i)]);
    m_patch->DrawAt(swatch.position.x, swatch.position.y);
  }
}

}  // namespace GAME
