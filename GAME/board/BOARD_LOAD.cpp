// Builds the board's pieces from a fresh cut.
#include <span>

#include "GAME/board/BOARD_LOGIC.h"
#include "GAME/board/PIECE_CUTTER.h"

namespace GAME {

void BOARD_LOGIC::LoadCut(const CUT_RESULT& cut, int Min, bool rotation) {
  const CUT_GRID& grid = cut.outlines.grid;
  std::vector<PUZZLE_PIECE> pieces(cut.pieces.size());
  const std::span<const VECTOR2I> points(cut.outlines.points);
  for (size_t i = 0; i < cut.pieces.size(); ++i) {
    const CUT_PIECE& c = cut.pieces[i];
    const size_t first = i * kOutlinePoints;
    if (first + kOutlinePoints <= points.size()) pieces[i].SetOutline(points.subspan(first, kOutlinePoints));
    pieces[i].Init(c.column, c.row, c.target.x, c.target.y, grid.cellW, grid.cellH, c.start.x, c.start.y, c.turns,
                   c.border, c.speed);
  }
  LoadPieces(grid.columns, grid.rows, std::move(pieces), cut.borderList, cut.borderStep, Min, rotation);
}

}  // namespace GAME
