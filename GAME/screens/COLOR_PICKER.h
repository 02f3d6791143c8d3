// The row of four board background colours of the in-game options: four swatches with a tinted patch
// each, the chosen one on a shadow. The colours are the configured color_background_0 .. _3.
//
// Depends on the engine widgets and the game's tables. Main thread only; owned by the options window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ST/shell/VECTOR2.h"

class JBUTTON;
class JSPRITE;

namespace GAME {

class COLOR_PICKER {
 public:
  static constexpr int kSwatches = 4;
  static constexpr int kSpacing = 95;

  // The patch from the current (gui) pack; the swatches and shadow from the menu pack, after which
  // the current pack is cleared. The first swatch whose colour equals the current one is selected,
  // else the first.
  explicit COLOR_PICKER(uint32_t currentColor);
  ~COLOR_PICKER();
  COLOR_PICKER(const COLOR_PICKER&) = delete;
  COLOR_PICKER& operator=(const COLOR_PICKER&) = delete;

  // The left swatch's centre; the others follow kSpacing apart.
  void SetPosition(int x, int y);
  // The index of the first swatch pressed in this update (it becomes the selection), else -1.
  int Update();
  void Draw();

  [[nodiscard]] int GetSelected() const { return m_selected; }
  [[nodiscard]] uint32_t GetColor(int i) const { return m_colors[static_cast<size_t>(i)]; }
  [[nodiscard]] VECTOR2I GetPosition() const { return m_position; }
  JBUTTON* GetSwatch(int i) { return m_swatches[static_cast<size_t>(i)].get(); }

 private:
  std::array<std::unique_ptr<JBUTTON>, kSwatches> m_swatches;
  std::unique_ptr<JSPRITE> m_patch;
  std::unique_ptr<JSPRITE> m_shadow;
  int m_selected = 0;
  VECTOR2I m_position{0, 0};
  std::array<uint32_t, kSwatches> m_colors{};
};

}  // namespace GAME
