// Atlas pages. See GL_ATLAS.h.
#include "ST/platform/GL_ATLAS.h"

#include <epoxy/gl.h>

#include <algorithm>

GL_ATLAS::~GL_ATLAS() {
  for (PAGE_STATE& p : m_pages) {
    if (p.texture) glDeleteTextures(1, &p.texture);
  }
}

int GL_ATLAS::PageCount() const {
  return int(std::count_if(m_pages.begin(), m_pages.end(), [](const PAGE_STATE& p) { return p.live > 0; }));
}

// Tries three ways in order: a freed slot of at most twice the needed area, tightest first; then
// the first shelf with room whose height is from h to 2h; then a new shelf below the last one. For
// example, a 20×20 request passes over a freed 30×30 slot (900 > 800) but takes a 28×28 one (784).
bool GL_ATLAS::PlaceOnPage(PAGE_STATE& page, int w, int h, SLOT& slot) {
  // A freed slot that holds it, the tightest first.
  auto best = page.freed.end();
  for (auto it = page.freed.begin(); it != page.freed.end(); ++it) {
    if (it->w >= w && it->h >= h && (best == page.freed.end() || it->w * it->h < best->w * best->h)) best = it;
  }
  if (best != page.freed.end() && best->w * best->h <= 2 * w * h) {
    slot = *best;
    page.freed.erase(best);
    return true;
  }
  // The first shelf tall enough (but not much taller) with room left.
  for (SHELF& s : page.shelves) {
    // The slot takes the shelf's full height, so freeing it later gives back the whole strip of
    // the shelf.
    if (h <= s.height && h * 2 >= s.height && s.used + w <= PAGE) {
      slot = {s.used, s.y, w, s.height};
      s.used += w;
      return true;
    }
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (top + h > PAGE || w > PAGE) return false;
  page.shelves.push_back({top, h, w});
  slot = {0, top, w, h};
  return true;
}

bool GL_ATLAS::Place(GRAFIX_TEXTURE& t) {
  if (!Fits(t)) return false;
  if (t.atlasPage >= 0) return true;
  // Sizes include the border on both sides: a 16×16 texture takes 20×20.
  const int w = t.width + 2 * PAD;
  const int h = t.height + 2 * PAD;
  SLOT slot;
  int pageIndex = -1;
  for (size_t i = 0; i < m_pages.size() && pageIndex < 0; ++i) {
    if (PlaceOnPage(m_pages[i], w, h, slot)) pageIndex = int(i);
  }
  if (pageIndex < 0) {
    if (int(m_pages.size()) >= MAX_PAGES) return false;
    PAGE_STATE page;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, PAGE, PAGE, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_pages.push_back(std::move(page));
    pageIndex = int(m_pages.size()) - 1;
    // A fresh page is tried only after every existing page refused.
    if (!PlaceOnPage(m_pages.back(), w, h, slot)) return false;
  }
  PAGE_STATE& page = m_pages[size_t(pageIndex)];
  ++page.live;
  m_slots[&t] = slot;
  t.atlasPage = pageIndex;
  t.atlasX = slot.x + PAD;
  t.atlasY = slot.y + PAD;
  // An atlasVersion of 0 means nothing has been uploaded to the new slot yet.
  t.atlasVersion = 0;
  return true;
}

void GL_ATLAS::Upload(const GRAFIX_TEXTURE& t, const uint32_t* pixels) {
  if (t.atlasPage < 0) return;
  const int w = t.width + 2 * PAD;
  const int h = t.height + 2 * PAD;
  m_scratch.resize(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    // Clamping repeats each edge row and column into the PAD border, so filtering at the edge
    // reads the texture's own pixels.
    const int sy = std::clamp(y - PAD, 0, t.height - 1);
    const uint32_t* src = pixels + size_t(sy) * size_t(t.width);
    uint32_t* dst = m_scratch.data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) dst[x] = src[std::clamp(x - PAD, 0, t.width - 1)];
  }
  glBindTexture(GL_TEXTURE_2D, m_pages[size_t(t.atlasPage)].texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, t.atlasX - PAD, t.atlasY - PAD, w, h, GL_BGRA, GL_UNSIGNED_BYTE,
                  m_scratch.data());
}

void GL_ATLAS::Free(GRAFIX_TEXTURE& t) {
  auto it = m_slots.find(&t);
  if (it == m_slots.end() || t.atlasPage < 0) return;
  PAGE_STATE& page = m_pages[size_t(t.atlasPage)];
  page.freed.push_back(it->second);
  m_slots.erase(it);
  // When the last texture on a page goes, the page is emptied but keeps its GL texture. PageCount
  // then stops counting it until something is placed there again.
  if (--page.live == 0) {
    page.shelves.clear();
    page.freed.clear();
  }
  t.atlasPage = -1;
}
