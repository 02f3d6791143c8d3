#include "GAME/screens/PUZZLE.h"

#include <cstdio>

#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/PROFILE.h"
#include "ST/JMOUSEB.h"
#include "ST/JSPRITE.h"
#include "ST/SOUND_SAMPLE.h"
#include "ST/ST_GAME.h"
#include "ST/SYS_UTILS.h"

namespace GAME {

class PUZZLE_FAKE : public JSPRITE {
 public:
  int Update(int, float) override { return 1; }
  int Draw(int) override { return 0; }
};

namespace {

bool g_firstCloseSettings = true;

// The logical size of a screen-mode code and whether it is shown full screen.
struct MODE {
  int width;
  int height;
  bool full;
};

MODE ModeOfCode(int code, bool recordFull) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  if (code == 0) return {shell->GetDesktopSize().x, shell->GetDesktopSize().y, recordFull};
  if (const auto size = PUZZLE_PLAYER_PROFILE::FixedModeSize(code)) return {size->first, size->second, recordFull};
  return {shell->GetResolutionWidth(), shell->GetResolutionHeight(), shell->IsFullScreen()};
}

}  // namespace

PUZZLE::PUZZLE() {
  std::printf("PUZZLE::PUZZLE()\n");
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  m_screenWidth = shell->GetWidth();
  m_screenHeight = shell->GetHeight();
  m_profile = std::make_unique<PROFILE>(big_font);

  {
    const CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::linoleum);
  }
  m_settingsWindow = std::make_unique<PUZZLE_FAKE>();
  Reset(m_resolutionCode);
}

PUZZLE::~PUZZLE() = default;

int PUZZLE::Update(int, float) {
  if (m_settingsWindow) {
    const int rc = m_settingsWindow->Update(0, 0.0f);
    if (rc == 1 || rc == -1) {
      SetPrefences();
      CloseSettings();
    }
    return 0;
  }
  const int rc = m_profile->UpdateManager();
  if (rc == PROFILE::kDialogOpen) return 0;
  if (rc == PROFILE::kPlayerChanged) {
    Reload();
    SetPrefences();
  }
  return 0;
}

int PUZZLE::Draw(int) {
  if (m_background) m_background->Draw(0);
  return 0;
}

void PUZZLE::DrawOverlay() {
  const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
  m_profile->DrawWelcome(center.x, center.y / 4);
  m_profile->DrawManager();
}

void PUZZLE::SetPrefences() {
  std::printf("PUZZLE::SetPrefences()\n");
  PUZZLE_PLAYER_PROFILE* s = m_profile->GetSettings();
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  if (m_state != 6) {
    const MODE mode = ModeOfCode(s->screen, s->fullScreen != 0);
    shell->SystemReset(mode.width, mode.height, mode.full);
  }
  if (s->cursor) {
    shell->ShowCursor(false);
    if (mouseCursor) mouseCursor->SetColor(0xFFFFFFFFu);
  } else {
    shell->ShowCursor(true);
    if (mouseCursor) mouseCursor->SetColor(0u);
  }
  SetSoundVolume(s->soundVolume);
  SetMusicVolume(s->musicVolume);
  std::printf("Reset...\n");
  Reset(s->screen);
  std::printf("Reset ok\n");
  m_profile->SaveSettings();
  std::printf("Prefences ok\n");
}

void PUZZLE::CloseSettings() {
  if (g_firstCloseSettings) {
    g_firstCloseSettings = false;
    SetPrefences();
  }
  std::printf("Settings off\n");
  PlaySound(GAME_SOUNDS::button_press);
  if (m_settingsWindow) {
    m_settingsWindow.reset();
    std::printf("Settings off ok\n");
  }
}

void PUZZLE::Reset(int code) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  const int w = shell->GetWidth();
  const int h = shell->GetHeight();
  const VECTOR2I center = shell->GetCenter();
  if (blackSplain) {
    blackSplain->SetSize(w, h);
    blackSplain->SetAnchor(JSPRITE::ANCHOR_CENTER);
    blackSplain->SetPosition(center.x, center.y);
  }
  std::printf("Reset puzzle\n");
  m_screenWidth = w;
  m_screenHeight = h;
  m_resolutionCode = code;
  if (m_background) {
    m_background->SetSize(w, h);
    m_background->SetAnchor(JSPRITE::ANCHOR_CENTER);
    m_background->FitUVToSize();
    m_background->SetPosition(center.x, center.y);
  }
  m_profile->LayoutManager(w, h);
}

void PUZZLE::Reload() {}

void SetSoundVolume(float volume) {
  for (SOUND_SAMPLE* s :
       {GAME_SOUNDS::button_disabled, GAME_SOUNDS::button_over, GAME_SOUNDS::button_play_press,
        GAME_SOUNDS::button_press, GAME_SOUNDS::close_pocket, GAME_SOUNDS::element_arrive,
        GAME_SOUNDS::element_connection_high, GAME_SOUNDS::element_connection_med,
        GAME_SOUNDS::element_connection_low, GAME_SOUNDS::element_pickup, GAME_SOUNDS::element_put,
        GAME_SOUNDS::element_rotation, GAME_SOUNDS::element_rotation_wrong, GAME_SOUNDS::groups_arrive,
        GAME_SOUNDS::gui_click, GAME_SOUNDS::level_win, GAME_SOUNDS::puzzle_over, GAME_SOUNDS::puzzle_selection,
        GAME_SOUNDS::tools_hint, GAME_SOUNDS::tools_sort, GAME_SOUNDS::use_pocket, GAME_SOUNDS::window_close,
        GAME_SOUNDS::window_open, GAME_SOUNDS::tools_on, GAME_SOUNDS::tools_off}) {
    if (s) s->SetVolume(volume);
  }
}

void SetMusicVolume(float volume) {
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_01.load()) s->SetVolume(volume);
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_02.load()) s->SetVolume(volume);
}

}  // namespace GAME
