/*
 * Builds the cut-setup panel from two slices of one window image, plus two sliders, a check box,
 * and OK and Cancel, placing them by fractions of the panel's size. The constructor sets the
 * slider ranges, cuts the image into the panel and its foot, then calls Layout. Layout reads the
 * shell's current screen size and can be called again. Update checks OK, then Cancel, then the
 * three controls, and returns the first result it finds. Draw prints the labels from the numbers
 * it is given rather than from the sliders, and keeps the distortion for GetShownDistortion.
 */
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"

#include <algorithm>
#include <cstdio>

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONCHK.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JSLIDER_E.h"
#include "ST/render/JSPRITE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

// The window image's last rows: the paper's end with its seam, the wooden frame and its shadow.
constexpr int kFootRows = 62;

}  // namespace

PUZZLE_CHANGE_SCREEN::PUZZLE_CHANGE_SCREEN() {
  using R = GAME_RESOURCES;
  m_ok = std::make_unique<JBUTTONMAP4>(R::ok_button);
  m_cancel = std::make_unique<JBUTTONMAP4>(R::cancel_button);
  m_count = std::make_unique<VAK::JSLIDER_E>(R::slider, R::slider_minus, R::slider_plus);
  m_count->SetMin(kMinCount);
  m_count->SetMax(kMaxCount);
  m_distortion = std::make_unique<VAK::JSLIDER_E>(R::slider, R::slider_minus, R::slider_plus);
  m_distortion->SetMin(0);
  m_distortion->SetMax(100);
  m_rotation = std::make_unique<JBUTTONCHK>(R::change_puzzle_screen);
  m_rotation->SetAlwaysDrawUnchecked(false);
  m_panel = std::make_unique<JSPRITE>(R::window);
  m_foot = std::make_unique<JSPRITE>(R::window);
  m_rotationText = std::make_unique<JSPRITE>(R::rotation_text);
  // Every widget above is loaded under the pack the caller set; the pack path and password are
  // reset only after the last one.
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  // Drawn as the top third of the image, the panel would look cut off by the screen's edge.
  const float imageHeight = static_cast<float>(m_panel->GetHeight());
  m_panelHeight = static_cast<int>(imageHeight * 0.333f);
  // For a 600-row image, the panel is 199 rows (600 × 0.333 = 199.8, truncated) and the foot is
  // min(62, 99) = 62. The top slice then shows rows 0 to 137, and the foot shows the last 62 rows,
  // 199 rows in all.
  const int foot = std::min(kFootRows, m_panelHeight / 2);
  m_panel->SetUV(0.0f, 0.0f, 1.0f, static_cast<float>(m_panelHeight - foot) / imageHeight);
  m_panel->SetSize(m_panel->GetWidth(), m_panelHeight - foot);
  m_panel->SetAnchor(JSPRITE::ANCHOR_TOP);
  m_foot->SetUV(0.0f, 1.0f - static_cast<float>(foot) / imageHeight, 1.0f, 1.0f);
  m_foot->SetSize(m_foot->GetWidth(), foot);
  m_foot->SetAnchor(JSPRITE::ANCHOR_TOP);
  m_rotationText->SetAnchor(JSPRITE::ANCHOR_BOTTOM_RIGHT);
  Layout();
}

PUZZLE_CHANGE_SCREEN::~PUZZLE_CHANGE_SCREEN() = default;

// Places are fractions of the panel's size: the sliders with their labels on the left, the rotation
// check with its arrow and text right, its label clear of the top seam, OK and Cancel bottom right
// over the panel's lower edge, as dialog buttons hang over their window's, all clear of each other.
void PUZZLE_CHANGE_SCREEN::Layout() {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  const int w = shell->GetWidth();
  const int h = shell->GetHeight();
  const int pw = m_panel->GetQuadWidth();
  const int ph = m_panelHeight;
  // left and top give the panel's top-left corner: centred horizontally, with its whole height
  // standing on the screen's bottom edge.
  const float left = static_cast<float>(w / 2 - pw / 2);
  const float top = static_cast<float>(h - ph);
  const auto x = [&](float fraction) { return static_cast<int>(left + static_cast<float>(pw) * fraction); };
  const auto y = [&](float fraction) { return static_cast<int>(top + static_cast<float>(ph) * fraction); };
  // The slider length is truncated to whole pixels. A panel 800 wide gives 336, and both sliders
  // start 64 pixels in at x(0.08).
  const float length = static_cast<float>(static_cast<int>(static_cast<float>(pw) * 0.42f));
  m_panel->SetPosition(w / 2, h - ph);
  // Both slices are anchored at the top. The panel's slice ends at h minus the foot, which is
  // where the foot starts, and the foot's last row meets the screen's bottom.
  m_foot->SetPosition(w / 2, h - m_foot->GetQuadHeight());
  m_distortion->SetPosition(static_cast<float>(x(0.08f)), static_cast<float>(y(0.41f)));
  m_distortion->SetLength(length);
  m_count->SetPosition(static_cast<float>(x(0.08f)), static_cast<float>(y(0.72f)));
  m_count->SetLength(length);
  m_rotation->SetPosition(x(0.86f), y(0.53f));
  m_rotationText->SetPosition(x(0.86f), y(0.53f) - 23);
  m_ok->SetPosition(x(0.66f), y(0.85f));
  // Cancel stands one OK cell width plus 8 pixels to the right of OK, on the same row.
  m_cancel->SetPosition(x(0.66f) + m_ok->GetCellWidth() + 8, y(0.85f));
}

int PUZZLE_CHANGE_SCREEN::Update() {
  // OK and Enter are checked before Cancel, so a frame with both Enter and Escape reports kOk, and
  // no sound is played for it.
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) return kOk;
  if (m_cancel->Update(0, 0.0f) == 1 || EscapePressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    return kCancel;
  }
  // The || stops at the first control that reports a change, so the controls after it are not
  // updated in that frame.
  if (m_count->Update(0, 0.0f) != 0 || m_distortion->Update(0, 0.0f) != 0 || m_rotation->Update(0, 0.0f) != 0) {
    return kChanged;
  }
  return kNothing;
}

void PUZZLE_CHANGE_SCREEN::Draw(int distortionPercent, int pieceCount) {
  using S = GAME_STRINGS;
  // Stored before drawing, so GetShownDistortion returns the number now on screen, which can
  // differ from the slider's own value.
  m_shownDistortion = distortionPercent;
  m_panel->Draw(0);
  m_foot->Draw(0);
  m_rotationText->Draw(0);
  const VECTOR2I pivot = m_rotationText->GetPivot();
  const std::string rotation =
      S::dialog_win_rot + ": " + (m_rotation->IsChecked() ? S::dialog_win_yes : S::dialog_win_no);
  // The label starts left of the rotation image by 0.9 of its pivot's x plus 35 pixels, and sits
  // 0.86 of the pivot's y above the image's anchor.
  PrintAt(font, JSPRITE::ANCHOR_LEFT, m_rotationText->position.x - static_cast<float>(pivot.x) * 0.9f - 35.0f,
          m_rotationText->position.y - static_cast<float>(pivot.y) * 0.86f, rotation);
  m_ok->Draw(0);
  m_cancel->Draw(0);
  m_count->Draw(0);
  const auto& count = m_count->GetTrack();
  // Each slider's label sits 20 pixels right of its track's start and 2.2 knob radii above the
  // track.
  PrintAt(font, JSPRITE::ANCHOR_LEFT, count.GetX() + 20.0f, count.GetY() - 2.2f * count.GetKnobRadius(),
          GAME_STRINGS::Format("change_screen_count", pieceCount));
  m_distortion->Draw(0);
  const auto& distortion = m_distortion->GetTrack();
  PrintAt(font, JSPRITE::ANCHOR_LEFT, distortion.GetX() + 20.0f,
          distortion.GetY() - 2.2f * distortion.GetKnobRadius(),
          GAME_STRINGS::Format("change_screen_distort", distortionPercent));
  // The check box is drawn last, over the rotation text and its label.
  m_rotation->Draw(0);
}

// The slider values are truncated towards zero, so 7.9 reads as 7.
int PUZZLE_CHANGE_SCREEN::GetCount() const { return static_cast<int>(m_count->GetValue()); }
int PUZZLE_CHANGE_SCREEN::GetDistortion() const { return static_cast<int>(m_distortion->GetValue()); }
bool PUZZLE_CHANGE_SCREEN::GetRotation() const { return m_rotation->IsChecked(); }
int PUZZLE_CHANGE_SCREEN::GetPanelHeight() const { return m_panelHeight; }

}  // namespace GAME
