// The board on a real GL context with a catalogue picture: the cut and fly-in, a scripted game through
// the engine's input (pick, turn, drag, join, band, pocket, sort, hint, ghost, preview, magnifier)
// with its codes, counters and draw records, and the end of the picture. With BOARD_SHOTS_DIR set,
// the frames a player would look at are written there as PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "BOARD_SCENE_fixture.h"
#include "GAME/screens/JDIALOGWIN.h"

namespace {

using GAME::BOARD_LOGIC;
using GAME::PUZZLE_PIECE;
using GAME::PUZZLE_PIECES_SYSTEM;
using boardtest::Frame;
using boardtest::Frames;

Grafix& G() { return *VAK::ST_GAME::Get()->GetGrafix(); }

// Draw records of the last frame's scene pass with this texture.
std::vector<const DRAW_ITEM*> ItemsOf(VAKTEX texture, DRAW_PASS pass = DRAW_PASS::SCENE) {
  std::vector<const DRAW_ITEM*> out;
  for (const DRAW_ITEM& item : G().GetDrawList().items) {
    if (item.texture == texture && item.pass == pass) out.push_back(&item);
  }
  return out;
}

class BoardWindow : public ::testing::TestWithParam<VECTOR2I> {
 protected:
  void SetUp() override {
    const std::string game = boardtest::GameDir();
    if (game.empty()) GTEST_SKIP() << "no game data in this build (ST_BUILD_DATA off): board window tests skipped";
    boardtest::EnterGameFolder(game);
    ASSERT_TRUE(boardtest::OpenScene(GetParam().x, GetParam().y));
    m_record.SetDefaults(0, false);
    m_record.grabHelpPending = 0;
    m_record.fastCollector = 0;
  }

  // Where shots go: BOARD_SHOTS_DIR when set, else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("BOARD_SHOTS_DIR");
    if (!dir || !*dir) return;
    const std::string path = std::string(dir) + "/" + name + "_" + std::to_string(GetParam().x) + "x" +
                             std::to_string(GetParam().y) + ".png";
    EXPECT_TRUE(boardtest::SaveShot(*m_board, path)) << path;
  }

  void Make(int Min, bool rotation) {
    m_board = boardtest::MakeBoard(m_record, Min, rotation);
    EXPECT_EQ(Frame(*m_board), 0);
    ASSERT_EQ(m_board->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
    Frames(*m_board, 25, 0.1f);  // the fly-in takes at most 2 seconds
  }
  BOARD_LOGIC& L() { return m_board->Logic(); }
  const PUZZLE_PIECE& P(int id) { return L().Pieces()[size_t(id)]; }
  VECTOR2I At(int id) { return {P(id).GetX(), P(id).GetY()}; }

  // Input steps; each returns the code of the update that saw the event. Only a step whose draw
  // records are read is executed on GL.
  int Move(VECTOR2I p, bool execute = false) {
    m_mouse.MoveTo(p.x, p.y);
    return Frame(*m_board, kStep, execute);
  }
  // The mouse arrives in one update and is pressed in the next, so the press carries no movement.
  int Press(VECTOR2I p) {
    (void)Move(p);
    m_mouse.Left(true);
    return Frame(*m_board, kStep, false);
  }
  int Release() {
    m_mouse.Left(false);
    return Frame(*m_board, kStep, false);
  }
  int RightClick(VECTOR2I p) {
    (void)Move(p);
    m_mouse.Right(true);
    const int code = Frame(*m_board, kStep, false);
    m_mouse.Right(false);
    Frames(*m_board, 3, 0.05f);  // the quarter turn runs its 0.11 seconds
    return code;
  }
  // Press, move in steps, release; returns the release's code.
  int Drag(VECTOR2I from, VECTOR2I to, int steps = 6) {
    EXPECT_EQ(Press(from), 0);
    for (int i = 1; i <= steps; ++i) {
      (void)Move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    const int code = Release();
    Frames(*m_board, 6, 0.1f);  // lift settles
    return code;
  }
  int Click(VECTOR2I p) {
    (void)Press(p);
    const int code = Release();
    (void)Frame(*m_board, kStep, false);
    return code;
  }
  // Brings a piece to the front at a spot of its own, so that its centre hits it.
  void Isolate(int id, VECTOR2I spot) {
    L().RaisePiece(id);
    L().MoveHeld(id, float(spot.x - P(id).GetX()), float(spot.y - P(id).GetY()));
    for (int i = 0; i < 2; ++i) (void)Frame(*m_board, kStep, false);
  }
  void TurnUpright(int id) {
    for (int i = 0; i < 4 && P(id).turns != 0; ++i) (void)RightClick(At(id));
  }
  // A point of the play area at the given fractions of its width and height.
  VECTOR2I Spot(float fx, float fy) {
    const VECTOR2I tl = L().PlayTopLeft();
    const VECTOR2I br = L().PlayBottomRight();
    return {tl.x + int(fx * float(br.x - tl.x)), tl.y + int(fy * float(br.y - tl.y))};
  }
  // A point of the play area that no piece covers, scanning from (x, y).
  VECTOR2I EmptySpot(int x, int y) {
    for (int dy = 0; dy < 300; dy += 7) {
      for (int dx = 0; dx < 600; dx += 7) {
        if (L().HitTest(x + dx, y + dy) < 0) return {x + dx, y + dy};
      }
    }
    ADD_FAILURE() << "no empty spot";
    return {x, y};
  }

  static constexpr float kStep = 1.0f / 60.0f;
  PUZZLE_PLAYER_PROFILE m_record;
  boardtest::MOUSE m_mouse;
  std::unique_ptr<PUZZLE_PIECES_SYSTEM> m_board;
};

TEST_P(BoardWindow, ThousandPiecesFlyInAndDrawInAFewCalls) {
  Make(24, false);
  const auto& pieces = L().Pieces();
  ASSERT_GT(pieces.size(), 900u);
  EXPECT_EQ(m_board->PieceSprites().Size(), pieces.size());
  for (const PUZZLE_PIECE& p : pieces) EXPECT_EQ(p.velocity, VECTOR2I(0, 0));
  Move({1, GetParam().y - 2}, true);  // no hover
  // Every piece: one shadow and one piece quad, all from one atlas page in a handful of batches.
  for (size_t id = 0; id < pieces.size(); id += 97) {
    const auto items = ItemsOf(m_board->PieceSprites().Texture(id));
    ASSERT_EQ(items.size(), 2u) << id;
    EXPECT_EQ(items[0]->Color(), 0xCC000000u);  // resting shadow: black at 0.8
    EXPECT_EQ(items[1]->Color(), 0xFFFFFFFFu);
    EXPECT_TRUE(items[1]->smooth);
  }
  EXPECT_LE(G().GetStats().drawCalls, 12);
  EXPECT_LE(G().GetBackend()->AtlasPageCount(), 3);
  Shot("fresh1000");

  // A freshly joined row glows piece by piece; the glows follow the whole run, so the batches hold.
  const int cellW = pieces[0].cellSize.x;
  for (int id = 1; id < 20; ++id) {
    L().MoveHeld(id, float(P(id - 1).GetX() + cellW - P(id).GetX()), float(P(id - 1).GetY() - P(id).GetY()));
    EXPECT_TRUE(L().TryConnect(id)) << id;
  }
  Frames(*m_board, 40);  // settled, still glowing
  ASSERT_NE(L().Progress().lastJoinedGroup, -1);
  int glows = 0;
  for (const DRAW_ITEM& item : G().GetDrawList().items) glows += item.colorAdd ? 1 : 0;
  EXPECT_EQ(glows, 20);
  EXPECT_LE(G().GetStats().drawCalls, 14);
}

TEST_P(BoardWindow, ScriptedGame) {
  Make(4, true);
  const int count = int(L().Pieces().size());
  ASSERT_EQ(count, 28);  // 7 x 4 on a 16:9 picture
  Shot("fresh");
  const int cellW = P(0).cellSize.x;
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();

  // Hover and pick: the piece under the mouse glows, rises and follows the mouse.
  const int a = 0;  // grid (0, 0)
  const int b = 1;  // grid (1, 0), its right-hand neighbour
  Isolate(a, Spot(0.3f, 0.55f));
  Isolate(b, Spot(0.55f, 0.8f));
  EXPECT_EQ(Move(At(a), true), 0);
  EXPECT_TRUE(P(a).hover || L().Pieces()[size_t(a)].hover);
  bool glow = false;
  for (const DRAW_ITEM* item : ItemsOf(m_board->PieceSprites().Texture(size_t(a)))) glow = glow || item->colorAdd;
  EXPECT_TRUE(glow) << "the hovered piece is drawn with its additive highlight";

  // Turn both upright with right clicks (rotation is on, so pieces start turned).
  TurnUpright(a);
  TurnUpright(b);
  EXPECT_EQ(P(a).turns, 0);
  EXPECT_EQ(P(b).turns, 0);

  // Pick and drag: the piece rises (its shadow moves away) and moves with the mouse.
  const VECTOR2I start = At(a);
  EXPECT_EQ(Press(start), 0);
  EXPECT_EQ(L().HeldId(), a);
  EXPECT_EQ(L().ZOrder().front(), a);
  for (int i = 1; i <= 20; ++i) (void)Move({start.x + i, start.y + i});
  EXPECT_EQ(At(a), VECTOR2I(start.x + 20, start.y + 20));
  EXPECT_GT(P(a).lift, 0.5f);
  // Turning while held keeps it held; a quarter turn and back to upright.
  m_mouse.Right(true);
  (void)Frame(*m_board, kStep, false);
  m_mouse.Right(false);
  Frames(*m_board, 3, 0.05f);
  EXPECT_EQ(P(a).turns, 1);
  EXPECT_EQ(L().HeldId(), a);
  EXPECT_EQ(Release(), 0);
  Frames(*m_board, 6, 0.1f);
  EXPECT_EQ(P(a).lift, 0.0f);
  TurnUpright(a);

  // Join: b dropped one cell to the right of a.
  const VECTOR2I target{P(a).GetX() + cellW, P(a).GetY()};
  (void)Drag(At(b), {At(b).x + (target.x - At(b).x), At(b).y + (target.y - At(b).y)}, 8);
  EXPECT_NE(P(a).group, 0);
  EXPECT_EQ(P(a).group, P(b).group);
  EXPECT_EQ(L().Counters().regCg, 1);
  EXPECT_EQ(L().Counters().regF, count - 1);
  EXPECT_GT(L().Score().target, 0);
  Shot("joined");

  // Rubber band over two loose pieces keeps them selected; its rectangle and outline are drawn.
  const int c = 20;  // grid (6, 2) and (6, 3): outside the band's start below
  const int d = 27;
  const VECTOR2I cAt = Spot(0.72f, 0.3f);
  Isolate(c, cAt);
  Isolate(d, {cAt.x + cellW + cellW / 2, cAt.y});
  const VECTOR2I bandFrom = EmptySpot(cAt.x - cellW, cAt.y - cellW);
  const VECTOR2I bandTo{cAt.x + 2 * cellW + cellW / 2 + 8, cAt.y + cellW / 2 + 8};
  EXPECT_EQ(Press(bandFrom), 0);
  (void)Move({bandTo.x - 5, bandTo.y - 5});
  (void)Move(bandTo, true);
  EXPECT_TRUE(L().Band().on);
  EXPECT_TRUE(P(c).selected);
  EXPECT_TRUE(P(d).selected);
  int bandLines = 0;
  for (const DRAW_ITEM& item : G().GetDrawList().items) {
    if (item.kind == DRAW_KIND::LINE && item.Color() == 0xFF1E90FFu) ++bandLines;
  }
  EXPECT_EQ(bandLines, 4);
  Shot("band");
  EXPECT_EQ(Release(), 0);
  EXPECT_FALSE(L().Band().on);
  EXPECT_TRUE(P(c).selected && P(d).selected);

  // Pocket: its button opens it (and clears the selection); pieces dropped in it park there.
  const VECTOR2I button{m_board->Pocket().Button().GetCellSize().x / 2, m_board->Pocket().Button().GetCellSize().y / 2};
  EXPECT_EQ(Click(button), 0);
  EXPECT_EQ(L().Counters().regGVN, 1);
  EXPECT_FALSE(P(c).selected);
  Frames(*m_board, 8, 0.1f);
  EXPECT_TRUE(L().Pocket().open);
  EXPECT_EQ(L().Pocket().x, float(L().Pocket().openX));
  int parked = 0;
  for (int id : {c, d, 12}) {
    Isolate(id, Spot(0.8f, 0.8f));
    const int code = Drag(At(id), {80 + parked * (cellW + cellW / 2) + cellW / 2, 100 + cellW / 2}, 6);
    EXPECT_EQ(code, 1004);
    EXPECT_EQ(P(id).inPocket, 1) << id;
    ++parked;
  }
  Shot("pocket");
  // Closed, the pocket takes its pieces along off the screen.
  EXPECT_EQ(Click(button), 0);
  Frames(*m_board, 8, 0.1f);
  EXPECT_FALSE(L().Pocket().open);
  const auto items = ItemsOf(m_board->PieceSprites().Texture(size_t(c)));
  ASSERT_FALSE(items.empty());
  EXPECT_LT(items.back()->v[SPRITE_QUAD::BOTTOM_RIGHT].y, 60.0f) << "drawn with the pocket's slide";

  // Sort: loose pieces glide to the four quarters.
  m_board->SortPieces();
  EXPECT_EQ(L().Counters().regGVN2, 1);
  Frames(*m_board, 12, 0.1f);

  // Hint: two neighbours pulse; a right press on an empty spot clears it (1004).
  ASSERT_TRUE(m_board->ShowHint());
  EXPECT_EQ(L().Counters().regH, 1);
  std::vector<int> hinted;
  for (int id = 0; id < count; ++id) {
    if (P(id).hint) hinted.push_back(id);
  }
  ASSERT_EQ(hinted.size(), 2u);
  Frames(*m_board, 3);
  Shot("hint");
  const VECTOR2I empty = EmptySpot(60, GetParam().y - 120);
  m_mouse.MoveTo(empty.x, empty.y);
  m_mouse.Right(true);
  EXPECT_EQ(Frame(*m_board, kStep, false), 1004);
  m_mouse.Right(false);
  (void)Frame(*m_board, kStep, false);
  EXPECT_FALSE(L().Hint().shown);

  // Ghost: the picture drawn two-thirds opaque under the pieces.
  EXPECT_TRUE(m_board->ToggleGhost());
  (void)Frame(*m_board);
  const auto ghost = ItemsOf(m_board->Picture()->GetTexture());
  ASSERT_EQ(ghost.size(), 1u);
  EXPECT_EQ(ghost[0]->Color(), 0xAAFFFFFFu);
  Shot("ghost");
  EXPECT_FALSE(m_board->ToggleGhost());

  // Preview: the picture at 0.6 in its frame; zoom 3 makes it 0.9; its close button answers 1005.
  EXPECT_TRUE(m_board->ToggleFlyFrame());
  (void)Frame(*m_board);
  GAME::FLUING_FRAME& frame = *m_board->Frame();
  const auto preview = ItemsOf(m_board->Picture()->GetTexture());
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_FLOAT_EQ(preview[0]->v[SPRITE_QUAD::TOP_RIGHT].x - preview[0]->v[SPRITE_QUAD::TOP_LEFT].x,
                  float(frame.GetPictureSize().x) * 0.6f);
  Shot("preview");
  EXPECT_EQ(Click({int(frame.Button(2).position.x), int(frame.Button(2).position.y)}), 0);
  EXPECT_FLOAT_EQ(frame.GetZoom(), 0.9f);
  (void)Press({int(frame.Button(3).position.x), int(frame.Button(3).position.y)});
  EXPECT_EQ(Release(), 1005);
  EXPECT_FALSE(L().Tools().preview);

  // Magnifier: the render target enlarged at the mouse in the overlay; any press switches it off (1007).
  EXPECT_TRUE(m_board->ToggleMagnifier());
  (void)Move({centre.x, centre.y}, true);
  const auto lens = ItemsOf(G().GetRenderTexture(), DRAW_PASS::OVERLAY);
  ASSERT_EQ(lens.size(), 2u);  // the pass-2 copy and the magnifier
  EXPECT_FLOAT_EQ(lens[1]->v[SPRITE_QUAD::TOP_RIGHT].x - lens[1]->v[SPRITE_QUAD::TOP_LEFT].x, 200.0f);
  Shot("magnifier");
  EXPECT_EQ(Press({centre.x, centre.y}), 1007);
  (void)Release();
  EXPECT_FALSE(L().Tools().magnifier);
}

// A piece turned while held and dropped beside its neighbour before its quarter turn (0.11 s) has
// ended does not join in the orientation it is leaving; turned upright again, the same drop joins.
TEST_P(BoardWindow, APieceDroppedInItsQuarterTurnJoinsOnlyOnceUpright) {
  Make(4, true);
  const int a = 0;  // grid (0, 0)
  const int b = 1;  // grid (1, 0), its right-hand neighbour
  Isolate(a, Spot(0.3f, 0.55f));
  Isolate(b, Spot(0.55f, 0.8f));
  TurnUpright(a);
  TurnUpright(b);
  ASSERT_EQ(P(a).turns, 0);
  ASSERT_EQ(P(b).turns, 0);
  const VECTOR2I beside{P(a).GetX() + P(a).cellSize.x, P(a).GetY()};
  const VECTOR2I from = At(b);
  EXPECT_EQ(Press(from), 0);
  for (int i = 1; i <= 6; ++i) {
    (void)Move({from.x + (beside.x - from.x) * i / 6, from.y + (beside.y - from.y) * i / 6});
  }
  ASSERT_EQ(At(b), beside);
  m_mouse.Right(true);
  (void)Frame(*m_board, kStep, false);
  m_mouse.Right(false);
  (void)Release();
  ASSERT_GT(P(b).turnProgress, 0.0f) << "released within the turn";
  EXPECT_EQ(P(b).group, 0);
  Frames(*m_board, 6, 0.1f);
  EXPECT_EQ(P(b).turns, 1);
  EXPECT_EQ(P(b).group, 0);
  EXPECT_EQ(L().Counters().regCg, 0);

  TurnUpright(b);
  (void)Drag(At(b), beside);
  EXPECT_NE(P(a).group, 0);
  EXPECT_EQ(P(a).group, P(b).group);
}

// The end of a picture: the board reports the assembled picture (1) through the finish flashes, then
// the level-complete window's code 54 once, then 1 while that window is open.
TEST_P(BoardWindow, FinishedPictureFlashesThenOpensTheLevelWindowOnce) {
  Make(4, false);
  const int count = int(L().Pieces().size());
  const int columns = L().Columns();
  const int cellW = L().Pieces()[0].cellSize.x;
  const int cellH = L().Pieces()[0].cellSize.y;
  // Every piece is brought next to its left (or upper) neighbour, as a player's drops would.
  for (int id = 1; id < count; ++id) {
    const int n = id % columns == 0 ? id - columns : id - 1;
    const VECTOR2I want = id % columns == 0 ? VECTOR2I{P(n).GetX(), P(n).GetY() + cellH}
                                            : VECTOR2I{P(n).GetX() + cellW, P(n).GetY()};
    L().MoveHeld(id, float(want.x - P(id).GetX()), float(want.y - P(id).GetY()));
    while (L().TryConnect(id)) {
    }
    (void)Frame(*m_board, kStep, false);
    if (id == count / 2) {
      Frames(*m_board, 12, 0.1f);  // the join glow fades
      Shot("halfsolved");
    }
  }
  EXPECT_EQ(L().Counters().regF, 1);
  EXPECT_GE(L().Progress().finishIndex, 0);
  std::vector<int> codes;
  // Twelve flashes of 0.3 seconds, then the window; 10 seconds of frames.
  for (int i = 0; i < 200; ++i) codes.push_back(Frame(*m_board, 0.05f, false));
  const auto first54 = std::find(codes.begin(), codes.end(), 54);
  ASSERT_NE(first54, codes.end());
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 54), 1);
  EXPECT_TRUE(std::all_of(codes.begin(), first54, [](int c) { return c == 1; }));
  EXPECT_TRUE(std::all_of(first54 + 1, codes.end(), [](int c) { return c == 1; }));
  EXPECT_TRUE(m_board->IsLevelWon());
  // The finished picture lies on its place on the table, clear of the score plate and the play panel.
  const VECTOR2I tl = L().PlayTopLeft();
  const VECTOR2I br = L().PlayBottomRight();
  const int top = std::max(tl.y, boardtest::ScorePlateBottom());
  const int bottom = std::min(br.y, boardtest::PlayPanelTop(GetParam().y));
  for (int id = 0; id < count; ++id) {
    EXPECT_GE(P(id).GetX() - cellW / 2, tl.x) << id;
    EXPECT_LE(P(id).GetX() + cellW / 2, br.x) << id;
    EXPECT_GE(P(id).GetY() - cellH / 2, top) << id;
    EXPECT_LE(P(id).GetY() + cellH / 2, bottom) << id;
  }
  // The level-complete window is drawn over the board in the overlay pass.
  auto* window = dynamic_cast<GAME::JDIALOGWIN*>(m_board->LevelWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Frame(*m_board), 1);
  EXPECT_EQ(ItemsOf(window->GetTexture(), DRAW_PASS::OVERLAY).size(), 1u);
  EXPECT_EQ(ItemsOf(window->GetTexture(), DRAW_PASS::SCENE).size(), 0u);
  Shot("finished");
}

// Mean brightness (0..1) of the pixels of the last captured frame in [x0, x1) x [y0, y1).
double Brightness(int x0, int y0, int x1, int y1) {
  int w = 0;
  int h = 0;
  const std::vector<uint32_t>& px = G().GetBackend()->Captured(w, h);
  double sum = 0.0;
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, h); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
      const uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
      sum += double(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 765.0;
      ++n;
    }
  }
  return n ? sum / double(n) : -1.0;
}

// The picture whole but for one inner piece, its finished frame on its place: after a hint (shown,
// then cleared) the table along the picture's right and bottom edges is as light as before, with no
// wide shadow of a group left raised.
TEST_P(BoardWindow, AHintLeavesTheAssembledPictureDownOnTheTable) {
  Make(4, false);
  const int count = int(L().Pieces().size());
  const int columns = L().Columns();
  const int cellW = P(0).cellSize.x;
  const int cellH = P(0).cellSize.y;
  const int loose = columns + 2;  // row 1, column 2: an inner piece
  for (int id = 1; id < count; ++id) {
    if (id == loose) continue;
    const int n = id % columns == 0 ? id - columns : (id - 1 == loose ? id - columns : id - 1);
    const VECTOR2I want = n == id - columns ? VECTOR2I{P(n).GetX(), P(n).GetY() + cellH}
                                            : VECTOR2I{P(n).GetX() + cellW, P(n).GetY()};
    L().MoveHeld(id, float(want.x - P(id).GetX()), float(want.y - P(id).GetY()));
    while (L().TryConnect(id)) {
    }
    (void)Frame(*m_board, kStep, false);
  }
  ASSERT_EQ(L().Counters().regF, 2);
  Isolate(loose, Spot(0.05f, 0.05f));
  Frames(*m_board, 30, 0.1f);  // the frame comes to its place, the joins stop glowing
  const VECTOR2I size = G().GetTextureSize(m_board->Picture()->GetTexture());
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  const int right = centre.x - size.x / 2 + size.x;
  const int bottom = centre.y - size.y / 2 + size.y;
  ASSERT_EQ(P(0).GetX() - cellW / 2, centre.x - size.x / 2) << "the frame lies on the picture's place";
  // Beyond a resting piece's own shadow (2 pixels), as far as a raised one's (12).
  const auto edges = [&] {
    G().GetBackend()->SetCapture(true);
    (void)Frame(*m_board);
    G().GetBackend()->SetCapture(false);
    return std::pair{Brightness(right + 3, bottom - size.y + 20, right + 14, bottom - 20),
                     Brightness(right - size.x + 20, bottom + 3, right - 20, bottom + 14)};
  };
  const auto before = edges();

  ASSERT_TRUE(m_board->ShowHint());
  Frames(*m_board, 10, 0.1f);
  m_board->ClearHint();
  Frames(*m_board, 30, 0.1f);  // the sparkles die away
  for (const PUZZLE_PIECE& p : L().Pieces()) EXPECT_EQ(p.lift, 0.0f) << p.column << "," << p.row;
  const auto after = edges();
  EXPECT_NEAR(after.first, before.first, 0.02) << "right edge";
  EXPECT_NEAR(after.second, before.second, 0.02) << "bottom edge";
  Shot("hinted");
}

// A catalogue picture is read from its pack: the save names the pack, and the resumed board cuts the
// picture from it again and draws every piece.
TEST_P(BoardWindow, ASavedCataloguePictureResumesFromItsPack) {
  Make(4, true);
  const std::string folder = testutil::MakeTempDir("player") + "/";
  GAME_CONFIG::max_save = 150;
  ASSERT_TRUE(m_board->SaveGame(folder, 1));
  const std::vector<PUZZLE_PIECE> saved = L().Pieces();
  m_board.reset();

  m_board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  ASSERT_TRUE(m_board->LoadGame(folder + "1.pzl", &m_record, 1));
  EXPECT_EQ(m_board->ImgPkAdr, GAME_RESOURCES::low_pack);
  EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr) << "the pack is let go after the load";
  ASSERT_EQ(L().Pieces().size(), saved.size());
  Move({1, GetParam().y - 2}, true);
  for (size_t id = 0; id < saved.size(); ++id) {
    EXPECT_EQ(L().Pieces()[id].position, saved[id].position) << id;
    EXPECT_EQ(L().Pieces()[id].turns, saved[id].turns) << id;
    EXPECT_EQ(ItemsOf(m_board->PieceSprites().Texture(id)).size(), 2u) << id;  // shadow and piece
  }
  Shot("resumed");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardWindow, ::testing::Values(VECTOR2I{1024, 768}, VECTOR2I{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
