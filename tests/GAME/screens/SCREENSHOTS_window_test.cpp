// Pictures of the game windows with the built game data, for a person to look at: each window drawn
// over a cleared screen at 1024 x 768 and 1920 x 1080 and written as PNG into the folder named by
// ST_SHOTS_DIR. Skipped without that variable or without the game data.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "GAME/board/PUZZLE_RESULT.h"
#include "GAME/screens/JDIALOGWIN.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/TROFEI.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/startup/LOAD_RESOURCES.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "SCREENS_fixture.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/platform/GL_BACKEND.h"

namespace {

namespace fs = std::filesystem;

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef ST_GAME_DIR
    GTEST_SKIP() << "built without the game data";
#else
    const char* out = std::getenv("ST_SHOTS_DIR");
    if (!out || !*out) GTEST_SKIP() << "ST_SHOTS_DIR not set";
    m_out = out;
    const fs::path game = ST_GAME_DIR;
    if (!fs::is_directory(game / "DATA")) GTEST_SKIP() << "no game data in " << game;
    fs::create_directories(m_out);
    // A working folder of its own, so that the default tables written by the loader stay out of the
    // build.
    m_previous = fs::current_path();
    const fs::path wd = testutil::MakeTempDir("game");
    for (const auto& e : fs::directory_iterator(game)) {
      const std::string name = e.path().filename().string();
      if (name == "DATA" || e.path().extension() == ".fnt" || name == "strings.xml") {
        fs::create_symlink(e.path(), wd / name);
      }
    }
    fs::current_path(wd);
    LoadResources(nullptr);
    screentest::StartShell({1920, 1080});
    Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
    g.SetClearColor(0xFF5A7090u);
    {
      CURRENT_PACK pack(GAME_RESOURCES::fonts_pack);
      m_font = MakeFont(GAME_RESOURCES::font, GAME_RESOURCES::font_space);
      m_bigFont = MakeFont(GAME_RESOURCES::big_font, GAME_RESOURCES::big_font_space);
    }
    font = m_font.get();
    big_font = m_bigFont.get();
    {
      CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
      m_rotYes = std::make_unique<JSPRITE>(GAME_RESOURCES::rot_yes);
      m_rotNo = std::make_unique<JSPRITE>(GAME_RESOURCES::rot_no);
    }
    rotYesIcon = m_rotYes.get();
    rotNoIcon = m_rotNo.get();
    const VAKTEX plain = g.TextureCreate(1, 1);
    m_plane = std::make_unique<JSPRITE>(plain);
    FillTexture(g, GAME_CONFIG::black_transluvent, plain);
    blackSplain = m_plane.get();
#endif
  }
  void TearDown() override {
    font = big_font = nullptr;
    rotYesIcon = rotNoIcon = blackSplain = nullptr;
    if (!m_previous.empty()) fs::current_path(m_previous);
  }

  static std::unique_ptr<BITMAP_FONT> MakeFont(const std::string& fnt, int spacing) {
    auto f = std::make_unique<BITMAP_FONT>();
    (void)f->Load(fnt);
    f->SetSpacing(spacing);
    f->SetColor(GAME_CONFIG::font_main_color);
    return f;
  }

  // Made with the gui pack current, as the game's owners make their windows.
  template <class W, class... A>
  static std::unique_ptr<W> InGui(A&&... args) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    return std::make_unique<W>(std::forward<A>(args)...);
  }

  // Switches the screen mode and stretches the dimming plane over it, as the game does.
  void Mode(int w, int h) {
    VAK::ST_GAME::Get()->SystemReset(w, h, false);
    m_plane->SetSize(w, h);
    m_plane->SetAnchor(JSPRITE::ANCHOR_CENTER);
    m_plane->SetPosition(w / 2, h / 2);
  }

  // Draws the window into the scene pass of one frame and writes that pass's render target (the size of
  // the back buffer, unlike the offscreen driver's small window) as name-WxH.png.
  void Shoot(JST::ST& window, const std::string& name) {
    Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
    int rc = 2;
    for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();
    ASSERT_EQ(rc, 0);
    window.Draw(0);
    ASSERT_EQ(g.EndFramePass(), 0);
    const std::vector<uint32_t> px = g.GetBackend()->ReadTarget(*g.GetRenderTexture());
    ASSERT_EQ(g.PresentPass(), 0);
    ASSERT_EQ(g.Present(), 0);
    const int w = g.GetWidth();
    const int h = g.GetHeight();
    ASSERT_EQ(px.size(), size_t(w) * size_t(h));
    std::vector<unsigned char> rgba;
    rgba.reserve(px.size() * 4);
    for (const uint32_t p : px) {
      rgba.insert(rgba.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                               static_cast<unsigned char>(p), 0xFF});
    }
    const std::string path = m_out + "/" + name + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0) << path;
  }

  std::string m_out;
  fs::path m_previous;
  std::unique_ptr<BITMAP_FONT> m_font, m_bigFont;
  std::unique_ptr<JSPRITE> m_rotYes, m_rotNo, m_plane;
};

TEST_F(Screenshots, EveryWindowInBothModes) {
  for (const VECTOR2I mode : {VECTOR2I(1920, 1080), VECTOR2I(1024, 768)}) {
    Mode(mode.x, mode.y);
    Shoot(*InGui<GAME::PUZZLE_QUIT_QUEST>(), "quit");
    Shoot(*InGui<GAME::PUZZLE_SAVE_QUEST>(), "save");
    Shoot(*InGui<GAME::PUZZLE_MESSAGE_RESOLUTION>(), "resolution");
    GAME::PUZZLE_RESULT r;
    r.pieces = 240;
    r.score = 12345;
    r.hours = 1;
    r.minutes = 2;
    r.seconds = 5;
    r.rotation = 1;
    Shoot(*InGui<GAME::JDIALOGWIN>(GAME_RESOURCES::window, r), "level-no-trophy");
    r.trophies[GAME::SAGE] = 3;
    Shoot(*InGui<GAME::JDIALOGWIN>(GAME_RESOURCES::window, r), "level-1-trophy");
    r.trophies = {5, 3, 4, 4, 4, 6, 1};
    r.rotation = 0;
    {
      auto made = InGui<GAME::JDIALOGWIN>(GAME_RESOURCES::window, r);
      GAME::JDIALOGWIN& w = *made;
      // The hint of the trophy under the mouse, at full strength.
      VAK::ST_GAME::Get()->GetTimer()->SetStep(0.3f);
      const GAME::TROFEI& hovered = *w.GetTrophies()[4];
      VAK::ST_GAME::Get()->GetInput()->OnMouseMove(int(hovered.position.x), int(hovered.position.y));
      (void)w.Update(0, 0.0f);
      Shoot(w, "level-7-trophies");
    }
    PUZZLE_PLAYER_PROFILE record;
    record.SetDefaults(0, true);
    record.trophies = {2, 0, 4, 1, 0, 6, 1};
    {
      auto made = InGui<VAK::TROFEI_PANEL>(font, &record);
      VAK::TROFEI_PANEL& panel = *made;
      VAK::ST_GAME::Get()->GetInput()->OnMouseMove(0, 0);
      (void)panel.Update(0, 0.0f);
      Shoot(panel, "trophy-panel-idle");
      const GAME::TROFEI& hovered = *panel.GetTrophies()[GAME::SAGE];
      VAK::ST_GAME::Get()->GetInput()->OnMouseMove(int(hovered.position.x), int(hovered.position.y));
      (void)panel.Update(0, 0.0f);
      Shoot(panel, "trophy-panel");
    }
  }
}

}  // namespace
