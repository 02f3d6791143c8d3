/*
 * A screen-mode dialog that offers the fixed modes fitting the desktop, the desktop mode, and a
 * full-screen box. Clicks write into the player record at once, and m_old keeps the mode the
 * dialog opened with. OK with a change opens APPLY_RESOLUTION, and only that confirmation is
 * polled until it answers. Reverting or cancelling copies m_old back into the record.
 */
#include "GAME/screens/PUZZLE_RESOLUTION.h"

#include <cstdio>
#include <string>

#include "GAME/screens/APPLY_RESOLUTION.h"
#include "GAME/screens/RESOLUTION_ITEM.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

// Indices above 1 all get the last label.
const std::string& FixedLabel(int i) {
  switch (i) {
    case 0: return GAME_STRINGS::dialog_select_resolution_xga;
    case 1: return GAME_STRINGS::dialog_select_resolution_mac_air;
    default: return GAME_STRINGS::dialog_select_resolution_fullHD;
  }
}

// A fixed mode is offered only when a window of its size fits inside the desktop with room to spare.
bool Offered(int32_t code, VECTOR2I desktop) {
  // The comparison is strict, so a mode exactly the desktop's size is not offered. A code with no
  // size is never offered.
  const auto size = PUZZLE_PLAYER_PROFILE::FixedModeSize(code);
  return size && desktop.x > size->first && desktop.y > size->second;
}

}  // namespace

PUZZLE_RESOLUTION::PUZZLE_RESOLUTION(BITMAP_FONT* font, PUZZLE_PLAYER_PROFILE* record)
    : JSPRITE(GAME_RESOURCES::window), m_record(record), m_font(font) {
  std::printf("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() \n");
  // This copy is what RestoreOldMode writes back and what OK compares against to detect no change.
  m_old.screen = record->screen;
  m_old.fullScreen = record->fullScreen;
  m_fullScreen = std::make_unique<RESOLUTION_ITEM>(GAME_STRINGS::dialog_select_resolution_FS, font);
  const VECTOR2I desktop = VAK::ST_GAME::Get()->GetDesktopSize();
  for (int i = 0; i < kFixedModes; ++i) {
    // Slots not offered stay null, and every loop over m_modes skips them.
    if (Offered(kFixedCodes[static_cast<size_t>(i)], desktop)) {
      m_modes[static_cast<size_t>(i)] = std::make_unique<RESOLUTION_ITEM>(FixedLabel(i), font);
    }
  }
  // The desktop row shows its size, for example "(1920x1080)" on a second line.
  m_desktop = std::make_unique<RESOLUTION_ITEM>(GAME_STRINGS::dialog_select_resolution_system + "\n(" +
                                                    std::to_string(desktop.x) + "x" + std::to_string(desktop.y) + ")",
                                                font);
  m_picture = std::make_unique<JSPRITE>(GAME_RESOURCES::window_change_resolution);
  m_ok = std::make_unique<BUTTONACT>(GAME_RESOURCES::ok_button, BUTTONACT::Action{});
  m_cancel = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::cancel_button);
  // The check that follows overrides whatever full-screen state SetChecksForMode took from the
  // shell.
  SetChecksForMode(record->screen);
  m_fullScreen->SetChecked(record->fullScreen != 0);
  Layout();
  std::printf("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK\n");
}

PUZZLE_RESOLUTION::~PUZZLE_RESOLUTION() = default;

void PUZZLE_RESOLUTION::Layout() {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const int x = c.x;
  const int y = c.y;
  m_fullScreen->Place(x - 250, y + 90);
  m_desktop->Place(x + 100, y + 90);
  // Rows are 70 px apart: mode 0 at y+20, mode 1 at y-50, mode 2 at y-120.
  const int modeY[kFixedModes] = {y + 20, y - 50, y - 120};
  for (int i = 0; i < kFixedModes; ++i) {
    if (m_modes[static_cast<size_t>(i)]) m_modes[static_cast<size_t>(i)]->Place(x + 100, modeY[i]);
  }
  m_picture->SetPosition(x - 140, y - 70);
  PlaceOkCancel(*m_ok, *m_cancel, static_cast<float>(x),
                static_cast<float>(y) + static_cast<float>(GetQuadHeight()) * GAME_CONFIG::button_sokand_cancel_identy);
  if (m_confirmation) m_confirmation->Layout();
}

void PUZZLE_RESOLUTION::UncheckModes() {
  for (auto& line : m_modes) {
    if (line) line->SetChecked(false);
  }
  m_desktop->SetChecked(false);
}

// A matching code checks its row only if that row is offered, then returns; a stored but unoffered
// mode leaves every row unchecked. Any other code checks the desktop row and copies the shell's
// current full-screen state into the box.
void PUZZLE_RESOLUTION::SetChecksForMode(int32_t mode) {
  UncheckModes();
  for (int i = 0; i < kFixedModes; ++i) {
    if (kFixedCodes[static_cast<size_t>(i)] != mode) continue;
    if (m_modes[static_cast<size_t>(i)]) m_modes[static_cast<size_t>(i)]->SetChecked(true);
    return;
  }
  m_desktop->SetChecked(true);
  m_fullScreen->SetChecked(VAK::ST_GAME::Get()->IsFullScreen());
}

// True only when an offered fixed row is checked.
bool PUZZLE_RESOLUTION::WindowedModeChosen() const {
  for (const auto& line : m_modes) {
    if (line && line->IsChecked()) return true;
  }
  return false;
}

void PUZZLE_RESOLUTION::RestoreOldMode() {
  m_record->screen = m_old.screen;
  m_record->fullScreen = m_old.fullScreen;
}

int PUZZLE_RESOLUTION::Update(int, float) {
  // While the confirmation is open, nothing else in the dialog reacts.
  if (m_confirmation) {
    const int r = m_confirmation->Update(0, 0.0f);
    // The record gets m_old back and the checks are rebuilt from it. kApply is returned, the same
    // code a new mode gives.
    if (r == APPLY_RESOLUTION::kRevert) {
      RestoreOldMode();
      m_confirmation.reset();
      SetChecksForMode(m_record->screen);
      m_fullScreen->SetChecked(m_record->fullScreen != 0);
      return kApply;
    }
    if (r == APPLY_RESOLUTION::kKeep) {
      m_confirmation.reset();
      return kKept;
    }
    return 0;
  }
  // The loop does not stop at a click, so the last clicked row in one update wins. A desktop click
  // below overrides it.
  for (int i = 0; i < kFixedModes; ++i) {
    RESOLUTION_ITEM* line = m_modes[static_cast<size_t>(i)].get();
    if (!line || line->Update() == 0) continue;
    UncheckModes();
    line->SetChecked(true);
    m_record->screen = kFixedCodes[static_cast<size_t>(i)];
  }
  if (m_desktop->Update() != 0) {
    UncheckModes();
    m_desktop->SetChecked(true);
    m_fullScreen->SetChecked(true);
    // Choosing the desktop mode always turns full screen on.
    m_record->screen = kModeDesktop;
    m_record->fullScreen = 1;
  }
  // Only an offered fixed mode fits in a window with its frame: the desktop mode, and a stored mode
  // this desktop does not offer, stay full screen.
  if (WindowedModeChosen() && m_fullScreen->Update() != 0) {
    m_record->fullScreen = m_fullScreen->IsChecked() ? 1 : 0;
    return kFullScreenToggled;
  }
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    // If the mode matches the one at opening, no confirmation is built.
    if (m_record->screen == m_old.screen && m_record->fullScreen == m_old.fullScreen) return kUnchanged;
    // The confirmation's images are loaded while the gui pack is current.
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_confirmation = std::make_unique<APPLY_RESOLUTION>();
    return kApply;
  }
  if (m_cancel->Update(0, 0.0f) != 0 || EscapePressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    // Clicks have already been written to the record, so Cancel must undo them here.
    RestoreOldMode();
    return kClosed;
  }
  return 0;
}

int PUZZLE_RESOLUTION::Draw(int) {
  JSPRITE::Draw(0);
  m_picture->Draw(0);
  if (big_font) big_font->SetColor(GAME_CONFIG::font_main_color);
  PrintAt(big_font, ANCHOR_CENTER, position.x, position.y - 230.0f, GAME_STRINGS::dialog_select_resolution_header);
  for (auto& line : m_modes) {
    if (line) line->Draw();
  }
  m_desktop->Draw();
  m_fullScreen->Draw();
  // While a new mode waits for confirmation only the confirmation's buttons work: the dialog's own
  // would show as a second OK and Cancel just below them. The dialog waits behind it dimmed, as the
  // menu waits behind the dialog, so the confirmation reads as a window of its own.
  if (m_confirmation) {
    DrawDimmer();
    m_confirmation->Draw(0);
    return 0;
  }
  // These are drawn only when no confirmation is showing.
  m_ok->Draw(0);
  m_cancel->Draw(0);
  return 0;
}

}  // namespace GAME
