// Shared atlas pages for small textures: many pieces, glyph sheets and shared sprites drawn from one
// GL texture, so that a frame of a thousand pieces is a few draw calls instead of a thousand.
//
// Each texture gets a slot with PAD pixels of its own edge pixels around it, so filtering at its border
// never reads a neighbour. Pages are packed in shelves; a freed slot is reused by a texture that fits
// in it, and a page whose textures are all freed starts empty again.
//
// Main thread only, with the back end's GL context current.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ST/render/GRAFIX_TEXTURE.h"

class GL_ATLAS {
 public:
  static constexpr int PAGE = 2048;
  static constexpr int PAD = 2;
  static constexpr int MAX_SIDE = 256;  // larger textures keep a texture of their own
  static constexpr int MAX_PAGES = 8;

  GL_ATLAS() = default;
  GL_ATLAS(const GL_ATLAS&) = delete;
  GL_ATLAS& operator=(const GL_ATLAS&) = delete;
  ~GL_ATLAS();

  [[nodiscard]] static bool Fits(const GRAFIX_TEXTURE& t) {
    return t.width > 0 && t.height > 0 && t.width <= MAX_SIDE && t.height <= MAX_SIDE;
  }
  // Gives the texture a slot (atlasPage, atlasX, atlasY: where its pixels start); false when no page has
  // room and no new page may be made.
  [[nodiscard]] bool Place(GRAFIX_TEXTURE& t);
  // Writes the texture's pixels, with their padding, into its slot.
  void Upload(const GRAFIX_TEXTURE& t, const uint32_t* pixels);
  // Gives the slot back.
  void Free(GRAFIX_TEXTURE& t);
  [[nodiscard]] unsigned PageTexture(int page) const { return m_pages[size_t(page)].texture; }
  [[nodiscard]] int PageCount() const;

 private:
  struct SLOT {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };
  struct SHELF {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  struct PAGE_STATE {
    unsigned texture = 0;
    int live = 0;
    std::vector<SHELF> shelves;
    std::vector<SLOT> freed;
  };

  bool PlaceOnPage(PAGE_STATE& page, int w, int h, SLOT& slot);

  std::vector<PAGE_STATE> m_pages;
  std::unordered_map<const GRAFIX_TEXTURE*, SLOT> m_slots;
  std::vector<uint32_t> m_scratch;
};
