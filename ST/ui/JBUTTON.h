// JBUTTON: the plainest button, a sprite that reports a left or right press inside its hit rectangle.
// The rectangle is centred on the position whatever the pivot, and scaled with the sprite.
//
// Depends on JSPRITE and the shell's INPUT_STATE (taken at construction). Main thread only.
#pragma once

#include <string>

#include "ST/render/JSPRITE.h"

class INPUT_STATE;

class JBUTTON : public JSPRITE {
 public:
  // Hit size = the image size.
  explicit JBUTTON(const std::string& name);
  // Hit size = the texture's size; the texture is made, loaded or locked by the caller just before.
  explicit JBUTTON(VAKTEX texture);

  // 1 when the left button went down in this update inside the hit rectangle; else 2 when the right
  // button did; else 0. Holding a button reports nothing further.
  int Update(int, float) override;
  // Hit size and drawn size together.
  void SetSize(int w, int h);
  void SetHitSize(int w, int h);
  [[nodiscard]] int GetHitWidth() const { return m_hitWidth; }
  [[nodiscard]] int GetHitHeight() const { return m_hitHeight; }
  [[nodiscard]] bool IsMouseOver() const;
  // Distance from the position to (x, y) in hit heights; 0 without a hit height.
  [[nodiscard]] float GetHitDistance(int x, int y) const;

 protected:
  INPUT_STATE* m_input = nullptr;
  int m_hitWidth = 0;
  int m_hitHeight = 0;
};
