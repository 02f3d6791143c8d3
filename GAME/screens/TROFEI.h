// TROFEI: one trophy icon with a hint box that fades in while the mouse is over it. The trophy panel
// shows its seven trophies' hints at one fixed place under the screen centre; the level-complete window
// shows each hint just below its icon.
//
// Depends on JSPRITE, BITMAP_FONT (the hint, not owned), Grafix (the box), the shell's input and frame
// time, and GAME_RESOURCES / GAME_CONFIG for the icon names and the text colour. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ST/render/FLOAT_COLOR.h"
#include "ST/render/JSPRITE.h"

class BITMAP_FONT;

namespace GAME {

class TROFEI : public JSPRITE {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  // The faded look of a trophy not reached yet.
  static constexpr uint32_t kUnreachedColor = 0x33FFFFFFu;

  // The icon from the current pack. hintBelowIcon: the level-complete window's hint place, else the
  // panel's.
  TROFEI(const std::string& image, bool hintBelowIcon);

  // The slot's update does nothing; the owner calls Update() once per update instead: hover test and
  // fade.
  using JSPRITE::Update;
  void Update();
  // The hint box and text while hovered.
  void DrawHint();

  void SetText(std::string text) { m_text = std::move(text); }
  [[nodiscard]] const std::string& GetText() const { return m_text; }
  void SetFont(BITMAP_FONT* font) { m_font = font; }
  [[nodiscard]] bool IsHovered() const { return m_hovered; }
  [[nodiscard]] float GetHoverTime() const { return m_hoverTime; }
  // Left, top, right, bottom of the box drawn last.
  [[nodiscard]] const std::array<int32_t, 4>& GetHintBox() const { return m_hintBox; }

  // The icon of a trophy (record order) at a level: the base name of the window_trophy images, the
  // level and the file extension; the lord's one picture whatever the level.
  [[nodiscard]] static std::string IconName(int trophy, int level);

 private:
  std::string m_text;
  bool m_hovered = false;
  // The game's hint colours; their alphas are the full strength of the fade.
  FLOAT_COLOR m_backColor;
  FLOAT_COLOR m_borderColor;
  float m_backAlpha = 0.0f;
  float m_borderAlpha = 0.0f;
  FLOAT_COLOR m_textColor;
  BITMAP_FONT* m_font = nullptr;
  bool m_hintBelowIcon = false;
  float m_hoverTime = 0.0f;
  std::array<int32_t, 4> m_hintBox{};
};

}  // namespace GAME
