// PUZZLE_BOOK: the open book of the main menu: two nine-slice pages, a column of category buttons
// along the left page (one per picture pack, then the saves button) and a title over each. A click on
// a button hands its category value to the owner's callback (the game object's SelectCategory); the
// galleries are drawn on the pages by their owner.
//
// Depends on JTILE_MAP_9, BUTTONACT, BITMAP_FONT and the resource, configuration and string tables.
// Built on the loading thread, used on the main thread afterwards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BUTTONACT;

namespace GAME {

class JTILE_MAP_9;

class PUZZLE_BOOK {
 public:
  // The saves button's category value.
  static constexpr int kSavesCategory = 10;

  using CategoryCallback = std::function<void(int category)>;

  // One button per pack (values 1 to packCount), then the saves button; laid out for the logical
  // screen.
  PUZZLE_BOOK(int packCount, CategoryCallback onCategory);
  ~PUZZLE_BOOK();
  PUZZLE_BOOK(const PUZZLE_BOOK&) = delete;
  PUZZLE_BOOK& operator=(const PUZZLE_BOOK&) = delete;

  void Reset(int width, int height);
  // The pack buttons until one is clicked, then the saves button while it is shown. Returns 1.
  int Update();
  void Draw();
  void DrawTitles();
  // Shows the category's button in its disabled look; every other one normal.
  void Select(int category);
  void SetSaves(bool shown) { m_savesShown = shown; }
  [[nodiscard]] bool AreSavesShown() const { return m_savesShown; }

  [[nodiscard]] int GetLeft() const { return m_left; }
  [[nodiscard]] int GetTop() const { return m_top; }
  [[nodiscard]] int GetRight() const { return m_right; }
  [[nodiscard]] int GetBottom() const { return m_bottom; }
  [[nodiscard]] int GetSpineWidth() const { return m_spine; }
  // The pack buttons in order, then the saves button.
  [[nodiscard]] const std::vector<std::unique_ptr<BUTTONACT>>& GetButtons() const { return m_buttons; }
  [[nodiscard]] BUTTONACT& GetSavesButton() const { return *m_buttons.back(); }
  [[nodiscard]] JTILE_MAP_9& GetLeftPage() const { return *m_leftPage; }
  [[nodiscard]] JTILE_MAP_9& GetRightPage() const { return *m_rightPage; }
  // The one factor (at most 1) that the main font takes for every title, so that the widest of the
  // titles shown fits its tab: the tabs read as one row of equals.
  [[nodiscard]] float TitleScale() const;

 private:
  // The tab's pointed end and its eyelet take this much of the cell's left; the title is centred on
  // the cell, so as much stays clear on the right.
  static constexpr int kTitleInset = 28;

  // The titles drawn now, each with its tab: the packs that have one, then the saves while shown.
  [[nodiscard]] std::vector<std::pair<const BUTTONACT*, const std::string*>> ShownTitles() const;

  int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
  int m_spine = 0;
  bool m_savesShown = false;
  std::vector<std::unique_ptr<BUTTONACT>> m_buttons;
  std::unique_ptr<JTILE_MAP_9> m_leftPage;
  std::unique_ptr<JTILE_MAP_9> m_rightPage;
  CategoryCallback m_onCategory;
};

}  // namespace GAME
