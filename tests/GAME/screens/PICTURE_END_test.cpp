// The end of a picture on disk: with any one of its writes failing, and with the process killed
// between any two of them, the player's files end up either with the picture counted nowhere and its
// save kept, or counted in the record and the history with its save gone; never twice, never half.
#include "GAME/screens/PICTURE_END.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "GAME/startup/PROFILE.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using GAME::FINISH_MARKER;
using GAME::PICTURE_END;
using STEP = GAME::PICTURE_END::STEP;

constexpr const char* kHistory = "Progress.xml";
constexpr const char* kSave = "3.pzl";

class PictureEnd : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(); }

  // A player with 4 pictures finished, one history row, and the save the picture was resumed from.
  void Prepare() {
    m_folder = testutil::MakeTempDir("player") + "/";
    m_picture.before.SetDefaults(0, false);
    m_picture.before.picturesFinished = 4;
    m_picture.before.totalScore = 1000;
    m_picture.after = m_picture.before;
    m_picture.after.picturesFinished = 5;
    m_picture.after.totalScore = 1100;
    m_picture.after.trophies[GAME::INCONSTANCY] = 2;
    m_picture.entry.face = "new_s.jpg";
    m_picture.entry.score = 100;
    m_picture.entry.count = 12;
    m_picture.entry.time = 61.5f;
    m_picture.saveName = kSave;
    ASSERT_TRUE(PROFILE::WriteRecordFile(m_folder + PROFILE::kSettingsFile, m_picture.before));
    GAME::PROGRESS_ENTRY old;
    old.face = "old_s.jpg";
    ASSERT_TRUE(GAME::PROGRESS_HISTORY(m_folder + kHistory).Append(old));
    testutil::WriteFile(m_folder + kSave, "<Save/>");
  }

  [[nodiscard]] std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> StoredRecord() const {
    PUZZLE_PLAYER_PROFILE r;
    EXPECT_EQ(PROFILE::ReadRecordFile(m_folder + PROFILE::kSettingsFile, r), SYS_UTILS::kBlockRead);
    return r.ToBytes();
  }
  [[nodiscard]] GAME::PROGRESS_ROWS Rows() const {
    return GAME::PROGRESS_HISTORY(m_folder + kHistory).ReadRows();
  }
  [[nodiscard]] bool SaveOffered() const {
    const std::vector<std::string> counted = PICTURE_END(m_folder, kHistory).CountedSaves();
    return fs::exists(m_folder + kSave) && std::find(counted.begin(), counted.end(), kSave) == counted.end();
  }

  void ExpectNotCounted(const std::string& why) const {
    EXPECT_EQ(StoredRecord(), m_picture.before.ToBytes()) << why;
    EXPECT_EQ(Rows().size(), 1u) << why;
    EXPECT_TRUE(SaveOffered()) << why;
    EXPECT_FALSE(fs::exists(m_folder + PICTURE_END::kMarkerFile)) << why;
  }
  void ExpectCounted(const std::string& why) const {
    EXPECT_EQ(StoredRecord(), m_picture.after.ToBytes()) << why;
    const GAME::PROGRESS_ROWS rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << why;
    EXPECT_EQ(rows.FaceOf(1), "new_s.jpg") << why;
    EXPECT_EQ(rows[1].score, 100) << why;
    EXPECT_FALSE(SaveOffered()) << why;
  }

  std::string m_folder;
  GAME::FINISHED_PICTURE m_picture;
};

// One write at a time fails; the others are the real ones.
TEST_F(PictureEnd, AnyOneFailingWriteLeavesThePictureCountedWholeOrNotAtAll) {
  struct CASE {
    const char* fails;
    bool counted;
  };
  for (const CASE c : {CASE{"nothing", true}, CASE{"finish.xml", false}, CASE{"set.bin", false},
                       CASE{"Progress.xml", false}, CASE{"the deletion", true}}) {
    Prepare();
    const std::string what = c.fails;
    PICTURE_END end(m_folder, kHistory);
    PICTURE_END::WRITERS& w = end.Writers();
    int recordWrites = 0;
    const auto record = w.record;
    w.record = [&](const PUZZLE_PLAYER_PROFILE& r) { return ++recordWrites, what != "set.bin" && record(r); };
    if (what == "finish.xml") w.marker = [](const std::string&, const FINISH_MARKER&) { return false; };
    if (what == "Progress.xml") w.history = [](const GAME::PROGRESS_ENTRY&, bool&) { return false; };
    if (what == "the deletion") w.removeSave = [](const std::string&) { return false; };

    bool newPicture = false;
    EXPECT_EQ(end.Write(m_picture, newPicture), c.counted) << what;
    if (c.counted) {
      ExpectCounted(what);
      EXPECT_TRUE(newPicture) << what;
    } else {
      ExpectNotCounted(what);
    }
    if (what == "Progress.xml") {
      EXPECT_EQ(recordWrites, 2) << "set.bin written, then put back";
    }
    if (what == "the deletion") {
      // The counted save stays hidden until a later start can delete it.
      EXPECT_TRUE(fs::exists(m_folder + kSave));
      (void)PICTURE_END(m_folder, kHistory).Recover();
      EXPECT_FALSE(fs::exists(m_folder + kSave));
      EXPECT_FALSE(fs::exists(m_folder + PICTURE_END::kMarkerFile));
      ExpectCounted("after the next start");
    }
  }
}

// The process is killed after each write; the next start (Recover) finishes or undoes the end.
TEST_F(PictureEnd, AnEndKilledBetweenAnyTwoWritesIsCompletedOrUndoneOnTheNextStart) {
  for (const STEP step : {STEP::MARKER, STEP::RECORD, STEP::HISTORY, STEP::SAVE, STEP::DONE}) {
    Prepare();
    const std::string why = "killed after step " + std::to_string(static_cast<int>(step));
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PICTURE_END end(m_folder, kHistory);
      end.SetStepHook([step](STEP at) {
        if (at == step) std::raise(SIGKILL);
      });
      bool newPicture = false;
      (void)end.Write(m_picture, newPicture);
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << why;

    (void)PICTURE_END(m_folder, kHistory).Recover();
    if (step == STEP::MARKER || step == STEP::RECORD) {
      ExpectNotCounted(why);
    } else {
      ExpectCounted(why);
      EXPECT_FALSE(fs::exists(m_folder + kSave)) << why;
    }
    EXPECT_FALSE(fs::exists(m_folder + PICTURE_END::kMarkerFile)) << why;
    // Started again, nothing more happens.
    (void)PICTURE_END(m_folder, kHistory).Recover();
    EXPECT_EQ(Rows().size(), step == STEP::MARKER || step == STEP::RECORD ? 1u : 2u) << why;
  }
}

// An end whose history and undo both failed leaves its marker pending. A second end while set.bin still
// cannot be put back is refused whole: it does not write over that marker, so the first picture is
// sorted out once the disk takes writes again, and the second counts nowhere, its save kept.
TEST_F(PictureEnd, AnEndIsRefusedWhileAnEarlierOneIsStillPending) {
  constexpr const char* kSecondSave = "4.pzl";
  testutil::WriteFile(m_folder + kSecondSave, "<Save/>");
  PICTURE_END first(m_folder, kHistory);
  const auto realRecord = first.Writers().record;
  int recordWrites = 0;
  first.Writers().record = [&](const PUZZLE_PLAYER_PROFILE& r) { return ++recordWrites == 1 && realRecord(r); };
  first.Writers().history = [](const GAME::PROGRESS_ENTRY&, bool&) { return false; };
  bool newPicture = false;
  ASSERT_FALSE(first.Write(m_picture, newPicture));
  ASSERT_EQ(StoredRecord(), m_picture.after.ToBytes()) << "set.bin could not be put back";
  const std::string pending = testutil::ReadFile(m_folder + PICTURE_END::kMarkerFile);

  GAME::FINISHED_PICTURE second = m_picture;
  second.saveName = kSecondSave;
  PICTURE_END stillFailing(m_folder, kHistory);
  stillFailing.Writers().record = [](const PUZZLE_PLAYER_PROFILE&) { return false; };
  EXPECT_FALSE(stillFailing.Write(second, newPicture));
  EXPECT_EQ(testutil::ReadFile(m_folder + PICTURE_END::kMarkerFile), pending);
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(fs::exists(m_folder + kSecondSave));

  // A start meanwhile reads the player's record as it was before the first end, not as set.bin has it.
  const std::optional<PUZZLE_PLAYER_PROFILE> taken = stillFailing.Recover();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->ToBytes(), m_picture.before.ToBytes());
  EXPECT_EQ(testutil::ReadFile(m_folder + PICTURE_END::kMarkerFile), pending);

  // The next start, with the disk writable again.
  EXPECT_FALSE(PICTURE_END(m_folder, kHistory).Recover().has_value()) << "set.bin holds the record again";
  ExpectNotCounted("the first picture is undone");
}

// An end that a crash cut short after its history row is completed before the next end is written:
// its save goes (it was counted) and the marker names the new end alone.
TEST_F(PictureEnd, EveryEndFirstSortsOutAnEarlierUnfinishedOne) {
  constexpr const char* kSecondSave = "4.pzl";
  testutil::WriteFile(m_folder + kSecondSave, "<Save/>");
  struct CUT_SHORT {};
  PICTURE_END first(m_folder, kHistory);
  first.SetStepHook([](STEP at) {
    if (at == STEP::HISTORY) throw CUT_SHORT{};
  });
  bool newPicture = false;
  EXPECT_THROW((void)first.Write(m_picture, newPicture), CUT_SHORT);
  ASSERT_TRUE(fs::exists(m_folder + kSave));

  GAME::FINISHED_PICTURE second = m_picture;
  second.before = m_picture.after;
  second.after = m_picture.after;
  second.after.picturesFinished = 6;
  second.entry.face = "second_s.jpg";
  second.saveName = kSecondSave;
  ASSERT_TRUE(PICTURE_END(m_folder, kHistory).Write(second, newPicture));
  EXPECT_FALSE(fs::exists(m_folder + kSave)) << "the first picture's save, counted, is not offered again";
  EXPECT_FALSE(fs::exists(m_folder + kSecondSave));
  EXPECT_FALSE(fs::exists(m_folder + PICTURE_END::kMarkerFile));
  EXPECT_EQ(StoredRecord(), second.after.ToBytes());
  const GAME::PROGRESS_ROWS rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.FaceOf(1), "new_s.jpg");
  EXPECT_EQ(rows.FaceOf(2), "second_s.jpg");
}

// A marker the game did not write is not acted on: nothing it names is deleted or put back.
TEST_F(PictureEnd, ADamagedMarkerIsMovedAsideAndChangesNothing) {
  FINISH_MARKER hostile;
  hostile.pending = true;
  hostile.save = kSave;
  hostile.before = m_picture.after.ToBytes();
  hostile.after = m_picture.before.ToBytes();
  const std::string valid = hostile.ToText();
  ASSERT_TRUE(FINISH_MARKER::FromText(valid));
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  for (const std::string& text :
       {replaced("3.pzl", "../3.pzl"), replaced("3.pzl", "set.bin"), replaced("before=\"", "before=\"zz"),
        replaced("history=\"0", "history=\"2"), std::string("<finish><counted save=\"/etc/x.pzl\"/></finish>"),
        std::string("<other/>"), std::string("\x01\x02garbage")}) {
    Prepare();
    testutil::WriteFile(m_folder + PICTURE_END::kMarkerFile, text);
    (void)PICTURE_END(m_folder, kHistory).Recover();
    ExpectNotCounted(text);
    EXPECT_TRUE(fs::exists(m_folder + "finish.xml.damaged")) << text;
  }
}

}  // namespace
