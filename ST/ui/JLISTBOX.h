// JLISTBOX: a scrolling list of text lines with a numbered column, a highlight bar on the selected
// line and a vertical scroll bar (VAK::JVSLIDER_E) right of the box. Lines are shown newest first: the
// line added last is at the top, numbered 1. The player-selection dialog keeps the player names in it.
//
// Line i (0 at the top) shows item count - 1 - i - offset, numbered i + offset + 1; the offset (lines
// scrolled past the top) is the scroll bar's value, kept within 0 to count - rows so that every shown
// line names an item. A text too long for its row (it ends at the box's right edge, or earlier where
// the highlight bar does) is drawn cut and ended with "..."; the item keeps it whole.
//
// The box keeps its own copies of the texts; fonts are borrowed and must outlive the box. The
// position (JST::STO) is the box's top-left corner and the scale pair holds its width and height.
//
// Depends on JSPRITE (background, highlight bar), VAK::JVSLIDER_E, BITMAP_FONT and the shell's
// INPUT_STATE (taken at construction). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ST/ui/JLISTBOX_ITEM.h"
#include "ST/render/JSPRITE.h"
#include "ST/ui/JVSLIDER_E.h"
#include "ST/shell/ST.h"

class BITMAP_FONT;
class INPUT_STATE;

// What the list box's owner takes from the game's tables: the images of the list (from the current pack
// when one is set) and of its scroll bar, and the colour of unselected lines. The defaults are the
// tables' own defaults.
struct JLISTBOX_LOOK {
  std::string background = "Names_back.jpg";  // sized to the box
  std::string bar = "players_stroke.png";      // highlight bar; its height is the row height
  std::string slider = "slider_3.png";         // scroll bar
  std::string sliderUp = "slider_left.png";
  std::string sliderDown = "slider_right.png";
  uint32_t textColor = 0xFF2E4577;
};

class JLISTBOX : public JST::STO {
 public:
  static constexpr uint32_t SELECTED_COLOR = 0xFFBD683D;
  // Pixels a line's text keeps off the end of its row, where the highlight bar rounds off.
  static constexpr int TEXT_MARGIN = 12;

  // Box at (100, 100), 100 x 100; the scroll bar beside it with length 100 and range 0 to 0 (hidden).
  explicit JLISTBOX(const JLISTBOX_LOOK& look = {});
  ~JLISTBOX() override;
  JLISTBOX(const JLISTBOX&) = delete;
  JLISTBOX& operator=(const JLISTBOX&) = delete;

  // Scrolls (when there are more items than rows) and selects the line under the held mouse. 0.
  int Update(int, float) override;
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  // Appends a copy of text as the newest line and selects it. 0.
  int AddItem(BITMAP_FONT* font, std::string_view text);
  // 1 when the list was empty (nothing removed); else removes the selected line, selects the next
  // older one (or the newest when the oldest was removed) and scrolls back one line. 0.
  int RemoveSelected();
  // The selected line's text, null when the list is empty. Valid until that line is removed.
  [[nodiscard]] const char* GetSelectedName() const;
  // An item's text equals name byte for byte.
  [[nodiscard]] bool Contains(std::string_view name) const;

  // Moves the box and its background; the scroll bar follows.
  void SetPosition(float x, float y);
  // Box size; background resized; the scroll bar follows with length 0.6 x the background image height.
  void SetSize(int width, int height);
  // Background resized; the scroll bar follows.
  void SetWidth(int width);
  // Background resized; scroll bar length := height.
  void SetHeight(int height);
  // Stored for the owner; drawing does not apply it.
  void SetTextScale(float scale) { m_textScale = scale; }
  [[nodiscard]] float GetTextScale() const { return m_textScale; }

  [[nodiscard]] int GetItemCount() const { return int(m_items.size()); }
  // Items in insertion order (index 0 is the oldest).
  [[nodiscard]] const JLISTBOX_ITEM& GetItem(int index) const { return m_items[size_t(index)]; }
  [[nodiscard]] int GetSelectedIndex() const { return m_selected; }
  [[nodiscard]] int GetRows() const { return m_rows; }
  [[nodiscard]] int GetOffset() const { return m_offset; }
  [[nodiscard]] int GetRowHeight() const { return m_rowHeight; }
  [[nodiscard]] VAK::JVSLIDER_E& GetScrollBar() { return *m_scroll; }
  [[nodiscard]] const JSPRITE& GetBackground() const { return *m_background; }
  [[nodiscard]] const JSPRITE& GetBar() const { return *m_bar; }

 private:
  void PlaceScrollBar();
  void Select(int index);
  // Rows that fit the background: its height over the highlight bar's (at least 1 pixel).
  [[nodiscard]] int FitRows() const;
  // Logical pixels from a line's text x to the end of its row, less TEXT_MARGIN: a longer text is
  // drawn cut.
  [[nodiscard]] float TextRoom() const;

  int m_rows = 0;
  int m_selected = -1;
  int m_offset = 0;
  int m_textX = 100;
  int m_numberX = 45;
  int m_textY = 40;
  int m_barY = 35;
  int m_rowHeight = 0;
  int m_barX = 210;
  float m_textScale = 1.0f;
  uint32_t m_textColor;
  std::unique_ptr<JSPRITE> m_background;
  std::unique_ptr<JSPRITE> m_bar;
  std::unique_ptr<VAK::JVSLIDER_E> m_scroll;
  INPUT_STATE* m_input = nullptr;
  std::vector<JLISTBOX_ITEM> m_items;
};
