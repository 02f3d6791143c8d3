// The two-button yes/no question shared by the quit and save questions: the small window centred on
// the screen, a picture on its left half, a line of text beside it, and OK and Cancel hanging from its
// lower edge. 1 for yes (OK or Enter), -1 for no (Cancel or Escape), 0 while open; a held key does
// not repeat. The owner creates it with the gui pack current, polls and draws it, and deletes it on a
// non-zero result.
//
// Depends on JSPRITE, JBUTTONMAP4, the shared fonts, dimming plane and sounds (GAME_GLOBALS), the
// tables and the shell's input. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"

class JBUTTONMAP4;

namespace GAME {

class QUESTION_WINDOW : public JSPRITE {
 public:
  static constexpr int kYes = 1;
  static constexpr int kNo = -1;

  ~QUESTION_WINDOW() override;
  QUESTION_WINDOW(const QUESTION_WINDOW&) = delete;
  QUESTION_WINDOW& operator=(const QUESTION_WINDOW&) = delete;

  [[nodiscard]] int Update(int, float) override;
  // Returns 1.
  int Draw(int) override;
  int GetKind(int) override { return 1; }
  // Centres the window on the screen and places the picture and the buttons.
  void Layout();

  [[nodiscard]] JSPRITE* GetPicture() { return m_picture.get(); }
  [[nodiscard]] JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  [[nodiscard]] JBUTTONMAP4* GetCancelButton() { return m_cancel.get(); }

 protected:
  // The picture image and the strings key of the text.
  QUESTION_WINDOW(const std::string& pictureImage, std::string textKey);

 private:
  std::unique_ptr<JSPRITE> m_picture;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JBUTTONMAP4> m_cancel;
  std::string m_textKey;
};

}  // namespace GAME
