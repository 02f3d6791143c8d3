// JMOUSEB: the game's own mouse cursor, a sprite that follows the mouse. Drawn last of all, it first
// paints the black bars of the letterboxed screen over everything drawn outside the logical screen.
//
// Depends on JSPRITE, Grafix (camera and letterbox fit), PIXEL_OPS (the bar texture), the shell's
// INPUT_STATE and desktop size. Made once (on the loading thread) and drawn on the main thread.
#pragma once

#include <memory>
#include <string>

#include "ST/render/JSPRITE.h"

class INPUT_STATE;

class JMOUSEB : public JSPRITE {
 public:
  explicit JMOUSEB(const std::string& name);
  ~JMOUSEB() override;

  // Moves the cursor to the mouse; 0.
  int Update(int, float) override;
  // The four letterbox bars in back-buffer pixels, then the cursor in logical coordinates; 1.
  int Draw(int) override;

 private:
  void DrawBar(int x, int y, int w, int h);

  std::unique_ptr<JSPRITE> m_bar;  // a 2 x 2 opaque black texture, stretched
  INPUT_STATE* m_input = nullptr;
};
