// The score board: the current player's progress history, one row per finished picture (thumbnail,
// number, score, pieces, time), oldest first, three rows at a time with a scroll bar, and OK. The game
// object opens it from the menu's score button, fills it from the history (FillScoreBoard) and deletes
// it when it reports kClosed.
//
// Depends on the engine widgets, the renderer (thumbnails from the pre pack), the game's tables and
// fonts, and the progress history. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/board/PUZZLE_RESULT.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/VAKTEX.h"

class BITMAP_FONT;
class JBUTTONMAP4;

namespace VAK {
class JVSLIDER_E;
}

namespace GAME {

class ITEM_SCORE;
class PROGRESS_HISTORY;

class SCORE_BOARD : public JSPRITE {
 public:
  static constexpr int kClosed = -1;
  static constexpr int kVisibleRows = 3;

  // Built under the gui pack, which the caller sets. The font is not owned.
  explicit SCORE_BOARD(BITMAP_FONT* font);
  ~SCORE_BOARD() override;
  SCORE_BOARD(const SCORE_BOARD&) = delete;
  SCORE_BOARD& operator=(const SCORE_BOARD&) = delete;

  // Appends a row with the face's thumbnail; the scroll bar ranges over the rows beyond three.
  void AddRow(std::unique_ptr<PUZZLE_RESULT> result, const std::string& face);
  // The thumbnail named by the face from the pre pack; the default texture when it is missing.
  [[nodiscard]] VAKTEX LoadFaceTexture(const std::string& face);

  // kClosed on OK or Enter (after the click sound), else 0; scrolls while there are more than 3 rows.
  int Update(int, float) override;
  int Draw(int) override;

  [[nodiscard]] int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  ITEM_SCORE& GetRow(int i) { return *m_rows[static_cast<size_t>(i)]; }
  [[nodiscard]] int GetFirst() const { return m_first; }
  // The rows drawn now: from the first shown, at most three.
  [[nodiscard]] int GetShownEnd() const;
  VAK::JVSLIDER_E* GetScrollBar() { return m_scroll.get(); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }

 private:
  void PlaceScrollBar();

  BITMAP_FONT* m_font = nullptr;
  std::unique_ptr<VAK::JVSLIDER_E> m_scroll;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JSPRITE> m_picture;
  int m_first = 0;
  std::vector<std::unique_ptr<ITEM_SCORE>> m_rows;
};

// Fills the board from the history as the game object does on opening it.
void FillScoreBoard(SCORE_BOARD& board, const PROGRESS_HISTORY& history);

}  // namespace GAME
