// The progress history file: what a finished picture writes, how the score board reads it back, and
// what happens to damaged files, files without a root, failed writes and a German locale.
#include "GAME/screens/PROGRESS_HISTORY.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using GAME::PROGRESS_ENTRY;
using GAME::PROGRESS_HISTORY;

PROGRESS_ENTRY Entry(const std::string& face, int score, int count, bool rotation, float time) {
  PROGRESS_ENTRY e;
  e.face = face;
  e.score = score;
  e.count = count;
  e.rotation = rotation;
  e.time = time;
  return e;
}

class ProgressHistory : public ::testing::Test {
 protected:
  void SetUp() override { m_path = testutil::MakeTempDir("player") + "/Progress.xml"; }
  std::string Text() const { return testutil::ReadFile(m_path); }

  std::string m_path;
};

TEST_F(ProgressHistory, FinishedPicturesRoundTripThroughTheFile) {
  PROGRESS_HISTORY history(m_path);
  bool saved = false;
  bool fresh = false;
  ASSERT_EQ(GAME::SaveScore(history, Entry("a_s.jpg", 1200, 48, true, 3725.4f), saved, fresh), GAME::kScoreSaved);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(fresh) << "the first picture ever starts the history";
  EXPECT_EQ(Text(),
            "<?xml version=\"1.0\"?>\n<root>\n\t<element face=\"a_s.jpg\" score=\"1200\" count=\"48\" "
            "rotata=\"true\" time=\"3725.4\" />\n</root>\n");

  // The win code again for the same picture: nothing more is written.
  fresh = false;
  EXPECT_EQ(GAME::SaveScore(history, Entry("a_s.jpg", 1200, 48, true, 3725.4f), saved, fresh),
            GAME::kScoreAlreadySaved);
  EXPECT_FALSE(fresh);

  // The same picture finished again on a new board: a second element, not a new picture.
  bool saved2 = false;
  EXPECT_EQ(GAME::SaveScore(history, Entry("a_s.jpg", 900, 12, false, 3599.0f), saved2, fresh), GAME::kScoreSaved);
  EXPECT_FALSE(fresh);
  bool saved3 = false;
  EXPECT_EQ(GAME::SaveScore(history, Entry("b_s.jpg", 7, 4, false, 59.99f), saved3, fresh), GAME::kScoreSaved);
  EXPECT_TRUE(fresh);

  EXPECT_EQ(history.FindFace("a_s.jpg"), 1);
  EXPECT_EQ(history.FindFace("A_s.jpg"), -1);
  const auto rows = history.ReadRows();
  ASSERT_EQ(rows.size(), 3u);
  struct Want {
    int score, pieces, h, m, s;
  };
  const Want want[] = {{1200, 48, 1, 2, 5}, {900, 12, 0, 59, 59}, {7, 4, 0, 0, 59}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const GAME::PUZZLE_RESULT& r = rows[i].result;
    EXPECT_EQ(r.score, want[i].score) << i;
    EXPECT_EQ(r.pieces, want[i].pieces) << i;
    EXPECT_EQ(r.hours, want[i].h) << i;
    EXPECT_EQ(r.minutes, want[i].m) << i;
    EXPECT_EQ(r.seconds, want[i].s) << i;
    EXPECT_EQ(r.rotation, 0) << "the file's rotata is not read back";
  }
  EXPECT_EQ(rows[2].face, "b_s.jpg");
}

TEST_F(ProgressHistory, TimesAreWrittenWithAPointInAGermanLocale) {
  // The image has no German locale installed; build one beside the test when the tools are there.
  const std::string dir = testutil::MakeTempDir("locale");
  const std::string cmd = "localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0 && !fs::exists(dir + "/de_DE.UTF-8")) GTEST_SKIP() << "no localedef";
  setenv("LOCPATH", dir.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char probe[16];
  std::snprintf(probe, sizeof probe, "%g", 3725.9);
  EXPECT_STREQ(probe, "3725,9") << "the locale is not in effect, so the test shows nothing";

  EXPECT_EQ(GAME::FormatPlayTime(3725.9), "3725.9");
  EXPECT_EQ(GAME::FormatPlayTime(1234567.0), "1.23457e+06");
  EXPECT_EQ(GAME::FormatPlayTime(0.0), "0");
  PROGRESS_HISTORY history(m_path);
  ASSERT_TRUE(history.Append(Entry("a", 1, 1, false, 3725.9f)));
  EXPECT_NE(Text().find("time=\"3725.9\""), std::string::npos) << Text();
  EXPECT_EQ(history.ReadRows().at(0).result.seconds, 5);
  std::setlocale(LC_ALL, "C");
}

TEST_F(ProgressHistory, ADamagedFileIsMovedAsideAndANewHistoryStarts) {
  const std::string damaged = "<root><element face=\"old\" score=\"5\"/><element face=";
  testutil::WriteFile(m_path, damaged);
  PROGRESS_HISTORY history(m_path);
  // Readers take what the parser kept.
  EXPECT_EQ(history.FindFace("old"), 1);
  EXPECT_EQ(history.ReadRows().size(), 2u);

  ASSERT_TRUE(history.Append(Entry("new", 1, 1, false, 1.0f)));
  EXPECT_EQ(testutil::ReadFile(m_path + ".damaged"), damaged);
  EXPECT_EQ(history.ReadRows().size(), 1u);
  EXPECT_EQ(history.FindFace("old"), -1);

  // Damaged once more: the earlier damaged file is kept too.
  testutil::WriteFile(m_path, "not xml at all");
  ASSERT_TRUE(history.Append(Entry("newer", 1, 1, false, 1.0f)));
  EXPECT_EQ(testutil::ReadFile(m_path + ".damaged"), damaged);
  EXPECT_EQ(testutil::ReadFile(m_path + ".damaged.2"), "not xml at all");
  EXPECT_EQ(history.ReadRows().size(), 1u);
}

TEST_F(ProgressHistory, AFileWithoutRootGetsOneInFrontOfItsContent) {
  testutil::WriteFile(m_path, "<?xml version=\"1.0\"?>\n<history><element face=\"kept\" /></history>\n");
  PROGRESS_HISTORY history(m_path);
  EXPECT_TRUE(history.ReadRows().empty());
  bool saved = false;
  bool fresh = false;
  ASSERT_EQ(GAME::SaveScore(history, Entry("x", 3, 4, true, 5.0f), saved, fresh), GAME::kScoreSaved);
  EXPECT_TRUE(fresh);
  const std::string text = Text();
  EXPECT_LT(text.find("<root>"), text.find("<history>")) << text;
  EXPECT_NE(text.find("face=\"kept\""), std::string::npos) << text;
  EXPECT_EQ(history.FindFace("x"), 1);
  ASSERT_EQ(history.ReadRows().size(), 1u);
  EXPECT_EQ(history.ReadRows()[0].result.score, 3);
}

TEST_F(ProgressHistory, AFailedWriteIsReportedAndTheOldFileKept) {
  PROGRESS_HISTORY history(m_path);
  ASSERT_TRUE(history.Append(Entry("a", 1, 1, false, 1.0f)));
  const std::string before = Text();
  // Files may not grow past their present size: the longer history cannot be written (we may be root,
  // so permissions would not stop the write).
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = before.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool saved = false;
  bool fresh = false;
  const int rc = GAME::SaveScore(history, Entry("b", 2, 2, false, 2.0f), saved, fresh);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_EQ(rc, GAME::kScoreNotSaved);
  EXPECT_EQ(Text(), before);
  EXPECT_TRUE(saved) << "a failed write is not retried on every win code";

  // An existing path that cannot be read (a folder) is not replaced.
  const std::string folder = testutil::MakeTempDir("f") + "/Progress.xml";
  fs::create_directories(folder + "/inside");
  EXPECT_FALSE(PROGRESS_HISTORY(folder).Append(Entry("a", 1, 1, false, 1.0f)));
  EXPECT_TRUE(fs::is_directory(folder + "/inside"));
}

TEST(ProgressRows, AttributesAreReadAsTheScoreBoardReadsThem) {
  struct Case {
    const char* element;
    int score, pieces, h, m, s;
  };
  const Case cases[] = {
      {"<element score=\"12\" count=\"30\" time=\"3725.4\"/>", 12, 30, 1, 2, 5},
      {"<element time=\"3599\"/>", 0, 0, 0, 59, 59},
      {"<element time=\"-5\" score=\"x\"/>", 0, 0, 0, 0, 0},
      {"<element time=\"1e30\"/>", 0, 0, 596523, 14, 7},  // saturates at the int range
      {"<element time=\"nan\" count=\"0x10\"/>", 0, 0, 0, 0, 0},
      {"<element time=\"3725,9\"/>", 0, 0, 1, 2, 5},  // a comma ends the number
  };
  for (const Case& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(c.element));
    const GAME::PUZZLE_RESULT r = GAME::ReadRow(doc.first_child()).result;
    EXPECT_EQ(r.score, c.score) << c.element;
    EXPECT_EQ(r.pieces, c.pieces) << c.element;
    EXPECT_EQ(r.hours, c.h) << c.element;
    EXPECT_EQ(r.minutes, c.m) << c.element;
    EXPECT_EQ(r.seconds, c.s) << c.element;
  }
}

TEST(ProgressFuzz, OddInputsAreReadWithoutHarm) {
  const std::string inputs[] = {"",
                                "<",
                                "<root>",
                                "<root>text<element/><!-- c --><element face=\"\xff\xfe\"/></root>",
                                std::string("<root>\0<element/></root>", 23),
                                "<a/><b/><root/>"};
  for (const std::string& in : inputs) {
    EXPECT_EQ(GAME::ProgressReaderFuzz(reinterpret_cast<const uint8_t*>(in.data()), in.size()), 0);
  }
}

}  // namespace
