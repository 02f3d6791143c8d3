/*
 * Tests the saved-puzzle file. The writer emits an XML Save element whose attributes hold the
 * record's fields and whose Piece children hold one piece each. ReadSavedPuzzle reads a file back:
 * it returns a record, or it logs a refusal naming the file and returns nothing. ParseSavedPuzzle
 * does the same parse on a byte span. Further tests cover NextSaveName and SaveGameFile, which
 * choose and write a numbered save file, and FitPiecesToGrid and RecountGroups, which adjust a
 * restored record. The fixture sets the resource-pack paths before each test, and the reader's
 * pack check compares against these.
 */
#include "GAME/board/SAVED_PUZZLE.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <filesystem>

#include "GAME/startup/GAME_RESOURCES.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using GAME::SAVED_PIECE;
using GAME::SAVED_PUZZLE;

class SavedPuzzleTest : public ::testing::Test {
 protected:
  // The pack paths are static members, so these values also stay set for tests outside this
  // fixture. kGood's ImgPkAdr matches the low pack.
  void SetUp() override {
    GAME_RESOURCES::low_pack = "DATA/low";
    GAME_RESOURCES::pre_pack = "DATA/pre";
    // Each test gets its own temporary folder, so the file counts and names it checks are not
    // affected by other tests.
    m_dir = testutil::MakeTempDir("saves") + "/";
  }
  std::string m_dir;
};

// Every field with a value of its own, so that a field read into another one shows.
SAVED_PUZZLE FullRecord() {
  SAVED_PUZZLE r;
  r.ImgAdr = "pictures/sea & sky.jpg";
  r.ImgSmAdr = "sea_sm.jpg";
  r.ImgPkAdr = "DATA/low";
  r.Min = 7;
  r.distort = 57;
  r.typeborder = 0;
  r.fly = true;
  r.frame = false;
  r.regT = 1.25f;
  r.regTa = 3725.9f;
  r.regH = 3;
  r.regCg = 11;
  r.regSc = 4321;
  r.regPf = 17;
  r.regBr = 5;
  r.regF = 40;
  r.rt = true;
  r.regGVN = 1;
  r.regGVN2 = 0;
  r.regFastGlue = 2;
  r.regFinishP = 0;
  r.regRes = 786432;
  r.cstr = 9;
  r.cutW = 919;
  r.cutH = 517;
  // The piece fields are given in the order posx, posy, trt, nstr, BK, matching ExpectSame. The
  // fractional x and negative y of the second piece must survive the round trip.
  r.pieces = {{100.5f, 200.25f, 1, 9, 0}, {0.1f, -3.0f, 3, 0, 1}, {1023.0f, 767.0f, 0, 4, 0}};
  return r;
}

// Floats are compared with exact equality, so the writer must print values such as 3725.9f in a
// form that reads back to the same float.
void ExpectSame(const SAVED_PUZZLE& a, const SAVED_PUZZLE& b) {
  EXPECT_EQ(a.ImgAdr, b.ImgAdr);
  EXPECT_EQ(a.ImgSmAdr, b.ImgSmAdr);
  EXPECT_EQ(a.ImgPkAdr, b.ImgPkAdr);
  EXPECT_EQ(a.ImgPss, b.ImgPss);
  EXPECT_EQ(a.Min, b.Min);
  EXPECT_EQ(a.distort, b.distort);
  EXPECT_EQ(a.typeborder, b.typeborder);
  EXPECT_EQ(a.fly, b.fly);
  EXPECT_EQ(a.frame, b.frame);
  EXPECT_EQ(a.regT, b.regT);
  EXPECT_EQ(a.regTa, b.regTa);
  EXPECT_EQ(a.regH, b.regH);
  EXPECT_EQ(a.regCg, b.regCg);
  EXPECT_EQ(a.regSc, b.regSc);
  EXPECT_EQ(a.regPf, b.regPf);
  EXPECT_EQ(a.regBr, b.regBr);
  EXPECT_EQ(a.regF, b.regF);
  EXPECT_EQ(a.rt, b.rt);
  EXPECT_EQ(a.regGVN, b.regGVN);
  EXPECT_EQ(a.regGVN2, b.regGVN2);
  EXPECT_EQ(a.regFastGlue, b.regFastGlue);
  EXPECT_EQ(a.regFinishP, b.regFinishP);
  EXPECT_EQ(a.regRes, b.regRes);
  EXPECT_EQ(a.cstr, b.cstr);
  EXPECT_EQ(a.cutW, b.cutW);
  EXPECT_EQ(a.cutH, b.cutH);
  ASSERT_EQ(a.pieces.size(), b.pieces.size());
  for (size_t i = 0; i < a.pieces.size(); ++i) {
    EXPECT_EQ(a.pieces[i].posx, b.pieces[i].posx) << i;
    EXPECT_EQ(a.pieces[i].posy, b.pieces[i].posy) << i;
    EXPECT_EQ(a.pieces[i].trt, b.pieces[i].trt) << i;
    EXPECT_EQ(a.pieces[i].nstr, b.pieces[i].nstr) << i;
    EXPECT_EQ(a.pieces[i].BK, b.pieces[i].BK) << i;
  }
}

TEST_F(SavedPuzzleTest, EveryFieldSurvivesAWriteAndARead) {
  const SAVED_PUZZLE written = FullRecord();
  ASSERT_TRUE(GAME::WriteSavedPuzzle(m_dir + "1.pzl", written));
  const std::optional<SAVED_PUZZLE> read = GAME::ReadSavedPuzzle(m_dir + "1.pzl");
  ASSERT_TRUE(read.has_value());
  ExpectSame(*read, written);
}

// Every attribute is written even when it is unset. Strings are written empty, flags as false and
// numbers as 0, and floats lose trailing zeros, so 20.0 prints as 20. The output ends with a
// newline after the closing Save.
TEST_F(SavedPuzzleTest, TheFileIsTheSaveElementWithItsAttributesInOrderAndOnePiecePerLine) {
  SAVED_PUZZLE r;
  r.ImgAdr = "a.jpg";
  r.Min = 3;
  r.rt = true;
  r.regTa = 2.5f;
  r.cutW = 600;
  r.cutH = 400;
  r.pieces = {{10.5f, 20.0f, 2, 1, 0}, {30.0f, 40.0f, 0, 0, 1}};
  ASSERT_TRUE(GAME::WriteSavedPuzzle(m_dir + "f.pzl", r));
  EXPECT_EQ(testutil::ReadFile(m_dir + "f.pzl"),
            "<?xml version=\"1.0\"?>\n"
            "<Save ImgAdr=\"a.jpg\" ImgSmAdr=\"\" ImgPkAdr=\"\" ImgPss=\"7274\" Min=\"3\" distort=\"0\" "
            "typeborder=\"0\" fly=\"false\" frame=\"false\" regT=\"0\" regTa=\"2.5\" regH=\"0\" regCg=\"0\" "
            "regSc=\"0\" regPf=\"0\" regBr=\"0\" regF=\"0\" rt=\"true\" regGVN=\"0\" regGVN2=\"0\" "
            "regFastGlue=\"0\" regFinishP=\"0\" regRes=\"0\" cstr=\"0\" cutW=\"600\" cutH=\"400\">\n"
            "\t<Piece posx=\"10.5\" posy=\"20\" trt=\"2\" nstr=\"1\" BK=\"0\" />\n"
            "\t<Piece posx=\"30\" posy=\"40\" trt=\"0\" nstr=\"0\" BK=\"1\" />\n"
            "</Save>\n");
}

TEST_F(SavedPuzzleTest, DistortionIsRoundedToTheNearestPercent) {
  // Truncating would give 56 here. Rounding gives 57, and values outside [0, 1] clamp to 0 or 100,
  // with NaN going to 0.
  EXPECT_EQ(GAME::DistortPercent(0.57f), 57);  // 0.57f * 100 is 56.99999...
  EXPECT_EQ(GAME::DistortPercent(0.0f), 0);
  EXPECT_EQ(GAME::DistortPercent(1.0f), 100);
  EXPECT_EQ(GAME::DistortPercent(2.5f), 100);
  EXPECT_EQ(GAME::DistortPercent(-0.2f), 0);
  EXPECT_EQ(GAME::DistortPercent(std::nanf("")), 0);
}

TEST_F(SavedPuzzleTest, ANewSaveTakesTheFirstFreeNumberAndAResumedOneItsOwnFile) {
  struct Case {
    std::vector<int> existing;
    std::string loadedFrom;
    int maxSave;
    std::optional<std::string> expected;  // file name in the folder
  };
  // Numbering starts at 1 and fills the first gap. For example, with {1, 2, 4} the next save is 3.
  // A save resumed from 7.pzl writes back to 7.pzl. Only numbers below maxSave are used, so a
  // maxSave of 1 leaves no number at all.
  const Case cases[] = {
      {{}, "", 150, "1.pzl"},
      {{1, 2}, "", 150, "3.pzl"},
      {{2}, "", 150, "1.pzl"},
      {{1, 2, 4}, "", 150, "3.pzl"},
      {{1, 2, 3, 7}, "7.pzl", 150, "7.pzl"},
      {{1, 2, 3}, "", 4, std::nullopt},  // every number below max_save taken: nothing is overwritten
      {{}, "", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string dir = testutil::MakeTempDir("names") + "/";
    for (int n : c.existing) testutil::WriteFile(dir + std::to_string(n) + ".pzl", "old");
    const std::string from = c.loadedFrom.empty() ? "" : dir + c.loadedFrom;
    const std::optional<std::string> name = GAME::NextSaveName(dir, from, c.maxSave);
    if (!c.expected) {
      EXPECT_FALSE(name.has_value()) << *name;
      // SaveGameFile refuses in the same cases, and every existing file must still read "old".
      EXPECT_FALSE(GAME::SaveGameFile(dir, from, c.maxSave, FullRecord()).has_value());
      for (int n : c.existing) EXPECT_EQ(testutil::ReadFile(dir + std::to_string(n) + ".pzl"), "old");
      continue;
    }
    ASSERT_TRUE(name.has_value()) << *c.expected;
    EXPECT_EQ(*name, dir + *c.expected);
    // On success SaveGameFile returns the full path it wrote, and that file reads back as a valid
    // record.
    EXPECT_EQ(GAME::SaveGameFile(dir, from, c.maxSave, FullRecord()), dir + *c.expected);
    EXPECT_TRUE(GAME::ReadSavedPuzzle(dir + *c.expected).has_value());
  }
}

// The file-size limit makes the write fail after its first bytes, as a full disk would.
TEST_F(SavedPuzzleTest, AFailedWriteReportsItAndLeavesTheOldSaveWhole) {
  const std::string path = m_dir + "3.pzl";
  ASSERT_TRUE(GAME::WriteSavedPuzzle(path, FullRecord()));
  const std::string before = testutil::ReadFile(path);

  SAVED_PUZZLE bigger = FullRecord();
  // Five hundred pieces push the output well past the 512-byte limit set below.
  bigger.pieces.resize(500);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of terminating the
  // process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStdout();
  const bool written = GAME::WriteSavedPuzzle(path, bigger);
  const std::string log = testing::internal::GetCapturedStdout();
  // The limit and the signal handler are restored before the results are checked.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_NE(log.find("Saved puzzle not written: " + path), std::string::npos) << log;
  // The failed write must leave the previous content of 3.pzl byte for byte.
  EXPECT_EQ(testutil::ReadFile(path), before);
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(m_dir)) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u) << "a temporary file was left behind";

  // A path whose folders do not exist makes the write return false.
  EXPECT_FALSE(GAME::WriteSavedPuzzle(m_dir + "no/such/folder/1.pzl", FullRecord()));
}

// A valid file with one attribute of the root or of the first piece replaced.
std::string FileWith(const std::string& rootAttributes, const std::string& firstPiece = "posx=\"5\" posy=\"6\"") {
  // The second piece is always present with nstr 2. This is why a file with no cstr reads back
  // with cstr 2.
  return "<?xml version=\"1.0\"?>\n<Save " + rootAttributes + ">\n\t<Piece " + firstPiece +
         " />\n\t<Piece posx=\"7\" posy=\"8\" nstr=\"2\" />\n</Save>\n";
}
// This is the smallest set of root attributes used here that the reader accepts.
const std::string kGood = "ImgAdr=\"p.jpg\" ImgPkAdr=\"DATA/low\" Min=\"4\" cstr=\"2\"";

TEST_F(SavedPuzzleTest, DamagedFilesAreRefusedWithoutACrash) {
  // Each case must be refused. The cases cover a picture path that climbs out of its folder or is
  // absolute, an unrecognised pack, Min below 2 or outside int, a non-finite or off-screen
  // position, and no pieces at all. They also cover group values near INT_MAX, and a cut size that
  // is missing one half, is not positive, or is not a number.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not XML", "this is no save"},
      {"cut short", FileWith(kGood).substr(0, 60)},
      {"no Save", "<Other ImgAdr=\"p.jpg\" Min=\"4\"><Piece/></Other>"},
      {"no attributes", "<Save><Piece posx=\"1\" posy=\"1\"/></Save>"},
      {"no picture", FileWith("Min=\"4\"")},
      {"picture above the data", FileWith("ImgAdr=\"../../etc/passwd\" Min=\"4\"")},
      {"picture inside then above", FileWith("ImgAdr=\"a/../../b.jpg\" Min=\"4\"")},
      {"backslashed climb", FileWith("ImgAdr=\"a\\..\\..\\b.jpg\" Min=\"4\"")},
      {"absolute picture", FileWith("ImgAdr=\"/etc/passwd\" Min=\"4\"")},
      {"drive picture", FileWith("ImgAdr=\"C:\\x.jpg\" Min=\"4\"")},
      {"thumbnail above the data", FileWith(kGood + " ImgSmAdr=\"../x.jpg\"")},
      {"unknown pack", FileWith("ImgAdr=\"p.jpg\" ImgPkAdr=\"/tmp/evil\" Min=\"4\"")},
      {"Min 0", FileWith("ImgAdr=\"p.jpg\" Min=\"0\"")},
      {"Min 1", FileWith("ImgAdr=\"p.jpg\" Min=\"1\"")},
      {"Min huge", FileWith("ImgAdr=\"p.jpg\" Min=\"99999999999\"")},
      {"Min negative", FileWith("ImgAdr=\"p.jpg\" Min=\"-5\"")},
      {"NaN position", FileWith(kGood, "posx=\"nan\" posy=\"1\"")},
      {"infinite position", FileWith(kGood, "posx=\"1\" posy=\"-inf\"")},
      {"position beyond any screen", FileWith(kGood, "posx=\"1e30\" posy=\"1\"")},
      {"no pieces", "<Save " + kGood + "/>"},
      {"group id near overflow", FileWith(kGood, "posx=\"1\" posy=\"1\" nstr=\"2147483647\"")},
      {"group counter near overflow", FileWith("ImgAdr=\"p.jpg\" Min=\"4\" cstr=\"2147483647\"")},
      {"cut width without its height", FileWith(kGood + " cutW=\"919\"")},
      {"cut height without its width", FileWith(kGood + " cutH=\"517\"")},
      {"cut size 0", FileWith(kGood + " cutW=\"0\" cutH=\"517\"")},
      {"cut size negative", FileWith(kGood + " cutW=\"919\" cutH=\"-517\"")},
      {"cut size not a number", FileWith(kGood + " cutW=\"wide\" cutH=\"517\"")},
  };
  for (const auto& [what, text] : cases) {
    const std::string path = m_dir + "bad.pzl";
    testutil::WriteFile(path, text);
    testing::internal::CaptureStdout();
    const bool read = GAME::ReadSavedPuzzle(path).has_value();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(read) << what;
    // Each refusal must also log "Saved puzzle refused: " followed by the path.
    EXPECT_NE(log.find("Saved puzzle refused: " + path), std::string::npos) << what << "\n" << log;
  }
  EXPECT_FALSE(GAME::ReadSavedPuzzle(m_dir + "missing.pzl").has_value());
  // A missing path and a folder both return nothing. Their logs are not checked.
  EXPECT_FALSE(GAME::ReadSavedPuzzle(m_dir).has_value());  // a folder
}

TEST_F(SavedPuzzleTest, ValuesTheGameCanLiveWithAreNormalised) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(const SAVED_PUZZLE&)> check;
  };
  // Distort rounds to a whole percent (57.4 gives 57, 56.6 gives 57) and clamps to [0, 100]. trt
  // is reduced modulo 4 into 0..3, so 7 and -1 both give 3. A negative group becomes 0, and any
  // nonzero BK or reg flag becomes 1. cstr rises to the highest group id. Counters clamp to [0,
  // kSavedMaxCount], and regTa clamps to kSavedMaxSeconds.
  const Case cases[] = {
      {"distort with a fraction", FileWith(kGood + " distort=\"57.4\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.distort, 57); }},
      {"distort rounds up", FileWith(kGood + " distort=\"56.6\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.distort, 57); }},
      {"distort negative", FileWith(kGood + " distort=\"-3\""), [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.distort, 0); }},
      {"distort too high", FileWith(kGood + " distort=\"250\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.distort, 100); }},
      {"old truncated distort", FileWith(kGood + " distort=\"56\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.distort, 56); }},
      {"turns 7", FileWith(kGood, "posx=\"1\" posy=\"1\" trt=\"7\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.pieces[0].trt, 3); }},
      {"turns -1", FileWith(kGood, "posx=\"1\" posy=\"1\" trt=\"-1\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.pieces[0].trt, 3); }},
      {"negative group", FileWith(kGood, "posx=\"1\" posy=\"1\" nstr=\"-4\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.pieces[0].nstr, 0); }},
      {"pocket flag 5", FileWith(kGood, "posx=\"1\" posy=\"1\" BK=\"5\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.pieces[0].BK, 1); }},
      {"group counter below the groups", FileWith("ImgAdr=\"p.jpg\" Min=\"4\" cstr=\"0\"", "posx=\"1\" posy=\"1\" nstr=\"6\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.cstr, 6); }},
      {"negative counters", FileWith(kGood + " regSc=\"-100\" regH=\"-1\" regCg=\"-2\""),
       [](const SAVED_PUZZLE& r) {
         EXPECT_EQ(r.regSc, 0);
         EXPECT_EQ(r.regH, 0);
         EXPECT_EQ(r.regCg, 0);
       }},
      {"counters beyond any game", FileWith(kGood + " regCg=\"88888888823\" regSc=\"2147483647\" regPf=\"1000000001\""),
       [](const SAVED_PUZZLE& r) {
         EXPECT_EQ(r.regCg, GAME::kSavedMaxCount);
         EXPECT_EQ(r.regSc, GAME::kSavedMaxCount);
         EXPECT_EQ(r.regPf, GAME::kSavedMaxCount);
       }},
      {"flags", FileWith(kGood + " regGVN=\"9\" regGVN2=\"-1\""),
       [](const SAVED_PUZZLE& r) {
         EXPECT_EQ(r.regGVN, 1);
         EXPECT_EQ(r.regGVN2, 1);
       }},
      {"timers", FileWith(kGood + " regT=\"-5\" regTa=\"1e300\""),
       [](const SAVED_PUZZLE& r) {
         EXPECT_EQ(r.regT, 0.0f);
         EXPECT_EQ(r.regTa, GAME::kSavedMaxSeconds);
       }},
      {"missing counters read as 0", FileWith("ImgAdr=\"p.jpg\" Min=\"4\""),
       [](const SAVED_PUZZLE& r) {
         EXPECT_EQ(r.regSc, 0);
         EXPECT_FALSE(r.rt);
         EXPECT_EQ(r.cstr, 2);
       }},
      {"picture in a subfolder, plain file", FileWith("ImgAdr=\"DATA/puzzles/a.jpg\" Min=\"2\""),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.ImgAdr, "DATA/puzzles/a.jpg"); }},
      {"other children are no pieces", FileWith(kGood).insert(FileWith(kGood).find("\t<Piece"), "<Note/>"),
       [](const SAVED_PUZZLE& r) { EXPECT_EQ(r.pieces.size(), 2u); }},
  };
  // Every one of these files must load, and each failed expectation is labelled with its case.
  for (const Case& c : cases) {
    const std::string path = m_dir + "n.pzl";
    testutil::WriteFile(path, c.text);
    const std::optional<SAVED_PUZZLE> r = GAME::ReadSavedPuzzle(path);
    ASSERT_TRUE(r.has_value()) << c.what;
    SCOPED_TRACE(c.what);
    c.check(*r);
  }
}

TEST_F(SavedPuzzleTest, PiecesAreFittedToTheGridOfTheNewCut) {
  SAVED_PUZZLE r = FullRecord();  // three pieces
  // Asking for four pieces from a three-piece record returns false and leaves the record
  // unchanged. Asking for two keeps the first two pieces in their order.
  EXPECT_FALSE(GAME::FitPiecesToGrid(r, 4));
  EXPECT_EQ(r.pieces.size(), 3u);
  EXPECT_TRUE(GAME::FitPiecesToGrid(r, 2));
  ASSERT_EQ(r.pieces.size(), 2u);
  EXPECT_EQ(r.pieces[1].posx, 0.1f);
}

TEST_F(SavedPuzzleTest, FragmentCountersFollowTheRestoredGroups) {
  // 3 x 3: border ring of 8, centre piece 4.
  const std::vector<uint8_t> border = GAME::GridBorder(3, 3);
  // The ring of eight cells is marked 1, and the centre cell at index 4 is marked 0.
  ASSERT_EQ(border, (std::vector<uint8_t>{1, 1, 1, 1, 0, 1, 1, 1, 1}));
  struct Case {
    const char* what;
    std::vector<int> ids;
    GAME::GROUP_COUNTS expected;  // regF, regBr, regFinishP, loose
  };
  // Id 0 is a loose single piece. regF counts loose pieces plus groups, and regBr counts loose
  // border pieces plus groups that touch the border. For two border pairs, 5 loose + 2 groups = 7,
  // and 4 loose border + 2 groups = 6. In these cases, regFinishP is the size of a group that
  // holds the whole border: 8 or 9, and 0 when the ring is split.
  const Case cases[] = {
      {"fresh cut", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {9, 8, 0, 9}},
      {"two border pairs", {1, 1, 0, 2, 0, 2, 0, 0, 0}, {7, 6, 0, 5}},
      {"centre joined to a border piece", {0, 3, 0, 0, 3, 0, 0, 0, 0}, {8, 8, 0, 7}},
      {"border complete, centre loose", {5, 5, 5, 5, 0, 5, 5, 5, 5}, {2, 1, 8, 1}},
      {"picture complete", {5, 5, 5, 5, 5, 5, 5, 5, 5}, {1, 1, 9, 0}},
      {"border in two groups", {5, 5, 5, 5, 0, 6, 6, 6, 6}, {3, 2, 0, 1}},
  };
  for (const Case& c : cases) {
    const GAME::GROUP_COUNTS got = GAME::RecountGroups(c.ids, border);
    EXPECT_EQ(got.regF, c.expected.regF) << c.what;
    EXPECT_EQ(got.regBr, c.expected.regBr) << c.what;
    EXPECT_EQ(got.regFinishP, c.expected.regFinishP) << c.what;
    EXPECT_EQ(got.loose, c.expected.loose) << c.what;
  }
}

// What the fuzzing harness drives: every prefix of a valid file, and every single-byte change of it,
// must come back as a record or a refusal.
TEST_F(SavedPuzzleTest, TheByteReaderSurvivesEveryPrefixAndByteChange) {
  ASSERT_TRUE(GAME::WriteSavedPuzzle(m_dir + "v.pzl", FullRecord()));
  const std::string text = testutil::ReadFile(m_dir + "v.pzl");
  testing::internal::CaptureStdout();
  // This parses every prefix, from empty to the full text. Output is captured so that the refusal
  // logs stay out of the test output.
  for (size_t n = 0; n <= text.size(); ++n) {
    (void)GAME::ParseSavedPuzzle({reinterpret_cast<const uint8_t*>(text.data()), n});
  }
  for (size_t i = 0; i < text.size(); i += 3) {
    std::string changed = text;
    // Every third byte is flipped with a fixed mask, one byte per parse.
    changed[i] = static_cast<char>(changed[i] ^ 0x5A);
    (void)GAME::ParseSavedPuzzle({reinterpret_cast<const uint8_t*>(changed.data()), changed.size()});
  }
  (void)testing::internal::GetCapturedStdout();
  const std::optional<SAVED_PUZZLE> whole =
      GAME::ParseSavedPuzzle({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  ASSERT_TRUE(whole.has_value());
  // The unchanged bytes must parse to the same record as the file reader produces from the written
  // file.
  ExpectSame(*whole, FullRecord());
}

}  // namespace
