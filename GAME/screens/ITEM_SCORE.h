// One row of the score board: the picture's thumbnail on a white frame, its number in the history,
// and its score, piece count and play time.
//
// The board makes rows only for the rows in view, and one thumbnail per picture in view that every
// row of that picture draws: a row neither owns nor sizes its thumbnail.
//
// Depends on JSPRITE, the game's fonts, tables and the shared white plane. Main thread only; owned by
// the score board.
#pragma once

#include "GAME/board/PUZZLE_RESULT.h"
#include "ST/shell/ST.h"
#include "ST/shell/VECTOR2.h"

class BITMAP_FONT;
class JSPRITE;

namespace GAME {

class ITEM_SCORE : public JST::STO {
 public:
  // Thumbnails are fitted into a square of this size, keeping their proportions.
  static constexpr int kThumbnail = 130;

  // The thumbnail (sized by FitThumbnailSprite) and the font are not owned and must outlive the row.
  ITEM_SCORE(JSPRITE* thumbnail, const PUZZLE_RESULT& result, BITMAP_FONT* font);
  ~ITEM_SCORE() override;
  ITEM_SCORE(const ITEM_SCORE&) = delete;
  ITEM_SCORE& operator=(const ITEM_SCORE&) = delete;

  // Draws the row centred on its x and the given y.
  int Draw(int y) override;

  // The size that fits an image of w x h into kThumbnail x kThumbnail.
  [[nodiscard]] static VECTOR2I FitThumbnail(int w, int h);
  // A thumbnail made from its texture at the image's size, sized to fit and pivoted on its centre.
  static void FitThumbnailSprite(JSPRITE& thumbnail);

  [[nodiscard]] const PUZZLE_RESULT& GetResult() const { return m_result; }
  JSPRITE* GetThumbnail() { return m_thumbnail; }
  int number = 0;  // 1-based position of the row in the history
  // Where the number's room begins on the left (the window's inner edge); the board sets it.
  float numberLeft = 0.0f;

 private:
  // The number, centred left of the thumbnail; a long one moves left, and shrinks when even that
  // would not keep it apart from the thumbnail's frame.
  void DrawNumber(float x, float y) const;

  JSPRITE* m_thumbnail = nullptr;
  PUZZLE_RESULT m_result;
  BITMAP_FONT* m_font = nullptr;
};

}  // namespace GAME
