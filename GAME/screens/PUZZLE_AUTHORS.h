// The credits window of the settings window: a picture, the title, two groups of credits each headed
// by a company name, and an optional extra line placed by the strings file. The settings window owns
// it, draws it instead of itself and deletes it when it reports kClosed.
//
// Depends on the engine widgets and the game's tables and fonts. Main thread only.
#pragma once

#include <memory>

#include "ST/render/JSPRITE.h"

class JBUTTONMAP4;

namespace GAME {

class PUZZLE_AUTHORS : public JSPRITE {
 public:
  static constexpr int kClosed = 1;

  // Built under the gui pack, which the settings window sets.
  PUZZLE_AUTHORS();
  ~PUZZLE_AUTHORS() override;
  PUZZLE_AUTHORS(const PUZZLE_AUTHORS&) = delete;
  PUZZLE_AUTHORS& operator=(const PUZZLE_AUTHORS&) = delete;

  // kClosed on OK or Enter (after the click sound); Escape does nothing here.
  int Update(int, float) override;
  int Draw(int) override;

  JBUTTONMAP4* GetOkButton() { return m_ok.get(); }

 private:
  void Layout();

  std::unique_ptr<JSPRITE> m_picture;
  std::unique_ptr<JBUTTONMAP4> m_ok;
};

}  // namespace GAME
