/*
 * A trophy icon sprite whose hint box fades in while the mouse rests on it. Update adds frame time
 * to the hover time and turns it into alphas for the back, border and text colours. DrawHint
 * measures the text by its widest line and draws box and lines either under the icon or at a fixed
 * spot below the screen centre. Update must run before DrawHint each frame, because only Update
 * sets the hovered flag.
 */
#include "GAME/screens/TROFEI.h"

#include "GAME/board/PUZZLE_RESULT.h"
#include "GAME/screens/TEXT_BLOCK.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

namespace {

// Draws the box, then the text centred on (x, y) in the colour, and gives the font its colour back.
void DrawBoxAndText(Grafix* renderer, BITMAP_FONT& font, const std::array<int32_t, 4>& box, uint32_t border,
                    uint32_t back, int x, int y, const std::string& text, uint32_t color) {
  if (renderer) {
    (void)renderer->SetBlend(1);
    renderer->DrawRect(float(box[0] - 5), float(box[1]), float(box[2] + 5), float(box[3]), border, back);
  }
  // Restoring the colour keeps the faded text alpha from tinting later prints with this shared
  // font.
  const uint32_t previous = font.GetColor();
  font.SetColor(color);
  // Hint texts carry no numbers: printed as they are.
  PrintLinesCentred(font, x, y, text);
  font.SetColor(previous);
}

}  // namespace

TROFEI::TROFEI(const std::string& image, bool hintBelowIcon)
    : JSPRITE(image),
      m_backColor(GAME_CONFIG::button_hint_color_back),
      m_borderColor(GAME_CONFIG::button_hint_color_border),
      m_textColor(GAME_CONFIG::font_main_color),
      m_hintBelowIcon(hintBelowIcon) {
  // The configured alphas are kept as the fade's full strength, because Update overwrites the
  // colours' alphas every frame.
  m_backAlpha = m_backColor.a;
  m_borderAlpha = m_borderColor.a;
}

std::string TROFEI::IconName(int trophy, int level) {
  using R = GAME_RESOURCES;
  if (trophy == LORD) return R::lord;
  static const std::array<const std::string*, 6> bases{&R::collector,  &R::mozzle_master, &R::endurence,
                                                       &R::meditation, &R::inconstancy,   &R::sage};
  if (trophy < 0 || trophy >= int(bases.size())) return {};
  // For example, trophy 2 at level 3 gives the third base name, then "3", then the extension; the
  // bases must stay in trophy-number order.
  return *bases[size_t(trophy)] + std::to_string(level) + R::file_extemsion;
}

void TROFEI::Update() {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  m_hoverTime += shell->GetFrameTime();
  if (m_hoverTime > kFadeSeconds) m_hoverTime = kFadeSeconds;
  if (!m_text.empty() && m_font) {
    const int w = GetQuadWidth();
    const int h = GetQuadHeight();
    if (shell->GetInput()->MouseInRect(int(position.x) - w / 2, int(position.y) - h / 2, w, h)) {
      m_hovered = true;
    } else {
      m_hovered = false;
      // Leaving the icon restarts the fade; without a text or a font, the hover time just climbs
      // to full strength and stays there.
      m_hoverTime = 0.0f;
    }
  }
  // For example, 0.15 s over the icon gives f = 0.5, which is half the configured back and border
  // alphas.
  const float f = m_hoverTime / kFadeSeconds;
  m_backColor.a = m_backAlpha * f;
  m_borderColor.a = m_borderAlpha * f;
  m_textColor.a = f;
}

void TROFEI::DrawHint() {
  if (!m_hovered || !m_font || m_text.empty()) return;
  const int tw = WidestLineWidth(*m_font, m_text);
  if (m_hintBelowIcon) {
    const float s = float(m_font->GetLineHeight());
    const float edge = position.y + scale.y * float(GetHeight()) / 2.0f;
    // Under the icon the box is 1.2 line heights tall, centred on the icon's bottom edge: a
    // 20-pixel line gives a box from edge-12 to edge+12.
    m_hintBox = {int32_t(position.x - float(tw / 2)), int32_t(edge - 1.2f * s / 2.0f),
                 int32_t(position.x + float(tw / 2) + 8.0f), int32_t(edge + 1.2f * s / 2.0f)};
    DrawBoxAndText(m_renderer, *m_font, m_hintBox, m_borderColor.ToArgb(), m_backColor.ToArgb(), int(position.x),
                   int(edge), m_text, m_textColor.ToArgb());
    return;
  }
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  const int th = m_font->GetTextHeight(m_text);
  m_hintBox = {c.x - tw / 2 - 5, c.y + 180, c.x + tw / 2 + 5, c.y + 180 + th};
  // The first line's middle half a line below the box's top keeps every line inside the box.
  DrawBoxAndText(m_renderer, *m_font, m_hintBox, m_borderColor.ToArgb(), m_backColor.ToArgb(), c.x,
                 c.y + 180 + m_font->GetLineHeight() / 2, m_text, m_textColor.ToArgb());
  m_font->ResetLineHeight();
}

}  // namespace GAME
