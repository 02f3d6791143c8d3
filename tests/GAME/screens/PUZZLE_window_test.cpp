// The game object's start-up subset: the first update applying the player's preferences through the
// placeholder settings window, the screen mode, cursor and volumes it applies, the first steps of every
// update (Ctrl+Q, click burst, mouse trail), pass 1 in the menu, and the menu buttons' callbacks.
// Window tests because the engine shell's start-up opens its window.
#include "GAME/screens/PUZZLE.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ST/audio/SOUND_fixtures.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/PROFILE.h"
#include "GAME/startup/STARTUP.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/ui/JMOUSEB.h"
#include "ST/render/PARTIC.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class PuzzleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    shell->SetDesktopSize({1024, 768});
    ASSERT_EQ(shell->Init("Co", "Prod"), 0);
  }
  void SetUp() override {
    m_root = VAK::ST_GAME::Get()->GetUserFolder();
    fs::remove_all(m_root + "Me");
    fs::create_directories(m_root + "Me");
    testutil::WriteFile(m_root + "LC.pzl", "Me");
  }
  void TearDown() override { puzzleGame.store(nullptr); }

  // The player's stored record, with the given preferences.
  void StoreRecord(float music, float sound, uint8_t cursor) {
    PUZZLE_PLAYER_PROFILE record;
    record.SetDefaults(0, true);
    record.musicVolume = music;
    record.soundVolume = sound;
    record.cursor = cursor;
    const auto bytes = record.ToBytes();
    ASSERT_EQ(SYS_UTILS::Get().WriteBlock(m_root + "Me/set.bin", bytes.data(), bytes.size()), 0);
  }

  // Music tracks are streamed, as the game loads them.
  static SOUND_SAMPLE* LoadWav(const std::string& name, bool music = false) {
    const std::string path = testutil::MakeTempDir("snd") + "/" + name + ".wav";
    testutil::WriteFile(path, soundtest::LongWav());
    VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    return music ? shell->LoadMusic(path) : shell->LoadSound(path);
  }

  std::string m_root;
};

TEST_F(PuzzleTest, TheFirstUpdateAppliesThePreferencesTwiceThroughThePlaceholder) {
  GAME::PUZZLE game;
  EXPECT_TRUE(game.IsSettingsOpen());
  fs::remove(m_root + "Me/set.bin");
  fs::remove(m_root + "game.xml");

  testing::internal::CaptureStdout();
  EXPECT_EQ(game.Update(0, 0.0f), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(out, "PUZZLE::SetPrefences()\n"), 2u) << out;
  EXPECT_EQ(Count(out, "Settings off ok\n"), 1u);
  EXPECT_FALSE(game.IsSettingsOpen());
  EXPECT_TRUE(fs::exists(m_root + "Me/set.bin")) << "the record is saved";
  EXPECT_TRUE(fs::exists(m_root + "game.xml")) << "and the screen mode with it";

  // Later closings rely on the window's own code: the preferences are not applied again.
  testing::internal::CaptureStdout();
  game.CloseSettings();
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Count(out, "PUZZLE::SetPrefences()"), 0u) << out;
  EXPECT_NE(out.find("Settings off\n"), std::string::npos);

  // The next update reaches the menu: Escape asks whether to quit.
  INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
  input->OnKeyDown(INPUT_STATE::KEY_ESCAPE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(game.Update(0, 0.0f), 0);
  out = testing::internal::GetCapturedStdout();
  input->OnKeyUp(INPUT_STATE::KEY_ESCAPE);
  input->Update();
  EXPECT_EQ(Count(out, "PUZZLE::SetPrefences()"), 0u) << out;
  EXPECT_NE(game.GetQuitQuestion(), nullptr) << out;
}

// Code 0 is the desktop size, always full screen: a record that says windowed is shown full screen, and
// saving it sets the flag.
TEST_F(PuzzleTest, TheDesktopCodeEndsInFullScreenAfterTheFirstUpdate) {
  GAME::PUZZLE game;
  PUZZLE_PLAYER_PROFILE* s = game.GetProfile()->GetSettings();
  s->screen = 0;
  s->fullScreen = 0;
  (void)game.Update(0, 0.0f);
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  EXPECT_TRUE(shell->IsFullScreen());
  EXPECT_EQ(shell->GetWidth(), 1024);
  EXPECT_EQ(shell->GetHeight(), 768);
  EXPECT_EQ(s->fullScreen, 1);
  EXPECT_NE(testutil::ReadFile(m_root + "game.xml").find("FullScreen=\"true\""), std::string::npos);
}

// A window that is not smaller than the desktop both ways (a settings record from another machine, or a
// 1024 x 768 window on a desktop as tall) cannot be shown with its frame: the desktop's own size is,
// full screen, and the record and game.xml say so from then on. Full-screen modes are applied as stored.
TEST_F(PuzzleTest, AWindowThatDoesNotFitInsideTheDesktopIsNeverApplied) {
  GAME::PUZZLE game;
  PUZZLE_PLAYER_PROFILE* s = game.GetProfile()->GetSettings();
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  const struct {
    int32_t code;
    uint8_t full;
    int width, height;
    int32_t stored;
  } cases[] = {{2073600, 0, 1024, 768, 0}, {1296000, 0, 1024, 768, 0}, {786432, 0, 1024, 768, 0},
               {2073600, 1, 1920, 1080, 2073600}, {786432, 1, 1024, 768, 786432}};
  for (const auto& c : cases) {
    s->screen = c.code;
    s->fullScreen = c.full;
    game.SetPrefences();
    EXPECT_EQ(shell->GetWidth(), c.width) << c.code << " " << int(c.full);
    EXPECT_EQ(shell->GetHeight(), c.height) << c.code;
    EXPECT_TRUE(shell->IsFullScreen()) << c.code;
    EXPECT_EQ(s->screen, c.stored) << c.code;
  }
}

// The music tracks take the music volume, every other sound the effects volume; the constructor
// applies them at once, before any preference is applied.
TEST_F(PuzzleTest, TheConstructorSplitsTheVolumesBetweenMusicAndEffects) {
  GAME_SOUNDS::game_01.store(LoadWav("game_01", true));
  GAME_SOUNDS::game_02.store(LoadWav("game_02", true));
  GAME_SOUNDS::button_press = LoadWav("button_press");
  GAME_SOUNDS::tools_off = LoadWav("tools_off");
  ASSERT_NE(GAME_SOUNDS::button_press, nullptr);
  StoreRecord(0.5f, 0.25f, 1);
  GAME::PUZZLE game;
  EXPECT_EQ(GAME_SOUNDS::game_01.load()->GetVolume(), 64);
  EXPECT_EQ(GAME_SOUNDS::game_02.load()->GetVolume(), 64);
  EXPECT_EQ(GAME_SOUNDS::button_press->GetVolume(), 32);
  EXPECT_EQ(GAME_SOUNDS::tools_off->GetVolume(), 32);
}

TEST_F(PuzzleTest, TheCursorChoiceShowsTheGameCursorOrHidesIt) {
  mouseCursor = new JMOUSEB("no_cursor.png");
  struct Case {
    uint8_t cursor;
    uint32_t color;
  };
  for (const Case c : {Case{1, 0xFFFFFFFFu}, Case{0, 0u}, Case{1, 0xFFFFFFFFu}}) {
    StoreRecord(0.3f, 0.3f, c.cursor);
    GAME::PUZZLE game;
    game.SetPrefences();
    EXPECT_EQ(mouseCursor->GetColor(), c.color) << int(c.cursor);
  }
  delete mouseCursor;
  mouseCursor = nullptr;
}

TEST_F(PuzzleTest, EveryUpdateMovesTheTrailAndBurstsOnAPress) {
  GAME::PUZZLE game;
  (void)game.Update(0, 0.0f);
  INPUT_STATE* input = VAK::ST_GAME::Get()->GetInput();
  input->OnMouseMove(200, 100);
  input->SetLeftButton(true);
  (void)game.Update(0, 0.0f);
  EXPECT_EQ(game.GetClickEmitter()->GetLiveCount(), 30);
  EXPECT_EQ(game.GetTrailEmitter()->emitPosition, VECTOR2F(216, 124));
  EXPECT_TRUE(game.GetTrailEmitter()->IsActive());
  input->Update();  // held: no second burst
  (void)game.Update(0, 0.0f);
  EXPECT_EQ(game.GetClickEmitter()->GetLiveCount(), 30);
  input->SetLeftButton(false);
  input->Update();
}

TEST_F(PuzzleTest, CtrlQEndsTheMainLoopAfterThisPass) {
  GAME::PUZZLE game;
  puzzleGame.store(&game);
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  static int updates = 0;
  shell->SetUpdateCallback([] {
    ++updates;
    UpdateCallback();
  });
  int waits = 0;
  shell->SetWaiter([&](uint32_t) {
    if (++waits > 200) shell->Quit();  // a safety net: the test fails on the count below
  });
  INPUT_STATE* input = shell->GetInput();
  input->OnKeyDown(INPUT_STATE::KEY_CONTROL);
  input->OnKeyDown('Q');
  EXPECT_EQ(shell->Run(), 0);
  EXPECT_EQ(updates, 1);
  input->OnKeyUp(INPUT_STATE::KEY_CONTROL);
  input->OnKeyUp('Q');
}

// In the menu the play field holds nothing: the background belongs to the overlay.
TEST_F(PuzzleTest, PassOneDrawsNothingInTheMenu) {
  GAME::PUZZLE game;
  Grafix* g = VAK::ST_GAME::Get()->GetGrafix();
  const DRAW_LIST& list = g->GetDrawList();
  int begun = g->BeginFrame();
  if (begun == 2) begun = g->BeginFrame();  // the first frame after the window opened resets the device
  ASSERT_EQ(begun, 0);
  const size_t before = list.items.size();
  EXPECT_EQ(game.Draw(0), 0);
  EXPECT_EQ(list.items.size(), before);
  ASSERT_EQ(g->EndFramePass(), 0);
  ASSERT_EQ(g->PresentPass(), 0);
  const size_t copied = list.items.size();
  game.DrawOverlay();
  EXPECT_GT(list.items.size(), copied);
  EXPECT_EQ(g->Present(), 0);
}

TEST_F(PuzzleTest, TheMenuCallbacksReachTheGameObject) {
  OnPlayButton();  // before the game object exists: nothing
  GAME::PUZZLE game;
  puzzleGame.store(&game);
  BUTTONACT category("no_button.png", OnCategoryButton, intptr_t{3});
  OnCategoryButton(&category);
  EXPECT_EQ(game.GetCategory(), 3);
  category.SetExtra(GAME::PUZZLE::kSavesCategory);
  OnCategoryButton(&category);
  EXPECT_EQ(game.GetCategory(), 3) << "no saves: the saves category is not taken";

  testing::internal::CaptureStdout();
  OnPlayButton();
  OnCutButton();
  OnExitButton();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("PUZZLE::StartNow()\n"), std::string::npos) << out;
  EXPECT_NE(game.GetQuitQuestion(), nullptr);
  EXPECT_EQ(game.GetState(), GAME::PUZZLE::kMenu) << "without picture packs nothing starts";
}

}  // namespace
