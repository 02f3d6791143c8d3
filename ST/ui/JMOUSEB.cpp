// JMOUSEB: cursor tracking and the letterbox bars. Depends on JSPRITE, Grafix, PIXEL_OPS, INPUT_STATE
// and ST_GAME.
#include "ST/ui/JMOUSEB.h"

#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/ST_GAME.h"

JMOUSEB::JMOUSEB(const std::string& name) : JSPRITE(name), m_input(VAK::ST_GAME::Get()->GetInput()) {
  VAKTEX black = m_renderer->TextureCreate(2, 2);
  FillTexture(*m_renderer, 0xFF000000, black);
  m_bar = std::make_unique<JSPRITE>(black);
}

JMOUSEB::~JMOUSEB() = default;

int JMOUSEB::Update(int, float) {
  int x = 0;
  int y = 0;
  m_input->GetMousePosInt(x, y);
  SetPosition(x, y);
  return 0;
}

void JMOUSEB::DrawBar(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;  // no letterbox on that axis
  m_bar->SetSize(w, h);
  m_bar->SetAnchor(ANCHOR_TOP_LEFT);
  m_bar->DrawTransformed(float(x), float(y), 1.0f, 1.0f, 0.0f, 0, 0);
}

int JMOUSEB::Draw(int) {
  Grafix& g = *m_renderer;
  g.SetCamera();
  const int shiftX = g.GetShiftX();
  const int shiftY = g.GetShiftY();
  const int desktopHeight = VAK::ST_GAME::Get()->GetDesktopSize().y;
  // The top and bottom bars span the whole back buffer, not just the logical width, or the corners
  // beside a letterboxed screen would stay uncovered.
  const int backWidth = g.GetBackBufferWidth();
  DrawBar(0, 0, shiftX, desktopHeight);
  DrawBar(shiftX + g.GetScaledWidth(), 0, shiftX, desktopHeight);
  DrawBar(0, 0, backWidth, shiftY);
  DrawBar(0, shiftY + g.GetScaledHeight(), backWidth, shiftY);

  // Back to the letterbox fit of the logical screen, as SetLogicalSize makes it (without its log
  // lines, which would otherwise be written every frame).
  g.SetCamera();
  if (g.GetScaleX() != 1.0f || g.GetScaleY() != 1.0f) g.Scale(g.GetScaleX(), g.GetScaleY(), 1);
  if (shiftX != 0 || shiftY != 0) g.Translate(float(shiftX), float(shiftY), 0.0f);

  JSPRITE::Draw(0);
  return 1;
}
