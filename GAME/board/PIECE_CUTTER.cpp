#include "GAME/board/PIECE_CUTTER.h"

namespace GAME {

int ClampMin(int /*width*/, int /*height*/, int Min) { return Min < 2 ? 2 : Min; }

CUT_GRID ComputeGrid(int /*width*/, int /*height*/, int /*Min*/) { return {}; }

CUT_OUTLINES BuildOutlines(const PIXEL_GRID& /*mask*/, int /*Min*/, float /*distortion*/, uint32_t /*colour*/,
                           bool /*glow*/) {
  return {};
}

CUT_RESULT CutPicture(const PIXEL_GRID& /*picture*/, const CUT_PARAMS& /*params*/, RANDOM_GEN& /*rng*/) { return {}; }

}  // namespace GAME
