// The leaderboard and the score board: their order, scroll ranges, highlighted ranks, thumbnails and
// closing keys, and how the game object fills them from the players and the progress history.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GAME/screens/ITEM_SCORE.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PROGRESS_HISTORY.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/startup/PROFILE.h"
#include "WINDOWS_fixture.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/JSPRITE_fixtures.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JVSLIDER_E.h"

namespace {

using namespace windowtest;
using GAME::LIDER_BOARD;
using GAME::SCORE_BOARD;

class Boards : public WindowsTest {
 protected:
  std::unique_ptr<LIDER_BOARD> Leaders(const std::vector<int>& values) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    auto board = std::make_unique<LIDER_BOARD>(nullptr);
    for (size_t i = 0; i < values.size(); ++i) board->AddEntry({"p" + std::to_string(i), values[i]});
    return board;
  }
};

// The expected orders are those of an exchange sort in which each earlier slot takes any later
// larger value. For {3, 3, 4}, the 4 swaps into slot 0, so p0 lands behind p1. Equal values that
// nothing overtakes, as in {5, 5, 5}, keep the order they were added in.
TEST_F(Boards, LeadersAreSortedByExchangeKeepingTiesInTheirOrder) {
  struct Case {
    std::vector<int> added;
    std::vector<std::string> names;  // the order of the rows afterwards
  };
  // For {1, 2, 3}, slot 0 takes 2 and then 3, and slot 1 then takes 2, giving p2, p1, p0.
  const Case cases[] = {
      // A new 8 overtakes the two 7s, which change places on the way.
      {{9, 7, 7, 8}, {"p0", "p3", "p2", "p1"}},
      {{5, 5, 5}, {"p0", "p1", "p2"}},
      {{1, 2, 3}, {"p2", "p1", "p0"}},
      {{3, 3, 4}, {"p2", "p1", "p0"}},
  };
  for (const Case& c : cases) {
    auto board = Leaders(c.added);
    std::vector<std::string> names;
    for (const auto& row : board->GetRows()) names.push_back(row.name);
    // The added values are printed so a failing case can be told apart.
    EXPECT_EQ(names, c.names) << ::testing::PrintToString(c.added);
  }
}

// IsHighlighted takes a place in the view. After one step down, places 0 and 1 hold ranks 2 and 3,
// which stay highlighted, while place 2 holds rank 4, which does not.
TEST_F(Boards, SixLeadersScrollOverTwoPositionsAndTheTopThreeStayHighlighted) {
  // Six rows with five in view leave two first rows, 0 and 1, which is the track's range.
  auto board = Leaders({60, 50, 40, 30, 20, 10});
  const auto& track = board->GetScrollBar()->GetTrack();
  EXPECT_EQ(track.GetMin(), 0.0f);
  EXPECT_EQ(track.GetMax(), 1.0f);
  // The end is exclusive: rows 0 to 4 are shown.
  EXPECT_EQ(board->GetShownEnd(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(board->IsHighlighted(k), k < 3) << k;

  // Each pass of the event helpers runs one Update, and its result is what they return.
  const UPDATE update = [&] { return board->Update(0, 0.0f); };
  // A result of 0 means the board stays open after the click.
  EXPECT_EQ(ClickAt(update, board->GetScrollBar()->GetDownButton().position), 0);
  EXPECT_EQ(board->GetFirst(), 1);
  EXPECT_EQ(board->GetShownEnd(), 6) << "ranks 2 to 6";
  EXPECT_TRUE(board->IsHighlighted(0));
  EXPECT_TRUE(board->IsHighlighted(1));
  EXPECT_FALSE(board->IsHighlighted(2));
  (void)ClickAt(update, board->GetScrollBar()->GetDownButton().position);
  EXPECT_EQ(board->GetFirst(), 1) << "the range ends at 1";
}

TEST_F(Boards, FiveOrFewerLeadersHaveNoScrollBar) {
  for (const auto& values : {std::vector<int>{}, std::vector<int>{1, 2, 3, 4, 5}}) {
    auto board = Leaders(values);
    // LE rather than EQ: an unneeded bar only has to leave no range above 0.
    EXPECT_LE(board->GetScrollBar()->GetTrack().GetMax(), 0.0f) << values.size();
    const UPDATE update = [&] { return board->Update(0, 0.0f); };
    (void)ClickAt(update, board->GetScrollBar()->GetDownButton().position);
    // The click cannot move the first row when there is nowhere to scroll, even with no rows.
    EXPECT_EQ(board->GetFirst(), 0);
  }
}

TEST_F(Boards, LeaderboardClosesOnOkAndEnterButNotEscape) {
  auto board = Leaders({1});
  const UPDATE update = [&] { return board->Update(0, 0.0f); };
  // Escape is ignored: the board stays open and returns 0.
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), 0);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), LIDER_BOARD::kClosed);
  EXPECT_EQ(ClickAt(update, board->GetOkButton()->position), LIDER_BOARD::kClosed);
}

// Three player folders exist, but only Anna has a set.bin. NoRecord is dropped, and Me's 700 comes
// from the open profile's settings, not from a file.
TEST_F(Boards, PlayersWithoutARecordAreLeftOut) {
  namespace fs = std::filesystem;
  const std::string root = VAK::ST_GAME::Get()->GetUserFolder();
  // Clears folders left by earlier tests so only these three players are found.
  fs::remove_all(root);
  fs::create_directories(root + "Anna");
  fs::create_directories(root + "NoRecord");
  fs::create_directories(root + "Me");
  testutil::WriteFile(root + "LC.pzl", "Me");
  PUZZLE_PLAYER_PROFILE anna;
  anna.SetDefaults(0, true);
  anna.totalScore = 500;
  const auto bytes = anna.ToBytes();
  // WriteBlock's 0 is the success this test depends on.
  ASSERT_EQ(SYS_UTILS::Get().WriteBlock(root + "Anna/set.bin", bytes.data(), bytes.size()), 0);
  PROFILE profile(nullptr);
  profile.GetSettings()->totalScore = 700;

  // The board starts empty so every row comes from FillLiderBoard.
  auto board = Leaders({});
  GAME::FillLiderBoard(*board, profile);
  ASSERT_EQ(board->GetRows().size(), 2u);
  EXPECT_EQ(board->GetRows()[0].name, "Me");
  EXPECT_EQ(board->GetRows()[0].value, 700);
  EXPECT_EQ(board->GetRows()[1].name, "Anna");
  EXPECT_EQ(board->GetRows()[1].value, 500);
}

// The fixture font has glyphs only for '%' and '1', so each drawn character of those two is one
// textured item.
TEST_F(Boards, NamesArePrintedAsTheyAreNeverAsFormats) {
  BITMAP_FONT rows;
  ASSERT_TRUE(rows.Load(spritetest::FixtureFont()));  // glyphs for '%' and '1', none for the letters
  CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
  LIDER_BOARD board(&rows);
  // Only the three '%' of this name can show as glyphs; 's' and 'n' draw nothing.
  board.AddEntry({"%s%s%n", 11});
  // Drawn in the overlay pass of a frame, where the renderer records what it is given.
  Grafix& g = spritetest::Renderer();
  int rc = 2;
  // A result of 2 is retried, up to five tries, and the frame must then have begun with 0.
  for (int i = 0; i < 5 && rc == 2; ++i) rc = g.BeginFrame();
  ASSERT_EQ(rc, 0);
  ASSERT_EQ(g.EndFramePass(), 0);
  ASSERT_EQ(g.PresentPass(), 0);
  EXPECT_EQ(board.Draw(0), 1);
  size_t glyphs = 0;
  // Counts only the items drawn with the font's texture, leaving out the window's own sprites.
  for (const DRAW_ITEM& item : spritetest::Drawn()) glyphs += item.texture == rows.GetSprite()->GetTexture();
  // The six glyphs are 1 for rank "1", 3 for the name's '%' and 2 for score "11".
  EXPECT_EQ(glyphs, 6u) << "rank 1, three '%' of the name, score 11";
  // Present ends the frame that BeginFrame opened.
  EXPECT_EQ(g.Present(), 0);
}

TEST(ScoreRows, ThumbnailsFitInto130KeepingTheirShape) {
  struct Case {
    int w, h, fw, fh;
  };
  // The longer side becomes 130 and the other keeps the ratio, truncated. For 1x1000, 130 * 1 /
  // 1000 = 0.13 gives 0. A zero width yields the full 130x130.
  const Case cases[] = {{200, 100, 130, 65}, {100, 200, 65, 130}, {256, 256, 130, 130}, {1, 1000, 0, 130}, {0, 5, 130, 130}};
  for (const Case& c : cases) {
    EXPECT_EQ(GAME::ITEM_SCORE::FitThumbnail(c.w, c.h), VECTOR2I(c.fw, c.fh)) << c.w << "x" << c.h;
  }
}

class ScoreBoard : public WindowsTest {
 protected:
  // Writes `rows` entries to a fresh Progress.xml, cycling through `faces`. Scores are 100, 200,
  // and so on; the first time is 3725.4 and the rest are 3599. The default "missing.jpg" is not in
  // the pack.
  std::unique_ptr<SCORE_BOARD> Filled(int rows, const std::vector<std::string>& faces = {"wide.bmp", "tall.bmp",
                                                                                          "square.bmp", "missing.jpg"}) {
    const std::string path = testutil::MakeTempDir("player") + "/Progress.xml";
    GAME::PROGRESS_HISTORY history(path);
    for (int i = 0; i < rows; ++i) {
      GAME::PROGRESS_ENTRY e;
      e.face = faces[static_cast<size_t>(i) % faces.size()];
      e.score = 100 * (i + 1);
      e.count = 12;
      e.time = i == 0 ? 3725.4f : 3599.0f;
      EXPECT_TRUE(history.Append(e));
    }
    // The history object's file is complete before the board reads it.
    return Open(history);
  }
  // The board is built and filled while the gui pack is current.
  static std::unique_ptr<SCORE_BOARD> Open(const GAME::PROGRESS_HISTORY& history) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    auto board = std::make_unique<SCORE_BOARD>(nullptr);
    GAME::FillScoreBoard(*board, history);
    return board;
  }
  // Scrolls one row down with the bar's down button.
  static void ScrollDown(SCORE_BOARD& board) {
    (void)ClickAt([&] { return board.Update(0, 0.0f); }, board.GetScrollBar()->GetDownButton().position);
  }
};

TEST_F(ScoreBoard, RowsFollowTheFileWithTheirThumbnailsAndTimes) {
  auto board = Filled(3);
  // One row per appended entry, kept in file order.
  ASSERT_EQ(board->GetRowCount(), 3);
  EXPECT_LE(board->GetScrollBar()->GetTrack().GetMax(), 0.0f) << "three rows need no scroll bar";
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(board->GetShownRow(i), nullptr) << i;
    // Row numbers count from 1.
    EXPECT_EQ(board->GetShownRow(i)->number, i + 1);
    EXPECT_EQ(board->GetShownRow(i)->GetResult().score, 100 * (i + 1));
  }
  // 3725.4 s is 3600 + 120 + 5.4, so it reads as 1 h 2 min 5 s, the fraction dropped.
  EXPECT_EQ(board->GetShownRow(0)->GetResult().hours, 1);
  EXPECT_EQ(board->GetShownRow(0)->GetResult().minutes, 2);
  EXPECT_EQ(board->GetShownRow(0)->GetResult().seconds, 5);
  // 3599 s is 59 min 59 s, still under an hour.
  EXPECT_EQ(board->GetShownRow(1)->GetResult().minutes, 59);
  // The three default faces give the same sizes as the FitThumbnail cases 200x100, 100x200 and
  // 256x256.
  const VECTOR2I sizes[] = {{130, 65}, {65, 130}, {130, 130}};
  for (int i = 0; i < 3; ++i) {
    JSPRITE* thumb = board->GetShownRow(i)->GetThumbnail();
    EXPECT_EQ(VECTOR2I(thumb->GetQuadWidth(), thumb->GetQuadHeight()), sizes[i]) << i;
  }
}

TEST_F(ScoreBoard, FiveRowsScrollOverTwoPositions) {
  auto board = Filled(5);
  // Five rows with kVisibleRows in view give a range of 2, which puts three rows in view.
  EXPECT_EQ(board->GetScrollBar()->GetTrack().GetMax(), 2.0f);
  // The third click is past the range and leaves the first row at 2.
  for (int i = 0; i < 3; ++i) ScrollDown(*board);
  EXPECT_EQ(board->GetFirst(), 2);
  EXPECT_EQ(board->GetShownEnd(), 5);
  // GetShownRow takes the row's index in the whole list and is null for rows outside the view.
  EXPECT_EQ(board->GetShownRow(1), nullptr) << "scrolled out of view";
  ASSERT_NE(board->GetShownRow(4), nullptr);
  EXPECT_EQ(board->GetShownRow(4)->number, 5);
  EXPECT_EQ(board->GetShownRow(4)->GetResult().score, 500);
  // A thumbnail missing from the pack shows the default texture.
  EXPECT_EQ(board->GetShownRow(3)->GetThumbnail()->GetTexture(), VAK::ST_GAME::Get()->GetGrafix()->GetDefaultTexture());
}

// Rows of the same picture draw one thumbnail, and only the pictures in view hold one.
TEST_F(ScoreBoard, ThePicturesInViewShareOneThumbnailEach) {
  // The faces run wide, wide, tall, wide, wide, tall. Rows 0 to 2 need two pictures, and after two
  // steps rows 2 to 4 (tall, wide, wide) need two again.
  auto board = Filled(6, {"wide.bmp", "wide.bmp", "tall.bmp"});
  EXPECT_EQ(board->GetThumbnailCount(), 2);
  EXPECT_EQ(board->GetShownRow(0)->GetThumbnail(), board->GetShownRow(1)->GetThumbnail());
  EXPECT_NE(board->GetShownRow(0)->GetThumbnail(), board->GetShownRow(2)->GetThumbnail());
  // Kept to check that scrolling does not rebuild the tall picture's thumbnail.
  JSPRITE* tall = board->GetShownRow(2)->GetThumbnail();
  ScrollDown(*board);
  ScrollDown(*board);
  ASSERT_EQ(board->GetFirst(), 2);
  EXPECT_EQ(board->GetShownRow(2)->GetThumbnail(), tall) << "a picture that stays in view keeps its thumbnail";
  EXPECT_EQ(board->GetShownRow(3)->GetThumbnail(), board->GetShownRow(4)->GetThumbnail());
  EXPECT_EQ(VECTOR2I(board->GetShownRow(3)->GetThumbnail()->GetQuadWidth(),
                     board->GetShownRow(3)->GetThumbnail()->GetQuadHeight()),
            VECTOR2I(130, 65));
  EXPECT_EQ(board->GetThumbnailCount(), 2);
  EXPECT_EQ(board->Draw(0), 1);
}

// 100,000 finished pictures: the open board holds their rows in a few MB, not a texture each. (Before,
// 1,000 rows cost 165 MB and 100,000 froze the game.)
TEST_F(ScoreBoard, AHundredThousandRowsOpenInAFewMegabytes) {
  constexpr int kRows = 100000;
  const std::string path = testutil::MakeTempDir("player") + "/Progress.xml";
  {
    // The four faces cycle so the rows mix fitted, square and missing thumbnails.
    const char* faces[] = {"wide.bmp", "tall.bmp", "square.bmp", "missing.jpg"};
    // The file is written as one text rather than through 100,000 Append calls.
    std::string text = "<?xml version=\"1.0\"?>\n<root>\n";
    for (int i = 0; i < kRows; ++i) {
      text += std::string("\t<element face=\"") + faces[i % 4] + "\" score=\"" + std::to_string(i) +
              "\" count=\"48\" rotata=\"false\" time=\"3725.4\" />\n";
    }
    testutil::WriteFile(path, text + "</root>\n");
  }
  // The history is loaded before the heap is measured, so only the board's cost is counted.
  const GAME::PROGRESS_HISTORY history(path);
  const size_t before = testutil::HeapInUse();
  auto board = Open(history);
  EXPECT_EQ(board->Draw(0), 1);
  ScrollDown(*board);
  const size_t after = testutil::HeapInUse();
  ASSERT_EQ(board->GetRowCount(), kRows);
  // 100,000 rows less the 3 in view gives 99,997 first rows.
  EXPECT_EQ(board->GetScrollBar()->GetTrack().GetMax(), static_cast<float>(kRows - 3));
  EXPECT_LE(board->GetThumbnailCount(), SCORE_BOARD::kVisibleRows);
  ASSERT_NE(board->GetShownRow(3), nullptr);
  // After one step the first row is 1, and row 3 carries score 3 because each score equals its
  // index.
  EXPECT_EQ(board->GetShownRow(3)->GetResult().score, 3);
  // min keeps the unsigned difference at 0 if the heap shrank. 8 << 20 is 8 MiB.
  EXPECT_LT(after - std::min(after, before), size_t{8} << 20);
}

// Row numbers of any length the board may show, up to the ten digits of a row count near the largest
// int, stay apart from the thumbnail's white border (from 195 left of the centre for the widest) and
// inside the window's frame (30 in from its edge, 380 left of the centre); a short one stays centred
// 250 left of the centre. The font's digits are 10 wide with a spacing of 5; doubled with a spacing of
// -1 they are drawn 20 wide 18 apart, nearly as the game's large font draws them (27 wide, 19 apart).
TEST_F(ScoreBoard, RowNumbersOfEveryLengthKeepApartFromTheThumbnail) {
  TEXT_SETUP texts;
  // With the header empty, none of its characters can be counted among the digits searched for
  // below.
  texts.Set(GAME_STRINGS::score_board_header, "");
  auto board = Filled(1, {"wide.bmp"});
  GAME::ITEM_SCORE& row = *board->GetShownRow(0);
  const float x = board->position.x;
  const struct {
    float scale;
    int spacing;
  } fonts[] = {{1.0f, 5}, {2.0f, -1}};
  for (const auto& f : fonts) {
    big_font->SetScale(f.scale);
    big_font->SetSpacing(f.spacing);
    // The lengths are 1, 5, 6, 7 and 10 digits; 2111111111 is still below the int limit of
    // 2147483647.
    for (const int number : {1, 11111, 111111, 1111111, 2111111111}) {
      row.number = number;
      const std::vector<DRAW_ITEM> drawn = DrawnInOverlay([&] { (void)board->Draw(0); });
      std::vector<DRAW_ITEM> digits;
      // These numbers hold only '1' and '2', so those glyphs are exactly the row number's.
      for (const int code : {'1', '2'}) {
        const std::vector<DRAW_ITEM> found = texts.Glyphs(drawn, code);
        digits.insert(digits.end(), found.begin(), found.end());
      }
      // One glyph per digit, so no digit is lost or drawn twice.
      ASSERT_EQ(digits.size(), std::to_string(number).size()) << number;
      // v[0] is taken as a quad's left corner and v[2] as its right one, so the span runs from the
      // leftmost glyph to the rightmost.
      float left = digits[0].v[0].x;
      float right = digits[0].v[2].x;
      for (const DRAW_ITEM& d : digits) {
        left = std::min(left, d.v[0].x);
        right = std::max(right, d.v[2].x);
      }
      EXPECT_LT(right, x - 195.0f) << f.scale << " " << number;
      // 30 in from an edge 380 left of the centre is x - 350.
      EXPECT_GE(left, x - 380.0f + 30.0f) << f.scale << " " << number;
      if (number == 1 && f.scale == 1.0f) {
        // Centred on its advance: 20, the point having no glyph in this font and taking the spacing.
        EXPECT_FLOAT_EQ(left, x - 250.0f - 10.0f);
      }
    }
  }
}

TEST_F(ScoreBoard, AnEmptyHistoryShowsNoRowsAndNoScrollBar) {
  // Filled(0) writes no entries, so the history holds no rows.
  auto board = Filled(0);
  EXPECT_EQ(board->GetRowCount(), 0);
  EXPECT_LE(board->GetScrollBar()->GetTrack().GetMax(), 0.0f);
  // An empty board still draws, returning 1 as a filled one does.
  EXPECT_EQ(board->Draw(0), 1);
}

TEST_F(ScoreBoard, ClosesOnOkAndEnterButNotEscape) {
  auto board = Filled(1);
  const UPDATE update = [&] { return board->Update(0, 0.0f); };
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), 0);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), SCORE_BOARD::kClosed);
  // The OK button closes the board just as Enter does.
  EXPECT_EQ(ClickAt(update, board->GetOkButton()->position), SCORE_BOARD::kClosed);
}

}  // namespace
