// Every window of the game screens drawn with the built game data (packs, fonts, tables) at 1024 x 768
// and 1920 x 1080, read back from the offscreen frame and written as PNG files for a person to look
// at: into $ST_SHOTS_DIR when set, else into the test's temporary folder. Skipped when the game data
// has not been built.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/ITEM_SCORE.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/screens/PROGRESS_HISTORY.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_SETTINGS.h"
#include "GAME/screens/RESOLUTION_ITEM.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JDIALOGEDIT.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/GL_BACKEND.h"
#include "ST/render/GL_SCENE_fixture.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// The built game's folder; SetUp skips the test when its DATA/gui folder is absent.
constexpr const char* kGameDir = ST_GAME_DIR;

// A non-empty ST_SHOTS_DIR is used as given and created with any missing parents; otherwise each
// call makes a fresh temporary folder.
std::string ShotsDir() {
  const char* dir = std::getenv("ST_SHOTS_DIR");
  if (dir && *dir) {
    fs::create_directories(dir);
    return dir;
  }
  return testutil::MakeTempDir("shots");
}

// A failed load is only a non-fatal expectation, so the font is still returned, then spaced and
// coloured with the game's main font colour.
std::unique_ptr<BITMAP_FONT> LoadFont(const std::string& description, int spacing) {
  auto f = std::make_unique<BITMAP_FONT>();
  EXPECT_TRUE(f->Load(description)) << description;
  f->SetSpacing(spacing);
  f->SetColor(GAME_CONFIG::font_main_color);
  return f;
}

class WindowScreenshots : public ::testing::Test {
 protected:
  // Both .fnt and .xml files are copied beside a link to DATA, and the working folder is changed
  // before LoadResources, which reads its tables from the current folder. m_previous is saved
  // first so that TearDown can go back; a skipped test leaves it empty.
  void SetUp() override {
    if (!fs::exists(std::string(kGameDir) + "/DATA/gui")) GTEST_SKIP() << "no game data in " << kGameDir;
    // A working folder like the game's: the data beside default tables, written by the loader.
    m_previous = fs::current_path();
    const std::string wd = testutil::MakeTempDir("game");
    fs::create_directory_symlink(std::string(kGameDir) + "/DATA", wd + "/DATA");
    for (const auto& entry : fs::directory_iterator(kGameDir)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".fnt" || ext == ".xml") fs::copy_file(entry.path(), wd + "/" + entry.path().filename().string());
    }
    fs::current_path(wd);
    LoadResources(nullptr);
  }

  // The window is made at the size of the shots: the offscreen driver keeps a window's first size.
  void Open(int w, int h) {
    // The desktop is larger than both shot sizes, so a windowed 1920 x 1080 still fits.
    m_shell = VAK::ST_GAME::Get();
    m_shell->SetDesktopSize({2560, 1440});
    m_shell->GetWindow()->ApplyMode(w, h, false, true);  // the size the window is made with
    ASSERT_TRUE(testutil::OpenCapturedWindow(*m_shell->GetWindow(), *m_shell->GetGrafix(), "screens", w, h));
    m_shell->SystemReset(w, h, false);
    {
      // The fonts pack is current only inside this scope; the sprites below load from the menu
      // pack, which stays current until Open returns.
      CURRENT_PACK pack(GAME_RESOURCES::fonts_pack);
      m_font = LoadFont(GAME_RESOURCES::font, GAME_RESOURCES::font_space);
      m_bigFont = LoadFont(GAME_RESOURCES::big_font, GAME_RESOURCES::big_font_space);
    }
    // The game's global font pointers borrow fonts owned by the fixture; TearDown resets them to
    // null.
    font = m_font.get();
    big_font = m_bigFont.get();
    Grafix& g = *m_shell->GetGrafix();
    // A 1 x 1 texture is filled with the translucent black and then stretched over the whole
    // screen as the shared dimming plane.
    const VAKTEX plain = g.TextureCreate(1, 1);
    m_black = std::make_unique<JSPRITE>(plain);
    FillTexture(g, GAME_CONFIG::black_transluvent, plain);
    blackSplain = m_black.get();
    CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    m_white = std::make_unique<JSPRITE>(GAME_RESOURCES::white_plain);
    m_white->SetScale(1.1f, 1.1f);  // as the game makes it
    whiteSplain = m_white.get();
    m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::linoleum);
    // Both full-screen planes take the shot size and are centred, e.g. 1024 x 768 anchored at 512,
    // 384.
    for (JSPRITE* plane : {m_black.get(), m_background.get()}) {
      plane->SetSize(w, h);
      plane->SetAnchor(JSPRITE::ANCHOR_CENTER);
      plane->SetPosition(w / 2, h / 2);
    }
    m_background->FitUVToSize();
  }

  // Globals are cleared so that no later test sees the fixture's fonts or sprites; the folder is
  // restored only if SetUp got far enough to save it.
  void TearDown() override {
    font = big_font = nullptr;
    blackSplain = whiteSplain = nullptr;
    if (!m_previous.empty()) fs::current_path(m_previous);
  }

  void ShootAll(int w, int h);

  // One frame as the game draws the menu: the table top in the first pass, the window on top.
  void Shoot(const std::string& name, const std::function<void()>& draw) {
    Grafix& g = *m_shell->GetGrafix();
    int rc = 2;
    // A result of 2 is retried, up to five times in all; any other non-zero result fails the shot.
    for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();
    ASSERT_EQ(rc, 0);
    m_background->Draw(0);
    ASSERT_EQ(g.EndFramePass(), 0);
    ASSERT_EQ(g.PresentPass(), 0);
    draw();
    ASSERT_EQ(g.Present(), 0);
    int w = 0;
    int h = 0;
    // Each captured pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; alpha
    // is written as 255. For example, 0x00FF8000 becomes 255, 128, 0, 255.
    const std::vector<uint32_t>& px = g.GetBackend()->Captured(w, h);
    ASSERT_EQ(px.size(), size_t(w) * size_t(h));
    std::vector<unsigned char> rgba;
    rgba.reserve(px.size() * 4);
    for (const uint32_t p : px) {
      rgba.push_back(static_cast<unsigned char>(p >> 16));
      rgba.push_back(static_cast<unsigned char>(p >> 8));
      rgba.push_back(static_cast<unsigned char>(p));
      rgba.push_back(255);
    }
    // The name carries the shell's size, e.g. leaderboard_1024x768.png.
    const std::string file =
        m_dir + "/" + name + "_" + std::to_string(m_shell->GetWidth()) + "x" + std::to_string(m_shell->GetHeight()) + ".png";
    ASSERT_NE(stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4), 0) << file;
  }

  VAK::ST_GAME* m_shell = nullptr;
  fs::path m_previous;
  // Initialised with the fixture, before SetUp, so a temporary folder is made even for a skipped
  // test.
  std::string m_dir = ShotsDir();
  std::unique_ptr<BITMAP_FONT> m_font;
  std::unique_ptr<BITMAP_FONT> m_bigFont;
  std::unique_ptr<JSPRITE> m_black;
  std::unique_ptr<JSPRITE> m_white;
  std::unique_ptr<JSPRITE> m_background;
};

// The player record and a four-entry progress history are set up first. Each window is then built,
// driven through the shell's input and shot.
void WindowScreenshots::ShootAll(int width, int height) {
  Open(width, height);
  PUZZLE_PLAYER_PROFILE record;
  record.SetDefaults(GAME::PUZZLE_RESOLUTION::kModeXga, false);
  const std::string history = testutil::MakeTempDir("player") + "/Progress.xml";
  {
    // The history object is destroyed at the end of this scope, before the score board reads the
    // same file.
    GAME::PROGRESS_HISTORY h(history);
    const char* faces[] = {"nature_ladybird_s.jpg", "nature_yellowflower_s.jpg", "nature_twowings_s.jpg",
                           "nature_garden_s.jpg"};
    const float times[] = {3725.4f, 3599.0f, 61.0f, 5.0f};
    for (int i = 0; i < 4; ++i) {
      // Entry i gets 1000*(i+1)+7 and 24*(i+1): 1007 and 24, 2007 and 48, 3007 and 72, 4007 and
      // 96. The flag alternates true, false, true, false.
      GAME::PROGRESS_ENTRY e{faces[i], 1000 * (i + 1) + 7, 24 * (i + 1), i % 2 == 0, times[i]};
      ASSERT_TRUE(h.Append(e));
    }
  }
  {
    // Each window is built while the gui pack is current, and the pack is released with reset
    // before the window is drawn.
    const auto gui = [] { return std::make_unique<CURRENT_PACK>(GAME_RESOURCES::gui_pack); };
    {
      auto pack = gui();
      GAME::LIDER_BOARD board(font);
      const char* names[] = {"Анна", "%s%n%d", "Bob", "Очень длинное имя игрока", "Zoë", "Игрок"};
      // The scores are 100000 - 997*i*i: 100000, 99003, 96012, 91027, 84048, 75075. They go with
      // names in Cyrillic, with percent signs, a long name and an accented letter.
      for (int i = 0; i < 6; ++i) board.AddEntry({names[i], 100000 - 997 * i * i});
      pack.reset();
      Shoot("leaderboard", [&] { board.Draw(0); });
    }
    {
      // Fewer players than podium places: the third place stays free.
      auto pack = gui();
      GAME::LIDER_BOARD board(font);
      board.AddEntry({"Анна", 1200});
      board.AddEntry({"Bob", 700});
      pack.reset();
      Shoot("leaderboard_two", [&] { board.Draw(0); });
    }
    {
      auto pack = gui();
      GAME::PAZZLE_PROFILE_MANAGER players(0, 0, 0, 0, GAME_RESOURCES::window, GAME_RESOURCES::edit_box, big_font);
      pack.reset();
      for (const char* name : {"Игрок", "Bob", "Маша"}) (void)players.AddName(name);
      INPUT_STATE& input = *m_shell->GetInput();
      // The mouse is parked at the origin before the first update.
      input.OnMouseMove(0, 0);
      (void)players.Update(0, 0.0f);  // the list counts its lines in its update
      Shoot("players", [&] { players.Draw(0); });
      const VECTOR2F add = players.GetAddButton()->position;
      // A press and then a release over the Add button, each in its own update, followed by an
      // aging of the input.
      for (const bool down : {true, false}) {
        input.OnMouseMove(int(add.x), int(add.y));
        input.SetLeftButton(down);
        (void)players.Update(0, 0.0f);
        input.Update();
      }
      // Each letter arrives as text input between a down and an up of the same key code. A
      // Cyrillic letter is included among the typed letters.
      for (const char* letter : {"M", "a", "s", "h", "a", "Ж"}) {
        input.OnKeyDown('A');
        input.OnTextInput(letter);
        input.OnKeyUp('A');
        (void)players.Update(0, 0.0f);
        input.Update();
      }
      Shoot("new_player", [&] { players.Draw(0); });
    }
    {
      auto pack = gui();
      GAME::SCORE_BOARD board(font);
      pack.reset();
      // The board is filled from a new history object that reads the file written above.
      GAME::FillScoreBoard(board, GAME::PROGRESS_HISTORY(history));
      Shoot("scoreboard", [&] { board.Draw(0); });
      // The numbers of a long history: five and six digits, and the most an int holds.
      const int numbers[] = {99999, 100000, 2147483647};
      // The first three shown rows get the listed numbers, overwriting what the history gave them.
      for (int i = 0; i < 3; ++i) board.GetShownRow(i)->number = numbers[i];
      Shoot("scoreboard_numbers", [&] { board.Draw(0); });
    }
    for (const int type : {0, 1, 2}) {
      auto pack = gui();
      GAME::FAQ_SCREEN faq(type);
      pack.reset();
      // The timer step is set to 4 seconds before the help screen's single update.
      m_shell->GetTimer()->SetStep(4.0f);
      (void)faq.Update(0, 0.0f);
      Shoot("help" + std::to_string(type), [&] { faq.Draw(0); });
    }
    {
      auto pack = gui();
      GAME::PUZZLE_SETTINGS settings(GAME_RESOURCES::check_box, font, &record);
      pack.reset();
      Shoot("settings", [&] { settings.Draw(0); });
      INPUT_STATE& input = *m_shell->GetInput();
      // A press and a release in two updates, each update followed by an aging of the input.
      const auto click = [&](VECTOR2F at) {
        input.OnMouseMove(int(at.x), int(at.y));
        input.SetLeftButton(true);
        (void)settings.Update(0, 0.0f);
        input.Update();
        input.SetLeftButton(false);
        (void)settings.Update(0, 0.0f);
        input.Update();
      };
      click(settings.GetCreditsButton()->position);
      Shoot("credits", [&] { settings.Draw(0); });
      // The Enter press goes through one update while the credits are shown; its release only ages
      // the input.
      input.OnKeyDown(INPUT_STATE::KEY_ENTER);
      (void)settings.Update(0, 0.0f);
      input.Update();
      input.OnKeyUp(INPUT_STATE::KEY_ENTER);
      input.Update();
      click(settings.GetModeButton()->position);
      // Without the dialog, the clicks below would have nothing to hit, so the test stops here.
      ASSERT_NE(settings.GetModeDialog(), nullptr);
      Shoot("mode", [&] { settings.Draw(0); });
      // The second mode line is clicked, then OK, and the confirmation is shot.
      const VECTOR2I line = settings.GetModeDialog()->GetModeLine(1)->GetPosition();
      click(VECTOR2F(float(line.x), float(line.y)));
      click(settings.GetModeDialog()->GetOkButton()->position);
      Shoot("mode_confirm", [&] { settings.Draw(0); });
      // The record is put back to its XGA defaults, since the settings window was given a pointer
      // to it and driven through the mode dialog.
      record.SetDefaults(GAME::PUZZLE_RESOLUTION::kModeXga, false);
    }
    {
      auto pack = gui();
      // Unlike the other windows, the gui pack stays current while this one is drawn.
      GAME::PUZZLE_OPTIONS_GAME options(&record);
      Shoot("options", [&] { options.Draw(0); });
    }
  }
  std::printf("WindowScreenshots in %s\n", m_dir.c_str());
}

// Each test gets its own fixture, so Open runs once per test and the window is made at that test's
// shot size.
TEST_F(WindowScreenshots, At1024x768) { ShootAll(1024, 768); }
TEST_F(WindowScreenshots, At1920x1080) { ShootAll(1920, 1080); }

}  // namespace
