/*
 * Lays out, pages and draws the gallery's thumbnails, eight per page. Layout turns the screen size
 * into a rectangle and hands it to the virtual PlaceFrames. UpdatePageTurn and UpdatePageButtons
 * keep m_page, m_selected and the buttons' enabled state in step. DrawFrames draws only the
 * current page's slice of m_frames.
 */
#include "GAME/screens/FRAME_GALLERY.h"

#include <algorithm>
#include <cstdio>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/render/Grafix.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

FRAME_GALLERY::FRAME_GALLERY() {
  CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
  m_next = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::next_page);
  m_prev = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::prev_page);
}

FRAME_GALLERY::~FRAME_GALLERY() = default;

GALLERY_RECT FRAME_GALLERY::Rect(int width, int height) {
  using C = GAME_CONFIG;
  // The configured fractions of the screen, pulled in by offset_from_page at the sides and by 40
  // pixels at the top and bottom.
  return {int(float(width) * C::opt_size_ULX) + C::offset_from_page, int(float(height) * C::opt_size_ULY) + 40,
          int(float(width) * C::opt_size_DRX) - C::offset_from_page, int(float(height) * C::opt_size_DRY) - 40};
}

void FRAME_GALLERY::Layout(int width, int height) {
  // The size is stored even for an empty gallery.
  m_width = width;
  m_height = height;
  if (m_frames.empty()) return;
  const GALLERY_RECT r = Rect(width, height);
  PlaceFrames(r.left, r.top, r.right, r.bottom);
}

void FRAME_GALLERY::PlaceFrames(int left, int top, int right, int bottom) {
  std::printf("Saves reset...\n");
  const int cw = (right - left) / 4;
  const int hh = (bottom - top) / 2;
  const float size = float(cw) * GAME_CONFIG::size_of_frames_in_percent;
  for (size_t i = 0; i < m_frames.size(); ++i) {
    FRAME& f = *m_frames[i];
    // k is the slot 1..8 on its page: slots 1-4 form the upper row and 5-8 the lower.
    const int k = int(i % kPerPage) + 1;
    const int column = k <= 4 ? k : k - 4;
    // Odd slots shift right and even ones left by a tenth of a column, so each pair leans
    // together. With left 0 and right 800, cw is 200 and slot 3 lands at x = 600 - 100 + 20 = 520.
    const float nudge = (k % 2 == 1 ? 0.1f : -0.1f) * float(cw);
    const float x = float(left + column * cw - cw / 2) + nudge;
    // Each row is centred in its half, then moved a tenth of that half toward the middle.
    const float y = k <= 4 ? float(top + hh - hh / 2) + 0.1f * float(hh)
                           : float(top + 2 * hh - hh / 2) - 0.1f * float(hh);
    f.position = {x, y + float(GAME_CONFIG::count_pixel_for_frames_offset)};
    const int w = f.GetWidth(1);
    const int h = f.GetHeight(1);
    // The long side gets the full size and the short side keeps the aspect ratio. A zero height
    // gives a zero-sized thumbnail.
    if (w > h) {
      f.SetSize(int(size), h > 0 ? int(float(h) * size / float(w)) : 0);
    } else {
      f.SetSize(h > 0 ? int(float(w) * size / float(h)) : 0, int(size));
    }
    f.SetAnchor(JSPRITE::ANCHOR_CENTER);
    const float box = GAME_CONFIG::frames_extra_boundbox;
    // Scaled after the resize, so the hit area grows with the new size.
    f.SetHitSize(int(float(f.GetHitWidth()) * box), int(float(f.GetHitHeight()) * box));
  }
}

void FRAME_GALLERY::UpdatePageButtons() {
  const int n = GetCount();
  const bool paged = n >= kPerPage;
  m_prev->SetEnabled(paged && m_page > 0);
  // The last page index is (n - 1) / 8. With 8 thumbnails that is 0, so Next stays off. With 9 it
  // is 1.
  m_next->SetEnabled(paged && m_page < (n - 1) / kPerPage);
}

FRAME* FRAME_GALLERY::GetSelectedFrame() const {
  if (m_frames.empty()) return nullptr;
  return m_frames[size_t(std::clamp(m_selected, 0, GetCount() - 1))].get();
}

int FRAME_GALLERY::PageEnd() const { return std::min(GetCount(), (m_page + 1) * kPerPage); }

void FRAME_GALLERY::UpdatePageTurn() {
  // Update runs before the enabled check, so disabled buttons are still polled every call.
  if (m_next->Update(0, 0.0f) != 0 && m_next->IsEnabled()) {
    ++m_page;
    m_selected = m_page * kPerPage;
    UpdatePageButtons();
  }
  if (m_prev->Update(0, 0.0f) != 0 && m_prev->IsEnabled()) {
    --m_page;
    m_selected = m_page * kPerPage;
    UpdatePageButtons();
  }
}

void FRAME_GALLERY::ClampSelection() {
  // The max(0, ...) keeps the clamp's range valid when the gallery is empty.
  m_selected = std::clamp(m_selected, 0, std::max(0, GetCount() - 1));
  m_page = std::clamp(m_page, 0, std::max(0, GetPageCount() - 1));
}

void FRAME_GALLERY::DrawFrames() const {
  const int extra = GAME_CONFIG::count_pixel_for_frame;
  const FRAME* selected = GetSelectedFrame();
  for (int i = m_page * kPerPage; i < PageEnd(); ++i) {
    FRAME& f = *m_frames[size_t(i)];
    const int w = f.GetQuadWidth() + extra;
    const int h = f.GetQuadHeight() + extra;
    // The selected picture stands out at a glance, not only by its shadow, which is soft and mostly
    // under the plate: the shadow is laid twice as dark and the plate around the picture is orange.
    if (&f == selected && shadowSplain) {
      shadowSplain->SetSize(w, h);
      // Two passes of the same soft shadow give the darker shadow under the selection.
      for (int layer = 0; layer < 2; ++layer) {
        shadowSplain->DrawTransformed(f.position.x + 10.0f, f.position.y + 10.0f, 1.0f, 1.0f, f.angle, w / 2, h / 2);
      }
    }
    if (whiteSplain) {
      // whiteSplain is shared, so its colour is saved and put back after the orange plate.
      const uint32_t plain = whiteSplain->GetColor();
      if (&f == selected) whiteSplain->SetColor(kSelectedPlateColor);
      whiteSplain->SetSize(w, h);
      whiteSplain->DrawTransformed(f.position.x, f.position.y, 1.0f, 1.0f, f.angle, w / 2, h / 2);
      whiteSplain->SetColor(plain);
    }
    f.Draw(0);
    f.DrawBadge(&f == selected);
  }
  m_next->Draw(0);
  m_prev->Draw(0);
}

// This switches the engine's renderer filter, not a per-sprite setting, so callers must turn it
// off again.
void FRAME_GALLERY::SetSmoothFilter(bool on) { VAK::ST_GAME::Get()->GetGrafix()->SetSmoothFilter(on); }

}  // namespace GAME
