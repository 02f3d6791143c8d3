// The menu's settings window and the in-game options: live changes reported by code, the record
// written only on OK (so Cancel leaves it exactly as it was), the colour row, and the sub-windows
// that take Enter and Escape while they are open.
#include "GAME/screens/PUZZLE_SETTINGS.h"

#include <gtest/gtest.h>

#include <memory>

#include "GAME/screens/APPLY_RESOLUTION.h"
#include "GAME/screens/COLOR_PICKER.h"
#include "GAME/screens/PUZZLE_AUTHORS.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_RESOLUTION.h"
#include "GAME/screens/RESOLUTION_ITEM.h"
#include "GAME/screens/SETTINGS_CONTROLS.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "WINDOWS_fixture.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTON.h"
#include "ST/ui/JBUTTONCHK.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JSLIDER_E.h"

namespace {

using namespace windowtest;
using GAME::PUZZLE_OPTIONS_GAME;
using GAME::PUZZLE_SETTINGS;

class Settings : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    m_record.SetDefaults(GAME::PUZZLE_RESOLUTION::kModeXga, false);
    m_record.musicVolume = 0.305f;
    m_record.soundVolume = 0.7f;
    m_record.cursor = 1;
    m_record.color = static_cast<int32_t>(0xFF95ABFDu);
    m_stored = m_record.ToBytes();
  }
  std::unique_ptr<PUZZLE_SETTINGS> OpenSettings() {
    SYS_UTILS::Get().SetPackPath(GAME_RESOURCES::gui_pack).SetPackPassword(SYS_UTILS::kPackPassword);
    auto window = std::make_unique<PUZZLE_SETTINGS>(GAME_RESOURCES::check_box, nullptr, &m_record);
    EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr) << "the window clears the pack it was built under";
    return window;
  }
  std::unique_ptr<PUZZLE_OPTIONS_GAME> OpenOptions() {
    SYS_UTILS::Get().SetPackPath(GAME_RESOURCES::gui_pack).SetPackPassword(SYS_UTILS::kPackPassword);
    auto window = std::make_unique<PUZZLE_OPTIONS_GAME>(&m_record);
    EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr);
    return window;
  }
  [[nodiscard]] bool RecordUnchanged() const { return m_record.ToBytes() == m_stored; }

  PUZZLE_PLAYER_PROFILE m_record;
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> m_stored{};
};

TEST_F(Settings, LiveChangesAreReportedAndCancelLeavesTheRecordExactlyAsItWas) {
  for (const int close : {0, 1}) {  // Cancel clicked, Escape
    auto s = OpenSettings();
    const UPDATE update = [&] { return s->Update(0, 0.0f); };
    GAME::SETTINGS_CONTROLS& c = s->GetControls();
    EXPECT_EQ(c.GetMusicSlider()->GetPercent(), 30.0f) << "0.305 shows as 30";
    EXPECT_EQ(ClickAt(update, c.GetMusicSlider()->GetPlusButton().position), PUZZLE_SETTINGS::kMusic);
    EXPECT_FLOAT_EQ(s->GetMusicVolume(), 0.31f);
    EXPECT_EQ(ClickAt(update, c.GetSoundSlider()->GetMinusButton().position), PUZZLE_SETTINGS::kSound);
    EXPECT_FLOAT_EQ(s->GetSoundVolume(), 0.69f);
    EXPECT_EQ(ClickAt(update, c.GetCursorCheck()->position), PUZZLE_SETTINGS::kCursor);
    EXPECT_FALSE(s->GetCursor());
    EXPECT_EQ(ClickAt(update, s->GetFastCollectorCheck()->position), PUZZLE_SETTINGS::kFastCollector);
    EXPECT_TRUE(s->GetFastCollector());
    EXPECT_TRUE(RecordUnchanged()) << "nothing reaches the record before OK";
    const int rc = close == 0 ? ClickAt(update, s->GetCancelButton()->position)
                              : PressKey(update, INPUT_STATE::KEY_ESCAPE);
    EXPECT_EQ(rc, PUZZLE_SETTINGS::kCancelled);
    EXPECT_TRUE(RecordUnchanged());
  }
}

TEST_F(Settings, OkWritesThePendingValuesAndEnterIsOk) {
  {
    auto s = OpenSettings();
    const UPDATE update = [&] { return s->Update(0, 0.0f); };
    EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), PUZZLE_SETTINGS::kAccepted);
    EXPECT_TRUE(RecordUnchanged()) << "untouched sliders write 0.305 back, not the slider's 0.30";
  }
  auto s = OpenSettings();
  const UPDATE update = [&] { return s->Update(0, 0.0f); };
  (void)ClickAt(update, s->GetFastCollectorCheck()->position);
  (void)ClickAt(update, s->GetControls().GetMusicSlider()->GetMinusButton().position);
  EXPECT_EQ(ClickAt(update, s->GetOkButton()->position), PUZZLE_SETTINGS::kAccepted);
  EXPECT_EQ(m_record.fastCollector, 1);
  EXPECT_FLOAT_EQ(m_record.musicVolume, 0.29f);
  EXPECT_FLOAT_EQ(m_record.soundVolume, 0.7f);
}

TEST_F(Settings, ASubWindowTakesEnterAndEscapeWhileItIsOpen) {
  auto s = OpenSettings();
  const UPDATE update = [&] { return s->Update(0, 0.0f); };
  // The credits window: Escape does nothing there, Enter closes only it.
  EXPECT_EQ(ClickAt(update, s->GetCreditsButton()->position), 0);
  ASSERT_NE(s->GetCredits(), nullptr);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), 0);
  EXPECT_NE(s->GetCredits(), nullptr);
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), 0);
  EXPECT_EQ(s->GetCredits(), nullptr);
  // The mode dialog: Escape cancels only the dialog, Enter with the mode unchanged closes only it.
  for (const int key : {INPUT_STATE::KEY_ESCAPE, INPUT_STATE::KEY_ENTER}) {
    EXPECT_EQ(ClickAt(update, s->GetModeButton()->position), 0);
    ASSERT_NE(s->GetModeDialog(), nullptr);
    EXPECT_EQ(PressKey(update, key), 0) << key;
    EXPECT_EQ(s->GetModeDialog(), nullptr) << key;
  }
  EXPECT_TRUE(RecordUnchanged());
  // With the sub-windows gone, the keys reach the settings window again.
  EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ENTER), PUZZLE_SETTINGS::kAccepted);
}

TEST_F(Settings, AModeChangeIsPassedOnAndTheWindowsFollowTheNewScreen) {
  auto s = OpenSettings();
  const UPDATE update = [&] { return s->Update(0, 0.0f); };
  (void)ClickAt(update, s->GetModeButton()->position);
  GAME::PUZZLE_RESOLUTION* dialog = s->GetModeDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->GetModeLine(1), nullptr);
  const VECTOR2I line = dialog->GetModeLine(1)->GetPosition();
  EXPECT_EQ(ClickAt(update, VECTOR2F(float(line.x), float(line.y))), 0);
  EXPECT_EQ(m_record.screen, GAME::PUZZLE_RESOLUTION::kModeMacAir);
  EXPECT_EQ(ClickAt(update, dialog->GetOkButton()->position), PUZZLE_SETTINGS::kModeChanged);
  ASSERT_NE(dialog->GetConfirmation(), nullptr);

  // What the game object does with the code: switch the real window to the record's mode, then let
  // the window lay itself out again.
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SystemReset(1440, 900, m_record.fullScreen != 0);
  EXPECT_EQ(shell->GetWindow()->GetWidth(), 1440);
  EXPECT_EQ(s->Update(PUZZLE_SETTINGS::kRelayout, 0.0f), 0);
  EXPECT_EQ(s->position, VECTOR2F(720.0f, 450.0f));
  EXPECT_EQ(dialog->position, VECTOR2F(720.0f, 450.0f));
  EXPECT_EQ(dialog->GetConfirmation()->position, VECTOR2F(720.0f, 450.0f));

  // Kept: the dialog closes, the new mode stays in the record, and the owner is told to store it.
  EXPECT_EQ(ClickAt(update, dialog->GetConfirmation()->GetOkButton()->position), PUZZLE_SETTINGS::kModeKept);
  EXPECT_EQ(s->GetModeDialog(), nullptr);
  EXPECT_EQ(m_record.screen, GAME::PUZZLE_RESOLUTION::kModeMacAir);
}

// The twin buttons' labels share one size even when only one of them needed to shrink.
TEST_F(Settings, TheTwinButtonsLabelsShareOneSize) {
  TEXT_SETUP texts;
  texts.Set(GAME_STRINGS::settings_menu_resolution, std::string(30, 'A'));
  texts.Set(GAME_STRINGS::settings_menu_autor, "BB");
  auto s = OpenSettings();
  const std::vector<DRAW_ITEM> drawn = DrawnInOverlay([&] { (void)s->Draw(0); });
  const std::vector<DRAW_ITEM> a = texts.Glyphs(drawn, 'A');
  const std::vector<DRAW_ITEM> b = texts.Glyphs(drawn, 'B');
  ASSERT_EQ(a.size(), 30u);
  ASSERT_EQ(b.size(), 2u);
  const float height = a[0].v[1].y - a[0].v[0].y;
  EXPECT_LT(height, 20.0f) << "thirty A's are wider than the button";
  for (const DRAW_ITEM& g : b) EXPECT_FLOAT_EQ(g.v[1].y - g.v[0].y, height);
}

// Names given one per line with blank lines between them read as a centred column, one line apart.
TEST_F(Settings, CreditsCentreEachProgrammerOneLineApart) {
  TEXT_SETUP texts;
  for (std::string* t : {&GAME_STRINGS::authors_header, &GAME_STRINGS::authors_company_1, &GAME_STRINGS::authors_artist,
                         &GAME_STRINGS::authors_artist_name, &GAME_STRINGS::authors_company_2,
                         &GAME_STRINGS::authors_programmers, &GAME_STRINGS::authors_manager_name}) {
    texts.Set(*t, "");
  }
  texts.Set(GAME_STRINGS::authors_programmers_name, "12\n\nAAAA\n\n3");
  texts.Set(GAME_STRINGS::authors_manager, "B");
  auto s = OpenSettings();
  (void)ClickAt([&] { return s->Update(0, 0.0f); }, s->GetCreditsButton()->position);
  ASSERT_NE(s->GetCredits(), nullptr);
  const std::vector<DRAW_ITEM> drawn = DrawnInOverlay([&] { (void)s->Draw(0); });
  // tx: a fifth of the window's width right of its centre; the names from 65 below the second group.
  const float tx = 512.0f + 760.0f / 5.0f;
  const float first = 384.0f - 80.0f + 65.0f - 10.0f;  // top of a line centred there
  const struct {
    int code;
    size_t count;
    float top;
  } lines[] = {{'1', 1, first}, {'A', 4, first + 20.0f}, {'3', 1, first + 40.0f}};
  for (const auto& line : lines) {
    std::vector<DRAW_ITEM> glyphs = texts.Glyphs(drawn, line.code);
    if (line.code == '1') {
      const std::vector<DRAW_ITEM> two = texts.Glyphs(drawn, '2');
      glyphs.insert(glyphs.end(), two.begin(), two.end());
    }
    ASSERT_EQ(glyphs.size(), line.count + (line.code == '1' ? 1 : 0)) << char(line.code);
    // Centred as the font centres: on the line's advance, which ends with one spacing.
    const float left = glyphs.front().v[0].x;
    const float right = glyphs.back().v[2].x + 5.0f;
    EXPECT_NEAR((left + right) / 2.0f, tx, 1.0f) << char(line.code);
    EXPECT_EQ(glyphs.front().v[0].y, line.top) << char(line.code);
  }
  const std::vector<DRAW_ITEM> manager = texts.Glyphs(drawn, 'B');
  ASSERT_EQ(manager.size(), 1u);
  EXPECT_GE(manager[0].v[0].y, first + 80.0f) << "the manager's heading keeps a line clear below the names";
}

// The title heads the column of the credits beside the picture: centred on the names' axis, a fifth
// of the window's width right of its centre, and shrunk when longer than the column inside the frame.
TEST_F(Settings, CreditsTitleStandsOnTheNamesAxis) {
  const float tx = 512.0f + 760.0f / 5.0f;
  const float frameRight = 512.0f + 760.0f / 2.0f - 0.05f * 760.0f;
  for (const size_t length : {size_t{2}, size_t{40}}) {
    TEXT_SETUP texts;
    for (std::string* t : {&GAME_STRINGS::authors_artist, &GAME_STRINGS::authors_artist_name,
                           &GAME_STRINGS::authors_company_2, &GAME_STRINGS::authors_programmers,
                           &GAME_STRINGS::authors_programmers_name, &GAME_STRINGS::authors_manager,
                           &GAME_STRINGS::authors_manager_name}) {
      texts.Set(*t, "");
    }
    texts.Set(GAME_STRINGS::authors_header, std::string(length, 'A'));
    texts.Set(GAME_STRINGS::authors_company_1, "B");
    auto s = OpenSettings();
    (void)ClickAt([&] { return s->Update(0, 0.0f); }, s->GetCreditsButton()->position);
    ASSERT_NE(s->GetCredits(), nullptr);
    const std::vector<DRAW_ITEM> drawn = DrawnInOverlay([&] { (void)s->Draw(0); });
    const std::vector<DRAW_ITEM> title = texts.Glyphs(drawn, 'A');
    const std::vector<DRAW_ITEM> company = texts.Glyphs(drawn, 'B');
    ASSERT_EQ(title.size(), length);
    ASSERT_EQ(company.size(), 1u);
    const float glyph = title.front().v[2].x - title.front().v[0].x;
    const float advance = length > 1 ? title[1].v[0].x - title[0].v[0].x : glyph;
    // Centred as the font centres: on the line's advance, which ends with one spacing.
    const float centre = (title.front().v[0].x + title.back().v[0].x + advance) / 2.0f;
    EXPECT_NEAR(centre, tx, 1.5f) << length;
    EXPECT_NEAR((company[0].v[0].x + company[0].v[2].x + 5.0f) / 2.0f, tx, 1.0f);
    EXPECT_LE(title.back().v[2].x, frameRight) << length;
  }
}

TEST_F(Settings, OptionsReportColoursAndWriteThemOnlyOnOk) {
  {
    auto o = OpenOptions();
    EXPECT_EQ(o->GetColorPicker().GetSelected(), 2) << "the record's colour is the third swatch";
    const UPDATE update = [&] { return o->Update(0, 0.0f); };
    EXPECT_EQ(ClickAt(update, o->GetColorPicker().GetSwatch(0)->position), PUZZLE_OPTIONS_GAME::kColor);
    EXPECT_EQ(o->GetColor(), 0xFFFFD5D5u);
    EXPECT_EQ(o->GetColorPicker().GetSelected(), 0);
    EXPECT_EQ(ClickAt(update, o->GetControls().GetCursorCheck()->position), PUZZLE_OPTIONS_GAME::kCursor);
    EXPECT_EQ(PressKey(update, INPUT_STATE::KEY_ESCAPE), PUZZLE_OPTIONS_GAME::kCancelled);
    EXPECT_TRUE(RecordUnchanged());
  }
  auto o = OpenOptions();
  const UPDATE update = [&] { return o->Update(0, 0.0f); };
  (void)ClickAt(update, o->GetColorPicker().GetSwatch(3)->position);
  EXPECT_EQ(ClickAt(update, o->GetOkButton()->position), PUZZLE_OPTIONS_GAME::kAccepted);
  EXPECT_EQ(static_cast<uint32_t>(m_record.color), 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(m_record.musicVolume, 0.305f);
}

TEST_F(Settings, TheFirstOfEqualColoursIsSelectedAndAnUnknownColourSelectsTheFirst) {
  struct Case {
    uint32_t color;
    uint32_t second;  // color_background_1
    int selected;
  };
  const Case cases[] = {{0xFF95ABFDu, 0xFF95ABFDu, 1}, {0xFF123456u, 0xFFD4FFC3u, 0}, {0xFFFFFFFFu, 0xFFD4FFC3u, 3}};
  for (const Case& c : cases) {
    GAME_CONFIG::color_background_1 = c.second;
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    GAME::COLOR_PICKER picker(c.color);
    EXPECT_EQ(picker.GetSelected(), c.selected) << std::hex << c.color;
  }
}

}  // namespace
