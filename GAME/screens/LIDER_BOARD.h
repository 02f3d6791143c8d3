// The leaderboard: the players of the installation by total score, highest first, five rows at a
// time with a scroll bar, the top three ranks on a highlighted row, and OK. The game object opens it
// from the menu's top button, fills it (FillLiderBoard) and deletes it when it reports kClosed.
//
// Depends on the engine widgets (scroll bar, button, sprites), the game's tables and fonts, and
// PROFILE for filling. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ST/render/JSPRITE.h"

class BITMAP_FONT;
class JBUTTONMAP4;
class PROFILE;

namespace VAK {
class JVSLIDER_E;
}

namespace GAME {

struct LIDER_ENTRY {
  std::string name;  // the player folder's name
  int value = 0;     // the player's total score
};

class LIDER_BOARD : public JSPRITE {
 public:
  static constexpr int kClosed = -1;
  static constexpr int kVisibleRows = 5;
  static constexpr int kHighlightedRanks = 3;

  // The font of the rows (not owned). Built under the gui pack, which the caller sets.
  explicit LIDER_BOARD(BITMAP_FONT* font);
  ~LIDER_BOARD() override;
  LIDER_BOARD(const LIDER_BOARD&) = delete;
  LIDER_BOARD& operator=(const LIDER_BOARD&) = delete;

  // Appends the row, lets the scroll bar range over the rows beyond the visible five, and sorts.
  void AddEntry(const LIDER_ENTRY& entry);
  // Exchange sort, highest value first; equal values are never exchanged with each other, so a new
  // row ends below the rows of its value, and rows it overtakes may change their order.
  void Sort();

  // kClosed on OK or Enter (after the click sound), else 0; scrolls while there are more rows than shown.
  int Update(int, float) override;
  int Draw(int) override;

  [[nodiscard]] const std::vector<LIDER_ENTRY>& GetRows() const { return m_rows; }
  [[nodiscard]] int GetFirst() const { return m_first; }
  // The rows drawn now: from the first shown, at most five.
  [[nodiscard]] int GetShownEnd() const;
  // Whether screen row k (0..4) lies on a highlighted background (ranks 1 to 3).
  [[nodiscard]] bool IsHighlighted(int k) const { return m_first + k + 1 <= kHighlightedRanks; }
  VAK::JVSLIDER_E* GetScrollBar() { return m_scroll.get(); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }

 private:
  void Layout();
  [[nodiscard]] float RowY(int k) const;

  BITMAP_FONT* m_font = nullptr;
  std::unique_ptr<VAK::JVSLIDER_E> m_scroll;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JSPRITE> m_back;
  std::unique_ptr<JSPRITE> m_table;
  std::unique_ptr<JSPRITE> m_topRow;
  int m_first = 0;
  std::vector<LIDER_ENTRY> m_rows;
};

// Fills the board as the game object does on opening it: every player folder whose settings record
// can be read gives a row with its name and total score; players without a record are left out.
void FillLiderBoard(LIDER_BOARD& board, PROFILE& profile);

}  // namespace GAME
