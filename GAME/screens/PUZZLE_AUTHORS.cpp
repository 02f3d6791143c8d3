#include "GAME/screens/PUZZLE_AUTHORS.h"

#include <algorithm>
#include <string_view>

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace GAME {

namespace {

// Vertical offsets of the title and the two credit groups from the window centre. The title keeps
// clear of the window's inner border and of the first group below it.
constexpr float kTitle = 242.0f;
constexpr float kFirstGroup = 200.0f;
constexpr float kSecondGroup = 80.0f;
// The share of the window's width taken by its frame at each side.
constexpr float kFrame = 0.05f;

// The lines of a text that holds one name per line, each centred on x, one line height apart from
// the first at y: a name list reads as a column, whatever the lengths of its names, and with the same
// spacing as the credits' other lines, however many blank lines separate the names. Returns the y of
// the last line drawn (y when nothing was drawn).
float PrintNameLines(BITMAP_FONT* f, float x, float y, std::string_view text) {
  if (!f) return y;
  const float step = static_cast<float>(f->GetLineHeight()) * f->GetScale();
  float line = y;
  bool first = true;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view name = text.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    if (!first) line += step;
    first = false;
    PrintAt(f, JSPRITE::ANCHOR_CENTER, x, line, name);
  }
  return line;
}

}  // namespace

PUZZLE_AUTHORS::PUZZLE_AUTHORS() : JSPRITE(GAME_RESOURCES::window) {
  m_picture = std::make_unique<JSPRITE>(GAME_RESOURCES::blue_pic);
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  Layout();
}

PUZZLE_AUTHORS::~PUZZLE_AUTHORS() = default;

void PUZZLE_AUTHORS::Layout() {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const float w = static_cast<float>(GetQuadWidth());
  const float h = static_cast<float>(GetQuadHeight());
  m_picture->SetPosition(static_cast<int>(position.x - w * 0.25f), static_cast<int>(position.y));
  m_ok->SetPosition(static_cast<int>(position.x),
                    static_cast<int>(position.y + h * GAME_CONFIG::button_sokand_cancel_identy));
}

int PUZZLE_AUTHORS::Update(int, float) {
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    return kClosed;
  }
  return 0;
}

int PUZZLE_AUTHORS::Draw(int) {
  JSPRITE::Draw(0);
  m_picture->Draw(0);
  const float x = position.x;
  const float y = position.y;
  const float w = static_cast<float>(GetQuadWidth());
  const float tx = x + w / 5.0f;
  using S = GAME_STRINGS;
  const float names = y - kSecondGroup + 65.0f;
  const float lastName = PrintNameLines(font, tx, names, S::authors_programmers_name);
  // The manager's lines keep below the programmers' names, however many names there are.
  const float lineHeight = font ? static_cast<float>(font->GetLineHeight()) * font->GetScale() : 0.0f;
  const float manager = std::max(y - kSecondGroup + 160.0f, lastName + 2.0f * lineHeight);
  struct LINE {
    BITMAP_FONT* font;
    float x, y;
    const std::string& text;
  };
  // The title heads the credits' column beside the picture, on the names' axis; a long one shrinks
  // to the column rather than run into the frame.
  PrintFitted(big_font, ANCHOR_CENTER, tx, y - kTitle, S::authors_header, 2.0f * (x + w * (0.5f - kFrame) - tx));
  const LINE lines[] = {
      {big_font, tx, y - kFirstGroup, S::authors_company_1},
      {font, tx, y - kFirstGroup + 40.0f, S::authors_artist},
      {font, tx, y - kFirstGroup + 65.0f, S::authors_artist_name},
      {big_font, tx, y - kSecondGroup, S::authors_company_2},
      {font, tx, y - kSecondGroup + 40.0f, S::authors_programmers},
      {font, tx, manager, S::authors_manager},
      {font, tx, manager + 25.0f, S::authors_manager_name},
  };
  for (const LINE& line : lines) PrintAt(line.font, ANCHOR_CENTER, line.x, line.y, line.text);
  if (S::copyright1) {
    PrintAt(font, ANCHOR_CENTER, x + static_cast<float>(S::copyright1->x), y + static_cast<float>(S::copyright1->y),
            S::copyright1->text);
  }
  m_ok->Draw(0);
  return 0;
}

}  // namespace GAME
