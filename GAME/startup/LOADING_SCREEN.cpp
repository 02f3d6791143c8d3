/*
 * Shows the edition's splash images first, then the loading progress screen, driven by a countdown
 * of splash seconds. The constructor adds two seconds per splash file found, Update counts that
 * down by the frame step, and ShownSplash maps the remaining time to the image Draw paints. When
 * the time is gone, Draw shows the tiled background, the loading window and the progress the
 * start-up thread writes.
 */
#include "GAME/startup/LOADING_SCREEN.h"

#include <cstdio>
#include <filesystem>

#include "GAME/startup/EDITION_INFO.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

LOADING_SCREEN::LOADING_SCREEN() {
  std::printf("LOADING_SCREEN::LOADING_SCREEN() start\n");
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  m_input = shell->GetInput();
  const VECTOR2I center = shell->GetCenter();

  // Each splash file that exists adds kSplashSeconds, so with both files the countdown starts at 4
  // seconds, with one at 2, and with none at 0, which shows the progress screen at once.
  m_secondSplash = LoadSplash(EDITION_INFO::Splash2());
  m_firstSplash = LoadSplash(EDITION_INFO::Splash1());
  progress = 0;

  Grafix* grafix = shell->GetGrafix();
  // A 1x1 texture in the splash colour, stretched over the whole screen, fills what the splash
  // image leaves uncovered.
  const VAKTEX plain = grafix->TextureCreate(1, 1);
  FillTexture(*grafix, GAME_CONFIG::color_splash, plain);
  m_backdrop = std::make_unique<JSPRITE>(plain);
  m_backdrop->SetSize(center.x * 2, center.y * 2);
  m_backdrop->SetAnchor(JSPRITE::ANCHOR_CENTER);
  m_backdrop->SetPosition(center.x, center.y);
  {
    // Each sprite is made while the scoped guard has its pack selected.
    const CURRENT_PACK pack(GAME_RESOURCES::loading_pack);
    m_window = std::make_unique<JSPRITE>(GAME_RESOURCES::loading_screen::background);
  }
  {
    const CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::linoleum);
  }
  m_background->SetSize(center.x * 2, center.y * 2);
  m_background->SetAnchor(JSPRITE::ANCHOR_CENTER);
  // The UVs follow the screen size, which gives the tiled background.
  m_background->FitUVToSize();
  m_background->SetPosition(center.x, center.y);
  std::printf("2\n");
  m_timer = std::make_unique<FRAME_TIMER>();
  m_timer->Init(0.0f);
}

std::unique_ptr<JSPRITE> LOADING_SCREEN::LoadSplash(const std::string& name) {
  // A folder of that name would otherwise count as an image and hold the loading screen for nothing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(name, ec)) return nullptr;
  const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
  auto splash = std::make_unique<JSPRITE>(name);
  splash->SetAnchor(JSPRITE::ANCHOR_CENTER);
  splash->SetPosition(center.x, center.y);
  m_splashTime += kSplashSeconds;
  return splash;
}

LOADING_SCREEN::~LOADING_SCREEN() {
  std::printf("PUZZLE_LOADING DELETE\n");
  // The backdrop's texture was made here, so it goes back to the renderer with the sprite.
  if (m_backdrop) m_backdrop->ReleaseTexture();
}

int LOADING_SCREEN::Update(int, float) {
  m_timer->Tick();
  m_splashTime -= m_timer->GetStep();
  if (m_splashTime > 0.0f) {
    // A click takes off one splash's worth of time: with 3.5 seconds left it drops to 1.5, so the
    // first splash jumps to the second.
    if (m_input->GetLeftButton() == 1) m_splashTime -= kSplashSeconds;
    // The shell does not age the input in loading mode.
    m_input->Update();
  }
  return 0;
}

int LOADING_SCREEN::ShownSplash() const {
  // With 4 seconds, the first splash shows above 2 and the second below 2. With a single file only
  // the last 2 seconds remain, so whichever one exists is picked here.
  if (m_splashTime > kSplashSeconds) return 1;
  if (m_splashTime > 0.0f) return m_secondSplash ? 2 : 1;
  return 0;
}

int LOADING_SCREEN::Draw(int) {
  const int shown = ShownSplash();
  if (shown != 0) {
    m_backdrop->Draw(0);
    JSPRITE* splash = shown == 2 ? m_secondSplash.get() : m_firstSplash.get();
    if (splash) splash->Draw(0);
    return 1;
  }
  const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
  m_background->Draw(0);
  m_window->DrawAt(static_cast<float>(center.x), static_cast<float>(center.y));
  if (font_loading) {
    font_loading->SetAlignment(0);
    font_loading->Print(center.x - 10, center.y + 130, "%i%%", progress);
    if (GAME_STRINGS::copyright_title) {
      // Printing resets the alignment.
      font_loading->SetAlignment(0);
      font_loading->PrintText(center.x + GAME_STRINGS::copyright_title->x,
                              2 * center.y + GAME_STRINGS::copyright_title->y, GAME_STRINGS::copyright_title->text);
    }
  }
  return 1;
}

}  // namespace GAME
