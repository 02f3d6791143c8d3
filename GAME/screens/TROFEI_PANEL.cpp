/*
 * A modal panel showing the player's trophies as icons with hover hints, plus an OK button. The
 * constructor lays out the window, title plate, OK button and magnifier around the screen centre,
 * then builds one TROFEI per trophy from the record's levels. Update runs each trophy's hover fade
 * and reports closing. Draw paints the layers back to front, with every hint last. The record is
 * read only in the constructor, so later level changes appear only in a new panel.
 */
#include "GAME/screens/TROFEI_PANEL.h"

#include <cstdio>

#include "GAME/board/PUZZLE_RESULT.h"
#include "GAME/screens/TROFEI.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace VAK {

namespace {

// Hint texts in record order.
const std::string* const kHints[] = {&GAME_STRINGS::trofey_collector,   &GAME_STRINGS::trofey_mozzow_master,
                                     &GAME_STRINGS::trofey_endurence,   &GAME_STRINGS::trofey_meditation,
                                     &GAME_STRINGS::trofey_inconstancy, &GAME_STRINGS::trofey_sage,
                                     &GAME_STRINGS::trofey_lord};

// Where trophy t stands, from the centre and the icon width w: the upper row 4, 1, 2, 3 from the
// left, the lower row 7, 5, 6.
VECTOR2I TrophyPlace(int t, VECTOR2I c, int w) {
  // With w = 100, the upper row's centres are at c.x-180, -60, +60 and +180, leaving 20-pixel
  // gaps; the lower row's are at c.x-110, c.x and c.x+110, leaving 10-pixel gaps.
  const int half = w / 2;
  switch (t) {
    case GAME::COLLECTOR: return {c.x - half - 10, c.y - 100};
    case GAME::MOZZLE_MASTER: return {c.x + half + 10, c.y - 100};
    case GAME::ENDURENCE: return {c.x + half * 3 + 30, c.y - 100};
    case GAME::MEDITATION: return {c.x - half * 3 - 30, c.y - 100};
    case GAME::INCONSTANCY: return {c.x, c.y + 100};
    case GAME::SAGE: return {c.x + w + 10, c.y + 100};
    default: return {c.x - w - 10, c.y + 100};
  }
}

}  // namespace

TROFEI_PANEL::TROFEI_PANEL(BITMAP_FONT* font, const PUZZLE_PLAYER_PROFILE* record)
    : JSPRITE(GAME_RESOURCES::window),
      m_record(record),
      m_ok(std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button)),
      m_back(std::make_unique<JSPRITE>(GAME_RESOURCES::window_trophy::back)),
      m_magnifier(std::make_unique<JSPRITE>(GAME_RESOURCES::window_trophy::magnifer)),
      m_font(font) {
  const VECTOR2I c = ST_GAME::Get()->GetCenter();
  SetPosition(c.x, c.y);
  const float h = float(GetHeight());
  // The title plate sits 230 pixels above the centre. OK's centre is a quarter of its height above
  // the window's bottom edge, and the magnifier sits 60 pixels above that edge, 80 pixels left of
  // centre.
  m_back->SetPosition(c.x, int(float(c.y) - 230.0f));
  m_ok->SetPosition(c.x, int(float(c.y) + h / 2.0f - float(m_ok->GetHeight()) * 0.25f));
  m_magnifier->SetPosition(int(float(c.x) - 80.0f), int(float(c.y) + h * 0.5f - 60.0f));
  MakeTrophies();
}

TROFEI_PANEL::~TROFEI_PANEL() = default;

void TROFEI_PANEL::MakeTrophies() {
  // The pack object lives through the whole loop, so every icon is loaded from it.
  CURRENT_PACK pack(GAME_RESOURCES::trofei_pack);
  const VECTOR2I c = ST_GAME::Get()->GetCenter();
  for (int t = 0; t < PUZZLE_PLAYER_PROFILE::kTrophyCount; ++t) {
    // Without a record, every trophy counts as level 0, that is, not reached.
    const int level = m_record ? m_record->trophies[size_t(t)] : 0;
    // A trophy not reached shows its first level, faded.
    const std::string icon = GAME::TROFEI::IconName(t, level != 0 ? level : 1);
    if (level != 0 && t != GAME::LORD) std::printf("%s\n", icon.c_str());
    auto trophy = std::make_unique<GAME::TROFEI>(icon, false);
    if (level == 0) trophy->SetColor(GAME::TROFEI::kUnreachedColor);
    trophy->SetText(*kHints[t]);
    trophy->SetFont(m_font);
    const VECTOR2I at = TrophyPlace(t, c, trophy->GetWidth());
    trophy->SetPosition(at.x, at.y);
    m_trophies.push_back(std::move(trophy));
  }
}

int TROFEI_PANEL::Update(int, float) {
  for (const auto& trophy : m_trophies) trophy->Update();
  // Either the OK button reporting 1 or an Enter press closes the panel, and both play the press
  // sound.
  if (m_ok->Update(0, 0.0f) == 1 || ST_GAME::Get()->GetInput()->GetKey(INPUT_STATE::KEY_ENTER) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kClosed;
  }
  return 0;
}

int TROFEI_PANEL::Draw(int) {
  if (blackSplain) blackSplain->Draw(0);
  JSPRITE::Draw(0);
  m_back->Draw(0);
  // The magnifier invites the player to point at a trophy; once a hint shows it would only show
  // through the hint's translucent box, over its text.
  bool hinting = false;
  for (const auto& trophy : m_trophies) hinting = hinting || trophy->IsHovered();
  if (!hinting) m_magnifier->Draw(0);
  m_ok->Draw(0);
  if (big_font) {
    // Centred on the title plate.
    big_font->SetColor(GAME_CONFIG::font_main_color);
    big_font->SetAlignment(JSPRITE::ANCHOR_CENTER);
    big_font->PrintText(int(position.x), int(m_back->position.y), GAME_STRINGS::Format("trofey_board_header"));
  }
  for (const auto& trophy : m_trophies) trophy->Draw(0);
  // Hints are drawn after every icon, so a later icon never covers a hint.
  for (const auto& trophy : m_trophies) trophy->DrawHint();
  // The font's scale goes back to 1 for whatever prints with it next.
  if (m_font) m_font->SetScale(1.0f);
  return 0;
}

}  // namespace VAK
