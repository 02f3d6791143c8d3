// Saved games through the real board, headless (the renderer records, pictures are BMPs in a
// temporary working folder): a played board saved and resumed on a fresh board, the boards that must
// not be saved, files the board refuses, and the end of a resumed picture with its record and save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/board/SAVED_PUZZLE.h"
#include "GAME/screens/JDIALOGWIN.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/shell/FRAME_TIMER.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/shell/ST_GAME.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using GAME::BOARD_COUNTERS;
using GAME::BOARD_LOGIC;
using GAME::PUZZLE_PIECE;
using GAME::PUZZLE_PIECES_SYSTEM;

constexpr int kVideo = 7;

// What a board holds of each piece and its counters, kept after the board is gone.
struct SNAPSHOT {
  struct PIECE {
    float x, y;
    int turns, group, inPocket;
    std::vector<VECTOR2F> outline;
    std::vector<uint32_t> image;
  };
  std::vector<PIECE> pieces;
  BOARD_COUNTERS counters;
};

std::vector<uint32_t> PixelsOf(VAKTEX texture) {
  const LOCKED_TEXTURE locked(*VAK::ST_GAME::Get()->GetGrafix(), texture);
  const PIXEL_GRID& g = locked.Grid();
  if (!g.cells) return {};
  return {g.cells, g.cells + size_t(g.width) * size_t(g.height)};
}

// The live board turns outlines by the turn's angle, a resumed one by exact quarter turns: the same
// points up to float noise.
bool SameOutline(const std::vector<VECTOR2F>& a, const std::vector<VECTOR2F>& b) {
  if (a.size() != b.size() || a.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::fabs(a[i].x - b[i].x) > 0.01f || std::fabs(a[i].y - b[i].y) > 0.01f) return false;
  }
  return true;
}

SNAPSHOT Snap(PUZZLE_PIECES_SYSTEM& board) {
  SNAPSHOT s;
  const auto& pieces = board.Logic().Pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const PUZZLE_PIECE& p = pieces[i];
    s.pieces.push_back({p.position.x, p.position.y, p.turns, p.group, p.inPocket, p.Outline(),
                        PixelsOf(board.PieceSprites().Texture(i))});
  }
  s.counters = board.Logic().Counters();
  return s;
}

class BoardSave : public ::testing::Test {
 protected:
  void SetUp() override {
    VAK::ST_GAME::Get()->SystemReset(1024, 768, false);
    VAK::ST_GAME::Get()->GetTimer()->SetStep(0.1f);
    // Saved paths are relative to the game's folder: the test works in a folder of its own.
    ASSERT_EQ(chdir(testutil::MakeTempDir("game").c_str()), 0);
    fs::create_directory("player");
    GAME_CONFIG::max_save = 150;
    m_record.SetDefaults(0, false);
    m_record.grabHelpPending = 0;
  }

  // A board cut from a w x h picture and played until its pieces have flown in.
  std::unique_ptr<PUZZLE_PIECES_SYSTEM> Playing(int w, int h, int Min, bool rotation, float distortion) {
    if (!fs::exists("pic.bmp")) testutil::WritePng("pic.bmp", w, h, 0xFF3366AAu);
    auto board = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    board->Init("pic.bmp", Min, 0, &m_record, rotation, distortion, 0);
    board->SetSmallImage("pic_sm.bmp");
    board->state = PUZZLE_PIECES_SYSTEM::STATE_TO_CUT;
    EXPECT_EQ(board->Update(0, 0.0f), 0);
    Updates(*board, 30);  // the fly-in ends within 2 seconds
    return board;
  }
  static int Updates(PUZZLE_PIECES_SYSTEM& board, int n) {
    int code = 0;
    for (int i = 0; i < n; ++i) {
      code = board.Update(0, 0.0f);
      VAK::ST_GAME::Get()->GetInput()->Update();
    }
    return code;
  }
  // b dropped one cell right of (or below) a and joined to it, both upright.
  static void Join(PUZZLE_PIECES_SYSTEM& board, int a, int b, bool below) {
    BOARD_LOGIC& L = board.Logic();
    for (int id : {a, b}) {
      for (int i = 0; i < 4 && L.Pieces()[size_t(id)].turns != 0; ++i) {
        PUZZLE_PIECE& p = L.MutablePieces()[size_t(id)];
        p.StartRotation(p.position.x, p.position.y);
        Updates(board, 3);  // a quarter turn takes 0.11 seconds
      }
    }
    const PUZZLE_PIECE& A = L.Pieces()[size_t(a)];
    const PUZZLE_PIECE& B = L.Pieces()[size_t(b)];
    const float x = A.position.x + (below ? 0.0f : float(A.cellSize.x));
    const float y = A.position.y + (below ? float(A.cellSize.y) : 0.0f);
    L.MoveHeld(b, x - B.position.x, y - B.position.y);
    EXPECT_TRUE(L.TryConnect(b)) << a << "-" << b;
    Updates(board, 2);
  }
  std::vector<std::string> Saves() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("player")) names.push_back(e.path().filename().string());
    return names;
  }

  PUZZLE_PLAYER_PROFILE m_record;
};

TEST_F(BoardSave, AResumedGameHasEveryPieceCounterAndShapeOfTheSavedOne) {
  for (const float distortion : {0.0f, 0.37f, 1.0f}) {
    SCOPED_TRACE(distortion);
    fs::remove_all("player");
    fs::create_directory("player");
    auto board = Playing(400, 300, 3, true, distortion);
    BOARD_LOGIC& L = board->Logic();
    ASSERT_EQ(L.Columns() * L.Rows(), 12);
    Join(*board, 0, 1, false);
    Join(*board, 1, 2, false);
    Join(*board, 8, 9, false);
    L.MutablePieces()[6].inPocket = 1;
    L.MutableCounters().regH = 2;
    L.MutableCounters().regGVN = 1;
    L.MutableCounters().regFastGlue = 1;
    L.MutableCounters().regTa = 12.5f;
    int turned = 0;
    for (const PUZZLE_PIECE& p : L.Pieces()) turned += p.turns != 0 ? 1 : 0;
    EXPECT_GT(turned, 2) << "pieces start turned with rotation on";
    const SNAPSHOT before = Snap(*board);
    ASSERT_FALSE(before.pieces[0].image.empty()) << "piece images are readable headless";

    ASSERT_TRUE(board->SaveGame("player/", kVideo));
    EXPECT_EQ(Saves(), std::vector<std::string>{"1.pzl"});
    board.reset();

    auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    ASSERT_TRUE(resumed->LoadGame("player/1.pzl", &m_record, kVideo));
    EXPECT_EQ(resumed->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
    EXPECT_EQ(resumed->loadedFrom, "player/1.pzl");
    EXPECT_EQ(resumed->ImgSmAdr, "pic_sm.bmp");
    const SNAPSHOT after = Snap(*resumed);
    ASSERT_EQ(after.pieces.size(), before.pieces.size());
    for (size_t i = 0; i < before.pieces.size(); ++i) {
      const SNAPSHOT::PIECE& b = before.pieces[i];
      const SNAPSHOT::PIECE& a = after.pieces[i];
      EXPECT_EQ(a.x, b.x) << i;
      EXPECT_EQ(a.y, b.y) << i;
      EXPECT_EQ(a.turns, b.turns) << i;
      EXPECT_EQ(a.group, b.group) << i;
      EXPECT_EQ(a.inPocket, b.inPocket) << i;
      EXPECT_TRUE(SameOutline(a.outline, b.outline)) << i;
      EXPECT_TRUE(a.image == b.image) << "piece " << i << " is cut again with the same shape";
    }
    const BOARD_COUNTERS& c = after.counters;
    const BOARD_COUNTERS& o = before.counters;
    EXPECT_EQ(c.regT, o.regT);
    EXPECT_EQ(c.regTa, o.regTa);
    EXPECT_EQ(std::vector<int>({c.regH, c.regCg, c.regSc, c.regPf, c.regGVN, c.regGVN2, c.regFastGlue, c.cstr}),
              std::vector<int>({o.regH, o.regCg, o.regSc, o.regPf, o.regGVN, o.regGVN2, o.regFastGlue, o.cstr}));
    EXPECT_EQ(std::vector<int>({c.regF, c.regBr, c.regFinishP, c.looseSingles}),
              std::vector<int>({o.regF, o.regBr, o.regFinishP, o.looseSingles}));
    EXPECT_EQ(resumed->Logic().Score().target, o.regSc);
    EXPECT_TRUE(resumed->Logic().Tools().rotation);
    EXPECT_FALSE(resumed->Logic().Pocket().open) << "a parked piece comes back in the pocket, the pocket closed";

    // Play goes on (no resolution message), and the next save overwrites the file it came from.
    EXPECT_EQ(resumed->Update(0, 0.0f), 0);
    EXPECT_GT(resumed->Logic().Counters().regTa, o.regTa);
    ASSERT_TRUE(resumed->SaveGame("player/", kVideo));
    EXPECT_EQ(Saves(), std::vector<std::string>{"1.pzl"});
  }
}

// A 16:9 picture in 16 columns is cut one pixel smaller now, in cells of 57; a save written before
// the cut size was kept was cut whole, in cells of 58 (920 / 16 rounded up), and its pieces lie on that
// grid: it is cut so again, so that its placed pieces still lie on their places (the top-right corner
// too, which the smaller cut would move 16 pixels) and its groups in their cell spacing. Re-saved, it
// records the size it was cut at.
TEST_F(BoardSave, ASaveWithoutItsCutSizeIsCutAsBeforeAndResumesAsSaved) {
  auto board = Playing(920, 518, 9, false, 0.0f);
  ASSERT_EQ(board->Logic().Pieces()[0].cellSize, VECTOR2I(57, 57));
  ASSERT_TRUE(board->SaveGame("player/", kVideo));
  board.reset();
  std::optional<GAME::SAVED_PUZZLE> saved = GAME::ReadSavedPuzzle("player/1.pzl");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(VECTOR2I(saved->cutW, saved->cutH), VECTOR2I(919, 517));

  // The old grid's places on the 1024 x 768 screen: the picture's corner at (52, 125).
  const auto place = [](int id) { return VECTOR2F(float(81 + 58 * (id % 16)), float(154 + 58 * (id / 16))); };
  const auto put = [&](int id, VECTOR2F at, int group) {
    saved->pieces[size_t(id)].posx = at.x;
    saved->pieces[size_t(id)].posy = at.y;
    saved->pieces[size_t(id)].nstr = group;
  };
  const int placed[] = {15, 0, 1, 16};
  put(15, place(15), 0);
  for (int id : {0, 1, 16}) put(id, place(id), 1);
  put(40, {300.0f, 500.0f}, 2);
  put(41, {358.0f, 500.0f}, 2);
  put(56, {300.0f, 558.0f}, 2);
  saved->cstr = 2;
  saved->cutW = saved->cutH = 0;
  ASSERT_TRUE(GAME::WriteSavedPuzzle("player/1.pzl", *saved));
  ASSERT_EQ(testutil::ReadFile("player/1.pzl").find("cut"), std::string::npos) << "written as before";

  auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  ASSERT_TRUE(resumed->LoadGame("player/1.pzl", &m_record, kVideo));
  Updates(*resumed, 10);
  const BOARD_LOGIC& L = resumed->Logic();
  EXPECT_EQ(VAK::ST_GAME::Get()->GetGrafix()->GetTextureSize(resumed->Picture()->GetTexture()), VECTOR2I(920, 518));
  EXPECT_EQ(L.Pieces()[0].cellSize, VECTOR2I(58, 58));
  for (int id : placed) {
    EXPECT_TRUE(L.Pieces()[size_t(id)].placed) << id;
    EXPECT_EQ(L.Pieces()[size_t(id)].position, place(id)) << id;
  }
  EXPECT_EQ(L.Pieces()[40].position, VECTOR2F(300, 500));
  EXPECT_EQ(L.Pieces()[41].position, VECTOR2F(358, 500));
  EXPECT_EQ(L.Pieces()[56].position, VECTOR2F(300, 558));
  EXPECT_EQ(L.Pieces()[56].group, L.Pieces()[40].group);

  ASSERT_TRUE(resumed->SaveGame("player/", kVideo));
  saved = GAME::ReadSavedPuzzle("player/1.pzl");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(VECTOR2I(saved->cutW, saved->cutH), VECTOR2I(920, 518));
}

// A save made at another screen mode holds the board behind the resolution message; a finished
// border comes back at the back of the z-order with its walk done, whatever counters the file claims.
TEST_F(BoardSave, ASaveFromAnotherScreenModeWaitsForTheResolutionMessage) {
  auto board = Playing(300, 300, 3, false, 0.2f);
  BOARD_LOGIC& L = board->Logic();
  ASSERT_EQ(L.Columns() * L.Rows(), 9);
  // The whole border joined: the frame group, with the middle piece still loose.
  for (const auto& [a, b, below] : {std::tuple{0, 1, false}, {1, 2, false}, {2, 5, true}, {5, 8, true},
                                    {0, 3, true}, {3, 6, true}, {6, 7, false}}) {
    Join(*board, a, b, below);
  }
  ASSERT_EQ(L.Counters().regBr, 1);
  ASSERT_TRUE(board->SaveGame("player/", kVideo));
  board.reset();
  // The fragment counters the file claims are not believed: they would move the z-order out of range.
  std::string text = testutil::ReadFile("player/1.pzl");
  for (const auto& [from, to] : {std::pair{"regFinishP=\"8\"", "regFinishP=\"100000\""},
                                 std::pair{"regF=\"2\"", "regF=\"50\""}, std::pair{"regBr=\"1\"", "regBr=\"0\""}}) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), std::string(from).size(), to);
  }
  testutil::WriteFile("player/1.pzl", text);

  auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  ASSERT_TRUE(resumed->LoadGame("player/1.pzl", &m_record, kVideo + 1));
  const BOARD_LOGIC& R = resumed->Logic();
  EXPECT_EQ(R.Progress().borderWalkIndex, -2);
  EXPECT_EQ(R.Counters().regFinishP, 8);
  EXPECT_EQ(R.Counters().regF, 2);
  EXPECT_EQ(R.Counters().regBr, 1);
  EXPECT_EQ(R.Counters().looseSingles, 1);
  EXPECT_EQ(R.ZOrder().front(), 4) << "the frame lies behind the loose middle piece";
  const float played = R.Counters().regTa;
  EXPECT_GT(played, 0.0f);
  EXPECT_EQ(resumed->Update(0, 0.0f), 0);
  EXPECT_EQ(R.Counters().regTa, played) << "nothing runs while the message is open";
  Grafix& g = *VAK::ST_GAME::Get()->GetGrafix();
  g.ClearDrawList();
  resumed->DrawMagnifier();
  EXPECT_FALSE(g.GetDrawList().items.empty()) << "the message is drawn over the board";
}

TEST_F(BoardSave, OnlyABoardBeingPlayedWithItsPictureUnfinishedIsSaved) {
  auto preview = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  testutil::WritePng("pic.bmp", 300, 300);
  preview->Init("pic.bmp", 3, 0, &m_record, false, 0.0f, 0);
  preview->state = PUZZLE_PIECES_SYSTEM::STATE_PREVIEW;
  EXPECT_FALSE(preview->SaveGame("player/", kVideo));
  preview.reset();

  auto board = Playing(300, 300, 3, false, 0.0f);
  board->Logic().MutableProgress().finishIndex = 0;  // the finish flashes run
  EXPECT_FALSE(board->SaveGame("player/", kVideo));
  board->Logic().MutableProgress().finishIndex = -2;
  EXPECT_EQ(board->Update(0, 0.0f), PUZZLE_PIECES_SYSTEM::CODE_LEVEL_WINDOW);
  board->Logic().MutableProgress().finishIndex = -1;
  EXPECT_FALSE(board->SaveGame("player/", kVideo)) << "the level window is open";
  EXPECT_TRUE(Saves().empty());

  // A write that fails is reported.
  auto played = Playing(300, 300, 3, false, 0.0f);
  EXPECT_FALSE(played->SaveGame("missing/", kVideo));
}

TEST_F(BoardSave, AFileTheBoardCannotResumeLeavesTheBoardUntouched) {
  auto board = Playing(400, 300, 3, false, 0.0f);
  ASSERT_TRUE(board->SaveGame("player/", kVideo));
  board.reset();
  const std::string good = testutil::ReadFile("player/1.pzl");
  const auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const auto lastPiece = good.rfind("<Piece");
  const std::string cases[] = {
      replace("Min=\"3\"", "Min=\"90\""),           // the cutter would cut another grid
      replace("pic.bmp", "gone.bmp"),               // the picture is missing
      good.substr(0, lastPiece) + "</Save>\n",      // a piece of the grid is missing
      replace("cutW=\"400\"", "cutW=\"399\""),       // a size this picture is never cut at
  };
  for (const std::string& text : cases) {
    testutil::WriteFile("player/2.pzl", text);
    PUZZLE_PIECES_SYSTEM fresh;
    EXPECT_FALSE(fresh.LoadGame("player/2.pzl", &m_record, kVideo)) << text.substr(0, 120);
    EXPECT_EQ(fresh.state, PUZZLE_PIECES_SYSTEM::STATE_NEW);
    EXPECT_EQ(fresh.Picture(), nullptr);
    EXPECT_TRUE(fresh.Logic().Pieces().empty());
    EXPECT_TRUE(fresh.loadedFrom.empty());
    EXPECT_EQ(fresh.Update(0, 0.0f), 0);
  }
}

// A save whose picture is already complete starts the finish instead of waiting for a join that
// cannot come; an end that cannot be written leaves the record as it was, and its window shows no
// trophy (a first picture ever would reach one).
TEST_F(BoardSave, AResumedCompletePictureFinishesAndCountsNothingWhenItsEndIsNotWritten) {
  auto board = Playing(400, 300, 3, false, 0.0f);
  ASSERT_TRUE(board->SaveGame("player/", kVideo));
  board.reset();
  std::string text = testutil::ReadFile("player/1.pzl");
  for (size_t at = text.find("nstr=\"0\""); at != std::string::npos; at = text.find("nstr=\"0\"")) {
    text.replace(at, 8, "nstr=\"3\"");
  }
  testutil::WriteFile("player/1.pzl", text);

  auto resumed = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  ASSERT_TRUE(resumed->LoadGame("player/1.pzl", &m_record, kVideo));
  EXPECT_EQ(resumed->Logic().Counters().regF, 1);
  EXPECT_GE(resumed->Logic().Progress().finishIndex, 0);
  int saves = 0;
  const PUZZLE_PLAYER_PROFILE before = m_record;
  resumed->SetPictureEnd([&](const PUZZLE_PLAYER_PROFILE&) {
    ++saves;
    return false;
  });
  std::vector<int> codes;
  for (int i = 0; i < 60 && codes.size() < 2; ++i) {
    const int code = Updates(*resumed, 1);
    if (code != PUZZLE_PIECES_SYSTEM::CODE_ASSEMBLED) codes.push_back(code);
  }
  EXPECT_EQ(codes, std::vector<int>{PUZZLE_PIECES_SYSTEM::CODE_LEVEL_WINDOW});
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(fs::exists("player/1.pzl"));
  EXPECT_FALSE(resumed->IsPictureCounted());
  EXPECT_EQ(m_record.ToBytes(), before.ToBytes()) << "the record in memory follows what was written";
  auto* window = dynamic_cast<GAME::JDIALOGWIN*>(resumed->LevelWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetResult().NewTrophyCount(), 0);
  EXPECT_TRUE(window->GetTrophies().empty());
}

// The end of a resumed picture, played with the mouse: every piece dragged next to its neighbour
// until the finish flashes end; the level window shows the picture's figures, the player's record
// holds them and is handed, with the record before, to the end's writer once. Closing the window leaves.
TEST_F(BoardSave, AResumedPictureFinishedWithTheMouseHandsItsEndToTheWriterOnce) {
  auto board = Playing(300, 300, 3, false, 0.0f);
  ASSERT_TRUE(board->SaveGame("player/", kVideo));
  board.reset();
  m_record.totalScore = 1000;
  m_record.picturesFinished = 4;

  auto game = std::make_unique<PUZZLE_PIECES_SYSTEM>();
  ASSERT_TRUE(game->LoadGame("player/1.pzl", &m_record, kVideo));
  PUZZLE_PLAYER_PROFILE stored;
  PUZZLE_PLAYER_PROFILE handedBefore;
  int ends = 0;
  game->SetPictureEnd([&](const PUZZLE_PLAYER_PROFILE& before) {
    ++ends;
    stored = m_record;
    handedBefore = before;
    return true;
  });
  BOARD_LOGIC& L = game->Logic();
  INPUT_STATE& input = *VAK::ST_GAME::Get()->GetInput();
  const auto step = [&] {
    const int code = game->Update(0, 0.0f);
    input.Update();
    return code;
  };
  const int cellW = L.Pieces()[0].cellSize.x;
  const int cellH = L.Pieces()[0].cellSize.y;
  std::vector<int> codes;
  for (int id = 1; id < 9; ++id) {
    const int n = id % 3 == 0 ? id - 3 : id - 1;
    const PUZZLE_PIECE& p = L.Pieces()[size_t(id)];
    // Brought clear of the others first, so that the press hits it.
    L.RaisePiece(id);
    L.MoveHeld(id, 150.0f - p.position.x, 600.0f - p.position.y);
    const VECTOR2I from{p.GetX(), p.GetY()};
    const PUZZLE_PIECE& q = L.Pieces()[size_t(n)];
    const VECTOR2I to = id % 3 == 0 ? VECTOR2I{q.GetX(), q.GetY() + cellH} : VECTOR2I{q.GetX() + cellW, q.GetY()};
    input.OnMouseMove(from.x, from.y);
    codes.push_back(step());
    input.SetLeftButton(true);
    codes.push_back(step());
    for (int i = 1; i <= 4; ++i) {
      input.OnMouseMove(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
      codes.push_back(step());
    }
    input.SetLeftButton(false);
    codes.push_back(step());
    for (int i = 0; i < 6; ++i) codes.push_back(step());
    EXPECT_EQ(L.Pieces()[size_t(id)].group, L.Pieces()[0].group) << id;
  }
  ASSERT_EQ(L.Counters().regF, 1);
  for (int i = 0; i < 100 && codes.back() != PUZZLE_PIECES_SYSTEM::CODE_LEVEL_WINDOW; ++i) codes.push_back(step());
  ASSERT_EQ(codes.back(), PUZZLE_PIECES_SYSTEM::CODE_LEVEL_WINDOW);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), PUZZLE_PIECES_SYSTEM::CODE_LEVEL_WINDOW), 1);

  const BOARD_COUNTERS& c = L.Counters();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(game->IsPictureCounted());
  EXPECT_EQ(handedBefore.totalScore, 1000);
  EXPECT_EQ(handedBefore.picturesFinished, 4);
  EXPECT_EQ(stored.totalScore, 1000 + c.regSc);
  EXPECT_EQ(stored.picturesFinished, 5);
  EXPECT_EQ(stored.secondsPlayed, int(c.regTa));
  auto* window = dynamic_cast<GAME::JDIALOGWIN*>(game->LevelWindow());
  ASSERT_NE(window, nullptr);
  const GAME::PUZZLE_RESULT& result = window->GetResult();
  EXPECT_EQ(result.pieces, 9);
  EXPECT_EQ(result.score, c.regSc);
  EXPECT_EQ(result.seconds, int(c.regTa) % 60);
  EXPECT_EQ(result.rotation, 0);
  for (size_t t = 0; t < result.trophies.size(); ++t) EXPECT_EQ(result.trophies[t], stored.trophies[t]) << t;
  EXPECT_EQ(int(window->GetTrophies().size()), result.NewTrophyCount());
  EXPECT_FALSE(L.Pocket().open);

  EXPECT_EQ(step(), PUZZLE_PIECES_SYSTEM::CODE_ASSEMBLED) << "the window stays open";
  EXPECT_FALSE(game->SaveGame("player/", kVideo));
  const VECTOR2F close = window->GetCloseButton()->position;
  input.OnMouseMove(int(close.x), int(close.y));
  (void)step();
  input.SetLeftButton(true);
  int code = step();
  input.SetLeftButton(false);
  for (int i = 0; i < 3 && code != PUZZLE_PIECES_SYSTEM::CODE_LEAVE; ++i) code = step();
  EXPECT_EQ(code, PUZZLE_PIECES_SYSTEM::CODE_LEAVE);
}

}  // namespace
