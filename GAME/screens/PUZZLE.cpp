// The game object's construction, its layout for a screen size and the player's preferences.
#include "GAME/screens/PUZZLE.h"

#include <cstdio>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PROFILE.h"
#include "GAME/startup/STARTUP.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTON.h"
#include "ST/ui/JMOUSEB.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PARTIC.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

class PUZZLE_FAKE : public JSPRITE {
 public:
  int Update(int, float) override { return 1; }
  int Draw(int) override { return 0; }
};

namespace {

// Namespace-scope and never set back, so only the first CloseSettings of the run applies and
// stores the preferences; later closes only click and drop the window.
bool g_firstCloseSettings = true;

// The logical size of a screen-mode code and whether it is shown full screen.
struct MODE {
  int width;
  int height;
  bool full;
  bool desktopInstead = false;  // the stored mode did not fit the desktop
};

// Starts from the shell's current resolution and full-screen flag. Code 0 takes the desktop's
// size, a code that FixedModeSize knows takes its pair, and both use recordFull. Any other code
// keeps the current mode and its flag, and recordFull is ignored.
MODE ModeOfCode(int code, bool recordFull) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  const VECTOR2I desktop = shell->GetDesktopSize();
  MODE mode{shell->GetResolutionWidth(), shell->GetResolutionHeight(), shell->IsFullScreen()};
  if (code == 0) {
    mode = {desktop.x, desktop.y, recordFull};
  } else if (const auto size = PUZZLE_PLAYER_PROFILE::FixedModeSize(code)) {
    mode = {size->first, size->second, recordFull};
  }
  // A window that is not smaller than the desktop both ways cannot be shown with its frame (a settings
  // record from another machine, or one stored before such windows were refused): the desktop's own
  // size, full screen, can.
  if (!mode.full && desktop.x > 0 && desktop.y > 0 && (mode.width >= desktop.x || mode.height >= desktop.y)) {
    std::printf("Mode %dx%d does not fit the desktop %dx%d\n", mode.width, mode.height, desktop.x, desktop.y);
    mode = {desktop.x, desktop.y, true, true};
  }
  return mode;
}

// The hint font is the global font. The colours come from GAME_CONFIG, so every menu button's hint
// looks alike.
std::unique_ptr<BUTTONACT> MenuButton(const std::string& image, const std::string& hint, BUTTONACT::Action action) {
  auto button = std::make_unique<BUTTONACT>(image, std::move(action));
  button->SetHintText(hint);
  button->SetHintFont(font);
  button->SetHintColors(GAME_CONFIG::button_hint_color_back, GAME_CONFIG::button_hint_color_border);
  return button;
}

}  // namespace

// The profile comes first because the volumes and, later, the preferences read its settings
// record. Each braced block keeps a CURRENT_PACK alive while its sprites are made, and the block
// ends it before the next pack is named.
PUZZLE::PUZZLE() {
  using R = GAME_RESOURCES;
  using S = GAME_STRINGS;
  std::printf("PUZZLE()\n");
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  m_profile = std::make_unique<PROFILE>(big_font);
  const PUZZLE_PLAYER_PROFILE* s = m_profile->GetSettings();
  SetSoundVolume(s->soundVolume);
  SetMusicVolume(s->musicVolume);
  m_category = 1;
  m_savesExist = false;
  m_screenWidth = shell->GetWidth();
  m_screenHeight = shell->GetHeight();
  {
    const CURRENT_PACK pack(R::menu_pack);
    m_playerLabel = std::make_unique<JSPRITE>(R::change_player);
    m_playerButton = std::make_unique<JBUTTON>(R::up_panel);
    m_menuPanel = std::make_unique<JSPRITE>(R::menu_panel);
    m_menuPanel->ClampUV();
    m_settingsButton = MenuButton(R::button_settings, S::down_panelka_options, {});
    m_scoreButton = MenuButton(R::button_compleat, S::down_panelka_score, {});
    m_playButton = MenuButton(R::button_play, S::down_panelka_play, OnPlayButton);
    m_cutButton = MenuButton(R::button_cut, S::down_panelka_change, OnCutButton);
    m_exitButton = MenuButton(R::button_exit, S::down_panelka_exit, OnExitButton);
    m_topButton = MenuButton(R::button_top, S::down_panelka_top, {});
    m_trophyButton = MenuButton(R::button_trophy, S::down_panelka_trofy, {});
  }
  m_packs = LoadCatalogue();
  // The book's callback captures this, so it is only valid while this object lives. It sends the
  // chosen category to SelectCategory.
  m_book = std::make_unique<PUZZLE_BOOK>(PUZZLE_PACK_COUNT, [this](int category) { SelectCategory(category); });
  {
    const CURRENT_PACK pack(R::menu_pack);
    m_background = std::make_unique<JSPRITE>(R::linoleum);
    m_border = std::make_unique<JSPRITE>(R::main_screen::border);
  }
  // The border's size here is only provisional: Reset sets its height to the screen's again.
  LayoutBackground(m_screenWidth, m_screenHeight);
  m_border->SetPivot(0, 0);
  m_border->SetScale(0.5f, 2.1f);
  m_border->SetUV(0.0f, 0.0f, 0.5f, 1.0f);
  SelectCategory(1);
  // The object starts in the menu with no board and no parameter dialog. Reset and PlacePlayPanel
  // test for them before laying them out.
  m_board.reset();
  m_changeScreen.reset();
  m_state = kMenu;
  // LoadSaves is expected to set m_savesExist, which the next line reports.
  LoadSaves();
  std::printf("Saves = %d\n", m_savesExist ? 1 : 0);
  {
    const CURRENT_PACK pack(R::effects_pack);
    m_trail = std::make_unique<VAK::PARTIC>(R::snow, 0, 40);
    m_trail->SetPreset(0);
    m_click = std::make_unique<VAK::PARTIC>(R::blow, 0, 0);
    m_click->SetPreset(2);
    m_click->templateItem.lifetime = 1.0f;
  }
  {
    const CURRENT_PACK pack(R::menu_pack);
    m_leftCorner = std::make_unique<JSPRITE>(R::pencils);
    m_leftCorner->SetAnchor(JSPRITE::ANCHOR_BOTTOM_LEFT);
    m_rightCorner = std::make_unique<JSPRITE>(R::USB_flash_drive);
    m_rightCorner->SetAnchor(JSPRITE::ANCHOR_BOTTOM_RIGHT);
  }
  m_pictureFolder = "DATA/puzzles/";
  // This holds only until the first SetPrefences, whose Reset stores the player's own screen code.
  m_resolutionCode = 480000;
  // The placeholder window is what makes the first update reach CloseSettings.
  m_settingsWindow = std::make_unique<PUZZLE_FAKE>();
  m_trail->Start();
  std::printf("===============Puzzle init ok!===========\n");
}

PUZZLE::~PUZZLE() = default;

// nullptr only for a value outside the enum.
BUTTONACT* PUZZLE::GetMenuButton(MENU_BUTTON which) {
  switch (which) {
    case MENU_BUTTON::settings: return m_settingsButton.get();
    case MENU_BUTTON::score: return m_scoreButton.get();
    case MENU_BUTTON::play: return m_playButton.get();
    case MENU_BUTTON::cut: return m_cutButton.get();
    case MENU_BUTTON::exit: return m_exitButton.get();
    case MENU_BUTTON::trophies: return m_trophyButton.get();
    case MENU_BUTTON::top: return m_topButton.get();
  }
  return nullptr;
}

// Example: gameCursor true hides the system cursor and colours the game's cursor 0xFFFFFFFF. False
// shows the system cursor and sets the game's cursor colour to 0.
void PUZZLE::ApplyCursorLook(bool gameCursor) {
  VAK::ST_GAME::Get()->ShowCursor(!gameCursor);
  if (mouseCursor) mouseCursor->SetColor(gameCursor ? 0xFFFFFFFFu : 0u);
}

// The mode is changed only outside kPlaying, so a picture in play keeps its resolution. The
// cursor, the volumes and the layout are applied in every state.
void PUZZLE::SetPrefences(bool store) {
  std::printf("PUZZLE::SetPrefences()\n");
  PUZZLE_PLAYER_PROFILE* s = m_profile->GetSettings();
  if (m_state != kPlaying) {
    const MODE mode = ModeOfCode(s->screen, s->fullScreen != 0);
    // When the stored mode did not fit, the record is rewritten to desktop full screen. Reset then
    // gets code 0, and the stored settings say what is now shown.
    if (mode.desktopInstead) {
      // The record says what is shown from now on, and game.xml with it.
      s->screen = 0;
      s->fullScreen = 1;
    }
    VAK::ST_GAME::Get()->SystemReset(mode.width, mode.height, mode.full);
  }
  ApplyCursorLook(s->cursor != 0);
  SetSoundVolume(s->soundVolume);
  SetMusicVolume(s->musicVolume);
  std::printf("Reset...\n");
  Reset(s->screen);
  std::printf("Reset ok\n");
  // The results of SaveSettings and UpdateScoreButton are dropped: the preferences are applied
  // whether or not they could be stored.
  if (store) (void)m_profile->SaveSettings();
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

// Returns early while the background does not exist yet. The UVs are fitted after the size is set,
// so they follow the new size.
void PUZZLE::LayoutBackground(int width, int height) {
  if (!m_background) return;
  const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
  m_background->SetSize(width, height);
  m_background->SetAnchor(JSPRITE::ANCHOR_CENTER);
  m_background->FitUVToSize();
  m_background->SetPosition(center.x, center.y);
}

// d is a quarter of the play button's width times 0.8, truncated. Example: width 200 gives 50,
// then 40. The buttons then sit at mid plus or minus 48, 88 and 128. The row is symmetric about
// the play button, and every button is centred on the panel's vertical middle.
void PUZZLE::LayoutMenuButtons(int w, int h) {
  m_menuPanel->SetPosition(w / 2, h - m_menuPanel->GetHeight() / 2);
  const int y = h - m_menuPanel->GetHeight() / 2;
  const float d = static_cast<float>(static_cast<int>(static_cast<float>(m_playButton->GetWidth() / 4) * 0.8f));
  const float mid = static_cast<float>(w / 2);
  const struct {
    BUTTONACT* button;
    float steps;
  } row[] = {{m_trophyButton.get(), -3.2f}, {m_topButton.get(), -2.2f},     {m_scoreButton.get(), -1.2f},
             {m_playButton.get(), 0.0f},    {m_cutButton.get(), 1.2f},      {m_settingsButton.get(), 2.2f},
             {m_exitButton.get(), 3.2f}};
  for (const auto& r : row) r.button->SetPosition(static_cast<int>(mid + r.steps * d), y);
}

// Called by SetPrefences after the shell has been reset, so the sizes read here are the new
// screen's. It records the code for SetPictureFolder and lays out every part for the current size.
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
  std::printf("Reset panels\n");
  m_border->SetSize(m_border->GetWidth(), h);
  m_playerButton->SetPosition(w / 2, m_playerButton->GetHeight() / 2);
  m_playerLabel->SetPosition(static_cast<int>(m_playerButton->position.x) + 360,
                             static_cast<int>(m_playerButton->position.y) + 50);
  std::printf("Reset buttons\n");
  LayoutMenuButtons(w, h);
  std::printf("Reset backs\n");
  std::printf("dificult...\n");
  if (m_changeScreen) m_changeScreen->Layout();
  std::printf("piece system...\n");
  if (m_board) {
    m_board->SetPlayArea(w, h);
    // The board gets the screen height less the parameter dialog's panel when that dialog is open.
    m_board->Reset(h - (m_changeScreen ? m_changeScreen->GetPanelHeight() : 0));
  }
  std::printf("Reset player panel\n");
  PlacePlayPanel();
  // Each pack becomes current while it is reset, so m_currentPack is left at the last pack
  // (unchanged when there are none).
  for (const auto& pack : m_packs) {
    m_currentPack = pack.get();
    pack->Reset(w / 2, h / 2);
  }
  m_saves->Layout(w, h);
  (void)SetPictureFolder();
  LayoutBackground(w, h);
  // A corner is only ever scaled down, to at most half the screen's height, in truncated whole
  // percents. Example: h 600 and a 400-pixel texture give 300*100/400 = 75, so scale 0.75. A
  // 250-pixel texture stays at 1.0.
  const auto layoutCorner = [h](JSPRITE& corner, int anchor, int x) {
    const int textureHeight = corner.GetHeight();
    float scale = 1.0f;
    if (textureHeight > 0 && h / 2 < textureHeight) scale = static_cast<float>((h / 2) * 100 / textureHeight) / 100.0f;
    corner.SetScale(scale, scale);
    corner.SetAnchor(anchor);
    corner.SetPosition(x, h);
  };
  layoutCorner(*m_leftCorner, JSPRITE::ANCHOR_BOTTOM_LEFT, 0);
  layoutCorner(*m_rightCorner, JSPRITE::ANCHOR_BOTTOM_RIGHT, w);
  m_book->Reset(w, h);
  m_profile->LayoutManager(w, h);
  std::printf("Reset puzzle ok\n");
}

// The folder is "DATA/puzzles/low/" whatever m_resolutionCode is; the code only appears in the log
// line.
std::string PUZZLE::SetPictureFolder() {
  m_pictureFolder = std::string("DATA/puzzles/") + "low/";
  std::printf("Adr generating automaticaly for %d folder is%s\n", m_resolutionCode, m_pictureFolder.c_str());
  return m_pictureFolder;
}

// Sound effects only; the music tracks are set by SetMusicVolume. A sample that is null is
// skipped, so volumes can be set before or without every sound being loaded.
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

// The two music samples are read with load() and skipped when null.
void SetMusicVolume(float volume) {
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_01.load()) s->SetVolume(volume);
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_02.load()) s->SetVolume(volume);
}

}  // namespace GAME
