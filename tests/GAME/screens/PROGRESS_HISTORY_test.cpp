// The progress history file: what a finished picture writes, how the score board reads it back, and
// what happens to damaged files, files of another shape, oversized rows, failed writes and a German
// locale.
#include "GAME/screens/PROGRESS_HISTORY.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ST/files/SYS_UTILS.h"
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
  const GAME::PROGRESS_ROWS rows = history.ReadRows();
  ASSERT_EQ(rows.size(), 3u);
  struct Want {
    int score, pieces, h, m, s;
  };
  const Want want[] = {{1200, 48, 1, 2, 5}, {900, 12, 0, 59, 59}, {7, 4, 0, 0, 59}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const GAME::PUZZLE_RESULT r = rows.ResultOf(i);
    EXPECT_EQ(r.score, want[i].score) << i;
    EXPECT_EQ(r.pieces, want[i].pieces) << i;
    EXPECT_EQ(r.hours, want[i].h) << i;
    EXPECT_EQ(r.minutes, want[i].m) << i;
    EXPECT_EQ(r.seconds, want[i].s) << i;
    EXPECT_EQ(r.rotation, 0) << "the file's rotata is not read back";
  }
  EXPECT_EQ(rows.FaceOf(2), "b_s.jpg");
  EXPECT_EQ(rows.FaceCount(), 2u) << "a picture finished twice keeps one face";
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
  EXPECT_EQ(history.ReadRows().ResultOf(0).seconds, 5);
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

// A history is a root with a flat list of elements. A file of any other shape is damage like a file
// that does not parse: it is kept aside and a new history starts.
TEST_F(ProgressHistory, AFileOfAnyOtherShapeIsMovedAsideAsDamaged) {
  const std::string deep = [] {
    std::string text = "<root>";
    for (int i = 0; i < 70000; ++i) text += "<element>";
    for (int i = 0; i < 70000; ++i) text += "</element>";
    return text + "</root>";
  }();
  const std::string shapes[] = {
      "<?xml version=\"1.0\"?>\n<history><element face=\"kept\" /></history>\n",  // no root
      "<root><element face=\"a\"/></root><root><element face=\"b\"/></root>",    // two top elements
      "<root><element face=\"a\"><element face=\"b\"/></element></root>",       // nested rows
      "<root>text<element face=\"a\"/></root>",                                 // text between rows
      "<root><element face=\"a\">text</element></root>",                        // text in a row
      "<root><element face=\"a\"/><![CDATA[x]]></root>",
      deep,  // a nesting that once overflowed the writer's stack
      "",
  };
  for (const std::string& shape : shapes) {
    const std::string path = testutil::MakeTempDir("shape") + "/Progress.xml";
    testutil::WriteFile(path, shape);
    PROGRESS_HISTORY history(path);
    ASSERT_TRUE(history.Append(Entry("x", 3, 4, true, 5.0f))) << shape.substr(0, 80);
    EXPECT_EQ(testutil::ReadFile(path + ".damaged"), shape) << shape.substr(0, 80);
    EXPECT_EQ(testutil::ReadFile(path),
              "<?xml version=\"1.0\"?>\n<root>\n\t<element face=\"x\" score=\"3\" count=\"4\" rotata=\"true\" "
              "time=\"5\" />\n</root>\n")
        << shape.substr(0, 80);
  }
}

// Appending rewrites the history, so what one element may carry is bounded: the five attributes of
// the format, a face of at most 259 bytes (cut at a character's start) and values of at most 32.
// Elements within the bounds are written back as they were.
TEST_F(ProgressHistory, ElementsAreHeldToWhatOneRowMayCarry) {
  const std::string longFace = std::string(258, 'f') + "\xC3\xA9" + std::string(100000, 'g');
  const std::string longScore = "12" + std::string(100000, '3');
  testutil::WriteFile(m_path, "<root><element face=\"ok_s.jpg\" score=\"0x10\" count=\"4\" rotata=\"false\" "
                              "time=\"1\"/><row face=\"" + longFace + "\" score=\"" + longScore +
                                  "\" extra=\"" + std::string(100000, 'e') + "\" face=\"again\"/></root>");
  PROGRESS_HISTORY history(m_path);
  EXPECT_EQ(history.ReadRows().FaceOf(1), std::string(258, 'f')) << "the reader holds the same bound";
  ASSERT_TRUE(history.Append(Entry(longFace, 7, 8, false, 9.0f)));
  EXPECT_EQ(Text(),
            "<?xml version=\"1.0\"?>\n<root>\n"
            "\t<element face=\"ok_s.jpg\" score=\"0x10\" count=\"4\" rotata=\"false\" time=\"1\" />\n"
            "\t<element face=\"" + std::string(258, 'f') + "\" score=\"12" + std::string(30, '3') + "\" />\n"
            "\t<element face=\"" + std::string(258, 'f') + "\" score=\"7\" count=\"8\" rotata=\"false\" time=\"9\" />\n"
            "</root>\n");
  EXPECT_EQ(history.FindFace(longFace), 1) << "a face is looked for as it is stored";
  EXPECT_FALSE(fs::exists(m_path + ".damaged"));
}

// A file too large to be read again would refuse every later finish: it is damage too.
TEST_F(ProgressHistory, AFileTooLargeToReadIsMovedAside) {
  {
    std::FILE* f = std::fopen(m_path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ftruncate(fileno(f), static_cast<off_t>(SYS_UTILS::kMaxEntryBytes + 1)), 0);  // sparse
    std::fclose(f);
  }
  PROGRESS_HISTORY history(m_path);
  ASSERT_TRUE(history.Append(Entry("x", 1, 1, false, 1.0f)));
  EXPECT_EQ(fs::file_size(m_path + ".damaged"), SYS_UTILS::kMaxEntryBytes + 1);
  EXPECT_EQ(history.ReadRows().size(), 1u);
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
    GAME::PROGRESS_ROWS rows;
    rows.Add(doc.first_child());
    const GAME::PUZZLE_RESULT r = rows.ResultOf(0);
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
