// JBUTTONCHK: a check box whose image holds two equal halves, unchecked and checked. A press of the
// left button strictly inside the circle around its position toggles it, on the press itself.
//
// Depends on JSPRITE and the shell's INPUT_STATE (taken at construction). Main thread only.
#pragma once

#include <string>

#include "ST/render/JSPRITE.h"

class INPUT_STATE;

class JBUTTONCHK : public JSPRITE {
 public:
  // The image from the current pack when one is set, else from a file; drawn at half width, so that
  // one half shows at its own size.
  explicit JBUTTONCHK(const std::string& name);

  // 1 when toggled, else 0.
  int Update(int, float) override;
  // The unchecked half (when checked, only while always-draw-unchecked is set), then the checked half
  // over it when checked. Returns 0.
  int Draw(int) override;

  [[nodiscard]] bool IsChecked() const { return m_checked; }
  void SetChecked(bool checked) { m_checked = checked; }
  [[nodiscard]] int GetRadius() const { return m_radius; }
  void SetRadius(int radius) { m_radius = radius; }
  void SetAlwaysDrawUnchecked(bool draw) { m_alwaysDrawUnchecked = draw; }
  [[nodiscard]] bool GetAlwaysDrawUnchecked() const { return m_alwaysDrawUnchecked; }

 private:
  bool m_checked = false;
  int m_radius = 0;
  INPUT_STATE* m_input = nullptr;
  bool m_alwaysDrawUnchecked = true;
};
