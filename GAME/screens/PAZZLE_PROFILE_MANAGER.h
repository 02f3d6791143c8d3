// The player-selection window: the list of player names (one per player folder), OK and Cancel, and
// buttons to add a new name (through the name dialog) and to delete the selected player. It only edits
// its list and reports; PROFILE carries out what it reports (choosing, deleting folders).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ST/shell/ST.h"

class BITMAP_FONT;
class JBUTTONMAP4;
class JLISTBOX;
class JSPRITE;
class INPUT_STATE;

namespace VAK {
class JDIALOGEDIT;
}

namespace GAME {

class PAZZLE_PROFILE_MANAGER : public JST::ST {
 public:
  // Update results.
  static constexpr int kChosen = 1;
  static constexpr int kCancelled = -1;
  static constexpr int kDelete = -4;

  // The four ints and the window image name are not used (the background is the gui group's window).
  PAZZLE_PROFILE_MANAGER(int, int, int, int, const std::string& windowImage, const std::string& editBoxImage,
                         BITMAP_FONT* font);
  ~PAZZLE_PROFILE_MANAGER() override;
  PAZZLE_PROFILE_MANAGER(const PAZZLE_PROFILE_MANAGER&) = delete;
  PAZZLE_PROFILE_MANAGER& operator=(const PAZZLE_PROFILE_MANAGER&) = delete;

  int Update(int, float) override;
  int Draw(int) override;

  // The selected name; none when the list is empty.
  [[nodiscard]] std::optional<std::string> GetSelectedName() const;
  int AddName(const std::string& name);
  int RemoveSelected();
  void Reset();
  void ApplyFontScale();

  [[nodiscard]] bool IsListing() const { return m_listing; }
  [[nodiscard]] bool IsVisible() const { return m_visible; }
  JLISTBOX* GetList() { return m_list.get(); }
  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }
  JBUTTONMAP4* GetAddButton() { return m_add.get(); }
  JBUTTONMAP4* GetDeleteButton() { return m_delete.get(); }
  VAK::JDIALOGEDIT* GetNameDialog() { return m_nameDialog.get(); }

 private:
  bool m_visible = true;
  bool m_listing = true;
  std::unique_ptr<JSPRITE> m_background;
  BITMAP_FONT* m_headerFont = nullptr;  // not owned: the shared big font
  BITMAP_FONT* m_itemFont = nullptr;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  std::unique_ptr<JBUTTONMAP4> m_add;
  std::unique_ptr<JBUTTONMAP4> m_delete;
  std::unique_ptr<JLISTBOX> m_list;
  std::unique_ptr<JSPRITE> m_header;
  std::unique_ptr<VAK::JDIALOGEDIT> m_nameDialog;
};

}  // namespace GAME
