// The picture catalogue and the picture gallery: reading pzls.xml into packs, the pages of eight
// thumbnails with their buttons and label, selecting by a press, and the selection the game object
// starts.
#include "GAME/screens/PUZZLE_PACK.h"

#include <gtest/gtest.h>

#include "MENU_fixture.h"
#include "ST/ui/JBUTTONMAP4.h"

namespace {

using GAME::CATALOGUE_PACK;
using GAME::PUZZLE_PACK;
using GAME::ReadCatalogue;
using menutest::Click;
using menutest::Frame;

// Every child of the root becomes a pack and every element inside it a picture, whatever their tag
// names; text and comments between them are skipped, and unknown attributes such as extra are
// ignored. Here rot reads "1", "true" and "Yes" as set and "no" as unset, a missing adrSm reads as
// empty, and the third child yields an empty pack.
TEST(Catalogue, PacksAndPicturesInFileOrder) {
  const auto packs = ReadCatalogue(R"(<?xml version="1.0"?>
<pzls>
  <pack title="one">
    <pzl adrSm="a_s.jpg" amount="48" rot="1" adrFm="a.jpg"/>
    text between pictures
    <!-- a comment -->
    <other adrSm="b_s.jpg" rot="true" adrFm="b.jpg" extra="x"/>
  </pack>
  <any><p amount="0x10" rot="no"/><p amount=" -7" rot="Yes"/><p amount="99999999999"/></any>
  <empty/>
</pzls>)");
  ASSERT_EQ(packs.size(), 3u);
  ASSERT_EQ(packs[0].size(), 2u);
  EXPECT_EQ(packs[0][0].adrSm, "a_s.jpg");
  EXPECT_EQ(packs[0][0].amount, 48);
  EXPECT_TRUE(packs[0][0].rot);
  EXPECT_EQ(packs[0][0].adrFm, "a.jpg");
  EXPECT_EQ(packs[0][1].amount, 0);  // missing
  EXPECT_TRUE(packs[0][1].rot);
  ASSERT_EQ(packs[1].size(), 3u);
  EXPECT_EQ(packs[1][0].amount, 0);  // decimal only
  EXPECT_FALSE(packs[1][0].rot);
  EXPECT_EQ(packs[1][0].adrSm, "");
  // A leading space before the sign still parses, so " -7" gives -7.
  EXPECT_EQ(packs[1][1].amount, -7);
  EXPECT_TRUE(packs[1][1].rot);
  // An amount past the int range is clamped to 2147483647 rather than wrapping.
  EXPECT_EQ(packs[1][2].amount, 2147483647);
  EXPECT_TRUE(packs[2].empty());
}

// Of eleven packs only the first nine in file order are kept, so the ninth is the one whose
// picture reads "9".
TEST(Catalogue, AtMostNinePacksAndNothingFromADamagedFile) {
  std::string many = "<pzls>";
  for (int i = 1; i <= 11; ++i) many += "<pack><p adrSm=\"" + std::to_string(i) + "\"/></pack>";
  many += "</pzls>";
  const auto packs = ReadCatalogue(many);
  ASSERT_EQ(packs.size(), 9u);  // the tenth would take the saves' category
  EXPECT_EQ(packs[8][0].adrSm, "9");

  // A file with any fault (empty, unclosed root, not XML, mismatched tags) yields no packs at all,
  // not the packs read before the fault.
  for (const char* bad : {"", "<pzls><pack><p adrSm=\"a\"/></pack>", "not xml", "<pzls><pack></pzls>"}) {
    EXPECT_TRUE(ReadCatalogue(bad).empty()) << bad;
  }
}

class PictureGallery : public menutest::MenuScreensTest {
 protected:
  // Picture i gets amount 48, rot set only for odd i, and full image "full<i>.jpg", so a selected
  // frame can be traced back to its index.
  static CATALOGUE_PACK Pictures(int n) {
    CATALOGUE_PACK pictures;
    for (int i = 0; i < n; ++i) pictures.push_back({"wide.bmp", 48, i % 2 == 1, "full" + std::to_string(i) + ".jpg"});
    return pictures;
  }
  // Counts draw items whose texture belongs to some frame of the pack; the break keeps one item
  // from being counted more than once.
  static int DrawnFrames(PUZZLE_PACK& pack) {
    menutest::Renderer().ClearDrawList();
    pack.Draw();
    int thumbnails = 0;
    for (const DRAW_ITEM& item : menutest::Renderer().GetDrawList().items) {
      for (int i = 0; i < pack.GetCount(); ++i) {
        if (item.texture == pack.GetFrame(i)->GetTexture()) {
          ++thumbnails;
          break;
        }
      }
    }
    return thumbnails;
  }
};

// With eight thumbnails to a page, seventeen pictures fill pages of 8, 8 and 1. The gallery opens
// on page one with the second picture (index 1) selected.
TEST_F(PictureGallery, SeventeenPicturesMakeThreePages) {
  PUZZLE_PACK pack(Pictures(17));
  pack.Reset(512, 384);
  EXPECT_EQ(pack.GetPageCount(), 3);
  EXPECT_EQ(pack.GetSelected(), 1);
  EXPECT_EQ(pack.GetPageLabel(), "1/3");
  EXPECT_FALSE(pack.GetPrevButton()->IsEnabled());
  EXPECT_TRUE(pack.GetNextButton()->IsEnabled());
  EXPECT_EQ(DrawnFrames(pack), 8);

  const auto update = [&] { return pack.Update(); };
  const VECTOR2F next = pack.GetNextButton()->position;
  for (int page = 1; page <= 2; ++page) {
    Click(update, int(next.x), int(next.y));
    EXPECT_EQ(pack.GetPage(), page);
    // Turning to page p selects p * 8: page 1 selects 8 and page 2 selects 16, the only picture on
    // the last page, which is why a single thumbnail is drawn there.
    EXPECT_EQ(pack.GetSelected(), page * 8);  // the first picture of the new page
  }
  EXPECT_EQ(pack.GetPageLabel(), "3/3");
  EXPECT_FALSE(pack.GetNextButton()->IsEnabled());
  EXPECT_TRUE(pack.GetPrevButton()->IsEnabled());
  EXPECT_EQ(DrawnFrames(pack), 1);
  Click(update, int(next.x), int(next.y));  // disabled: clicks but does not turn
  EXPECT_EQ(pack.GetPage(), 2);

  const VECTOR2F prev = pack.GetPrevButton()->position;
  Click(update, int(prev.x), int(prev.y));
  EXPECT_EQ(pack.GetPage(), 1);
  // Going back also resets the selection to the first picture of that page.
  EXPECT_EQ(pack.GetSelected(), 8);
}

TEST_F(PictureGallery, EightPicturesMakeOnePageWithoutLabel) {
  PUZZLE_PACK pack(Pictures(8));
  pack.Reset(512, 384);
  EXPECT_EQ(pack.GetPageCount(), 1);
  EXPECT_EQ(pack.GetPageLabel(), "");
  EXPECT_FALSE(pack.GetPrevButton()->IsEnabled());
  EXPECT_FALSE(pack.GetNextButton()->IsEnabled());
}

TEST_F(PictureGallery, APressSelectsAPictureOfTheCurrentPage) {
  PUZZLE_PACK pack(Pictures(10));
  pack.Reset(512, 384);
  const auto update = [&] { return pack.Update(); };
  const VECTOR2F fifth = pack.GetFrame(4)->position;
  // 'd' presses the left button; Update returns the index of the picture pressed.
  EXPECT_EQ(Frame(update, int(fifth.x), int(fifth.y), 'd'), 4);
  EXPECT_EQ(pack.GetSelectedFrame()->fullImagePath, "full4.jpg");
  Frame(update, 0, 0, 'u');
  const VECTOR2F first = pack.GetFrame(0)->position;
  EXPECT_EQ(Frame(update, int(first.x), int(first.y), '-', 'd'), 0);  // the right button too
  EXPECT_EQ(pack.GetSelected(), 0);
  Frame(update, 0, 0, '-', 'u');
  // Pictures of another page are not there to press: the ninth lies where the first does.
  EXPECT_EQ(pack.GetFrame(8)->position, first);
  // A press at a shared spot hits only the current page's frame, so it returns 0, not 8.
  EXPECT_EQ(Frame(update, int(first.x), int(first.y), 'd'), 0);
  EXPECT_EQ(pack.GetSelected(), 0);
}

TEST_F(PictureGallery, LayoutOfTheFirstPageAt1024x768) {
  PUZZLE_PACK pack(Pictures(8));
  pack.Reset(512, 384);
  // Rectangle 167, 155, 856, 612: columns of 172, rows of 228.
  const GAME::FRAME& first = *pack.GetFrame(0);
  // Columns are 172 wide (689 / 4) and rows 228 high (457 / 2). The first thumbnail sits at its
  // cell's centre, moved right by a tenth of a column (17.2), down by a tenth of a row (22.8),
  // then up 20.
  EXPECT_FLOAT_EQ(first.position.x, 167 + 172 - 86 + 17.2f);
  EXPECT_FLOAT_EQ(first.position.y, 155 + 228 - 114 + 22.8f - 20);
  // 172 x 0.6 = 103.2 truncates to 103, and three quarters of 103 is 77.25, truncated to 77.
  EXPECT_EQ(first.GetQuadWidth(), 103);  // 172 x 0.6, the thumbnail 4:3
  EXPECT_EQ(first.GetQuadHeight(), 77);
  EXPECT_EQ(first.GetHitWidth(), 133);
  const GAME::FRAME& sixth = *pack.GetFrame(5);
  // The sixth thumbnail, in the second column of the second row, is moved the other way: left 17.2
  // and up 22.8 from its cell's centre.
  EXPECT_FLOAT_EQ(sixth.position.x, 167 + 2 * 172 - 86 - 17.2f);
  EXPECT_FLOAT_EQ(sixth.position.y, 155 + 456 - 114 - 22.8f - 20);
  // The next button sits at 78% of the right edge and 98% of the bottom, truncated: 856 x 0.78 =
  // 667.68 gives 667, 612 x 0.98 = 599.76 gives 599.
  EXPECT_EQ(pack.GetNextButton()->position, VECTOR2F(float(int(856 * 0.78f)), float(int(612 * 0.98f))));
  EXPECT_EQ(pack.GetLabelY(), 612 - 32);
}

TEST_F(PictureGallery, SmallAndEmptyPacksStartOnlyWhatExists) {
  // With a single picture the default second index does not exist, so the first is selected
  // instead.
  PUZZLE_PACK one(Pictures(1));
  ASSERT_NE(one.GetSelectedFrame(), nullptr);
  EXPECT_EQ(one.GetSelectedFrame()->fullImagePath, "full0.jpg");

  PUZZLE_PACK two(Pictures(2));
  EXPECT_EQ(two.GetSelectedFrame()->fullImagePath, "full1.jpg");  // the second by default

  PUZZLE_PACK none(Pictures(0));
  none.Reset(512, 384);
  EXPECT_EQ(none.GetSelectedFrame(), nullptr);
  EXPECT_EQ(none.Update(), -1);
  EXPECT_EQ(DrawnFrames(none), 0);
}

TEST_F(PictureGallery, LoadCatalogueReadsTheFileOrNothing) {
  const std::string dir = testutil::MakeTempDir("cat");
  testutil::WriteFile(dir + "/pzls.xml",
                      "<pzls><a><p adrSm=\"wide.bmp\" amount=\"48\" adrFm=\"x.jpg\"/></a><b/></pzls>");
  auto packs = GAME::LoadCatalogue(dir + "/pzls.xml");
  ASSERT_EQ(packs.size(), 2u);
  // LoadCatalogue also sets the global PUZZLE_PACK_COUNT, and a missing file sets it back to 0.
  EXPECT_EQ(PUZZLE_PACK_COUNT, 2);
  EXPECT_EQ(packs[0]->GetFrame(0)->Min, 6);  // the thumbnail came from the pre pack
  EXPECT_EQ(packs[1]->GetCount(), 0);

  EXPECT_TRUE(GAME::LoadCatalogue(dir + "/missing.xml").empty());
  EXPECT_EQ(PUZZLE_PACK_COUNT, 0);
}

}  // namespace
