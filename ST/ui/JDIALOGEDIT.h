// VAK::JDIALOGEDIT: the modal window in which a new player types a name: a title, a prompt, a text box
// (JTEXTBOX) and OK and Cancel buttons. Its owner (the player-selection dialog) polls it each frame
// until the update returns 1 (read the name with GetName) or -1, then deletes it. The dialog stays
// centred on the logical screen and clears its box after every confirmation or cancellation.
//
// Fonts are borrowed, never freed: the owner passes the font the whole game draws with, which must
// outlive the dialog.
//
// Depends on JSPRITE (the window), JBUTTONMAP4, JTEXTBOX, BITMAP_FONT, SOUND_SAMPLE and the engine
// shell (screen centre, input). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ST/ui/JBUTTONMAP4.h"
#include "ST/render/JSPRITE.h"
#include "ST/ui/JTEXTBOX.h"

class BITMAP_FONT;
class INPUT_STATE;
class SOUND_SAMPLE;

namespace VAK {

// What the dialog's owner takes from the game's tables and shared objects. Images come from the
// current pack when one is set; the defaults are the tables' default file names.
struct JDIALOGEDIT_LOOK {
  std::string window = "window_mini.png";
  std::string okButton = "button_ok.png";
  std::string cancelButton = "button_cancel.png";
  std::string header;                  // title, printed literally; nothing when empty
  std::string prompt;                  // printed literally under the title; nothing when empty
  BITMAP_FONT* headerFont = nullptr;   // the large font; null: the dialog's font
  BITMAP_FONT* promptFont = nullptr;   // the main font; null: the dialog's font
  uint32_t textColor = 0xFF2E4577;     // title and prompt
};

class JDIALOGEDIT : public JSPRITE {
 public:
  static constexpr int RESULT_OPEN = 0;
  static constexpr int RESULT_NAME = 1;
  static constexpr int RESULT_CLOSED = -1;
  static constexpr int BOX_WIDTH = 400;

  // The window at the shell's screen centre; the text box (400 wide) with the given background image
  // and font, which it borrows.
  JDIALOGEDIT(const std::string& boxImage, BITMAP_FONT* font, const JDIALOGEDIT_LOOK& look = {});
  ~JDIALOGEDIT() override;

  // 0 still open; 1 a name was confirmed (OK or Enter); -1 cancelled (Cancel or Escape) or confirmed
  // empty (the box then keeps its state).
  int Update(int, float) override;
  // Window, title and prompt, buttons and box; re-centres the window on the screen for the next
  // frame. Returns 0.
  int Draw(int) override;

  // The button-press sound, played when OK or Cancel closes the dialog; null (the default) plays
  // nothing. The owner keeps the sample alive.
  void SetSound(SOUND_SAMPLE* sound) { m_pressSound = sound; }

  // Buttons side by side at the window's bottom edge, the box in the middle.
  void Layout();
  // Moves the window (its centre), then lays it out.
  void SetPosition(int x, int y);

  // The name confirmed last (UTF-8, no trailing spaces).
  [[nodiscard]] const std::string& GetName() const { return m_name; }
  [[nodiscard]] JTEXTBOX& GetTextBox() { return *m_box; }
  [[nodiscard]] JBUTTONMAP4& GetOkButton() { return *m_ok; }
  [[nodiscard]] JBUTTONMAP4& GetCancelButton() { return *m_cancel; }

 private:
  void PlayPressSound();
  void PrintCentred(BITMAP_FONT* font, const std::string& text, float y);

  JDIALOGEDIT_LOOK m_look;
  BITMAP_FONT* m_font = nullptr;  // borrowed
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  std::unique_ptr<JTEXTBOX> m_box;
  std::string m_name;
  INPUT_STATE* m_input = nullptr;
  SOUND_SAMPLE* m_pressSound = nullptr;
};

}  // namespace VAK
