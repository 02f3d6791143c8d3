/*
 * Starts the game. GameMain checks for a display, the desktop size and the game data, registers
 * the callbacks with the engine shell, initialises it and maps each start-up result to a run or an
 * error. The shell runs LoadingThread, which loads fonts, sprites, sounds and finally the game
 * object while a loading screen shows progress. The per-frame, focus, close and button callbacks
 * forward to the game object once it has been stored in puzzleGame and do nothing before that.
 * Globals that both threads touch are created under the engine's recursive lock, and the music
 * tracks and the game object are held in atomics.
 */
#include "GAME/startup/STARTUP.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "GAME/screens/PUZZLE.h"
#include "GAME/startup/EDITION_INFO.h"
#include "GAME/startup/GAME_DATA.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/LOADING_SCREEN.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/render/Grafix.h"
#include "ST/ui/JMOUSEB.h"
#include "ST/render/JSPRITE.h"
#include "ST/render/PARTIC.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/Clock.h"

namespace {

// Read by SetLoadingProgress and WaitForSplashes under the critical section and deleted and set to
// null in LeaveLoadingMode, so every use checks it for null under the lock.
GAME::LOADING_SCREEN* g_loading = nullptr;  // owned by the start-up thread while it exists

using Lock = std::lock_guard<std::recursive_mutex>;
// The engine's lock; because it is recursive, a thread that already holds it can take it again
// without deadlocking.
std::recursive_mutex& CriticalSection() { return VAK::GetCriticalSection(); }

SYS_UTILS& Sys() { return SYS_UTILS::Get(); }

BITMAP_FONT* MakeFont(const std::string& description) {
  auto* made = new BITMAP_FONT();
  (void)made->Load(description);
  return made;
}

// One slot of the sound group: where its sample goes and what follows its load.
struct SOUND_SLOT {
  const char* name;
  const std::string* file;
  SOUND_SAMPLE** sample;                    // the plain slots
  std::atomic<SOUND_SAMPLE*>* music;        // the two music tracks
  // Loading percentage set once this slot has been handled, whether or not its sample loaded; the
  // values rise from 38 to 93 between the 21 set before sounds and the 99 set before the game
  // object.
  int progressAfter;                        // 0: no change
};

// A failed load (null) is skipped. Both tracks start at volume 0, and only game_01 is asked to
// play here.
void ApplyMusicSettings(SOUND_SAMPLE* track, bool start) {
  if (!track) return;
  track->SetLoop(true);
  track->SetOverlap(false);
  track->SetVolume(0.0f);
  if (start) track->Play(0);
}

constexpr const char* kNoDisplayText =
    "no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY leads to one): start it from the desktop";
constexpr const char* kAlreadyRunningText = "the game is already running for this user";

// A failure at start: on standard error for whoever started the program, and in a box when there is
// a screen to show it on. The exit status says it failed.
int FailAtStart(const std::string& text, bool onScreen) {
  // Standard error always gets the text, because with no display there is nowhere else to show it;
  // the return value is the process exit status.
  std::fprintf(stderr, "Error: %s\n", text.c_str());
  if (onScreen) (void)Sys().ShowMessage(text, "Error");
  return 1;
}

// The copy holding the folder gave no answer: it may be stopped or hung, or another user's.
std::string FolderInUseText() {
  return "the player folder " + JGAMENAME->GetUserFolder() +
         " is in use by another copy of the game, which may be another user's";
}

std::string LockFailedText() {
  return "the lock file " + JGAMENAME->GetUserFolder() + VAK::ST_GAME::kLockFile +
         " cannot be taken, so another copy of the game could use the same player files: remove it and start again";
}

int DesktopTooSmall() {
  (void)FailAtStart(GAME_STRINGS::error_resolution, true);
  return -1;
}

std::string GameDataText(const std::vector<std::string>& problems) {
  std::string text = "the game data cannot be read in " + Sys().GetCurrentDir() + ": ";
  // Problems are joined with "; ", e.g. {"a", "b"} ends the text with ": a; b".
  for (size_t i = 0; i < problems.size(); ++i) text += (i ? "; " : "") + problems[i];
  return text;
}

}  // namespace

// Table-driven: in each slot exactly one of sample and music is set, so a plain sound goes to its
// GAME_SOUNDS pointer and a music track to its atomic.
void LoadSounds() {
  using R = GAME_RESOURCES;
  using S = GAME_SOUNDS;
  const SOUND_SLOT slots[] = {
      {"game_01", &R::game_01, nullptr, &S::game_01, 38},
      {"button_disabled", &R::button_disabled, &S::button_disabled, nullptr, 0},
      {"button_over", &R::button_over, &S::button_over, nullptr, 0},
      {"button_play_press", &R::button_play_press, &S::button_play_press, nullptr, 0},
      {"button_press", &R::button_press, &S::button_press, nullptr, 0},
      {"close_pocket", &R::close_pocket, &S::close_pocket, nullptr, 42},
      {"element_arrive", &R::element_arrive, &S::element_arrive, nullptr, 0},
      {"element_connection_high", &R::element_connection_high, &S::element_connection_high, nullptr, 0},
      {"element_connection_med", &R::element_connection_med, &S::element_connection_med, nullptr, 0},
      {"element_connection_low", &R::element_connection_low, &S::element_connection_low, nullptr, 0},
      {"element_pickup", &R::element_pickup, &S::element_pickup, nullptr, 54},
      {"element_put", &R::element_put, &S::element_put, nullptr, 0},
      {"element_rotation", &R::element_rotation, &S::element_rotation, nullptr, 0},
      {"element_rotation_wrong", &R::element_rotation_wrong, &S::element_rotation_wrong, nullptr, 0},
      {"game_02", &R::game_02, nullptr, &S::game_02, 66},
      {"groups_arrive", &R::groups_arrive, &S::groups_arrive, nullptr, 0},
      {"gui_click", &R::gui_click, &S::gui_click, nullptr, 0},
      {"level_win", &R::level_win, &S::level_win, nullptr, 0},
      {"puzzle_over", &R::puzzle_over, &S::puzzle_over, nullptr, 0},
      {"puzzle_selection", &R::puzzle_selection, &S::puzzle_selection, nullptr, 79},
      {"tools_hint", &R::tools_hint, &S::tools_hint, nullptr, 0},
      {"tools_sort", &R::tools_sort, &S::tools_sort, nullptr, 0},
      {"use_pocket", &R::use_pocket, &S::use_pocket, nullptr, 0},
      {"window_close", &R::window_close, &S::window_close, nullptr, 0},
      {"window_open", &R::window_open, &S::window_open, nullptr, 0},
      {"tools_on", &R::tools_on, &S::tools_on, nullptr, 0},
      {"tools_off", &R::tools_off, &S::tools_off, nullptr, 93},
  };
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  for (const SOUND_SLOT& slot : slots) {
    // Decoding takes a while; a game closed meanwhile should not wait for every sound.
    if (shell->IsStopping()) return;
    // The music plays streamed: decoded whole, the two tracks would hold megabytes of samples.
    SOUND_SAMPLE* sample = slot.music ? shell->LoadMusic(*slot.file) : shell->LoadSound(*slot.file);
    if (slot.music) {
      ApplyMusicSettings(sample, slot.music == &S::game_01);
      // Stored atomically because OnActivate and OnDeactivate read the tracks from the main thread
      // while this thread is still loading.
      slot.music->store(sample);
    } else {
      *slot.sample = sample;
    }
    if (slot.progressAfter != 0) SetLoadingProgress(slot.progressAfter);
    // A missing sample is only logged; its slot stays null, and the callbacks here check the
    // tracks for null.
    if (!sample) std::printf("%s\n", MissingSoundLine(slot.name).c_str());
    // Only puzzle_selection may overlap itself; the plain samples keep the shell's default.
    if (sample && slot.sample == &S::puzzle_selection) sample->SetOverlap(true);
  }
}

namespace {

// Waits until the splash images are over; false when the main loop ended meanwhile.
bool WaitForSplashes() {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  // Polls every 100 ms and holds the lock only for the check, so the thread does not keep other
  // users of the lock waiting while it sleeps.
  for (;;) {
    if (shell->IsStopping()) return false;
    {
      Lock lock(CriticalSection());
      // A missing loading screen or a negative splash time both count as the splashes being over.
      if (!g_loading || g_loading->GetSplashTime() < 0.0f) return true;
    }
    platform::SleepMs(100);
  }
}

// Everything happens under one lock, the one SetLoadingProgress takes, so progress is never
// written to a deleted loading screen; the 1x1 texture behind blackSplain is filled with
// GAME_CONFIG::black_transluvent.
void LeaveLoadingMode() {
  Lock lock(CriticalSection());
  Grafix* grafix = VAKNAME;
  const VAKTEX plain = grafix->TextureCreate(1, 1);
  blackSplain = new JSPRITE(plain);
  FillTexture(*grafix, GAME_CONFIG::black_transluvent, plain);
  VAK::ST_GAME::Get()->SetLoadingMode(0);
  delete g_loading;
  g_loading = nullptr;
  VAK::ST_GAME::Get()->SetLoadingScreen(nullptr);
}

}  // namespace

// Uses the slot name, not the resource file, e.g. "game_01" gives "DATA/music/game_01.ogg not
// load".
std::string MissingSoundLine(const std::string& slot) { return "DATA/music/" + slot + ".ogg not load"; }

void SetLoadingProgress(int percent) {
  Lock lock(CriticalSection());
  if (g_loading) g_loading->progress = percent;
}

// The order matters: the loading font and screen first, then menu sprites, a wait for the
// splashes, sounds, game fonts, and the game object last, with the pack pair handed over before
// loading mode ends. Each CURRENT_PACK makes its pack current only for the block it lives in.
void LoadingThread(void*) {
  std::printf("Initialising game\n");
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  {
    const CURRENT_PACK pack(GAME_RESOURCES::fonts_pack);
    {
      Lock lock(CriticalSection());
      font_loading = MakeFont(GAME_RESOURCES::font_loading);
    }
    font_loading->SetSpacing(GAME_RESOURCES::font_loading_space);
    font_loading->SetColor(0xFFFFFFFFu);
  }

  std::printf("loading = new GAME::LOADING_SCREEN;\n");
  {
    Lock lock(CriticalSection());
    g_loading = new GAME::LOADING_SCREEN();
    std::printf("JGAMENAME->SetLoadingScreen(loading);\n");
    shell->SetLoadingScreen(g_loading);
    g_loading->progress = 5;
  }

  std::printf("shadowSplain=new JSPRITE(chQShadow);\n");
  {
    const CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    VAKTEX lTex{};
    {
      Lock lock(CriticalSection());
      shadowSplain = new JSPRITE(GAME_RESOURCES::shadow);
      std::printf("whiteSplain=new JSPRITE(chWhitePlain);\n");
      whiteSplain = new JSPRITE(GAME_RESOURCES::white_plain);
      std::printf("VAKTEX lTex = VAKNAME->TextureCreate(8,8);\n");
      lTex = VAKNAME->TextureCreate(8, 8);
    }
    FillTexture(*VAKNAME, 0xBBFFFFFFu, lTex);
    whiteSplain->SetScale(1.1f, 1.1f);
    {
      Lock lock(CriticalSection());
      mouseCursor = new JMOUSEB(GAME_RESOURCES::cursor);
    }
    mouseCursor->SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);
    {
      Lock lock(CriticalSection());
      if (g_loading) g_loading->progress = 12;
      std::printf("new JSPRITE(chROT_YES);\n");
      rotYesIcon = new JSPRITE(GAME_RESOURCES::rot_yes);
      std::printf("new JSPRITE(chROT_NO);\n");
      rotNoIcon = new JSPRITE(GAME_RESOURCES::rot_no);
      std::printf("new JSPRITE(lTex);\n");
      badgeSplain = new JSPRITE(lTex);
      badgeSplain->SetColor(0x88000000u);
    }
  }

  // If the main loop ends during the splashes, the thread stops here and the game object is never
  // made.
  if (!WaitForSplashes()) return;
  SetLoadingProgress(21);

  std::printf("Sound ini...\n");
  {
    // The music pack is the only one opened with a password.
    const CURRENT_PACK pack(GAME_RESOURCES::music_pack, SYS_UTILS::kMusicPackPassword);
    LoadSounds();
  }
  if (shell->IsStopping()) return;

  {
    const CURRENT_PACK pack(GAME_RESOURCES::fonts_pack);
    {
      Lock lock(CriticalSection());
      font = MakeFont(GAME_RESOURCES::font);
      big_font = MakeFont(GAME_RESOURCES::big_font);
      font_expense = MakeFont(GAME_RESOURCES::font_expense);
    }
    font->SetSpacing(GAME_RESOURCES::font_space);
    big_font->SetSpacing(GAME_RESOURCES::big_font_space);
    font_expense->SetSpacing(GAME_RESOURCES::font_expense_space);
    font->SetColor(GAME_CONFIG::font_main_color);
    big_font->SetColor(GAME_CONFIG::font_main_color);
    font_expense->SetColor(0xFFFFFFFFu);
  }

  {
    Lock lock(CriticalSection());
    if (g_loading) g_loading->progress = 99;
    // Stored atomically, and from this point the callbacks forward to the game object; progress
    // reads 99 while its constructor runs.
    puzzleGame.store(new GAME::PUZZLE());
  }
  platform::SleepMs(100);
  SetLoadingProgress(100);

  // Cleared so that UpdateCallback, which skips null entries, updates no emitter until one is set.
  boardEmitters.fill(nullptr);
  // From here on the main thread runs the game, and with it every use of the current pack.
  Sys().HandOverPackPair();
  LeaveLoadingMode();
  std::printf("Init Complete\n");
}

// Runs during loading too, so each object is updated only when it already exists.
void UpdateCallback() {
  for (VAK::PARTIC* emitter : boardEmitters) {
    if (emitter) emitter->Update(0, 0.0f);
  }
  if (GAME::PUZZLE* game = puzzleGame.load()) game->Update(0, 0.0f);
  if (mouseCursor) mouseCursor->Update(0, 0.0f);
}

void DrawFieldCallback() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->Draw(0);
}

void DrawOverlayCallback() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->DrawOverlay();
  if (mouseCursor) mouseCursor->Draw(0);
}

// Pauses both music tracks while the window is inactive; a track that is still loading or failed
// to load is null and skipped.
void OnDeactivate() {
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_01.load()) s->Pause();
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_02.load()) s->Pause();
}

void OnActivate() {
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_01.load()) s->Resume();
  if (SOUND_SAMPLE* s = GAME_SOUNDS::game_02.load()) s->Resume();
}

void OnDeviceReset() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->Reset(VAK::ST_GAME::Get()->GetResolutionCode());
}

void OnBorderComplete() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->OnBorderComplete();
}

// With no game object yet, closing is always allowed; a close requested by the player goes to
// CloseAsked, and any other request goes to QuitUnasked, whose answer decides.
bool OnClose(VAK::ST_GAME::END_REQUEST request) {
  GAME::PUZZLE* game = puzzleGame.load();
  if (!game) return true;
  return request == VAK::ST_GAME::END_REQUEST::PLAYER ? game->CloseAsked() : game->QuitUnasked();
}

void OnCategoryButton(void* button) {
  GAME::PUZZLE* game = puzzleGame.load();
  // The button's extra value is taken as the category index.
  if (game && button) game->SelectCategory(static_cast<int>(static_cast<BUTTONACT*>(button)->GetExtra()));
}

void OnPlayButton() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->StartNow();
}

void OnCutButton() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->SetPzlOpt();
}

void OnExitButton() {
  if (GAME::PUZZLE* game = puzzleGame.load()) game->ExitPressed();
}

// Nothing on screen is attempted before the display check, and the desktop and game-data checks
// run before Init so their failures can still be shown in a message box.
int GameMain() {
  JGAMENAME = VAK::ST_GAME::Get();
  VAKNAME = JGAMENAME->GetGrafix();
  INPUTNAME = JGAMENAME->GetInput();
  if (!VAK::ST_GAME::HasDisplay()) return FailAtStart(kNoDisplayText, false);

  LoadEdition();
  LoadResources(JGAMENAME);
  std::printf("Programm starting \n");
  JGAMENAME->SetName(GAME_CONFIG::ProductName());
  JGAMENAME->SetLoadingThread(LoadingThread)
      ->SetDrawCallback(DrawFieldCallback)
      ->SetUpdateCallback(UpdateCallback)
      ->SetDeactivateCallback(OnDeactivate)
      ->SetOverlayCallback(DrawOverlayCallback)
      ->SetActivateCallback(OnActivate)
      ->SetCloseCallback(OnClose);
  JGAMENAME->SetClearColor(0xFF000000u);
  // The random generator is seeded from the shell timer's current time.
  JGAMENAME->GetRandom()->Seed(static_cast<float>(JGAMENAME->GetTimer()->GetTime()));
  JGAMENAME->SetExitFiles(EDITION_INFO::url_file, EDITION_INFO::exe_file);
  if (!JGAMENAME->DesktopFits()) return DesktopTooSmall();
  if (const std::vector<std::string> problems = FindGameDataProblems(); !problems.empty()) {
    return FailAtStart(GameDataText(problems), true);
  }
  std::printf("Programm starting init...\n");
  // Each start-up result of Init is mapped to its own message; only kReady runs the game, and its
  // exit status comes from Run.
  switch (JGAMENAME->Init(GAME_CONFIG::CompanyName(), GAME_CONFIG::ProductName())) {
    case VAK::ST_GAME::kReady:
      return JGAMENAME->Run();
    case VAK::ST_GAME::kDesktopTooSmall:
      return DesktopTooSmall();
    case VAK::ST_GAME::kNoDisplay:
      return FailAtStart(kNoDisplayText, false);
    case VAK::ST_GAME::kAlreadyRunning:
      // The running copy on the screen says it; a box of this one could open hidden under it.
      if (JGAMENAME->RunningCopyAskedForward()) return FailAtStart(kAlreadyRunningText, false);
      return FailAtStart(FolderInUseText(), true);
    case VAK::ST_GAME::kLockFailed:
      return FailAtStart(LockFailedText(), true);
    case VAK::ST_GAME::kRendererFailed:
      return FailAtStart("Error Init Render", true);
    default:
      return FailAtStart("the game could not start", true);
  }
}
