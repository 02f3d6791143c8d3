// FRAME_GALLERY: what the picture galleries and the save gallery share: thumbnails in pages of eight
// on the book's two pages, the selected thumbnail, the page buttons, the layout rectangle and the
// drawing of the thumbnails with their plates and badges.
//
// Depends on FRAME, JBUTTONMAP4 (page buttons from the menu pack), the configuration table's book
// group and the shared shadow and white plate sprites. Built on the loading thread, used on the main
// thread afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "GAME/screens/FRAME.h"

class JBUTTONMAP4;

namespace GAME {

// Where the thumbnails go for a screen size (left, top, right, bottom).
struct GALLERY_RECT {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class FRAME_GALLERY {
 public:
  static constexpr int kPerPage = 8;
  // The plate around the selected picture: the menu's orange instead of white.
  static constexpr uint32_t kSelectedPlateColor = 0xFFF7943Au;

  virtual ~FRAME_GALLERY();
  FRAME_GALLERY(const FRAME_GALLERY&) = delete;
  FRAME_GALLERY& operator=(const FRAME_GALLERY&) = delete;

  [[nodiscard]] static GALLERY_RECT Rect(int width, int height);

  // Lays the thumbnails and buttons out for a screen of that size; nothing for an empty gallery.
  void Layout(int width, int height);
  // Places and sizes every thumbnail (slot i mod 8 of its page); subclasses add their buttons.
  virtual void PlaceFrames(int left, int top, int right, int bottom);
  // With 8 thumbnails or more, each page button is enabled when there is a page on its side; with
  // fewer both are disabled.
  void UpdatePageButtons();

  [[nodiscard]] int GetCount() const { return int(m_frames.size()); }
  [[nodiscard]] int GetPageCount() const { return (GetCount() + kPerPage - 1) / kPerPage; }
  [[nodiscard]] int GetPage() const { return m_page; }
  [[nodiscard]] int GetSelected() const { return m_selected; }
  void Select(int index) { m_selected = index; }
  // The selected thumbnail, the last one when the selection lies past the end; null when empty.
  [[nodiscard]] FRAME* GetSelectedFrame() const;
  [[nodiscard]] FRAME* GetFrame(int index) const { return m_frames.at(size_t(index)).get(); }
  [[nodiscard]] JBUTTONMAP4* GetNextButton() const { return m_next.get(); }
  [[nodiscard]] JBUTTONMAP4* GetPrevButton() const { return m_prev.get(); }

 protected:
  // Makes the page buttons from the menu pack.
  FRAME_GALLERY();

  // Polls the page buttons; an enabled one that reports a click turns the page and selects the first
  // thumbnail of the new page.
  void UpdatePageTurn();
  // The thumbnails of the current page with the plates under them and their badges, then the page
  // buttons. Thumbnails are drawn smoothed (they are scaled down): callers turn the filter on around.
  void DrawFrames() const;
  static void SetSmoothFilter(bool on);
  // The selection and page brought back inside the gallery (after it lost thumbnails).
  void ClampSelection();
  [[nodiscard]] int PageEnd() const;

  int m_selected = 0;
  int m_page = 0;
  int m_width = 0;  // the screen size of the last layout
  int m_height = 0;
  std::vector<std::unique_ptr<FRAME>> m_frames;
  std::unique_ptr<JBUTTONMAP4> m_next;
  std::unique_ptr<JBUTTONMAP4> m_prev;
};

}  // namespace GAME
