/*
 * Builds and runs the level-complete window. The constructor centres the window on the screen,
 * puts the table above the centre and the close button on the bottom edge, then makes one TROFEI
 * per reached trophy and spreads them over up to two rows below the centre. Update reports kClosed
 * from the button or Enter and otherwise animates the trophies. Draw paints the dimmer, window,
 * table, texts, button and header, then every trophy, and every hint only after that.
 */
#include "GAME/screens/JDIALOGWIN.h"

#include <cstdio>

#include "GAME/screens/TROFEI.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

// Trophy hint keys, in record order.
constexpr const char* kHeaderKeys[] = {"trofey_collector_header",   "trofey_mozzow_master_header",
                                       "trofey_endurence_header",   "trofey_meditation_header",
                                       "trofey_inconstancy_header", "trofey_sage_header",
                                       "trofey_lord_header"};

// Rows of the trophy layout, below the centre.
constexpr int kFirstRow = 105;
// Offsets below the screen centre of the two trophy rows; kStep is half the spacing between
// neighbouring icons in a row.
constexpr int kSecondRow = 170;
constexpr int kStep = 95;
// Between the piece count and the rotation badge.
constexpr int kBadgeGap = 6;
// The congratulation heads the window in the main font drawn half as large again, so that it stands
// over the bold titles below it instead of reading as a small note.
constexpr float kHeaderScale = 1.5f;

// The window image name, after the first line of the constructor's log (written before the image loads).
const std::string& LoggedStart(const std::string& window) {
  std::printf("JDIALOGWIN::JDIALOGWIN()\n");
  return window;
}

// Every dialog text uses the main colour; a null font prints nothing.
void PrintAt(BITMAP_FONT* f, int alignment, int x, int y, const std::string& text) {
  if (!f) return;
  f->SetColor(GAME_CONFIG::font_main_color);
  f->SetAlignment(alignment);
  f->PrintText(x, y, text);
}

}  // namespace

JDIALOGWIN::JDIALOGWIN(const std::string& window, const PUZZLE_RESULT& result)
    : JSPRITE(LoggedStart(window)), m_result(result) {
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  SetPosition(c.x, c.y);
  const float h = float(GetHeight());
  m_table = std::make_unique<JSPRITE>(GAME_RESOURCES::complit);
  m_table->SetBlend(5);
  m_table->SetPosition(c.x, int(float(c.y) - h / 4.0f));
  m_close = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  // The button's centre sits a quarter of its height above the window's bottom edge: h 400 and a
  // button 80 high give c.y + 180.
  m_close->SetPosition(c.x, int(float(c.y) + h / 2.0f - float(m_close->GetHeight()) / 4.0f));
  MakeTrophies();
  // With trophies, the table moves up from a quarter to a third of the window height above the
  // centre to leave room for them: h 600 moves it from 150 to 200 above.
  if (!m_trophies.empty()) m_table->SetPosition(c.x, int(float(c.y) - h / 3.0f));
  PlaceTrophies();
  std::printf("JDIALOGWIN::JDIALOGWIN()   OK\n");
}

JDIALOGWIN::~JDIALOGWIN() {
  std::printf("JDIALOGWIN::~JDIALOGWIN()\n");
  m_close.reset();
  m_table.reset();
  m_trophies.clear();
  std::printf("JDIALOGWIN::~JDIALOGWIN()  OK\n");
}

void JDIALOGWIN::MakeTrophies() {
  CURRENT_PACK pack(GAME_RESOURCES::trofei_pack);
  for (int t = 0; t < PUZZLE_PLAYER_PROFILE::kTrophyCount; ++t) {
    // A level of 0 means the trophy was not reached and gets no icon, so the vector holds only
    // reached trophies, still in record order; t, not the vector index, picks the hint key.
    const int level = m_result.trophies[size_t(t)];
    if (level == 0) continue;
    const std::string icon = TROFEI::IconName(t, level);
    std::printf("%s\n", icon.c_str());
    auto trophy = std::make_unique<TROFEI>(icon, true);
    trophy->SetText(*GAME_STRINGS::Find(kHeaderKeys[t]));
    trophy->SetFont(big_font);
    m_trophies.push_back(std::move(trophy));
  }
}

void JDIALOGWIN::PlaceTrophies() {
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  const size_t n = m_trophies.size();
  auto place = [&](size_t i, int dx, int dy) { m_trophies[i]->SetPosition(c.x + dx, c.y + dy); };
  // Up to three icons share the first row. An odd count puts the first at the centre and pairs at
  // plus and minus 2 kStep, and an even count pairs at plus and minus kStep: n 3 gives -190, 0,
  // 190 and n 2 gives -95, 95.
  if (n < 4) {
    size_t i = 0;
    int offset = kStep;
    if (n % 2 == 1) {
      place(i++, 0, kFirstRow);
      offset = 2 * kStep;
    }
    while (i < n) {
      place(i++, offset, kFirstRow);
      if (i < n) place(i++, -offset, kFirstRow);
      offset += kStep;
    }
    return;
  }
  // From four icons on, the first row holds four at plus and minus 95 and 285. The second row
  // takes the fifth at the centre for n 5, the fifth and sixth at plus and minus 190 for n 6, and
  // those plus the seventh at the centre for n 7.
  place(0, kStep, kFirstRow);
  place(1, -kStep, kFirstRow);
  place(2, 3 * kStep, kFirstRow);
  place(3, -3 * kStep, kFirstRow);
  if (n == 5 || n == 7) place(n - 1, 0, kSecondRow);
  if (n >= 6) {
    place(4, 2 * kStep, kSecondRow);
    place(5, -2 * kStep, kSecondRow);
  }
}

std::string JDIALOGWIN::FormatTime(const PUZZLE_RESULT& r) {
  char text[64];
  if (r.hours != 0) {
    // Each field is zero-padded to two digits, and hours appear only when nonzero: 0 h 5 m 7 s
    // gives 05:07, and 1 h 2 m 3 s gives 01:02:03.
    std::snprintf(text, sizeof text, "%0*i:%0*i:%0*i", 2, r.hours, 2, r.minutes, 2, r.seconds);
  } else {
    std::snprintf(text, sizeof text, "%0*i:%0*i", 2, r.minutes, 2, r.seconds);
  }
  return text;
}

int JDIALOGWIN::Update(int, float) {
  // A result of 1 from the button or the Enter key closes the window; returning at once skips the
  // trophy update for that frame.
  if (m_close->Update(0, 0.0f) == 1 || VAK::ST_GAME::Get()->GetInput()->GetKey(INPUT_STATE::KEY_ENTER) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kClosed;
  }
  for (const auto& trophy : m_trophies) trophy->Update();
  return 0;
}

void JDIALOGWIN::DrawTexts() {
  const int tx = int(m_table->position.x);
  const int ty = int(m_table->position.y);
  PrintAt(big_font, JSPRITE::ANCHOR_CENTER, tx - 130, ty + 20, GAME_STRINGS::Format("dialog_win_count_piece"));
  PrintAt(big_font, JSPRITE::ANCHOR_CENTER, tx + 130, ty + 20, GAME_STRINGS::Format("dialog_win_score"));
  // The count is right-aligned, so it ends at tx - 110 whatever its length, and the badge starts
  // kBadgeGap after that end.
  PrintAt(font, JSPRITE::ANCHOR_RIGHT, tx - 110, ty + 85, std::to_string(m_result.pieces) + "x");
  // Rotation 1 picks the yes badge. Either badge is given the yes badge's size, so rotYesIcon must
  // exist even when the no badge is shown.
  JSPRITE* badge = m_result.rotation == 1 ? rotYesIcon : rotNoIcon;
  if (badge && rotYesIcon) {
    badge->SetSize(rotYesIcon->GetWidth(), rotYesIcon->GetHeight());
    // Beside the count, which ends at the same x, rather than centred over its last digits.
    // The badge is shared with the galleries: its pivot is given back.
    const VECTOR2I pivot = badge->GetPivot();
    badge->SetAnchor(JSPRITE::ANCHOR_LEFT);
    badge->SetPosition(tx - 110 + kBadgeGap, ty + 90);
    badge->SetBlend(1);
    badge->Draw(0);
    badge->SetPivot(pivot.x, pivot.y);
  }
  PrintAt(font, JSPRITE::ANCHOR_CENTER, tx + 130, ty + 85, std::to_string(m_result.score));
  PrintAt(big_font, JSPRITE::ANCHOR_CENTER, tx, ty + 230, GAME_STRINGS::Format("dialog_win_time"));
  PrintAt(font, JSPRITE::ANCHOR_CENTER, tx, ty + 175, FormatTime(m_result));
}

int JDIALOGWIN::Draw(int) {
  if (blackSplain) blackSplain->Draw(0);
  JSPRITE::Draw(0);
  m_table->Draw(0);
  DrawTexts();
  m_close->Draw(0);
  if (font) font->SetColor(GAME_CONFIG::font_main_color);
  PrintScaled(font, JSPRITE::ANCHOR_CENTER, float(int(position.x)), float(int(m_table->position.y) - 35),
              GAME_STRINGS::Format("dialog_win_header_1"), kHeaderScale);
  for (const auto& trophy : m_trophies) trophy->Draw(0);
  // Hints are drawn in a second pass so that no icon drawn later covers an earlier trophy's hint.
  for (const auto& trophy : m_trophies) trophy->DrawHint();
  return 0;
}

}  // namespace GAME
