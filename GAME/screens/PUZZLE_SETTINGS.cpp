/*
 * Runs the settings window. The constructor builds the shared controls, the fast-collector check
 * and four buttons from the gui pack, then clears the pack and lays everything out. Each Update
 * first hands the frame to an open credits window or screen-mode dialog and stops there. Otherwise
 * it polls the controls, the check, the two sub-window buttons and then OK and Cancel, and the
 * first one that reports something ends the frame. OK is the only path in this window's code that
 * writes the player's record. Draw follows the same priority, so an open sub-window is drawn in
 * place of this window.
 */
#include "GAME/screens/PUZZLE_SETTINGS.h"

#include <algorithm>
#include <cstdio>

#include "GAME/screens/PUZZLE_AUTHORS.h"
#include "GAME/screens/PUZZLE_RESOLUTION.h"
#include "GAME/screens/SETTINGS_CONTROLS.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONCHK.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

// The fast-collector flag starts from the record and stays apart from it until OK, so Cancel
// leaves the record's value untouched.
PUZZLE_SETTINGS::PUZZLE_SETTINGS(const std::string& checkBoxImage, BITMAP_FONT* font, PUZZLE_PLAYER_PROFILE* record)
    : JSPRITE(GAME_RESOURCES::window), m_record(record), m_font(font), m_fastCollector(record->fastCollector != 0) {
  std::printf("PUZZLE_SETTINGS::PUZZLE_SETTINGS \n");
  m_controls = std::make_unique<SETTINGS_CONTROLS>(checkBoxImage, *record);
  m_fastCheck = std::make_unique<JBUTTONCHK>(checkBoxImage);
  m_fastCheck->SetChecked(m_fastCollector);
  m_modeButton = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::flat);
  m_creditsButton = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::flat);
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_cancel = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::cancel_button);
  std::printf("PUZZLE SETTINGS OK\n");
  // Clears the pack path and password so later loads do not come from the gui pack the caller set;
  // sub-windows are built later under their own CURRENT_PACK.
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  Layout();
}

PUZZLE_SETTINGS::~PUZZLE_SETTINGS() = default;

bool PUZZLE_SETTINGS::GetCursor() const { return m_controls->GetCursor(); }
float PUZZLE_SETTINGS::GetMusicVolume() const { return m_controls->GetMusicVolume(); }
float PUZZLE_SETTINGS::GetSoundVolume() const { return m_controls->GetSoundVolume(); }

// Centres the window, then places every part relative to that position and the quad size; it runs
// again on kRelayout after a mode change and passes the call on to an open mode dialog.
void PUZZLE_SETTINGS::Layout() {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const float x = position.x;
  const float y = position.y;
  const float w = static_cast<float>(GetQuadWidth());
  const float h = static_cast<float>(GetQuadHeight());
  m_controls->Layout(x, y, w, h, GAME_STRINGS::settings_menu_header, 40.0f);
  // The check sits half the width less 115 to one side of position and 46 below it: with w 600 and
  // x 400 it lands at x 585.
  m_fastCheck->SetPosition(static_cast<int>(x + w / 2.0f - 115.0f), static_cast<int>(y + 46.0f));
  const float cx = static_cast<float>(c.x);
  PlaceOkCancel(*m_modeButton, *m_creditsButton, cx, y + 0.25f * h);
  PlaceOkCancel(*m_ok, *m_cancel, cx, y + h * GAME_CONFIG::button_sokand_cancel_identy);
  if (m_modeDialog) m_modeDialog->Layout();
  std::printf("PUZZLE SETTINGS RESET OK\n");
}

// Credits come first: while they are open, only they are polled, the result is always 0, and they
// are released on kClosed; otherwise the mode dialog is the open one.
int PUZZLE_SETTINGS::UpdateSubWindow() {
  if (m_credits) {
    if (m_credits->Update(0, 0.0f) == PUZZLE_AUTHORS::kClosed) m_credits.reset();
    return 0;
  }
  const int r = m_modeDialog->Update(0, 0.0f);
  // kApply leaves the dialog open, because the game object then asks it for its countdown
  // confirmation to decide whether the new mode is only on trial.
  if (r == PUZZLE_RESOLUTION::kUnchanged || r == PUZZLE_RESOLUTION::kClosed || r == PUZZLE_RESOLUTION::kKept) {
    m_modeDialog.reset();
  }
  // kUnchanged and kClosed fall through to 0, so the settings window itself stays open after the
  // dialog closes.
  if (r == PUZZLE_RESOLUTION::kKept) return kModeKept;
  if (r == PUZZLE_RESOLUTION::kFullScreenToggled) return kFullScreenToggled;
  if (r == PUZZLE_RESOLUTION::kApply) return kModeChanged;
  return 0;
}

// A press result of 1 plays a sound and builds the sub-window while CURRENT_PACK holds the gui
// pack; from the next Update on, only that sub-window is polled.
void PUZZLE_SETTINGS::OpenSubWindows() {
  if (m_modeButton->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_disabled);
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_modeDialog = std::make_unique<PUZZLE_RESOLUTION>(m_font, m_record);
  }
  if (m_creditsButton->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_disabled);
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_credits = std::make_unique<PUZZLE_AUTHORS>();
  }
}

// Re-laying out comes before everything else, so a sub-window open during a mode change is also
// placed for the new screen.
int PUZZLE_SETTINGS::Update(int arg, float) {
  if (arg == kRelayout) Layout();
  if (m_credits || m_modeDialog) return UpdateSubWindow();
  // A nonzero code from the controls is passed on unchanged, so only one change is reported per
  // frame.
  if (const int changed = m_controls->Update(); changed != 0) return changed;
  if (m_fastCheck->Update(0, 0.0f) != 0) {
    m_fastCollector = m_fastCheck->IsChecked();
    return kFastCollector;
  }
  OpenSubWindows();
  // OK, by button or Enter, copies the controls and the flag into the record; the game object then
  // applies the record.
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    m_controls->WriteInto(*m_record);
    m_record->fastCollector = m_fastCollector ? 1 : 0;
    return kAccepted;
  }
  // Cancel writes nothing, so re-applying the untouched record undoes any preview.
  if (m_cancel->Update(0, 0.0f) == 1 || EscapePressed()) return kCancelled;
  return 0;
}

// The dimmer is always drawn; an open sub-window then replaces the window's own content.
int PUZZLE_SETTINGS::Draw(int) {
  DrawDimmer();
  if (m_credits) return m_credits->Draw(0);
  if (m_modeDialog) return m_modeDialog->Draw(0);
  JSPRITE::Draw(0);
  m_controls->DrawPictures();
  const float x = position.x;
  const float y = position.y;
  const float w = static_cast<float>(GetQuadWidth());
  const float h = static_cast<float>(GetQuadHeight());
  if (big_font) big_font->SetColor(GAME_CONFIG::font_main_color);
  PrintAt(big_font, ANCHOR_CENTER, static_cast<float>(ScreenCentre().x), y - 0.37f * h,
          GAME_STRINGS::settings_menu_header);
  // The fast-collector label uses the same x for its scale as the controls' labels, so all the
  // labels match.
  m_controls->DrawControls(x - 0.45f * w);
  // On the check's line, as the cursor check's label beside it.
  PrintScaled(font, ANCHOR_RIGHT, m_fastCheck->position.x - 50.0f, m_fastCheck->position.y,
              GAME_STRINGS::game_fast_collector, m_controls->LabelScale(x - 0.45f * w));
  m_fastCheck->Draw(0);
  // The twin buttons' labels share one size: the larger that keeps both inside the buttons' rims
  // (the picture's rounded ends take an eighth of the cell on each side).
  const float room = static_cast<float>(m_modeButton->GetCellWidth()) * 0.75f;
  // For example, a 200-pixel cell gives 150 of room; if one label fits at 0.9 and the other at
  // 0.8, both print at 0.8.
  const float scale = std::min(FitScale(font, GAME_STRINGS::settings_menu_resolution, room),
                               FitScale(font, GAME_STRINGS::settings_menu_autor, room));
  m_modeButton->Draw(0);
  PrintScaled(font, ANCHOR_CENTER, m_modeButton->position.x, m_modeButton->position.y,
              GAME_STRINGS::settings_menu_resolution, scale);
  m_creditsButton->Draw(0);
  PrintScaled(font, ANCHOR_CENTER, m_creditsButton->position.x, m_creditsButton->position.y,
              GAME_STRINGS::settings_menu_autor, scale);
  m_ok->Draw(0);
  m_cancel->Draw(0);
  return 0;
}

}  // namespace GAME
