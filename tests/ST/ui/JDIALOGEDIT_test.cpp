// The name dialog with scripted keys and mouse: Enter and OK confirm a typed (Cyrillic) name, an empty
// confirmation closes without a name and leaves the box alone, Escape and Cancel clear the box, the
// layout, and the borrowed font that outlives the dialog.
#include "ST/ui/JDIALOGEDIT.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/audio/SOUND_fixtures.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/audio/SOUND_MANAGER.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/Sound.h"

namespace {

using spritetest::Drawn;
using spritetest::Renderer;
using widgettest::Click;
using widgettest::CodeAt;
using widgettest::Keys;
using widgettest::Type;
using widgettest::TypeText;

constexpr int KEY_LEFT = 37;

// Each test gets a fresh dialog centred at (512, 384) with a 600 x 300 window, two 320 x 40
// buttons and a one-glyph header and prompt. Confirm and Cancel drive it either by a key or by a
// press and release on a button, and keep the release frame's result in m_result.
class NameDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keys().Reset();
    // The font must be loaded before the dialog, which keeps only a pointer to it. m_font is
    // declared before m_dialog, so the dialog is destroyed first.
    ASSERT_TRUE(m_font.Load(widgettest::CellFont()));
    VAK::JDIALOGEDIT_LOOK look;
    look.window = spritetest::WritePng("window.png", 600, 300);
    look.okButton = spritetest::WritePng("ok.png", 320, 40);
    look.cancelButton = spritetest::WritePng("cancel.png", 320, 40);
    look.header = "Ж";
    look.prompt = "я";
    look.textColor = 0xFF445566;
    m_dialog = std::make_unique<VAK::JDIALOGEDIT>(spritetest::WritePng("edit.png", 64, 32), &m_font, look);
    m_dialog->SetPosition(512, 384);
  }

  void Confirm(const char* how) {
    if (std::string(how) == "Enter") {
      m_result = Type(*m_dialog, INPUT_STATE::KEY_ENTER);
    } else {
      const VECTOR2F at = m_dialog->GetOkButton().position;
      // The button reports its click on the release, so only the second Mouse call's result is
      // kept.
      widgettest::Mouse(*m_dialog, int(at.x), int(at.y), 'd');
      m_result = widgettest::Mouse(*m_dialog, int(at.x), int(at.y), 'u');
    }
  }

  void Cancel(const char* how) {
    if (std::string(how) == "Escape") {
      m_result = Type(*m_dialog, INPUT_STATE::KEY_ESCAPE);
    } else {
      const VECTOR2F at = m_dialog->GetCancelButton().position;
      widgettest::Mouse(*m_dialog, int(at.x), int(at.y), 'd');
      m_result = widgettest::Mouse(*m_dialog, int(at.x), int(at.y), 'u');
    }
  }

  BITMAP_FONT m_font;
  std::unique_ptr<VAK::JDIALOGEDIT> m_dialog;
  int m_result = 0;
};

TEST_F(NameDialogTest, LayoutPutsTheButtonsSideBySideAtTheBottomAndTheBoxInTheMiddle) {
  // The buttons sit 40 to each side of the centre, and 20 (half a button's height) above the
  // window's bottom edge: 384 + 150 - 20 = 514, giving x 472 for OK and 552 for Cancel.
  EXPECT_EQ(m_dialog->GetOkButton().position, VECTOR2F(512 - 40, 384 + 150 - 20));
  EXPECT_EQ(m_dialog->GetCancelButton().position, VECTOR2F(512 + 40, 384 + 150 - 20));
  const JTEXTBOX& box = m_dialog->GetTextBox();
  EXPECT_EQ(box.GetWidth(), 400.0f);
  // With the cell font's places of 20 pixels, a 400-wide box holds 400 / 20 - 1 = 19 characters.
  EXPECT_EQ(box.GetLimit(), 19);
  EXPECT_EQ(box.GetX(), 512.0f - 200.0f);
  EXPECT_EQ(box.GetY(), 384.0f - 17.0f + 50.0f);
}

TEST_F(NameDialogTest, EnterOrOkConfirmsTheTypedNameAndClearsTheBox) {
  // Both passes use the same dialog, so the second also shows that the first left an empty box
  // with the caret at 0.
  for (const char* how : {"Enter", "OK"}) {
    EXPECT_EQ(TypeText(*m_dialog, "Ж"), 0);
    EXPECT_EQ(TypeText(*m_dialog, "я"), 0);
    Type(*m_dialog, KEY_LEFT);
    EXPECT_EQ(TypeText(*m_dialog, "A"), 0);
    Confirm(how);
    EXPECT_EQ(m_result, VAK::JDIALOGEDIT::RESULT_NAME) << how;
    EXPECT_EQ(m_dialog->GetName(), "ЖAя") << how;
    EXPECT_EQ(m_dialog->GetTextBox().GetLength(), 0) << how;
    EXPECT_EQ(m_dialog->GetTextBox().GetCaret(), 0) << how;
  }
}

TEST_F(NameDialogTest, EmptyConfirmationClosesWithoutANameAndLeavesTheBoxAsItWas) {
  Confirm("OK");
  EXPECT_EQ(m_result, VAK::JDIALOGEDIT::RESULT_CLOSED);
  EXPECT_EQ(m_dialog->GetName(), "");
  Click(*m_dialog, 512, 384 + 50);
  Confirm("Enter");
  EXPECT_EQ(m_result, VAK::JDIALOGEDIT::RESULT_CLOSED);
  EXPECT_EQ(m_dialog->GetName(), "");
  EXPECT_TRUE(m_dialog->GetTextBox().HasFocus());
  // Typing goes on in the same box.
  TypeText(*m_dialog, "B");
  Confirm("Enter");
  EXPECT_EQ(m_result, VAK::JDIALOGEDIT::RESULT_NAME);
  EXPECT_EQ(m_dialog->GetName(), "B");
}

TEST_F(NameDialogTest, EscapeOrCancelClosesAndClearsTheBox) {
  for (const char* how : {"Escape", "Cancel"}) {
    TypeText(*m_dialog, "Ж");
    Cancel(how);
    EXPECT_EQ(m_result, VAK::JDIALOGEDIT::RESULT_CLOSED) << how;
    EXPECT_EQ(m_dialog->GetTextBox().GetLength(), 0) << how;
  }
}

TEST_F(NameDialogTest, PressSoundPlaysWheneverOkOrCancelActs) {
  SOUND_MANAGER* sound = VAK::ST_GAME::Get()->GetSoundManager();
  ASSERT_TRUE(sound->IsEnabled());
  const std::string wav = soundtest::LongWav();
  SOUND_SAMPLE* press = sound->LoadMemory(wav.data(), wav.size());
  ASSERT_TRUE(press && press->IsLoaded());
  press->SetOverlap(true);  // every play is a voice of its own, so voices count plays
  m_dialog->SetSound(press);
  TypeText(*m_dialog, "Ж");
  Type(*m_dialog, KEY_LEFT);
  EXPECT_EQ(platform::ChannelsPlaying(-1), 0);
  Confirm("Enter");
  EXPECT_EQ(platform::ChannelsPlaying(-1), 1);
  Confirm("Enter");
  EXPECT_EQ(m_result, VAK::JDIALOGEDIT::RESULT_CLOSED);
  EXPECT_EQ(platform::ChannelsPlaying(-1), 2) << "an empty confirmation plays too";
  Cancel("Escape");
  EXPECT_EQ(platform::ChannelsPlaying(-1), 3);
  // Halting every channel resets the count. With the sound then set to null, Cancel plays nothing,
  // so the count stays 0.
  platform::HaltChannel(-1);
  m_dialog->SetSound(nullptr);
  Cancel("Cancel");
  EXPECT_EQ(platform::ChannelsPlaying(-1), 0);
}

// Backspace removes the typed Ж, and the result stays open. The click at (10, 10) lies outside the
// box and takes its focus, so the later Ж is not typed and the length stays 0.
TEST_F(NameDialogTest, NothingHappensWithoutOkCancelEnterOrEscape) {
  EXPECT_EQ(TypeText(*m_dialog, "Ж"), VAK::JDIALOGEDIT::RESULT_OPEN);
  EXPECT_EQ(Type(*m_dialog, INPUT_STATE::KEY_BACKSPACE), VAK::JDIALOGEDIT::RESULT_OPEN);
  Click(*m_dialog, 10, 10);
  EXPECT_FALSE(m_dialog->GetTextBox().HasFocus());
  EXPECT_EQ(TypeText(*m_dialog, "Ж"), VAK::JDIALOGEDIT::RESULT_OPEN);
  EXPECT_EQ(m_dialog->GetTextBox().GetLength(), 0);
}

TEST_F(NameDialogTest, DrawPrintsTitleAndPromptAndStaysOnTheScreenCentre) {
  TypeText(*m_dialog, "B");
  Renderer().ClearDrawList();
  // Draw moves the dialog to the screen centre, so the window, drawn first, is still at the old x
  // of 512.
  EXPECT_EQ(m_dialog->Draw(0), 0);
  const VECTOR2I centre = VAK::ST_GAME::Get()->GetCenter();
  EXPECT_EQ(m_dialog->position, VECTOR2F(float(centre.x), float(centre.y)));
  // Window first, at the place of the previous frame.
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ((Drawn()[0].v[0].x + Drawn()[0].v[2].x) / 2, 512.0f);
  std::vector<int> codes;
  for (const DRAW_ITEM& item : Drawn()) {
    const int code = CodeAt(m_font, item);
    if (code < 0) continue;
    codes.push_back(code);
    // 1046 and 1103 are the code points of Ж and я, the header and the prompt, which must carry
    // look.textColor. They come before the typed 'B' and the '|' after it.
    if (code == 1046 || code == 1103) {
      EXPECT_EQ(item.Color(), 0xFF445566u);
    }
  }
  EXPECT_EQ(codes, (std::vector<int>{1046, 1103, 'B', '|'}));
}

// The dialog lives only inside the inner block, so its destructor has run before the font's
// sprite, its 9 glyphs, its 64 x 64 sheet and its printing are checked.
TEST(NameDialog, BorrowedFontOutlivesTheDialog) {
  Keys().Reset();
  auto font = std::make_unique<BITMAP_FONT>();
  ASSERT_TRUE(font->Load(widgettest::CellFont()));
  const VAKTEX sheet = font->GetSprite()->GetTexture();
  {
    VAK::JDIALOGEDIT dialog(spritetest::WritePng("edit.png", 64, 32), font.get());
    TypeText(dialog, "Ж");
    dialog.Draw(0);
  }
  ASSERT_NE(font->GetSprite(), nullptr);
  EXPECT_EQ(font->GetSprite()->GetTexture(), sheet);
  EXPECT_EQ(font->GetCharCount(), 9);
  EXPECT_EQ(Renderer().GetTextureSize(sheet), VECTOR2I(64, 64)) << "the glyph sheet is still loaded";
  Renderer().ClearDrawList();
  font->PrintText(0, 0, "Ж");
  EXPECT_EQ(Drawn().size(), 1u);
}

}  // namespace
