// Counter ageing, key and Shift slots, typed text and the inverse of the letterbox fit.
#include "ST/shell/INPUT_STATE.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Plays a script on a counter: 'D' down, 'U' up, '|' update, '?' read. Returns the readings.
std::vector<int> Play(const std::string& script, const std::function<void(INPUT_STATE&, bool)>& press,
                      const std::function<int(const INPUT_STATE&)>& read) {
  // Each script runs on a fresh state, so every reading starts from untouched counters.
  INPUT_STATE input;
  std::vector<int> readings;
  // Other characters are skipped and only '?' reads, so the returned vector has one entry per '?',
  // in order.
  for (char c : script) {
    if (c == 'D') press(input, true);
    if (c == 'U') press(input, false);
    if (c == '|') input.Update();
    if (c == '?') readings.push_back(read(input));
  }
  return readings;
}

struct CounterCase {
  const char* what;
  const char* script;
  std::vector<int> readings;
};

// These cases set the convention: a press reads 1, each update while held adds 1, a release reads
// -1 and the next update makes it 0. A release in the same update as its press is held back, so
// "DU?" still reads 1 and only the update shows -1. In the last case the press is a full update
// old, so U reads -1 at once and the new D reads 1.
const CounterCase COUNTER_CASES[] = {
    {"held over three updates, then released", "D?|?|?|U?|?", {1, 2, 3, -1, 0}},
    // A tap shorter than one update: the press is seen first, the release one update later.
    {"pressed and released between two updates", "DU?|?|?", {1, -1, 0}},
    {"up without a down", "U?|?", {0, 0}},
    {"double click within one update still counts once", "DUDU?|?|?", {1, -1, 0}},
    {"release and press again within one update", "D|?U?D?|?", {2, -1, 1, 2}},
};

TEST(InputCounters, ButtonsAndKeysFollowTheCounterConvention) {
  // Sources and readers pair by index (left button, right button, then key 0x41 through OnKeyDown
  // and OnKeyUp), and each pair runs through every case.
  const std::vector<std::pair<const char*, std::function<void(INPUT_STATE&, bool)>>> sources = {
      {"left", [](INPUT_STATE& in, bool d) { in.SetLeftButton(d); }},
      {"right", [](INPUT_STATE& in, bool d) { in.SetRightButton(d); }},
      {"key", [](INPUT_STATE& in, bool d) { d ? in.OnKeyDown(0x41) : in.OnKeyUp(0x41); }},
  };
  const std::function<int(const INPUT_STATE&)> readers[] = {
      [](const INPUT_STATE& in) { return in.GetLeftButton(); },
      [](const INPUT_STATE& in) { return in.GetRightButton(); },
      [](const INPUT_STATE& in) { return int(in.GetKey(0x41)); },
  };
  for (size_t s = 0; s < sources.size(); ++s) {
    for (const CounterCase& c : COUNTER_CASES) {
      EXPECT_EQ(Play(c.script, sources[s].second, readers[s]), c.readings) << sources[s].first << ": " << c.what;
    }
  }
}

TEST(InputCounters, LongHoldsWrapToTwoWithoutLookingReleased) {
  INPUT_STATE input;
  input.SetLeftButton(true);
  input.OnKeyDown(0x41);
  // 126 updates after the press take both counters from 1 to 127.
  for (int i = 0; i < 126; ++i) input.Update();
  EXPECT_EQ(input.GetLeftButton(), 127);
  EXPECT_EQ(input.GetKey(0x41), 127);
  input.Update();
  EXPECT_EQ(input.GetLeftButton(), 128);  // buttons are 32-bit and wrap one update later
  // From 127 the key counter goes to 2 rather than to a value at or below zero, which would read
  // as a release or no press.
  EXPECT_EQ(input.GetKey(0x41), 2);
  input.Update();
  // The button counter wraps one update later, from 128 to 3, and matches the key again.
  EXPECT_EQ(input.GetLeftButton(), 3);
  EXPECT_EQ(input.GetKey(0x41), 3);
}

TEST(InputCounters, AutoRepeatAddsToTheCount) {
  INPUT_STATE input;
  input.OnKeyDown(0x26);
  input.Update();
  input.OnKeyDown(0x26);
  input.OnKeyDown(0x26);
  // The press gives 1 and the update 2. Each further down without an up then adds one, giving 3
  // and then 4.
  EXPECT_EQ(input.GetKey(0x26), 4);
}

TEST(InputKeys, EveryPressAndTheShiftReleaseAreLogged) {
  INPUT_STATE input;
  testing::internal::CaptureStdout();
  input.OnKeyDown(INPUT_STATE::KEY_SHIFT);
  input.OnKeyDown(0x41);
  input.OnKeyDown(0x41);
  input.OnKeyUp(0x41);
  input.OnKeyUp(INPUT_STATE::KEY_SHIFT);
  const std::string log = testing::internal::GetCapturedStdout();
  // Every down prints its decimal code, Shift's and repeats included. Releasing the letter prints
  // nothing, and releasing Shift prints the unlock line.
  EXPECT_EQ(log, "16\n65\n65\nshift unlock\n");
}

TEST(InputKeys, ShiftHoldsTheCapsLockSlot) {
  INPUT_STATE input;
  input.OnKeyDown(INPUT_STATE::KEY_SHIFT);
  // Pressing Shift sets slot 20 to 1 as well as Shift's own slot.
  EXPECT_EQ(input.GetKey(20), 1);
  EXPECT_EQ(input.GetKey(16), 1);
  EXPECT_EQ(input.GetLastKey(), 0);  // Shift is not a key press of its own

  input.OnKeyDown(0x41);
  input.OnTextInput("A");
  EXPECT_EQ(input.GetTypedText(), u"A");
  EXPECT_TRUE(input.IsCharReady());
  EXPECT_EQ(input.GetTypedKey(), 0x41);

  input.Update();
  input.Update();
  EXPECT_EQ(input.GetKey(20), 1);  // ageing leaves the slot alone
  // Shift's own slot ages like any counter: 1, then 2, then 3.
  EXPECT_EQ(input.GetKey(16), 3);

  input.OnKeyUp(INPUT_STATE::KEY_SHIFT);
  // Release sets slot 20 straight to 0, while Shift's slot takes the usual -1.
  EXPECT_EQ(input.GetKey(20), 0);
  EXPECT_EQ(input.GetKey(16), -1);
}

TEST(InputKeys, NonTypingKeysNeverMakeACharacterReady) {
  // Each code gets a fresh state. The text sent after it is dropped, yet the press still counts
  // and becomes the last key.
  for (int key : {8, 13, 17, 35, 36, 37, 38, 39, 40, 45, 46, 107}) {
    INPUT_STATE input;
    input.OnKeyDown(key);
    input.OnTextInput("+");  // what the platform sends for the numeric-pad plus
    EXPECT_FALSE(input.IsCharReady()) << key;
    EXPECT_EQ(input.GetTypedKey(), 0) << key;
    EXPECT_EQ(input.GetKey(key), 1) << key;
    EXPECT_EQ(input.GetLastKey(), key) << key;
  }
}

struct TextCase {
  const char* what;
  std::string utf8;
  std::u16string typed;  // empty: nothing typed
};

TEST(InputKeys, TypedTextKeepsPrintableCharactersOnly) {
  // Control characters (C0, C1 and 0x7F) are removed, and each malformed byte in these cases
  // becomes U+FFFD. The text also stops at 15 UTF-16 units: 14 x's plus an emoji needing 2 units
  // would make 16, so the emoji is dropped whole.
  const TextCase cases[] = {
      {"Cyrillic", "ф", u"ф"},
      {"Shift and a digit", "!", u"!"},
      {"dead key and letter", "´e", u"´e"},
      {"Tab", "\t", u""},
      {"Escape", "\x1B", u""},
      {"Enter", "\r", u""},
      {"Backspace", "\b", u""},
      {"Delete character", "\x7F", u""},
      {"C1 control", "\xC2\x85", u""},
      {"controls around a letter", "\ta\r", u"a"},
      {"malformed bytes", "\xFF", u"\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"capped at 15 units", std::string(20, 'x'), std::u16string(15, u'x')},
      {"surrogate pair not split", std::string(14, 'x') + "\xF0\x9F\x98\x80", std::u16string(14, u'x')},
      {"surrogate pair kept", "\xF0\x9F\x98\x80", u"\U0001F600"},
  };
  // Every case follows a key down of 0x46, since typed text belongs to the latest press. A case
  // left with no printable text reports typed key 0.
  for (const TextCase& c : cases) {
    INPUT_STATE input;
    input.OnKeyDown(0x46);
    input.OnTextInput(c.utf8);
    EXPECT_EQ(input.GetTypedText(), c.typed) << c.what;
    EXPECT_EQ(input.IsCharReady(), !c.typed.empty()) << c.what;
    EXPECT_EQ(input.GetTypedKey(), c.typed.empty() ? 0 : 0x46) << c.what;
  }
}

TEST(InputKeys, TypedTextBelongsToTheLatestKeyPress) {
  INPUT_STATE input;
  input.OnKeyDown(0x41);
  input.OnTextInput("ф");
  EXPECT_EQ(input.GetTypedTextUtf8(), "ф");

  // The text outlives the update, the readiness does not.
  input.Update();
  EXPECT_EQ(input.GetTypedText(), u"ф");
  EXPECT_FALSE(input.IsCharReady());
  // The typed key clears on update together with the readiness.
  EXPECT_EQ(input.GetTypedKey(), 0);

  // A press that types nothing (F1) empties it.
  input.OnKeyDown(0x41);
  input.OnTextInput("a");
  input.OnKeyDown(0x70);
  EXPECT_EQ(input.GetTypedText(), u"");
  EXPECT_FALSE(input.IsCharReady());
}

// Fast typing or a slow frame brings several presses into one update: the counters and the typed text
// keep only the latest, the text edits keep every one in order until the update.
TEST(InputKeys, EveryEditOfOneUpdateIsKeptInOrder) {
  INPUT_STATE input;
  input.OnKeyDown('A');
  input.OnTextInput("a");
  input.OnKeyDown(INPUT_STATE::KEY_BACKSPACE);
  input.OnKeyUp(INPUT_STATE::KEY_BACKSPACE);
  input.OnKeyDown(INPUT_STATE::KEY_BACKSPACE);
  input.OnKeyDown('B');
  input.OnTextInput("\tb");
  input.OnKeyDown(0x70);  // F1 edits nothing
  input.OnKeyDown(INPUT_STATE::KEY_LEFT);
  input.OnKeyDown(INPUT_STATE::KEY_DELETE);
  input.OnKeyDown(INPUT_STATE::KEY_RIGHT);
  input.OnKeyDown(107);  // the numeric-pad plus types nothing, whatever text follows it
  input.OnTextInput("+");
  std::vector<std::pair<int, std::u16string>> edits;
  for (const auto& e : input.GetTextEdits()) edits.emplace_back(e.key, e.text);
  // Typed text comes as key 0 with only its printable part, so "\tb" gives "b". Backspace, Left,
  // Delete and Right each give their key with empty text, one per key down, and key ups add
  // nothing.
  const std::vector<std::pair<int, std::u16string>> expected{{0, u"a"},
                                                             {INPUT_STATE::KEY_BACKSPACE, u""},
                                                             {INPUT_STATE::KEY_BACKSPACE, u""},
                                                             {0, u"b"},
                                                             {INPUT_STATE::KEY_LEFT, u""},
                                                             {INPUT_STATE::KEY_DELETE, u""},
                                                             {INPUT_STATE::KEY_RIGHT, u""}};
  EXPECT_EQ(edits, expected);
  input.Update();
  EXPECT_TRUE(input.GetTextEdits().empty());

  // An update that never comes (a paused game) holds a bounded number.
  for (int i = 0; i < 1000; ++i) input.OnTextInput("x");
  // The cap holds even for text input with no key down before it: 1000 inputs leave exactly
  // MAX_TEXT_EDITS entries.
  EXPECT_EQ(input.GetTextEdits().size(), INPUT_STATE::MAX_TEXT_EDITS);
  input.Reset();
  EXPECT_TRUE(input.GetTextEdits().empty());
}

TEST(InputMouse, MovesKeepPreviousPositionAndDelta) {
  INPUT_STATE input;
  input.OnMouseMove(10, 20);
  input.OnMouseMove(-5, 25);  // captured drags report points outside the window
  EXPECT_EQ(input.GetPreviousMouse(), VECTOR2I(10, 20));
  int x = 0;
  int y = 0;
  input.GetMouseDelta(x, y);
  // The delta is the latest point minus the one before: -5 - 10 = -15 and 25 - 20 = 5.
  EXPECT_EQ(VECTOR2I(x, y), VECTOR2I(-15, 5));
  float fx = 0;
  float fy = 0;
  input.GetMousePos(fx, fy);
  EXPECT_EQ(VECTOR2F(fx, fy), VECTOR2F(-5.0f, 25.0f));

  input.Update();
  input.GetMouseDelta(x, y);
  // After Update the delta reads zero, while the position stays at the last move.
  EXPECT_EQ(VECTOR2I(x, y), VECTOR2I(0, 0));
  input.GetMousePosInt(x, y);
  EXPECT_EQ(VECTOR2I(x, y), VECTOR2I(-5, 25));
}

TEST(InputMouse, RectangleAndCircleTestsAreStrict) {
  struct Case {
    VECTOR2I mouse;
    bool inRect;    // rectangle (10, 20, 30, 40)
    bool inCircle;  // centre (0, 0), radius 5
  };
  // The rectangle reads as x, y, width, height with both edges excluded, so x runs from 11 to 39
  // and y from 21 to 59. The circle excludes its rim: (3, 4) lies exactly 5 away and is outside,
  // while (3, 3), about 4.24 away, is inside.
  const Case cases[] = {
      {{11, 21}, true, false}, {{10, 30}, false, false}, {{40, 30}, false, false},
      {{39, 59}, true, false}, {{20, 60}, false, false}, {{3, 4}, false, false},
      {{3, 3}, false, true},   {{0, -4}, false, true},
  };
  for (const Case& c : cases) {
    INPUT_STATE input;
    input.OnMouseMove(c.mouse.x, c.mouse.y);
    EXPECT_EQ(input.MouseInRect(10, 20, 30, 40), c.inRect) << c.mouse.x << "," << c.mouse.y;
    EXPECT_EQ(input.MouseInCircle(0.0f, 0.0f, 5.0f), c.inCircle) << c.mouse.x << "," << c.mouse.y;
  }
}

TEST(InputMouse, ClearButtonsAndResetForgetEverything) {
  INPUT_STATE input;
  input.SetLeftButton(true);
  input.SetRightButton(true);
  input.ClearButtons();
  // ClearButtons zeroes both buttons outright, without the -1 a release gives.
  EXPECT_EQ(input.GetLeftButton(), 0);
  EXPECT_EQ(input.GetRightButton(), 0);

  input.OnKeyDown(INPUT_STATE::KEY_SHIFT);
  input.OnKeyDown(0x41);
  input.OnTextInput("A");
  input.OnMouseMove(3, 4);
  input.Reset();
  // Reset clears the slot Shift set as well as the key counters, typed text, readiness and mouse
  // position.
  EXPECT_EQ(input.GetKey(20), 0);
  EXPECT_EQ(input.GetKey(0x41), 0);
  EXPECT_EQ(input.GetTypedText(), u"");
  EXPECT_FALSE(input.IsCharReady());
  EXPECT_EQ(input.GetMouseX(), 0);
}

TEST(InputMouse, ClientPointsMapBackThroughTheLetterboxFit) {
  struct Case {
    SCREEN_FIT fit;
    VECTOR2I client;
    VECTOR2I logical;
  };
  const SCREEN_FIT wide{1024, 768, 1440, 1080, 240, 0};  // 1024 x 768 into 1920 x 1080
  const SCREEN_FIT tall{1024, 768, 1280, 960, 0, 32};    // 1024 x 768 into 1280 x 1024
  const SCREEN_FIT bars{1920, 1080, 1920, 1080, 0, 60};  // 1920 x 1080 into 1920 x 1200, unscaled
  const SCREEN_FIT none{};                               // no logical size set yet
  // Each point loses the fit's offset, is scaled by logical over scaled size and is cut toward
  // zero. In wide, (100, 10) gives (100 - 240) × 1024 / 1440 = -99.6, so -99, and 10 × 768 / 1080
  // = 7.1, so 7. In tall, (640, 0) gives -32 × 768 / 960 = -25.6, so -25. Points outside the
  // picture are not clamped, and an empty fit returns the point unchanged.
  const Case cases[] = {
      {wide, {240, 0}, {0, 0}},        {wide, {1679, 1079}, {1023, 767}}, {wide, {100, 10}, {-99, 7}},
      {wide, {1919, 540}, {1193, 384}}, {tall, {0, 32}, {0, 0}},          {tall, {1279, 991}, {1023, 767}},
      {tall, {640, 0}, {512, -25}},    {bars, {5, 60}, {5, 0}},           {bars, {5, 1139}, {5, 1079}},
      {none, {17, -3}, {17, -3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(INPUT_STATE::ClientToLogical(c.fit, c.client.x, c.client.y), c.logical)
        << c.client.x << "," << c.client.y << " into " << c.fit.scaledWidth << "x" << c.fit.scaledHeight;
  }
}

}  // namespace
