#include "GAME/board/PUZZLE_POCKET.h"

#include <cmath>

#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

// The tiled length in tiles, moved on to end on a whole tile: the tile's start then lies where the
// part meets the inner corner point, so the parts' cloth runs on across the joins.
void EndOnWholeTile(float& from, float& to) {
  const float length = to - from;
  to = std::ceil(length);
  from = to - length;
}

// Tiles the part over its size, its whole tiles meeting at the inner corner point along x and/or y.
void TileToCorner(JSPRITE& part, bool alongX, bool alongY) {
  part.FitUVToSize();
  const SPRITE_QUAD& q = part.GetQuad();
  float u0 = q.v[SPRITE_QUAD::TOP_LEFT].u;
  float v0 = q.v[SPRITE_QUAD::TOP_LEFT].v;
  float u1 = q.v[SPRITE_QUAD::BOTTOM_RIGHT].u;
  float v1 = q.v[SPRITE_QUAD::BOTTOM_RIGHT].v;
  if (alongX) EndOnWholeTile(u0, u1);
  if (alongY) EndOnWholeTile(v0, v1);
  part.SetUV(u0, v0, u1, v1);
}

}  // namespace

PUZZLE_POCKET::PUZZLE_POCKET() {
  {
    CURRENT_PACK pack(GAME_RESOURCES::pocket_pack);
    m_button = std::make_unique<POCKET_BUTTON>(GAME_RESOURCES::pocket::button);
    m_corner = std::make_unique<JSPRITE>(GAME_RESOURCES::pocket::p2_2);
    m_bottom = std::make_unique<JSPRITE>(GAME_RESOURCES::pocket::p1_2);
    m_right = std::make_unique<JSPRITE>(GAME_RESOURCES::pocket::p2_1);
    m_body = std::make_unique<JSPRITE>(GAME_RESOURCES::pocket::p1_1);
  }
  Reset();
}

void PUZZLE_POCKET::Reset() {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  m_openSize = {int(0.6f * float(shell->GetWidth())), int(0.6f * float(shell->GetHeight()))};
  const int openX = m_openSize.x - m_corner->GetWidth();
  const int openY = m_openSize.y - m_corner->GetHeight();
  m_bottom->SetSize(openX, m_bottom->GetHeight());
  m_bottom->SetAnchor(JSPRITE::ANCHOR_TOP_RIGHT);
  TileToCorner(*m_bottom, true, false);
  m_right->SetSize(m_right->GetWidth(), openY);
  m_right->SetAnchor(JSPRITE::ANCHOR_BOTTOM_LEFT);
  TileToCorner(*m_right, false, true);
  m_body->SetSize(openX, openY);
  m_body->SetAnchor(JSPRITE::ANCHOR_BOTTOM_RIGHT);
  TileToCorner(*m_body, true, true);
  m_corner->SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);
  for (JSPRITE* part : {m_bottom.get(), m_right.get(), m_body.get(), m_corner.get()}) part->SetPosition(20, 20);
  const VECTOR2I cell = m_button->GetCellSize();
  m_button->SetPosition(cell.x / 2, cell.y / 2);
}

int PUZZLE_POCKET::UpdateButton() {
  if (m_button->Update(0, 0.0f) != 0) return 1;
  return m_button->IsPressLatched() ? -2 : 0;
}

void PUZZLE_POCKET::Draw(float x, float y) {
  const VECTOR2I corner = GetCornerSize();
  if (shadowSplain) {
    shadowSplain->SetSize(m_openSize.x + 10, m_openSize.y + 10);
    shadowSplain->SetAnchor(JSPRITE::ANCHOR_BOTTOM_RIGHT);
    shadowSplain->DrawAt(x + float(corner.x + 20), y + float(corner.y + 20));
  }
  for (JSPRITE* part : {m_bottom.get(), m_right.get(), m_body.get(), m_corner.get()}) part->DrawAt(x, y);
}

}  // namespace GAME
