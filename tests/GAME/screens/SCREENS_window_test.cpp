// The menu's book with each category's gallery, the save gallery, the play panel and the player list
// drawn from the built game data into a real GL context at the two common screen sizes and at the
// smallest mode letterboxed on a large desktop, read back and written as PNG screenshots (into
// ST_SHOTS_DIR when set, else the test's temporary folder), with a few probes of what must reach the
// screen: thumbnails on white plates, badges, titles on their tabs, no seams where images meet.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ST/render/GL_SCENE_fixture.h"
#include "GAME/screens/JTILE_MAP_9.h"
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "SCREENS_data.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JLISTBOX.h"
#include "ST/shell/INPUT_STATE.h"
#include "test_util.h"

namespace {

// The logical screen, and the back buffer it is fitted into (the same size when none is given).
struct SIZE_CASE {
  int w, h;
  int screenW = 0, screenH = 0;
  [[nodiscard]] int ScreenW() const { return screenW > 0 ? screenW : w; }
  [[nodiscard]] int ScreenH() const { return screenH > 0 ? screenH : h; }
  [[nodiscard]] std::string Name() const {
    std::string name = std::to_string(w) + "x" + std::to_string(h);
    if (ScreenW() != w || ScreenH() != h) name += "_on_" + std::to_string(ScreenW()) + "x" + std::to_string(ScreenH());
    return name;
  }
};
void PrintTo(const SIZE_CASE& s, std::ostream* os) { *os << s.Name(); }

class ScreenShots : public ::testing::TestWithParam<SIZE_CASE> {
 protected:
  void SetUp() override {
    if (!screendata::HaveGameData()) GTEST_SKIP() << "the game data was not built";
    const SIZE_CASE s = GetParam();
    VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    shell->SetDesktopSize({s.ScreenW(), s.ScreenH()});
    // Created at the size, since the offscreen driver keeps a window's first drawable size.
    shell->GetWindow()->ApplyMode(s.ScreenW(), s.ScreenH(), false, true);
    ASSERT_TRUE(testutil::OpenCapturedWindow(*shell->GetWindow(), G(), "screens", s.ScreenW(), s.ScreenH()));
    // As the game applies a mode: a logical screen smaller than the desktop is shown full screen, fitted.
    shell->SystemReset(s.w, s.h, s.ScreenW() != s.w || s.ScreenH() != s.h);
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
    // The filter as the game leaves it after its first switch: linear whenever the screen is scaled.
    G().SetSmoothFilter(false);
    m_background->Draw(0);
    draw();
    EXPECT_EQ(G().Present(), 0);
    int w = 0;
    int h = 0;
    const std::vector<uint32_t>& px = G().GetBackend()->Captured(w, h);
    EXPECT_EQ(w, GetParam().ScreenW());
    EXPECT_EQ(h, GetParam().ScreenH());
    std::vector<unsigned char> rgba(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
      rgba[i * 4 + 0] = (px[i] >> 16) & 0xFF;
      rgba[i * 4 + 1] = (px[i] >> 8) & 0xFF;
      rgba[i * 4 + 2] = px[i] & 0xFF;
      rgba[i * 4 + 3] = 0xFF;
    }
    const std::string path = m_shots + "/" + name + "_" + GetParam().Name() + ".png";
    EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4), 0) << path;
    return px;
  }
  // The screen pixel that shows logical (x, y).
  uint32_t At(const std::vector<uint32_t>& px, float x, float y) const {
    return ScreenAt(px, int(ToScreenX(x)), int(ToScreenY(y)));
  }
  uint32_t ScreenAt(const std::vector<uint32_t>& px, int x, int y) const {
    return px.at(size_t(y) * size_t(GetParam().ScreenW()) + size_t(x));
  }
  static float ToScreenX(float x) { return x * G().GetScaleX() + float(G().GetShiftX()); }
  static float ToScreenY(float y) { return y * G().GetScaleY() + float(G().GetShiftY()); }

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

// Largest difference of a colour channel between two pixels.
int ChannelDifference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return most;
}

// The paper's own grain stays well below this; a seam that lets a transparent rim into the paper does not.
constexpr int kSeamTolerance = 12;

// A page is nine slices whose inner edges are all paper, and whose outer edges are a transparent rim.
// Where the centre slice meets the sides, the screen shows paper on both sides at any scale: filtering
// must not reach round a slice to its far edge.
TEST_P(ScreenShots, ThePagesShowNoSeamsWhereTheirSlicesMeet) {
  GAME::PUZZLE_BOOK book(1, [](int) {});
  const auto& px = Shoot("book_pages", [&] {
    book.GetLeftPage().Draw(0);
    book.GetRightPage().Draw(0);
  });
  struct EDGE {
    const char* what;
    const GAME::JTILE_MAP_9* page;
    bool vertical;  // a column at the centre slice's left or right, else a row at its top or bottom
    bool start;     // left or top
  };
  const EDGE edges[] = {
      {"left page, left", &book.GetLeftPage(), true, true},      {"left page, top", &book.GetLeftPage(), false, true},
      {"left page, bottom", &book.GetLeftPage(), false, false},  {"right page, right", &book.GetRightPage(), true, false},
      {"right page, top", &book.GetRightPage(), false, true},    {"right page, bottom", &book.GetRightPage(), false, false},
  };
  for (const EDGE& e : edges) {
    const JSPRITE& centre = *e.page->GetTile(5);
    const float left = centre.position.x - float(centre.GetPivot().x);
    const float top = centre.position.y - float(centre.GetPivot().y);
    const float right = left + float(centre.GetQuadWidth());
    const float bottom = top + float(centre.GetQuadHeight());
    const int seam = int(e.vertical ? ToScreenX(e.start ? left : right) : ToScreenY(e.start ? top : bottom));
    const int inward = e.start ? 8 : -8;
    // Along the middle half of the edge, the pixels on and beside the seam against paper further in.
    const int from = int(e.vertical ? ToScreenY(top + (bottom - top) / 4) : ToScreenX(left + (right - left) / 4));
    const int to = int(e.vertical ? ToScreenY(bottom - (bottom - top) / 4) : ToScreenX(right - (right - left) / 4));
    int worst = 0;
    for (int along = from; along < to; along += 5) {
      for (int across = seam - 2; across <= seam + 2; ++across) {
        const uint32_t probe = e.vertical ? ScreenAt(px, across, along) : ScreenAt(px, along, across);
        const uint32_t paper = e.vertical ? ScreenAt(px, seam + inward, along) : ScreenAt(px, along, seam + inward);
        worst = std::max(worst, ChannelDifference(probe, paper));
      }
    }
    EXPECT_LE(worst, kSeamTolerance) << e.what;
  }
}

// The highlight of the selected name is an image with empty rows above its bar: its top edge must stay
// empty at any scale, with no line drawn over the name. The list holds a name with a Latin-1 letter.
TEST_P(ScreenShots, ThePlayerListDrawsNoLineAboveTheSelectedName) {
  std::unique_ptr<GAME::PAZZLE_PROFILE_MANAGER> players;
  {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    players = std::make_unique<GAME::PAZZLE_PROFILE_MANAGER>(0, 0, 0, 0, GAME_RESOURCES::window,
                                                             GAME_RESOURCES::edit_box, big_font);
  }
  (void)players->AddName("Bob");
  (void)players->AddName("Zo\u00EB");
  (void)players->Update(0, 0.0f);  // lays out the rows
  const auto& px = Shoot("players", [&] { (void)players->Draw(0); });
  const std::vector<DRAW_ITEM>& drawn = G().GetDrawList().items;
  const VAKTEX barTexture = players->GetList()->GetBar().GetTexture();
  const auto bar = std::find_if(drawn.begin(), drawn.end(), [&](const DRAW_ITEM& d) { return d.texture == barTexture; });
  ASSERT_NE(bar, drawn.end());
  // The first screen row whose pixel centres lie inside the bar's image, against a row above the image.
  const int row = int(std::ceil(ToScreenY(bar->v[0].y) - 0.5f));
  const float left = bar->v[0].x;
  const float width = bar->v[3].x - left;
  int worst = 0;
  for (int x = int(ToScreenX(left + width / 4)); x < int(ToScreenX(left + 3 * width / 4)); x += 5) {
    worst = std::max(worst, ChannelDifference(ScreenAt(px, x, row), ScreenAt(px, x, row - 4)));
  }
  EXPECT_LE(worst, kSeamTolerance);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShots,
                         ::testing::Values(SIZE_CASE{1024, 768}, SIZE_CASE{1920, 1080}, SIZE_CASE{1024, 768, 1920, 1080}),
                         [](const auto& info) { return info.param.Name(); });

// Player names are kept as typed, in any Latin script: the two fonts that draw names and other text
// carry every Latin-1 character, so that a name such as "Zoë" is shown whole.
TEST(GameFonts, TheTextFontsCarryEveryLatin1Character) {
  if (!screendata::HaveGameData()) GTEST_SKIP() << "the game data was not built";
  screendata::Load(testutil::MakeTempDir("work"));
  for (const BITMAP_FONT* f : {font, big_font}) {
    std::string missing;
    for (int code = 0xA0; code <= 0xFF; ++code) {
      if (!f->FindChar(code)) missing += " " + std::to_string(code);
    }
    EXPECT_EQ(missing, "") << "codes without a glyph";
  }
}

}  // namespace
