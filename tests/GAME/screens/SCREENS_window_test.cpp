// The menu's book with each category's gallery, the save gallery and the play panel drawn from the
// built game data into a real GL context at the two common screen sizes, read back and written as
// PNG screenshots (into ST_SHOTS_DIR when set, else the test's temporary folder), with a few probes of
// what must reach the screen: thumbnails on white plates, badges, titles on their tabs.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ST/render/GL_SCENE_fixture.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "SCREENS_data.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/shell/INPUT_STATE.h"
#include "test_util.h"

namespace {

struct SIZE_CASE {
  int w, h;
};
void PrintTo(const SIZE_CASE& s, std::ostream* os) { *os << s.w << "x" << s.h; }

class ScreenShots : public ::testing::TestWithParam<SIZE_CASE> {
 protected:
  void SetUp() override {
    if (!screendata::HaveGameData()) GTEST_SKIP() << "the game data was not built";
    const SIZE_CASE s = GetParam();
    VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    shell->SetDesktopSize({s.w, s.h});
    // Created at the size, since the offscreen driver keeps a window's first drawable size.
    shell->GetWindow()->ApplyMode(s.w, s.h, false, true);
    ASSERT_TRUE(testutil::OpenCapturedWindow(*shell->GetWindow(), G(), "screens", s.w, s.h));
    G().SetLogicalSize(s.w, s.h);
    G().SetClearColor(0xFF000000);
    screendata::Load(testutil::MakeTempDir("work"));
    const char* dir = std::getenv("ST_SHOTS_DIR");
    m_shots = dir ? dir : testutil::MakeTempDir("shots");
    std::filesystem::create_directories(m_shots);

    CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
    m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::linoleum);
    m_background->SetSize(s.w, s.h);
    m_background->SetAnchor(JSPRITE::ANCHOR_CENTER);
    m_background->FitUVToSize();
    m_background->SetPosition(s.w / 2, s.h / 2);
  }
  static Grafix& G() { return *VAK::ST_GAME::Get()->GetGrafix(); }

  // One frame with the drawing in the overlay, as the menu draws; returns the read-back pixels.
  const std::vector<uint32_t>& Shoot(const std::string& name, const std::function<void()>& draw) {
    int rc = 2;
    for (int i = 0; i < 5 && rc == 2; ++i) rc = G().BeginFrame();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(G().EndFramePass(), 0);
    EXPECT_EQ(G().PresentPass(), 0);
    m_background->Draw(0);
    draw();
    EXPECT_EQ(G().Present(), 0);
    int w = 0;
    int h = 0;
    const std::vector<uint32_t>& px = G().GetBackend()->Captured(w, h);
    EXPECT_EQ(w, GetParam().w);
    EXPECT_EQ(h, GetParam().h);
    std::vector<unsigned char> rgba(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
      rgba[i * 4 + 0] = (px[i] >> 16) & 0xFF;
      rgba[i * 4 + 1] = (px[i] >> 8) & 0xFF;
      rgba[i * 4 + 2] = px[i] & 0xFF;
      rgba[i * 4 + 3] = 0xFF;
    }
    const std::string path = m_shots + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0) << path;
    return px;
  }
  uint32_t At(const std::vector<uint32_t>& px, float x, float y) const {
    return px.at(size_t(int(y)) * size_t(GetParam().w) + size_t(int(x)));
  }

  std::string m_shots;
  std::unique_ptr<JSPRITE> m_background;
};

bool Bright(uint32_t argb) { return ((argb >> 16) & 0xFF) > 200 && ((argb >> 8) & 0xFF) > 200 && (argb & 0xFF) > 200; }
bool Orange(uint32_t argb) {
  return ((argb >> 16) & 0xFF) > 200 && ((argb >> 8) & 0xFF) > 100 && ((argb >> 8) & 0xFF) < 180 && (argb & 0xFF) < 110;
}

TEST_P(ScreenShots, BookWithEachCategorysGallery) {
  auto packs = GAME::LoadCatalogue();
  ASSERT_GE(PUZZLE_PACK_COUNT, 1);
  int category = 1;
  GAME::PUZZLE_BOOK book(PUZZLE_PACK_COUNT, [&](int c) { category = c; });
  for (int k = 1; k <= PUZZLE_PACK_COUNT; ++k) {
    book.Select(k);
    GAME::PUZZLE_PACK& pack = *packs[size_t(k - 1)];
    const auto& px = Shoot("book_category" + std::to_string(k), [&] {
      book.Draw();
      pack.Draw();
      book.DrawTitles();
    });
    // Every thumbnail of the page stands on its plate: the plate's edge shows beside it, white, and
    // orange around the selected picture, so that the selection is seen at a glance.
    for (int i = 0; i < std::min(pack.GetCount(), 8); ++i) {
      const GAME::FRAME& f = *pack.GetFrame(i);
      const float plateEdge = f.position.x - float(f.GetQuadWidth()) / 2.0f - 5.0f;
      const uint32_t plate = At(px, plateEdge, f.position.y);
      EXPECT_EQ(Orange(plate), &f == pack.GetSelectedFrame()) << k << "/" << i << std::hex << " " << plate;
      if (&f != pack.GetSelectedFrame()) {
        EXPECT_TRUE(Bright(plate)) << k << "/" << i;
      }
    }
  }
}

TEST_P(ScreenShots, SaveGallery) {
  const std::string folder = testutil::MakeTempDir("player") + "/";
  auto packs = GAME::LoadCatalogue();
  ASSERT_GE(packs.size(), 1u);
  int n = 0;
  for (const auto& pack : packs) {
    for (int i = 0; i < pack->GetCount() && n < 10; i += 2, ++n) {
      const GAME::FRAME& f = *pack->GetFrame(i);
      const int Min = 3 + n % 6;
      const int total = f.PiecesFromMin(Min);
      testutil::WriteFile(folder + "save" + std::to_string(100 + n) + ".pzl",
                          "<Save ImgSmAdr=\"" + f.smallImagePath + "\" ImgAdr=\"" + f.fullImagePath + "\" Min=\"" +
                              std::to_string(Min) + "\" rt=\"" + std::to_string(n % 2) + "\" regCg=\"" +
                              std::to_string((total - 1) * n / 10) + "\"><Piece posx=\"0\" posy=\"0\"/></Save>");
    }
  }
  GAME::PUZZLE_BOOK book(int(packs.size()), [](int) {});
  book.SetSaves(true);
  book.Select(GAME::PUZZLE_BOOK::kSavesCategory);
  GAME::SavePanel saves;
  ASSERT_EQ(saves.Fill(folder), 10);
  saves.Layout(GetParam().w, GetParam().h);
  saves.Select(3);
  const auto& px = Shoot("saves", [&] {
    book.Draw();
    saves.Draw();
    book.DrawTitles();
  });
  const GAME::FRAME& f = *saves.GetFrame(0);
  EXPECT_TRUE(Bright(At(px, f.position.x - float(f.GetQuadWidth()) / 2.0f - 5.0f, f.position.y)));
}

TEST_P(ScreenShots, PlayPanel) {
  GAME::PLAY_PANEL panel(GAME_RESOURCES::play_panel::panel);
  const SIZE_CASE s = GetParam();
  panel.SetPosition(s.w / 2, int(float(s.h) * 0.97f));
  panel.LatchButton(GAME::PLAY_PANEL::kMagnifier);
  INPUT_STATE& in = *VAK::ST_GAME::Get()->GetInput();
  const VECTOR2F hint = panel.GetButton(GAME::PLAY_PANEL::kHint)->position;
  in.OnMouseMove(int(hint.x) + 10, int(hint.y) - 10);
  EXPECT_EQ(panel.Update(0, 0.0f), GAME::PLAY_PANEL::kNothing);
  const auto& px = Shoot("play_panel", [&] {
    panel.Draw(0);
    panel.DrawHints();
  });
  // The lifted hint tool is drawn over the panel.
  const VECTOR2F lifted = panel.GetButton(GAME::PLAY_PANEL::kHint)->position;
  EXPECT_LT(lifted.y, hint.y);
  EXPECT_NE(At(px, lifted.x, lifted.y), At(px, 5, 5));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShots, ::testing::Values(SIZE_CASE{1024, 768}, SIZE_CASE{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
