// A player's progress is never lost without a word, played headless on the real data: a save that
// cannot be written keeps the puzzle on the table and asks (from the save question and from Ctrl+Q),
// Ctrl+Q during the finish flashes ends the picture instead of dropping it, and a history that cannot
// be written leaves the picture counted nowhere, its save kept, with the player told at every such end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/PICTURE_END.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/PROFILE.h"
#include "ST/ui/BUTTONACT.h"

namespace {

namespace fs = std::filesystem;
using GAME::PUZZLE;
using GAME::PUZZLE_PIECES_SYSTEM;

class ProgressKept : public gameflow::GameFlowTest {
 protected:
  void TearDown() override {
    GAME_CONFIG::max_save = 150;
    GameFlowTest::TearDown();
  }

  std::string Folder() const { return m_root + "Me/"; }

  // Category 2's first picture without turned pieces, cut and flown in.
  void StartPicture() {
    ClickOn(*m_game->GetBook()->GetButtons()[1]);
    GAME::PUZZLE_PACK& pack = *m_game->GetPacks()[1];
    int picture = 0;
    while (picture < pack.GetCount() && pack.GetFrame(picture)->rotation) ++picture;
    ASSERT_LT(picture, pack.GetCount());
    ClickOn(*pack.GetFrame(picture));
    ClickOn(*m_game->GetMenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    for (int i = 0; i < 300 && m_game->GetBoard()->state != PUZZLE_PIECES_SYSTEM::STATE_PLAYING; ++i) Frame();
    ASSERT_EQ(m_game->GetBoard()->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
    Frames(150);  // the fly-in
  }

  // Every nstr="N" of a save's text becomes nstr="3": one group holding every piece.
  static std::string WithEveryPieceInGroup3(std::string text) {
    const std::string key = "nstr=\"";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      at += key.size();
      const size_t end = text.find('"', at);
      if (end == std::string::npos) break;
      text.replace(at, end - at, "3");
    }
    return text;
  }

  // A save of a picture whose pieces are all joined, resumed from the save gallery: the finish flashes
  // start at once.
  void ResumeACompletePicture() {
    StartPicture();
    ASSERT_TRUE(m_game->GetBoard()->SaveGame(Folder(), m_game->GetResolutionCode()));
    m_game->OpenQuitQuest();
    Frame();
    Key(INPUT_STATE::KEY_ENTER);  // no points yet: straight back to the menu
    ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
    const std::string save = Folder() + "1.pzl";
    testutil::WriteFile(save, WithEveryPieceInGroup3(testutil::ReadFile(save)));
    m_game->Reload();
    ClickOn(m_game->GetBook()->GetSavesButton());
    ClickOn(*m_game->GetMenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    Frames(3);
    ASSERT_TRUE(m_game->GetBoard()->IsPictureComplete());
    ASSERT_FALSE(m_game->GetBoard()->IsLevelWon()) << "the finish flashes are still on";
  }

  // A picture started and saved twice, as 1.pzl and 2.pzl, then left for the menu.
  void SaveTwoPicturesAndLeave() {
    StartPicture();
    ASSERT_TRUE(m_game->GetBoard()->SaveGame(Folder(), m_game->GetResolutionCode()));
    ASSERT_TRUE(m_game->GetBoard()->SaveGame(Folder(), m_game->GetResolutionCode()));
    m_game->OpenQuitQuest();
    Frame();
    Key(INPUT_STATE::KEY_ENTER);  // no points yet: straight back to the menu
    ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
  }

  // Every save number below max_save taken: the next save cannot be written.
  void FillEverySaveNumber() {
    GAME_CONFIG::max_save = 2;
    testutil::WriteFile(Folder() + "1.pzl", "taken");
  }

  // The game's own main loop for at most `passes` passes, `script` putting the player's input in
  // before each; true when the game quit by itself.
  bool RunLoop(int passes, const std::function<void(int pass)>& script) {
    int pass = 0;
    bool quit = true;
    m_shell->SetWaiter([&](uint32_t) {
      gameflow::g_now += kFrameMs;
      if (++pass >= passes) {
        quit = false;
        m_shell->Stop();
      } else {
        script(pass);
      }
    });
    script(0);
    (void)m_shell->Run();
    m_shell->SetWaiter([](uint32_t) {});
    return quit;
  }
  bool CtrlQInTheLoop(int passes) {
    const bool quit = RunLoop(passes, [](int pass) {
      if (pass == 0) {
        Input().OnKeyDown(INPUT_STATE::KEY_CONTROL);
        Input().OnKeyDown('Q');
      }
    });
    Input().OnKeyUp('Q');
    Input().OnKeyUp(INPUT_STATE::KEY_CONTROL);
    Frame();
    return quit;
  }

  [[nodiscard]] PUZZLE_PLAYER_PROFILE StoredRecord() const {
    PUZZLE_PLAYER_PROFILE r;
    EXPECT_EQ(PROFILE::ReadRecordFile(Folder() + PROFILE::kSettingsFile, r), SYS_UTILS::kBlockRead);
    return r;
  }
};

// "Yes, save" with no save number free: the puzzle stays and the message asks; "no" goes back to the
// puzzle, and the second time "yes" leaves without saving, knowingly.
TEST_F(ProgressKept, ASaveThatCannotBeWrittenKeepsThePuzzleAndAsks) {
  StartPicture();
  GAME::BOARD_COUNTERS& counters = m_game->GetBoard()->Logic().MutableCounters();
  counters.regCg = 1;
  counters.regSc = 14;
  FillEverySaveNumber();
  const auto leaveWithSaving = [&] {
    m_game->OpenQuitQuest();
    Frame();
    ClickOn(*m_game->GetQuitQuestion()->GetOkButton());
    ASSERT_NE(m_game->GetSaveQuestion(), nullptr);
    ClickOn(*m_game->GetSaveQuestion()->GetOkButton());
  };
  leaveWithSaving();
  GAME::PUZZLE_MESSAGE_WRITE* message = m_game->GetWriteMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetTextKey(), "save_failed");
  EXPECT_EQ(m_game->GetState(), PUZZLE::kPlaying);
  EXPECT_EQ(m_game->GetSaveQuestion(), nullptr);
  Key(INPUT_STATE::KEY_ENTER);
  Key(INPUT_STATE::KEY_ESCAPE);
  ASSERT_EQ(m_game->GetWriteMessage(), message) << "no key answers it";
  ClickOn(*message->GetCancelButton());
  EXPECT_EQ(m_game->GetWriteMessage(), nullptr);
  ASSERT_NE(m_game->GetBoard(), nullptr);
  EXPECT_EQ(m_game->GetBoard()->Logic().Counters().regSc, 14) << "the puzzle is still on the table";

  leaveWithSaving();
  ASSERT_NE(m_game->GetWriteMessage(), nullptr);
  ClickOn(*m_game->GetWriteMessage()->GetOkButton());
  EXPECT_EQ(m_game->GetState(), PUZZLE::kMenu);
  EXPECT_EQ(m_game->GetBoard(), nullptr);
  EXPECT_FALSE(fs::exists(Folder() + "2.pzl"));
}

// Ctrl+Q whose save fails does not quit; held down it asks once; the message's "yes" quits.
TEST_F(ProgressKept, CtrlQWhoseSaveFailsStaysAndAsksOnce) {
  StartPicture();
  FillEverySaveNumber();
  testing::internal::CaptureStdout();
  const bool quit = CtrlQInTheLoop(20);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(quit);
  ASSERT_NE(m_game->GetWriteMessage(), nullptr);
  EXPECT_EQ(m_game->GetBoard()->state, PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  EXPECT_NE(log.find("Puzzle not saved"), std::string::npos) << log;
  EXPECT_EQ(log.find("Puzzle not saved"), log.rfind("Puzzle not saved")) << log;

  const VECTOR2F ok = m_game->GetWriteMessage()->GetOkButton()->position;
  EXPECT_TRUE(RunLoop(20, [&](int pass) {
    Input().OnMouseMove(int(ok.x), int(ok.y));
    Input().SetLeftButton(pass == 1);
  }));
}

// The last join is made and Ctrl+Q comes during the finish flashes: the picture is ended (record,
// history, its save deleted) and the game quits.
TEST_F(ProgressKept, CtrlQDuringTheFinishFlashesEndsThePicture) {
  ResumeACompletePicture();
  EXPECT_TRUE(CtrlQInTheLoop(20));
  EXPECT_FALSE(fs::exists(Folder() + "1.pzl"));
  EXPECT_FALSE(fs::exists(Folder() + GAME::PICTURE_END::kMarkerFile));
  EXPECT_EQ(StoredRecord().picturesFinished, 1);
  const GAME::PROGRESS_ROWS rows = GAME::PROGRESS_HISTORY(Folder() + GAME_RESOURCES::progress_file).ReadRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].score, m_game->GetBoard()->Logic().Counters().regSc);
}

// The history cannot be written when a picture ends: nothing counts it, the save it was resumed from
// stays to be played again, and the player is told so at every such end, not only the first of the
// run. The general notice about files that cannot be written is not repeated after that.
TEST_F(ProgressKept, EveryEndThatCannotBeWrittenIsToldAndKeepsItsSave) {
  ResumeACompletePicture();
  fs::create_directory(Folder() + GAME_RESOURCES::progress_file);
  const auto expectNotice = [&](const char* key) {
    for (int i = 0; i < 600 && !m_game->GetBoard()->IsLevelWon(); ++i) Frame();
    ASSERT_TRUE(m_game->GetBoard()->IsLevelWon());
    Frame();
    GAME::PUZZLE_MESSAGE_WRITE* notice = m_game->GetWriteMessage();
    ASSERT_NE(notice, nullptr) << key;
    EXPECT_EQ(notice->GetTextKey(), key);
    EXPECT_EQ(notice->GetCancelButton(), nullptr);
    EXPECT_EQ(StoredRecord().picturesFinished, 0) << key;
    EXPECT_EQ(m_game->GetProfile()->GetSettings()->picturesFinished, 0) << key;
    EXPECT_FALSE(fs::exists(Folder() + GAME::PICTURE_END::kMarkerFile)) << key;
    ClickOn(*notice->GetOkButton());
    EXPECT_EQ(m_game->GetWriteMessage(), nullptr);
  };
  expectNotice("picture_not_counted_save");
  EXPECT_TRUE(fs::exists(Folder() + "1.pzl"));

  Key(INPUT_STATE::KEY_ENTER);  // the level window closes
  ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
  StartPicture();
  m_game->GetBoard()->Logic().MutableProgress().finishIndex = -2;  // the last join made, the flashes over
  expectNotice("picture_not_counted");

  fs::remove(Folder() + PROFILE::kSettingsFile);
  fs::create_directory(Folder() + PROFILE::kSettingsFile);
  EXPECT_FALSE(m_game->GetProfile()->SaveSettings());
  Frames(2);
  EXPECT_EQ(m_game->GetWriteMessage(), nullptr) << "the player knows already";
}

// A save whose picture an end has already counted is never offered again, also while that end is
// unfinished: cut short after its history row, or unable to delete the save. Played again, the
// picture would count twice.
TEST_F(ProgressKept, TheGalleryHidesASaveThatAnEndHasCounted) {
  ASSERT_NO_FATAL_FAILURE(SaveTwoPicturesAndLeave());
  ASSERT_TRUE(fs::exists(Folder() + "1.pzl") && fs::exists(Folder() + "2.pzl"));

  struct CUT_SHORT {};
  struct CASE {
    const char* what;
    std::function<void(GAME::PICTURE_END&)> fault;
  };
  const CASE cases[] = {
      {"cut short after the history row",
       [](GAME::PICTURE_END& end) {
         end.SetStepHook([](GAME::PICTURE_END::STEP at) {
           if (at == GAME::PICTURE_END::STEP::HISTORY) throw CUT_SHORT{};
         });
       }},
      {"the save cannot be deleted",
       [](GAME::PICTURE_END& end) { end.Writers().removeSave = [](const std::string&) { return false; }; }},
  };
  for (const CASE& c : cases) {
    GAME::FINISHED_PICTURE picture;
    picture.before = *m_game->GetProfile()->GetSettings();
    picture.after = picture.before;
    picture.entry.face = "counted_s.jpg";
    picture.saveName = "1.pzl";
    GAME::PICTURE_END end(Folder(), GAME_RESOURCES::progress_file);
    c.fault(end);
    bool newPicture = false;
    try {
      (void)end.Write(picture, newPicture);
    } catch (const CUT_SHORT&) {
    }
    ASSERT_TRUE(fs::exists(Folder() + "1.pzl")) << c.what;

    m_game->Reload();
    const GAME::SavePanel& gallery = *m_game->GetSaveGallery();
    ASSERT_EQ(gallery.GetCount(), 1) << c.what;
    EXPECT_EQ(gallery.GetFrame(0)->savePath, Folder() + "2.pzl") << c.what;
    fs::remove(Folder() + GAME::PICTURE_END::kMarkerFile);
  }
}

// An end killed between set.bin and its history row, then a start on a full disk, where set.bin cannot
// be put back, then the disk freed in the same run: every picture counts once. From that start the
// game runs on the record before the killed end, and the next end, which undoes it on disk at last,
// builds on the same record; the killed end's save is still there to be finished.
TEST_F(ProgressKept, AnEndUndoneOnAFullDiskCountsNothingWhenTheDiskIsFreed) {
  ASSERT_NO_FATAL_FAILURE(SaveTwoPicturesAndLeave());
  for (const char* save : {"1.pzl", "2.pzl"}) {
    testutil::WriteFile(Folder() + save, WithEveryPieceInGroup3(testutil::ReadFile(Folder() + save)));
  }
  PROFILE& profile = *m_game->GetProfile();
  profile.GetSettings()->picturesFinished = 5;
  profile.GetSettings()->totalScore = 12345;
  ASSERT_TRUE(profile.SaveSettings());

  GAME::FINISHED_PICTURE killed;
  killed.before = *profile.GetSettings();
  killed.after = killed.before;
  killed.after.picturesFinished = 6;
  killed.after.totalScore = 12345 + 12382;
  killed.entry.face = "killed_s.jpg";
  killed.saveName = "2.pzl";
  {
    struct KILLED {};
    GAME::PICTURE_END end(Folder(), GAME_RESOURCES::progress_file);
    end.SetStepHook([](GAME::PICTURE_END::STEP at) {
      if (at == GAME::PICTURE_END::STEP::RECORD) throw KILLED{};
    });
    bool newPicture = false;
    EXPECT_THROW((void)end.Write(killed, newPicture), KILLED);
  }
  ASSERT_EQ(StoredRecord().picturesFinished, 6);

  {
    const testutil::FULL_DISK disk;
    profile.LoadSettings();  // the player's files read at the next start
  }
  EXPECT_EQ(StoredRecord().picturesFinished, 6) << "set.bin could not be put back";
  EXPECT_EQ(profile.GetSettings()->picturesFinished, 5);
  EXPECT_EQ(profile.GetSettings()->totalScore, 12345);

  int total = 12345;
  const auto finish = [&](const std::string& save) {
    m_game->Reload();
    ClickOn(m_game->GetBook()->GetSavesButton());
    const GAME::SavePanel& gallery = *m_game->GetSaveGallery();
    int index = 0;
    while (index < gallery.GetCount() && gallery.GetFrame(index)->savePath != Folder() + save) ++index;
    ASSERT_LT(index, gallery.GetCount()) << save << " is offered";
    ClickOn(*gallery.GetFrame(index));
    ClickOn(*m_game->GetMenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    for (int i = 0; i < 600 && !m_game->GetBoard()->IsLevelWon(); ++i) Frame();
    ASSERT_TRUE(m_game->GetBoard()->IsPictureCounted()) << save;
    total += m_game->GetBoard()->Logic().Counters().regSc;
    Key(INPUT_STATE::KEY_ENTER);  // the level window closes
    ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);
    EXPECT_FALSE(fs::exists(Folder() + save));
  };
  finish("1.pzl");
  EXPECT_EQ(StoredRecord().picturesFinished, 6);
  EXPECT_EQ(StoredRecord().totalScore, total);
  EXPECT_EQ(profile.GetSettings()->totalScore, total);
  EXPECT_EQ(GAME::PROGRESS_HISTORY(Folder() + GAME_RESOURCES::progress_file).ReadRows().size(), 1u);
  EXPECT_FALSE(fs::exists(Folder() + GAME::PICTURE_END::kMarkerFile));

  finish("2.pzl");
  EXPECT_EQ(StoredRecord().picturesFinished, 7);
  EXPECT_EQ(StoredRecord().totalScore, total);
  EXPECT_EQ(GAME::PROGRESS_HISTORY(Folder() + GAME_RESOURCES::progress_file).ReadRows().size(), 2u);
}

// A player folder where set.bin cannot be written (a folder stands in its place): the game starts on
// the defaults, lays its screens out as always, and says once that nothing is being stored.
class ProgressKeptUnwritable : public ProgressKept {
 protected:
  void StorePlayer() override { fs::create_directories(m_root + "Me/" + PROFILE::kSettingsFile); }
};

TEST_F(ProgressKeptUnwritable, APlayerWhoseRecordCannotBeWrittenIsToldAtStart) {
  Frame();  // the first update applied the preferences; the notice follows
  GAME::PUZZLE_MESSAGE_WRITE* notice = m_game->GetWriteMessage();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetTextKey(), "store_failed");
  EXPECT_GT(m_game->GetMenuButton(PUZZLE::MENU_BUTTON::play)->position.y, 600.0f) << "the menu is laid out";
  ClickOn(*m_game->GetBook()->GetButtons()[1]);
  EXPECT_EQ(m_game->GetCategory(), 1) << "the menu waits for the answer";
  ClickOn(*notice->GetOkButton());
  EXPECT_EQ(m_game->GetWriteMessage(), nullptr);
  ClickOn(*m_game->GetBook()->GetButtons()[1]);
  EXPECT_EQ(m_game->GetCategory(), 2);
  m_game->SetPrefences();  // stores the record again, and fails again
  Frames(2);
  EXPECT_EQ(m_game->GetWriteMessage(), nullptr) << "once per run";
}

}  // namespace
