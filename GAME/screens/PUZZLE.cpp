#include "GAME/screens/PUZZLE.h"

#include <cstdio>

#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/PROFILE.h"
#include "ST/INPUT_STATE.h"
#include "ST/JBUTTON.h"
#include "ST/JMOUSEB.h"
#include "ST/PARTIC.h"
#include "ST/JSPRITE.h"
#include "ST/SOUND_SAMPLE.h"
#include "ST/ST_GAME.h"
#include "ST/SYS_UTILS.h"
#include "ST/platform/Log.h"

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
  std::printf("PUZZLE()\n");
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  m_profile = std::make_unique<PROFILE>(big_font);
  const PUZZLE_PLAYER_PROFILE* s = m_profile->GetSettings();
  SetSoundVolume(s->soundVolume);
  SetMusicVolume(s->musicVolume);
  m_category = 1;
  m_screenWidth = shell->GetWidth();
  m_screenHeight = shell->GetHeight();
  {
    const CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    m_playerButton = std::make_unique<JBUTTON>(GAME_RESOURCES::up_panel);
    m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::linoleum);
  }
  LayoutBackground(m_screenWidth, m_screenHeight);
  SelectCategory(1);
  m_state = kMenu;
  {
    const CURRENT_PACK pack(GAME_RESOURCES::effects_pack);
    m_trail = std::make_unique<VAK::PARTIC>(GAME_RESOURCES::snow, 0, 40);
    m_trail->SetPreset(0);
    m_click = std::make_unique<VAK::PARTIC>(GAME_RESOURCES::blow, 0, 0);
    m_click->SetPreset(2);
    m_click->templateItem.lifetime = 1.0f;
  }
  m_pictureFolder = "DATA/puzzles/";
  m_resolutionCode = 480000;
  m_settingsWindow = std::make_unique<PUZZLE_FAKE>();
  m_trail->Start();
  std::printf("===============Puzzle init ok!===========\n");
}

PUZZLE::~PUZZLE() = default;

int PUZZLE::Update(int, float) {
  if (platform::Verbose()) std::printf("update\n");
  INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
  if (input->GetKey(INPUT_STATE::KEY_CONTROL) != 0 && input->GetKey('Q') != 0) QuitNow();
  const int mouseX = input->GetMouseX();
  const int mouseY = input->GetMouseY();
  if (input->GetLeftButton() == 1) m_click->BurstAt(30, mouseX, mouseY);
  m_trail->SetPosition(static_cast<float>(mouseX + 16), static_cast<float>(mouseY + 24));
  m_trail->Update(0, 0.0f);
  m_click->Update(0, 0.0f);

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
  if (m_state != kMenu) return 0;
  if (m_playerButton->Update(0, 0.0f) != 0) {
    PlaySound(GAME_SOUNDS::button_press);
    m_profile->SaveSettings();
    m_profile->OpenManager();
  }
  if (input->GetKey(INPUT_STATE::KEY_ESCAPE) == 1) OpenQuitQuest();
  if (input->GetKey(INPUT_STATE::KEY_ENTER) == 1) StartNow();
  return 0;
}

int PUZZLE::Draw(int) {
  // Pass 1 holds the play field only; the menu's background is drawn with the overlay.
  if (m_state == kPlaying && m_background) m_background->Draw(0);
  return 0;
}

void PUZZLE::DrawOverlay() {
  if (m_state != kPlaying) {
    if (m_background) m_background->Draw(0);
    m_playerButton->Draw(0);
    const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
    m_profile->DrawWelcome(center.x, static_cast<int>(static_cast<float>(m_playerButton->GetHeight()) * 0.4f + 5.0f));
    m_profile->DrawManager();
    if (m_settingsWindow) m_settingsWindow->Draw(0);
  }
  m_trail->Draw(0);
  m_click->Draw(0);
}

void PUZZLE::SetPrefences() {
  std::printf("PUZZLE::SetPrefences()\n");
  PUZZLE_PLAYER_PROFILE* s = m_profile->GetSettings();
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  if (m_state != kPlaying) {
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
  (void)UpdateScoreButton();
  SelectCategory(1);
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

void PUZZLE::LayoutBackground(int width, int height) {
  if (!m_background) return;
  const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
  m_background->SetSize(width, height);
  m_background->SetAnchor(JSPRITE::ANCHOR_CENTER);
  m_background->FitUVToSize();
  m_background->SetPosition(center.x, center.y);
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
  m_playerButton->SetPosition(w / 2, m_playerButton->GetHeight() / 2);
  LayoutBackground(w, h);
  m_profile->LayoutManager(w, h);
  std::printf("Reset puzzle ok\n");
}

void PUZZLE::Reload() {}

int PUZZLE::UpdateScoreButton() { return 1; }

void PUZZLE::QuitNow() { VAK::ST_GAME::Get()->Quit(); }

void PUZZLE::SelectCategory(int category) {
  PlaySound(GAME_SOUNDS::button_press);
  if (category == kSavesCategory && !m_savesExist) return;
  m_category = category;
}

void PUZZLE::StartNow() {
  std::printf("PUZZLE::StartNow()\n");
  std::printf("Adr generating automaticaly for %d folder is%s\n", m_resolutionCode, m_pictureFolder.c_str());
  PlaySound(GAME_SOUNDS::button_play_press);
  // Without picture packs there is nothing to start.
}

void PUZZLE::SetPzlOpt() {
  (void)SYS_UTILS::Get().Log("PUZZLE::SetPzlOpt()", 0);
  std::printf("Adr generating automaticaly for %d folder is%s\n", m_resolutionCode, m_pictureFolder.c_str());
  PlaySound(GAME_SOUNDS::button_press);
  // Without picture packs there is nothing to set up.
}

void PUZZLE::OpenQuitQuest() { std::printf("PUZZLE::OpenQuitQuest()\n"); }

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
