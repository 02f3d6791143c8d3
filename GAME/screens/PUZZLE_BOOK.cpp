/*
 * Builds and lays out the main menu's book: two nine-slice pages that meet at a spine column, and
 * a column of category buttons. The pack buttons carry the values 1 to packCount, and the saves
 * button comes last. The constructor loads the pages under the book pack and the buttons under the
 * menu pack, then calls Reset with the shell's screen size; Reset can be called again for another
 * size. Update, Draw and the titles treat the last button apart and show it only after
 * SetSaves(true).
 */
#include "GAME/screens/PUZZLE_BOOK.h"

#include <algorithm>
#include <cstdio>

#include "GAME/screens/JTILE_MAP_9.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/Log.h"

namespace GAME {

PUZZLE_BOOK::PUZZLE_BOOK(int packCount, CategoryCallback onCategory) : m_onCategory(std::move(onCategory)) {
  using R = GAME_RESOURCES;
  {
    CURRENT_PACK pack(R::book_pack);
    m_leftPage = std::make_unique<JTILE_MAP_9>(
        std::array<std::string, 9>{R::b1_1, R::b2_1, R::b3_1, R::b1_2, R::b2_2, R::b3_2, R::b1_3, R::b2_3, R::b3_3});
    m_rightPage = std::make_unique<JTILE_MAP_9>(
        std::array<std::string, 9>{R::b3_1, R::b4_1, R::b5_1, R::b3_2, R::b4_2, R::b5_2, R::b3_3, R::b4_3, R::b5_3});
    // The spine column is shared: the right page draws it.
    for (int code : {13, 23, 33}) m_leftPage->ReleaseTile(code);
  }
  {
    CURRENT_PACK pack(R::menu_pack);
    std::printf("PUZZLE_PACK_COUNT: %d\n", packCount);
    // The button's extra value is its category, so one handler serves every button; a click does
    // nothing while the callback is empty.
    auto onClick = [this](void* button) {
      if (m_onCategory) m_onCategory(int(static_cast<BUTTONACT*>(button)->GetExtra()));
    };
    for (int i = 0; i < packCount; ++i) {
      m_buttons.push_back(std::make_unique<BUTTONACT>(R::gallery_button, onClick, intptr_t{i + 1}));
    }
    // The saves button is always added, so m_buttons is never empty even when packCount is 0.
    // GetSavesButton, Reset's division and the loops that stop one short of the end all depend on
    // this.
    m_buttons.push_back(std::make_unique<BUTTONACT>(R::gallery_button, onClick, intptr_t{kSavesCategory}));
    for (auto& b : m_buttons) b->SetSound(GAME_SOUNDS::button_over);
  }
  const VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  Reset(shell->GetWidth(), shell->GetHeight());
  std::printf("PUZZLE_BOOK::PUZZLE_BOOK() OK\n");
}

PUZZLE_BOOK::~PUZZLE_BOOK() = default;

void PUZZLE_BOOK::Reset(int width, int height) {
  using C = GAME_CONFIG;
  std::printf("PUZZLE_BOOK::Reset()\n");
  m_left = int(float(width) * C::opt_size_ULX);
  m_right = int(float(width) * C::opt_size_DRX);
  m_top = int(float(height) * C::opt_size_ULY);
  m_bottom = int(float(height) * C::opt_size_DRY);
  m_spine = m_leftPage->GetTile(3)->GetWidth();
  const int quarter = (m_right - m_left) / 4;
  // Each page is widened by half the spine and moved a quarter spine towards the centre, so the
  // two pages overlap across the spine column.
  m_leftPage->SetSize(width / 2 - m_left + m_spine / 2, m_bottom - m_top);
  m_leftPage->SetPosition(width / 2 - quarter + m_spine / 4, height / 2);
  m_rightPage->SetSize(width / 2 - m_left + m_spine / 2, m_bottom - m_top);
  m_rightPage->SetPosition(width / 2 + quarter - m_spine / 4 - 1, height / 2);

  // The book's height shared by the buttons, but never further apart than 1.2 button heights.
  float step = float(unsigned(m_bottom - m_top) / unsigned(m_buttons.size()));
  // The step is the book's height split by integer division. For example, 600 pixels over 7
  // buttons gives 85; with 60-pixel buttons the cap is 72, so the buttons stand 72 apart, the
  // first one 100 pixels below the top.
  const float most = 1.2f * float(m_buttons.front()->GetQuadHeight());
  if (step > most) step = most;
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    BUTTONACT& b = *m_buttons[i];
    b.SetPosition(m_left - b.GetWidth() / 8 + C::offset_from_page + 47, int(float(m_top) + float(i) * step + 100.0f));
  }
  BUTTONACT& saves = GetSavesButton();
  // This overrides the saves button's slot from the loop: it always sits 100 pixels above the
  // book's bottom.
  saves.SetPosition(m_left - saves.GetWidth() / 8 + C::offset_from_page + 47, m_bottom - 100);
  std::printf("PUZZLE_BOOK::Reset()  OK\n");
}

int PUZZLE_BOOK::Update() {
  // Pack buttons update in order until one reports non-zero, so at most one pack button acts per
  // frame.
  for (size_t i = 0; i + 1 < m_buttons.size(); ++i) {
    if (m_buttons[i]->Update(0, 0.0f) != 0) break;
  }
  if (m_savesShown) GetSavesButton().Update(0, 0.0f);
  return 1;
}

void PUZZLE_BOOK::Draw() {
  m_leftPage->Draw(0);
  m_rightPage->Draw(0);
  for (size_t i = 0; i + 1 < m_buttons.size(); ++i) m_buttons[i]->Draw(0);
  if (m_savesShown) GetSavesButton().Draw(0);
}

std::vector<std::pair<const BUTTONACT*, const std::string*>> PUZZLE_BOOK::ShownTitles() const {
  std::vector<std::pair<const BUTTONACT*, const std::string*>> titles;
  const size_t packs = m_buttons.size() - 1;
  // Packs beyond the number of category strings get no title.
  for (size_t i = 0; i < packs && i < GAME_STRINGS::book_category.size(); ++i) {
    titles.emplace_back(m_buttons[i].get(), &GAME_STRINGS::book_category[i]);
  }
  if (m_savesShown) titles.emplace_back(&GetSavesButton(), &GAME_STRINGS::book_category_save);
  return titles;
}

float PUZZLE_BOOK::TitleScale() const {
  float scale = 1.0f;
  for (const auto& [button, title] : ShownTitles()) {
    // A title's room is the cell width less the inset on both sides, so a 200-pixel cell leaves
    // 144. The smallest factor wins; the result is 1 when no title is shown.
    scale = std::min(scale, FitScale(font, *title, float(button->GetCellWidth() - 2 * kTitleInset)));
  }
  return scale;
}

void PUZZLE_BOOK::DrawTitles() {
  const size_t packs = m_buttons.size() - 1;
  // Lines of every drawn frame follow the verbosity switch, like the game object's own.
  const bool verbose = platform::Verbose();
  if (verbose) std::printf("PUZZLE_PACK_COUNT = %d size:%d\n", int(packs), int(GAME_STRINGS::book_category.size()));
  if (verbose) std::printf("save = %d\n", m_savesShown ? 1 : 0);
  const float scale = TitleScale();
  for (const auto& [button, title] : ShownTitles()) {
    PrintScaled(font, JSPRITE::ANCHOR_CENTER, button->position.x, button->position.y - 5.0f, *title, scale);
  }
  // The main colour is set after the titles, so text drawn later with this font starts from it.
  if (font) font->SetColor(GAME_CONFIG::font_main_color);
}

void PUZZLE_BOOK::Select(int category) {
  for (auto& b : m_buttons) b->SetEnabled(true);
  // Values 1 to the button count map to index value minus one; any other value leaves the pack
  // buttons enabled.
  if (category >= 1 && category <= int(m_buttons.size())) m_buttons[size_t(category - 1)]->SetEnabled(false);
  if (category == kSavesCategory) GetSavesButton().SetEnabled(false);
}

}  // namespace GAME
