// The score board: the current player's progress history, one row per finished picture (thumbnail,
// number, score, pieces, time), oldest first, three rows at a time with a scroll bar, and OK. The game
// object opens it from the menu's score button, fills it from the history (FillScoreBoard) and deletes
// it when it reports kClosed.
//
// Opening it costs the same whatever the history's length: the board keeps the history's compact rows
// and makes row objects and thumbnails only for the three rows in view, one thumbnail per picture
// among them, remade as the view scrolls.
//
// Depends on the engine widgets, the renderer (thumbnails from the pre pack), the game's tables and
// fonts, and the progress history. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GAME/screens/PROGRESS_HISTORY.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/VAKTEX.h"

class BITMAP_FONT;
class JBUTTONMAP4;

namespace VAK {
class JVSLIDER_E;
}

namespace GAME {

class ITEM_SCORE;

class SCORE_BOARD : public JSPRITE {
 public:
  static constexpr int kClosed = -1;
  static constexpr int kVisibleRows = 3;

  // Built under the gui pack, which the caller sets. The font is not owned.
  explicit SCORE_BOARD(BITMAP_FONT* font);
  ~SCORE_BOARD() override;
  SCORE_BOARD(const SCORE_BOARD&) = delete;
  SCORE_BOARD& operator=(const SCORE_BOARD&) = delete;

  // The history's rows, once, when the board opens; the scroll bar ranges over the rows beyond three.
  void SetRows(PROGRESS_ROWS rows);
  // The thumbnail named by the face from the pre pack; the default texture when it is missing.
  [[nodiscard]] VAKTEX LoadFaceTexture(const std::string& face);

  // kClosed on OK or Enter (after the click sound), else 0; scrolls while there are more than 3 rows.
  int Update(int, float) override;
  int Draw(int) override;

  [[nodiscard]] int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  [[nodiscard]] int GetFirst() const { return m_first; }
  // The rows drawn now: from the first shown, at most three.
  [[nodiscard]] int GetShownEnd() const;
  // Row i (0-based, file order) while it is in view, else null.
  [[nodiscard]] ITEM_SCORE* GetShownRow(int i);
  // Thumbnails held now: one per picture in view.
  [[nodiscard]] int GetThumbnailCount() const { return static_cast<int>(m_thumbnails.size()); }
  VAK::JVSLIDER_E* GetScrollBar() { return m_scroll.get(); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }

 private:
  struct THUMBNAIL {
    uint32_t face = 0;
    std::unique_ptr<JSPRITE> sprite;
  };

  void PlaceScrollBar();
  // Makes the rows in view, reusing the thumbnails of the pictures that stay in view.
  void ShowRows();
  JSPRITE* TakeThumbnail(uint32_t face, std::vector<THUMBNAIL>& kept);

  BITMAP_FONT* m_font = nullptr;
  std::unique_ptr<VAK::JVSLIDER_E> m_scroll;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JSPRITE> m_picture;
  int m_first = 0;
  PROGRESS_ROWS m_rows;
  // The rows in view, m_shownFirst onwards, and the thumbnails they draw.
  std::vector<std::unique_ptr<ITEM_SCORE>> m_shown;
  int m_shownFirst = 0;
  std::vector<THUMBNAIL> m_thumbnails;
};

// Fills the board from the history as the game object does on opening it.
void FillScoreBoard(SCORE_BOARD& board, const PROGRESS_HISTORY& history);

}  // namespace GAME
