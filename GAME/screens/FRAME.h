// FRAME: a gallery thumbnail button (the picture galleries and the save gallery) with its badge, the
// plate under the thumbnail that shows the piece count, whether pieces are turned and, for saves, how
// far the puzzle was assembled.
//
// The piece counts are pure functions of the thumbnail's size so that they can be checked without
// images. The badge draws with the shared plate, rotation icons and main font made at start-up; any of
// them may be missing (tests, a damaged install), which leaves that part undrawn.
//
// Depends on JBUTTON, BITMAP_FONT, the engine's generator (the tilt) and the game's globals and
// configuration table. Built on the loading thread, used on the main thread afterwards.
#pragma once

#include <memory>
#include <string>

#include "ST/ui/JBUTTON.h"

namespace GAME {

class FRAME;

struct FRAME_BADGE {
  // Percent -1: no percent plate.
  FRAME_BADGE(int total, int percent, bool rotation);
  void Draw(const FRAME& frame) const;
  void SetPercent(int value);

  int percent = -1;
  int total = 0;
  bool rotation = false;
  int plateHeight = 0;
  int countPlateWidth = 0;
  int percentPlateWidth = 0;
};

class FRAME : public JBUTTON {
 public:
  // A picture of the catalogue: amount 0 picks a random size (3 to 12 pieces on the short side); any
  // other amount is shown on the badge as it is.
  FRAME(const std::string& smallImage, int amount, bool rotation);
  // A saved puzzle: the badge shows the piece count of Min; the caller sets the paths and percent.
  FRAME(const std::string& smallImage, bool rotation, int Min);
  ~FRAME() override;

  // JBUTTON's: 1 left press, 2 right press inside the hit rectangle, else 0.
  int Update(int, float) override { return JBUTTON::Update(0, 0.0f); }
  // The flag does not change the look.
  void DrawBadge(bool selected) const;

  // Converters over this thumbnail's size.
  [[nodiscard]] int PiecesFromMin(int Min) const { return PiecesFromMin(GetWidth(1), GetHeight(1), Min); }
  [[nodiscard]] int MinFromPieces(int total) const { return MinFromPieces(GetWidth(1), GetHeight(1), total); }
  // n pieces on the short side times the pieces the long side gets at the image's aspect; saturates
  // instead of overflowing.
  [[nodiscard]] static int PiecesFromMin(int width, int height, int n);
  // The pieces on the short side for about N pieces in all at the image's aspect, at least 2; a
  // negative N counts as 0.
  [[nodiscard]] static int MinFromPieces(int width, int height, int N);
  // Joins made as a whole percent of the joins a picture of total pieces needs (total - 1), within
  // 0..100; 0 when total is 1 or less.
  [[nodiscard]] static int SavePercent(int joins, int total);

  [[nodiscard]] FRAME_BADGE& GetBadge() { return *m_badge; }
  [[nodiscard]] const FRAME_BADGE& GetBadge() const { return *m_badge; }

  std::string fullImagePath;   // the picture to cut (the catalogue's adrFm, a save's ImgAdr)
  std::string smallImagePath;  // the thumbnail's entry name
  std::string savePath;        // save frames only
  int Min = 0;                 // pieces on the short side (picture frames only)
  bool rotation = false;

 private:
  void SetUpThumbnail(const std::string& smallImage);

  std::unique_ptr<FRAME_BADGE> m_badge;
};

}  // namespace GAME
