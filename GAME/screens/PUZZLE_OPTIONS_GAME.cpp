/*
 * An options window that edits a copy of the player's choices. The constructor centres the window,
 * builds the controls and buttons, and builds the colour row last. Update reports one event per
 * call, checked in this order: colour, control change, OK or Enter, then Cancel or Escape. m_color
 * holds the colour not yet accepted; only OK writes it and the controls into the record.
 */
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"

#include <cstdio>

#include "GAME/screens/COLOR_PICKER.h"
#include "GAME/screens/SETTINGS_CONTROLS.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace GAME {

PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* record)
    : JSPRITE(GAME_RESOURCES::window), m_record(record), m_color(static_cast<uint32_t>(record->color)) {
  std::printf("PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME \n");
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const float x = position.x;
  const float y = position.y;
  const float w = static_cast<float>(GetQuadWidth());
  const float h = static_cast<float>(GetQuadHeight());
  m_controls = std::make_unique<SETTINGS_CONTROLS>(GAME_RESOURCES::check_box, *record);
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_cancel = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::cancel_button);
  // The buttons sit at the window's bottom edge, raised by a quarter of OK's height.
  PlaceOkCancel(*m_ok, *m_cancel, x, y + h * 0.5f - static_cast<float>(m_ok->GetQuadHeight()) * 0.25f);
  m_controls->Layout(x, y, w, h, GAME_STRINGS::settings_header, 20.0f);
  // Last: the colour row switches to the menu pack and clears the pack when it is done.
  m_picker = std::make_unique<COLOR_PICKER>(m_color);
  // The row sits 50 px left of centre and a fifth of the window height below it. Draw reads this y
  // back so its label stays level with the row.
  m_picker->SetPosition(c.x - 50, static_cast<int>(static_cast<float>(c.y) + h * 0.2f));
  std::printf("PUZZLE SETTINGS OK\n");
}

PUZZLE_OPTIONS_GAME::~PUZZLE_OPTIONS_GAME() = default;

bool PUZZLE_OPTIONS_GAME::GetCursor() const { return m_controls->GetCursor(); }
float PUZZLE_OPTIONS_GAME::GetMusicVolume() const { return m_controls->GetMusicVolume(); }
float PUZZLE_OPTIONS_GAME::GetSoundVolume() const { return m_controls->GetSoundVolume(); }

int PUZZLE_OPTIONS_GAME::Update(int, float) {
  // A non-negative index means a swatch was picked. Returning here leaves the other controls
  // unpolled until the next update.
  if (const int i = m_picker->Update(); i >= 0) {
    m_color = m_picker->GetColor(i);
    return kColor;
  }
  // A non-zero code from the controls is passed through unchanged for the owner to preview.
  if (const int changed = m_controls->Update(); changed != 0) return changed;
  // The controls write first, then the colour, which is the last pick held in m_color.
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    m_controls->WriteInto(*m_record);
    m_record->color = static_cast<int32_t>(m_color);
    return kAccepted;
  }
  // No write happens here, so the record keeps the values it had when the window opened.
  if (m_cancel->Update(0, 0.0f) == 1 || EscapePressed()) return kCancelled;
  return 0;
}

int PUZZLE_OPTIONS_GAME::Draw(int) {
  DrawDimmer();
  JSPRITE::Draw(0);
  m_controls->DrawPictures();
  const float x = position.x;
  const float y = position.y;
  const float w = static_cast<float>(GetQuadWidth());
  const float h = static_cast<float>(GetQuadHeight());
  if (big_font) big_font->SetColor(GAME_CONFIG::font_main_color);
  PrintAt(big_font, ANCHOR_CENTER, x, y - 0.37f * h, GAME_STRINGS::settings_header);
  m_controls->DrawControls(x - 0.45f * w);
  m_ok->Draw(0);
  m_cancel->Draw(0);
  // The label shares the controls' left edge, 0.45 of the width left of centre, and takes its
  // scale from them so it matches their text.
  PrintScaled(font, ANCHOR_TOP_LEFT, x - 0.45f * w, static_cast<float>(m_picker->GetPosition().y),
              GAME_STRINGS::game_background, m_controls->LabelScale(x - 0.45f * w));
  m_picker->Draw();
  return 0;
}

}  // namespace GAME
