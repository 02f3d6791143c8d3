// The save gallery: listing the player's .pzl files in the same order on every file system, skipping
// damaged ones, the percent on the badges, and deleting with the selection and page kept inside the
// gallery.
#include "GAME/screens/SavePanel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "MENU_fixture.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace {

namespace fs = std::filesystem;
using GAME::SavePanel;
using menutest::Click;

// Each test gets a fresh empty temporary folder; the trailing slash lets file names be appended
// directly.
class SaveGallery : public menutest::MenuScreensTest {
 protected:
  void SetUp() override {
    MenuScreensTest::SetUp();
    m_folder = testutil::MakeTempDir("player") + "/";
  }
  // Writes a minimal save that the tests expect to be listed: the thumbnail, a full image named
  // "pic_<name>.jpg", the Min value, rt="1", the join count in regCg and one piece.
  void WriteSave(const std::string& name, int Min = 4, int joins = 9, const char* thumbnail = "square.bmp") {
    testutil::WriteFile(m_folder + name, "<?xml version=\"1.0\"?>\n<Save ImgSmAdr=\"" + std::string(thumbnail) +
                                             "\" ImgAdr=\"pic_" + name + ".jpg\" Min=\"" + std::to_string(Min) +
                                             "\" rt=\"1\" regCg=\"" + std::to_string(joins) +
                                             "\"><Piece posx=\"100\" posy=\"100\"/></Save>");
  }
  // Writes saves named s10.pzl, s11.pzl and so on. The numbers stay two digits up to 90 saves, so
  // name order matches creation order.
  void WriteSaves(int n) {
    for (int i = 0; i < n; ++i) WriteSave("s" + std::to_string(10 + i) + ".pzl");
  }
  std::string m_folder;
};

// Only what the board's loader reads is listed: Play on a listed save never does nothing.
TEST_F(SaveGallery, ListsOnlySavesTheLoaderReadsInReverseNameOrder) {
  WriteSave("b.pzl");
  WriteSave("A.pzl", 3, 1);
  WriteSave("c.PZL");
  // Each entry is a kind of file the gallery must skip: a malformed document, a root element other
  // than Save, a save with no pieces, an image path that climbs out of the folder, and Min 1.
  const char* refused[] = {
      "<save ImgSmAdr=\"square.bmp\"",  // not well-formed
      "<Other ImgSmAdr=\"square.bmp\" ImgAdr=\"p.jpg\" Min=\"3\"><Piece posx=\"1\" posy=\"1\"/></Other>",
      "<Save ImgSmAdr=\"square.bmp\" ImgAdr=\"p.jpg\" Min=\"3\"/>",  // no pieces
      "<Save ImgSmAdr=\"square.bmp\" ImgAdr=\"../p.jpg\" Min=\"3\"><Piece posx=\"1\" posy=\"1\"/></Save>",
      "<Save ImgSmAdr=\"square.bmp\" ImgAdr=\"p.jpg\" Min=\"1\"><Piece posx=\"1\" posy=\"1\"/></Save>",
  };
  for (size_t i = 0; i < std::size(refused); ++i) {
    testutil::WriteFile(m_folder + "refused" + std::to_string(i) + ".pzl", refused[i]);
  }
  // Neither a .txt file nor a directory whose name ends in .pzl may be listed.
  testutil::WriteFile(m_folder + "notes.txt", "<save/>");
  fs::create_directory(m_folder + "folder.pzl");

  SavePanel saves;
  // Only 3 of the 8 .pzl files are listed.
  ASSERT_EQ(saves.Fill(m_folder), 3);
  EXPECT_EQ(saves.GetFrame(0)->savePath, m_folder + "c.PZL");
  EXPECT_EQ(saves.GetFrame(1)->savePath, m_folder + "b.pzl");
  EXPECT_EQ(saves.GetFrame(2)->savePath, m_folder + "A.pzl");
  for (size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_TRUE(fs::exists(m_folder + "refused" + std::to_string(i) + ".pzl"));  // skipped, not removed
  }

  // b was written with the defaults. Its badge numbers fit total = Min squared and percent = joins
  // over total minus one, rounded: Min 4 and 9 joins give 16 and 9/15 = 60. Min 3 and 1 join give
  // 9 and 1/8 = 12.5, shown as 13.
  const GAME::FRAME& b = *saves.GetFrame(1);
  EXPECT_EQ(b.fullImagePath, "pic_b.pzl.jpg");
  EXPECT_EQ(b.smallImagePath, "square.bmp");
  EXPECT_TRUE(b.rotation);
  EXPECT_EQ(b.GetBadge().total, 16);
  EXPECT_EQ(b.GetBadge().percent, 60);
  EXPECT_EQ(saves.GetFrame(2)->GetBadge().total, 9);
  EXPECT_EQ(saves.GetFrame(2)->GetBadge().percent, 13);  // 1 / 8

  // A save the game could not start is left out of every later fill, and stays on disk.
  saves.Refuse(m_folder + "b.pzl");
  // The refusal outlives Clear, so the refill has 2 saves and A moves up from index 2 to index 1.
  saves.Clear();
  ASSERT_EQ(saves.Fill(m_folder), 2);
  EXPECT_EQ(saves.GetFrame(1)->savePath, m_folder + "A.pzl");
  EXPECT_TRUE(fs::exists(m_folder + "b.pzl"));
}

TEST_F(SaveGallery, AnEmptyOrMissingFolderGivesAnEmptyGallery) {
  SavePanel saves;
  // A missing folder counts as empty rather than failing. Update, the selection and DeleteSave
  // then all report an empty gallery.
  EXPECT_EQ(saves.Fill(m_folder), 0);
  EXPECT_EQ(saves.Fill(m_folder + "missing/"), 0);
  EXPECT_EQ(saves.Update(), SavePanel::kEmpty);
  EXPECT_EQ(saves.GetSelectedFrame(), nullptr);
  EXPECT_EQ(saves.DeleteSave(-1), SavePanel::kEmpty);
}

TEST_F(SaveGallery, DeletingTheFirstSaveOfThePageGoesBackAPage) {
  WriteSaves(9);
  SavePanel saves;
  ASSERT_EQ(saves.Fill(m_folder), 9);
  saves.Layout(1024, 768);
  const auto update = [&] { return saves.Update(); };
  const VECTOR2F next = saves.GetNextButton()->position;
  // Page 1 opens with index 8 selected, so the ninth save sits alone on it.
  Click(update, int(next.x), int(next.y));
  ASSERT_EQ(saves.GetPage(), 1);
  ASSERT_EQ(saves.GetSelected(), 8);
  const std::string path = saves.GetSelectedFrame()->savePath;

  const VECTOR2F trash = saves.GetDeleteButton()->position;
  // kNothing means saves remain. The selection moves back to index 7, which is on page 0, so the
  // page follows it and the next button is disabled.
  EXPECT_EQ(Click(update, int(trash.x), int(trash.y)), SavePanel::kNothing);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(saves.GetCount(), 8);
  EXPECT_EQ(saves.GetSelected(), 7);
  EXPECT_EQ(saves.GetPage(), 0);
  EXPECT_FALSE(saves.GetNextButton()->IsEnabled());
}

TEST_F(SaveGallery, DeletingAtIndexZeroKeepsItAndTheLastOneEmptiesTheGallery) {
  WriteSaves(2);
  SavePanel saves;
  ASSERT_EQ(saves.Fill(m_folder), 2);
  saves.Select(0);
  // With -1, as at every call in these tests, the selected save is removed. Deleting index 0 keeps
  // the selection at 0, now on the other save, and the second delete returns kEmpty.
  EXPECT_EQ(saves.DeleteSave(-1), SavePanel::kNothing);
  EXPECT_EQ(saves.GetSelected(), 0);
  EXPECT_EQ(saves.DeleteSave(-1), SavePanel::kEmpty);
  EXPECT_TRUE(fs::is_empty(m_folder));
  // The game object refills and finds nothing: it shows category 1 and hides the saves button.
  saves.Clear();
  EXPECT_EQ(saves.Fill(m_folder), 0);
}

TEST_F(SaveGallery, ARefillWithFewerSavesBringsTheSelectionBack) {
  WriteSaves(12);
  SavePanel saves;
  ASSERT_EQ(saves.Fill(m_folder), 12);
  saves.Layout(1024, 768);
  saves.Select(11);
  const auto update = [&] { return saves.Update(); };
  const VECTOR2F next = saves.GetNextButton()->position;
  Click(update, int(next.x), int(next.y));
  ASSERT_EQ(saves.GetPage(), 1);

  // Removes s12 to s21, so only s10 and s11 remain for the refill.
  for (int i = 2; i < 12; ++i) fs::remove(m_folder + "s" + std::to_string(10 + i) + ".pzl");
  saves.Clear();
  ASSERT_EQ(saves.Fill(m_folder), 2);
  // The old selection (11) and page (1) no longer exist, so the refill brings them back to the
  // last save and page 0.
  EXPECT_EQ(saves.GetSelected(), 1);
  EXPECT_EQ(saves.GetPage(), 0);
  const std::string last = saves.GetSelectedFrame()->savePath;
  EXPECT_EQ(saves.DeleteSave(-1), SavePanel::kNothing);
  EXPECT_FALSE(fs::exists(last));
  EXPECT_EQ(saves.GetCount(), 1);
}

TEST_F(SaveGallery, APressSelectsTheSaveWithoutStartingIt) {
  WriteSaves(3);
  SavePanel saves;
  ASSERT_EQ(saves.Fill(m_folder), 3);
  saves.Layout(1024, 768);
  const auto update = [&] { return saves.Update(); };
  const VECTOR2F third = saves.GetFrame(2)->position;
  // A press on a thumbnail returns kNothing and only changes the selection; the count stays at 3.
  EXPECT_EQ(Click(update, int(third.x), int(third.y)), SavePanel::kNothing);
  EXPECT_EQ(saves.GetSelected(), 2);
  EXPECT_EQ(saves.GetCount(), 3);
}

}  // namespace
