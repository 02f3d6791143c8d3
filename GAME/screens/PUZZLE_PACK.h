// The picture catalogue (pzls.xml) and the gallery of one of its packs.
//
// The catalogue lists the pictures in packs; pack k is the book's category k. The reader works on the
// file's bytes and makes plain records, so that it can be checked (and fuzzed) without a renderer;
// PUZZLE_PACK then makes the thumbnails. A PUZZLE_PACK shows its pictures in pages of eight; a click
// selects one, and the game object starts the selected picture (GetSelectedFrame).
//
// Depends on pugixml, FRAME_GALLERY, the resource table (pack names) and the current-pack pair. Read
// on the loading thread inside the game object's construction; used on the main thread afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GAME/screens/FRAME_GALLERY.h"

// The number of picture packs the catalogue gave (category values 1 to PUZZLE_PACK_COUNT).
extern int PUZZLE_PACK_COUNT;

namespace GAME {

// One picture element of the catalogue.
struct CATALOGUE_PICTURE {
  std::string adrSm;  // thumbnail entry in the pre_pack pack
  int amount = 0;     // total pieces, 0 for a random size
  bool rot = false;   // pieces are turned
  std::string adrFm;  // full picture entry in the low_pack pack
};
using CATALOGUE_PACK = std::vector<CATALOGUE_PICTURE>;

// Category 10 is the saved puzzles, so the book has room for 9 packs.
inline constexpr int kMaxPicturePacks = 9;

// The packs of a catalogue document, in file order, at most kMaxPicturePacks (the rest is logged).
// A document that does not parse gives none.
[[nodiscard]] std::vector<CATALOGUE_PACK> ReadCatalogue(std::string_view bytes);

class PUZZLE_PACK : public FRAME_GALLERY {
 public:
  // Makes the thumbnails from the pre_pack pack. The second picture is selected (the only one in a
  // pack of one).
  explicit PUZZLE_PACK(const CATALOGUE_PACK& pictures);

  // Lays the pack out for a screen of twice (cx, cy).
  void Reset(int cx, int cy) { Layout(2 * cx, 2 * cy); }
  void PlaceFrames(int left, int top, int right, int bottom) override;
  // The index of the picture a press selected (0 for the first), 0 when nothing happened, -1 for a
  // pack without pictures.
  int Update();
  void Draw();

  [[nodiscard]] int GetLabelX() const { return m_labelX; }
  [[nodiscard]] int GetLabelY() const { return m_labelY; }
  // "page/pages" while there is more than one page, else empty.
  [[nodiscard]] std::string GetPageLabel() const;

 private:
  int m_labelX = 0;
  int m_labelY = 0;
};

// Reads the catalogue file and makes its packs, each laid out for the logical screen; sets
// PUZZLE_PACK_COUNT. A missing or damaged file gives no packs.
[[nodiscard]] std::vector<std::unique_ptr<PUZZLE_PACK>> LoadCatalogue(const std::string& path = "pzls.xml");

}  // namespace GAME
