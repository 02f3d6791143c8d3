// JTILE_MAP_9: a nine-slice frame: four corner tiles at their own size, four edge tiles stretched
// along their edge and a centre tile stretched both ways, the stretched tiles repeating their image
// rather than scaling it. The picture book's two pages are made of it.
//
// Tiles are addressed by row x 10 + column (11 top-left ... 33 bottom-right). A tile whose texture
// was released is not drawn.
//
// Depends on JSPRITE (tiles from the current pack when one is set). Built on the loading thread,
// used on the main thread afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"

namespace GAME {

class JTILE_MAP_9 : public JST::STO {
 public:
  // Tiles 1 to 9, row-major from the top-left.
  explicit JTILE_MAP_9(const std::array<std::string, 9>& images);
  ~JTILE_MAP_9() override;

  // The centre; the tiles are placed around the centre tile and the whole is centred on (x, y).
  void SetPosition(int x, int y);
  // At least the two corners on each axis.
  void SetSize(int width, int height);
  // Fits the frame to the rectangle, tile 1 being at its place for it.
  void Stretch(int left, int top, int right, int bottom);
  int Draw(int) override;
  // Releases the tile's texture (codes 11 to 33); other codes do nothing.
  void ReleaseTile(int code);

  // Tile 1 to 9, null for another number.
  [[nodiscard]] JSPRITE* GetTile(int n) const { return n >= 1 && n <= 9 ? m_tiles[size_t(n - 1)].get() : nullptr; }
  // The rectangle the tiles cover (left, top, right, bottom).
  [[nodiscard]] std::array<int, 4> GetBounds() const;

 private:
  [[nodiscard]] int W(int n) const { return m_tiles[size_t(n - 1)]->GetQuadWidth(); }
  [[nodiscard]] int H(int n) const { return m_tiles[size_t(n - 1)]->GetQuadHeight(); }
  [[nodiscard]] JSPRITE& T(int n) const { return *m_tiles[size_t(n - 1)]; }

  std::array<std::unique_ptr<JSPRITE>, 9> m_tiles;
};

}  // namespace GAME
