// The board's drawing: the cut-setup preview, the playing board in its passes, the magnifier.
//
// Pieces are drawn in two passes over the z-order (resting ones, then the pocket's and the lifted
// ones) so raised pieces lie above resting ones without resorting. Every piece quad of a pass uses
// the same blend mode and, through the renderer's atlas, the same texture page, so a pass is a few
// batches; a group's glows are drawn after the whole run instead of after each member, which keeps a
// glowing group from splitting the batch at every piece.
#include <cmath>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/FRAME_TIMER.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/render/PARTIC.h"
#include "ST/render/PARTIC_CIRCLE.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

namespace {

constexpr uint32_t kBandLine = 0xFF1E90FFu;
constexpr uint32_t kMagnifierLine = 0xFF1A4780u;

}  // namespace

// Only the preview and playing states draw anything here; the new and to-cut states leave the
// screen to the caller, and the overlay pass (magnifier and windows) is DrawMagnifier, called
// separately.
int PUZZLE_PIECES_SYSTEM::Draw(int) {
  if (state == STATE_PREVIEW) {
    DrawPreviewState();
  } else if (state == STATE_PLAYING) {
    DrawPlaying();
  }
  return 0;
}

// The white backing is 65 units wider and taller than the picture, scaled and centred like it, so
// a 400x300 picture gets a 465x365 backing. The smooth filter is on only for the backing and the
// mask, never for the picture itself.
void PUZZLE_PIECES_SYSTEM::DrawPreviewState() {
  if (!m_picture) return;
  if (whiteSplain) {
    whiteSplain->SetSize(int(float(m_picture->GetWidth()) + 65.0f), int(float(m_picture->GetHeight()) + 65.0f));
    whiteSplain->SetScale(m_picture->scale.x, m_picture->scale.y);
    whiteSplain->SetAnchor(JSPRITE::ANCHOR_CENTER);
    m_grafix->SetSmoothFilter(true);
    whiteSplain->DrawAt(m_picture->position.x, m_picture->position.y);
    m_grafix->SetSmoothFilter(false);
  }
  m_picture->Draw(0);
  if (m_mask) {
    m_grafix->SetSmoothFilter(true);
    m_mask->Draw(0);
    m_grafix->SetSmoothFilter(false);
  }
}

// At most three strengths can be added, which matches GLOWS: last join, border walk and finish
// flash. A sine at or below 0 is dropped, so each glow shows only in the positive half of its
// wave; with the factor 6.2, a timer from 0 to about 0.5 lights the piece, then it rests for about
// as long.
int PUZZLE_PIECES_SYSTEM::BoardGlows(size_t id, GLOWS& glows) const {
  const PUZZLE_PIECE& p = m_logic->Pieces()[id];
  const BOARD_PROGRESS& progress = m_logic->Progress();
  int n = 0;
  const auto add = [&](float strength) {
    if (strength > 0.0f) glows[size_t(n++)] = strength;
  };
  // Group 0 means no group, so loose pieces never take the last join's glow, even when
  // lastJoinedGroup is 0.
  if (p.group != 0 && p.group == progress.lastJoinedGroup) add(std::sin(progress.glowPhase));
  const std::vector<int>& border = m_logic->BorderList();
  // The index is range-checked against the current border list, so -1 or an index past a shorter
  // list lights nothing.
  if (progress.borderWalkIndex >= 0 && size_t(progress.borderWalkIndex) < border.size() &&
      size_t(border[size_t(progress.borderWalkIndex)]) == id) {
    add(std::sin(progress.borderWalkTimer * 6.2f));
  }
  if (progress.finishIndex >= 0 && size_t(progress.finishIndex) == id) add(std::sin(progress.finishTimer * 6.2f));
  return n;
}

// Each strength is a separate DrawHighlight call, so glows add up on one piece instead of the
// strongest one winning.
void PUZZLE_PIECES_SYSTEM::DrawGlows(size_t id, float x, float y, float own) {
  const PUZZLE_PIECE& p = m_logic->Pieces()[id];
  if (own > 0.0f) m_pieceSprites.DrawHighlight(p, id, x, y, own);
  GLOWS glows{};
  const int n = BoardGlows(id, glows);
  for (int i = 0; i < n; ++i) m_pieceSprites.DrawHighlight(p, id, x, y, glows[size_t(i)]);
}

void PUZZLE_PIECES_SYSTEM::DrawPiece(size_t id) {
  const PUZZLE_PIECE& p = m_logic->Pieces()[id];
  m_pieceSprites.DrawShadow(p, id, p.position.x, p.position.y);
  const float own = m_pieceSprites.Draw(p, id, p.position.x, p.position.y, false, m_shell->GetTimer()->GetTime());
  DrawGlows(id, p.position.x, p.position.y, own);
}

// Used for pocket pieces at their slid positions: the true flag goes to the sprite draw, and only
// the piece's own highlight is drawn, never the board glows.
void PUZZLE_PIECES_SYSTEM::DrawPieceAt(size_t id, float x, float y) {
  const PUZZLE_PIECE& p = m_logic->Pieces()[id];
  m_pieceSprites.DrawShadow(p, id, x, y);
  const float s = m_pieceSprites.Draw(p, id, x, y, true, m_shell->GetTimer()->GetTime());
  if (s > 0.0f) m_pieceSprites.DrawHighlight(p, id, x, y, s);
}

// The drawing loops run from the back of the z-order (highest index) to the front (index 0), so z
// is the backmost member of its run. For groups [7 at 1, 5 at 2, 5 at 3], z=3 gives front=2, and
// the caller's --z goes on at 1. All shadows go first so no shadow falls over a member of its own
// group.
int PUZZLE_PIECES_SYSTEM::DrawGroupRun(int z) {
  const std::vector<int>& order = m_logic->ZOrder();
  const std::vector<PUZZLE_PIECE>& pieces = m_logic->Pieces();
  const int group = pieces[size_t(order[size_t(z)])].group;
  int front = z;
  while (front > 0 && pieces[size_t(order[size_t(front - 1)])].group == group) --front;
  for (int i = z; i >= front; --i) {
    const PUZZLE_PIECE& p = pieces[size_t(order[size_t(i)])];
    m_pieceSprites.DrawShadow(p, size_t(order[size_t(i)]), p.position.x, p.position.y);
  }
  const uint32_t tick = m_shell->GetTimer()->GetTime();
  bool anyGlow = false;
  GLOWS glows{};
  for (int i = z; i >= front; --i) {
    const size_t id = size_t(order[size_t(i)]);
    const PUZZLE_PIECE& p = pieces[id];
    const float s = m_pieceSprites.Draw(p, id, p.position.x, p.position.y, false, tick);
    // Once a glow is found, the short-circuit skips BoardGlows for the rest; the glows buffer is
    // only scratch here.
    anyGlow = anyGlow || s > 0.0f || BoardGlows(id, glows) > 0;
  }
  if (anyGlow) {
    for (int i = z; i >= front; --i) {
      const size_t id = size_t(order[size_t(i)]);
      const PUZZLE_PIECE& p = pieces[id];
      // The own strength is recomputed from the same tick instead of being stored per member, so
      // it matches what the draw pass returned.
      DrawGlows(id, p.position.x, p.position.y, PIECE_SPRITES::OwnGlow(p, false, tick));
    }
  }
  return front;
}

void PUZZLE_PIECES_SYSTEM::DrawPlaying() {
  // Group members are realigned before any position is read, so a group is drawn whole on this
  // frame.
  m_logic->RealignGroups();
  m_background->Draw(0);
  if (m_logic->Tools().ghost && m_picture) {
    // The ghost picture is drawn translucent, then reset to opaque, because the preview frame
    // draws the same sprite later.
    m_picture->SetColor(0xAAFFFFFFu);
    m_picture->Draw(0);
    m_picture->SetColor(0xFFFFFFFFu);
  }
  const std::vector<int>& order = m_logic->ZOrder();
  const std::vector<PUZZLE_PIECE>& pieces = m_logic->Pieces();
  // When the sprite count differs from the piece count, both piece passes draw nothing rather than
  // index past the sprites.
  const bool piecesReady = m_pieceSprites.Size() == pieces.size();

  m_grafix->SetSmoothFilter(true);
  for (int z = int(order.size()) - 1; piecesReady && z >= 0; --z) {
    const PUZZLE_PIECE& p = pieces[size_t(order[size_t(z)])];
    // Pocket and lifted pieces wait for the second pass, so they lie above the score panel, the
    // preview and the pocket.
    if (p.inPocket != 0 || p.lift != 0.0f) continue;
    if (p.group == 0) {
      DrawPiece(size_t(order[size_t(z)]));
    } else {
      // The returned front makes the loop's --z step past the whole run.
      z = DrawGroupRun(z);
    }
  }
  m_grafix->SetSmoothFilter(false);
  // The ice emitter is drawn here above the resting pieces, and again after the band above the
  // raised ones.
  m_ice->Draw(0);

  m_scorePanel->Draw(0);
  DrawScore();
  DrawPreviewPicture();
  const POCKET_STATE& pocket = m_logic->Pocket();
  m_pocket->Draw(pocket.x, pocket.y);

  // The slide is added only when drawing, so pocket pieces move with the sliding pocket while
  // their stored positions stay.
  const VECTOR2F slide = pocket.SlideOffset();
  m_grafix->SetSmoothFilter(true);
  for (int z = int(order.size()) - 1; piecesReady && z >= 0; --z) {
    const size_t id = size_t(order[size_t(z)]);
    const PUZZLE_PIECE& p = pieces[id];
    if (p.inPocket != 0) {
      DrawPieceAt(id, p.position.x + slide.x, p.position.y + slide.y);
    } else if (p.lift != 0.0f) {
      if (p.group == 0) {
        DrawPiece(id);
      } else {
        z = DrawGroupRun(z);
      }
    }
  }
  m_grafix->SetSmoothFilter(false);
  m_pocket->DrawButton();
  if (m_logic->Band().on) DrawBand();
  m_ice->Draw(0);
  m_bullet->Draw(0);
  DrawEffects();
}

void PUZZLE_PIECES_SYSTEM::DrawScore() {
  if (!big_font) return;
  // The text sits a third of the panel texture's height down, plus 5: a 90-high texture gives y =
  // 35.
  const int y = m_grafix->GetTextureHeight(m_scorePanel->GetTexture()) / 3 + 5;
  // Formatted again only when the shown number changes.
  const int shown = int(m_logic->Score().shown);
  // The empty check makes the first frame format the text, since m_scoreShown starts at 0 and a
  // score of 0 would otherwise match it.
  if (shown != m_scoreShown || m_scoreText.empty()) {
    m_scoreShown = shown;
    m_scoreText = GAME_STRINGS::Format("score_up", shown);
  }
  big_font->SetAlignment(0);
  big_font->PrintText(m_shell->GetCenter().x, y, m_scoreText);
}

void PUZZLE_PIECES_SYSTEM::DrawPreviewPicture() {
  if (!m_logic->Tools().preview || !m_frame || !m_picture) return;
  const float zoom = m_frame->GetZoom();
  const int pictureW = m_frame->GetPictureSize().x;
  const int pictureH = m_frame->GetPictureSize().y;
  if (whiteSplain) {
    const int extra = GAME_CONFIG::white_splain_extra;
    whiteSplain->SetSize(pictureW + extra, pictureH + extra);
    whiteSplain->SetAnchor(JSPRITE::ANCHOR_CENTER);
    m_grafix->SetSmoothFilter(true);
    whiteSplain->DrawTransformed(m_frame->position.x, m_frame->position.y, zoom, zoom, 0.0f, extra / 2, extra / 2);
    m_grafix->SetSmoothFilter(false);
  }
  m_picture->SetColor(0xFFFFFFFFu);
  // The frame is laid out before its position is read, so the picture and the frame drawn over it
  // agree on this frame.
  m_frame->Layout();
  m_picture->DrawTransformed(m_frame->position.x, m_frame->position.y, zoom, zoom, 0.0f, 0, 0);
  m_frame->Draw(0);
}

// Four lines closing the rectangle from corner (x1,y1) to (x2,y2), whichever order the corners
// come in.
void PUZZLE_PIECES_SYSTEM::DrawFrameLines(int x1, int y1, int x2, int y2, uint32_t colour) {
  m_grafix->DrawLine(float(x1), float(y1), float(x2), float(y1), colour);
  m_grafix->DrawLine(float(x2), float(y1), float(x2), float(y2), colour);
  m_grafix->DrawLine(float(x2), float(y2), float(x1), float(y2), colour);
  m_grafix->DrawLine(float(x1), float(y2), float(x1), float(y1), colour);
}

void PUZZLE_PIECES_SYSTEM::DrawBand() {
  const BOARD_BAND& band = m_logic->Band();
  // The band sprite is stretched over the band's rectangle each frame, then outlined.
  m_band->SetPosition(band.rectPos.x, band.rectPos.y);
  m_band->SetSize(band.rectSize.x, band.rectSize.y);
  m_band->Draw(0);
  const int x1 = band.rectPos.x;
  const int y1 = band.rectPos.y;
  DrawFrameLines(x1, y1, x1 + band.rectSize.x, y1 + band.rectSize.y, kBandLine);
}

void PUZZLE_PIECES_SYSTEM::DrawMagnifier() {
  if (state == STATE_PLAYING && m_logic->Tools().magnifier) {
    m_grafix->SetSmoothFilter(true);
    const float w = float(m_shell->GetWidth());
    const float h = float(m_shell->GetHeight());
    float mx = 0.0f;
    float my = 0.0f;
    m_input->GetMousePos(mx, my);
    // Clamping keeps the sampled region centred on the screen when the mouse is outside the
    // window.
    mx = std::clamp(mx, 0.0f, w);
    my = std::clamp(my, 0.0f, h);
    const float s = m_grafix->GetScaleX();
    const float sx = float(m_grafix->GetShiftX());
    const float sy = float(m_grafix->GetShiftY());
    const float ww = float(m_grafix->GetBackBufferWidth());
    const float wh = float(m_grafix->GetBackBufferHeight());
    // The source is 140x105 screen units around the cursor, mapped through the renderer's scale
    // and shift into fractions of the back buffer. With scale 1.5, no shift, x 200 and width 1920,
    // u0 = 1.5*130/1920 ≈ 0.102.
    m_magnifier->SetUV((s * (mx - 70.0f) + sx) / ww, (s * (my - 52.5f) + sy) / wh, (s * (mx + 70.0f) + sx) / ww,
                       (s * (my + 52.5f) + sy) / wh);
    m_magnifier->SetAnchor(JSPRITE::ANCHOR_CENTER);
    const int x = int(mx);
    const int y = int(my);
    m_magnifier->SetPosition(x, y);
    m_magnifier->Draw(0);
    // The outline is a 200x150 box around the cursor. An edge that leaves the screen is pulled to
    // 1 or to width-1 and height-1, so that side stays visible.
    int x0 = x - 100, y0 = y - 75, x1 = x + 100, y1 = y + 75;
    if (x0 < 0) x0 = 1;
    if (y0 < 0) y0 = 1;
    if (x1 > int(w)) x1 = int(w) - 1;
    if (y1 > int(h)) y1 = int(h) - 1;
    m_grafix->SetSmoothFilter(false);
    DrawFrameLines(x0, y0, x1, y1, kMagnifierLine);
  }
  // The windows are drawn last, above the magnifier. The level window shows only after the win;
  // the resolution message shows whenever it is set.
  if (m_levelWon && m_levelWindow) m_levelWindow->Draw(0);
  if (m_resolution) m_resolution->Draw(0);
}

}  // namespace GAME
