// SDL events into the shell and its input state. Events are made by hand or pushed through SDL's own
// queue, which needs no display.
#include "ST/platform/EventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

#include "ST/shell/ST_GAME.h"

namespace {

SDL_Event Key(SDL_Scancode scancode, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = scancode;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
  return e;
}

SDL_Event Button(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

int g_deactivations = 0;
int g_activations = 0;

class EventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_deactivations = 0;
    g_activations = 0;
    m_shell = std::make_unique<VAK::ST_GAME>();
    m_shell->SetDeactivateCallback([] { ++g_deactivations; });
    m_shell->SetActivateCallback([] { ++g_activations; });
  }

  void Send(const SDL_Event& e, const platform::POINTER_MAPPING& mapping = {}) {
    platform::TranslateEvent(e, *m_shell, mapping);
  }
  INPUT_STATE& Input() { return *m_shell->GetInput(); }

  std::unique_ptr<VAK::ST_GAME> m_shell;
};

TEST(VirtualKeys, ScancodesMapToWindowsKeyCodes) {
  const std::pair<SDL_Scancode, int> cases[] = {
      {SDL_SCANCODE_A, 0x41},         {SDL_SCANCODE_Q, 0x51},         {SDL_SCANCODE_Z, 0x5A},
      {SDL_SCANCODE_0, 0x30},         {SDL_SCANCODE_1, 0x31},         {SDL_SCANCODE_9, 0x39},
      {SDL_SCANCODE_F1, 0x70},        {SDL_SCANCODE_F12, 0x7B},       {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, 13},    {SDL_SCANCODE_ESCAPE, 27},      {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_TAB, 9},          {SDL_SCANCODE_SPACE, 32},       {SDL_SCANCODE_LEFT, 37},
      {SDL_SCANCODE_UP, 38},          {SDL_SCANCODE_RIGHT, 39},       {SDL_SCANCODE_DOWN, 40},
      {SDL_SCANCODE_INSERT, 45},      {SDL_SCANCODE_DELETE, 46},      {SDL_SCANCODE_HOME, 36},
      {SDL_SCANCODE_END, 35},         {SDL_SCANCODE_PAGEUP, 33},      {SDL_SCANCODE_PAGEDOWN, 34},
      {SDL_SCANCODE_LSHIFT, 16},      {SDL_SCANCODE_RSHIFT, 16},      {SDL_SCANCODE_LCTRL, 17},
      {SDL_SCANCODE_RCTRL, 17},       {SDL_SCANCODE_KP_0, 0x60},      {SDL_SCANCODE_KP_1, 0x61},
      {SDL_SCANCODE_KP_9, 0x69},      {SDL_SCANCODE_KP_MULTIPLY, 0x6A}, {SDL_SCANCODE_KP_PLUS, 0x6B},
      {SDL_SCANCODE_KP_MINUS, 0x6D},  {SDL_SCANCODE_KP_PERIOD, 0x6E}, {SDL_SCANCODE_KP_DIVIDE, 0x6F},
      {SDL_SCANCODE_SEMICOLON, 186},  {SDL_SCANCODE_EQUALS, 187},     {SDL_SCANCODE_COMMA, 188},
      {SDL_SCANCODE_MINUS, 189},      {SDL_SCANCODE_PERIOD, 190},     {SDL_SCANCODE_SLASH, 191},
      {SDL_SCANCODE_GRAVE, 192},      {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
      {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_CAPSLOCK, 0x14},
      {SDL_SCANCODE_PAUSE, 0x13},     {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, {SDL_SCANCODE_SCROLLLOCK, 0x91},
      {SDL_SCANCODE_PRINTSCREEN, 0x2C}, {SDL_SCANCODE_LGUI, 0x5B},    {SDL_SCANCODE_RGUI, 0x5C},
      {SDL_SCANCODE_APPLICATION, 0x5D}, {SDL_SCANCODE_F13, 0x7C},     {SDL_SCANCODE_F24, 0x87},
      {SDL_SCANCODE_NONUSBACKSLASH, 0xE2}, {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const auto& [scancode, vk] : cases) {
    EXPECT_EQ(platform::VirtualKeyFromScancode(scancode), vk) << SDL_GetScancodeName(scancode);
  }
}

TEST_F(EventPumpTest, KeyPressesCarryTheirTypedText) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    int key;
    std::u16string typed;
    bool ready;
  };
  const Case cases[] = {
      {"Latin letter", {Key(SDL_SCANCODE_A, true), Text("a")}, 0x41, u"a", true},
      {"Cyrillic letter on the same key", {Key(SDL_SCANCODE_F, true), Text("\xD0\xB0")}, 0x46, u"\u0430", true},
      {"Shift and a digit types the shifted character",
       {Key(SDL_SCANCODE_LSHIFT, true), Key(SDL_SCANCODE_1, true), Text("!")}, 0x31, u"!", true},
      {"Enter types nothing", {Key(SDL_SCANCODE_RETURN, true)}, 13, u"", false},
      {"Tab text is not a character", {Key(SDL_SCANCODE_TAB, true), Text("\t")}, 9, u"", false},
      {"Escape", {Key(SDL_SCANCODE_ESCAPE, true)}, 27, u"", false},
      {"numeric-pad plus", {Key(SDL_SCANCODE_KP_PLUS, true), Text("+")}, 0x6B, u"+", false},
  };
  for (const Case& c : cases) {
    Input().Reset();
    for (const SDL_Event& e : c.events) Send(e);
    EXPECT_EQ(Input().GetKey(c.key), 1) << c.what;
    EXPECT_EQ(Input().GetLastKey(), c.key) << c.what;
    EXPECT_EQ(Input().GetTypedText(), c.typed) << c.what;
    EXPECT_EQ(Input().IsCharReady(), c.ready) << c.what;
  }
}

TEST_F(EventPumpTest, RepeatsCountAndReleasesAge) {
  Send(Key(SDL_SCANCODE_LEFT, true));
  Send(Key(SDL_SCANCODE_LEFT, true, true));
  EXPECT_EQ(Input().GetKey(37), 2);
  Send(Key(SDL_SCANCODE_LEFT, false));
  EXPECT_EQ(Input().GetKey(37), -1);
  Input().Update();
  EXPECT_EQ(Input().GetKey(37), 0);
  // Keys without a letter reach the counters too; keys without any code leave everything alone.
  Send(Key(SDL_SCANCODE_CAPSLOCK, true));
  EXPECT_EQ(Input().GetLastKey(), 0x14);
  EXPECT_EQ(Input().GetKey(0x14), 1);
  Send(Key(SDL_SCANCODE_MUTE, true));
  EXPECT_EQ(Input().GetLastKey(), 0x14);
}

TEST_F(EventPumpTest, ClicksReachTheButtonCounters) {
  // A double click within one update: the update sees a press, the next one the release.
  for (bool down : {true, false, true, false}) Send(Button(SDL_BUTTON_LEFT, down));
  EXPECT_EQ(Input().GetLeftButton(), 1);
  Send(Button(SDL_BUTTON_RIGHT, true));
  EXPECT_EQ(Input().GetRightButton(), 1);
  Send(Button(SDL_BUTTON_MIDDLE, true));
  Input().Update();
  EXPECT_EQ(Input().GetLeftButton(), -1);
  EXPECT_EQ(Input().GetRightButton(), 2);
  Input().Update();
  EXPECT_EQ(Input().GetLeftButton(), 0);
}

TEST_F(EventPumpTest, MouseMovesMapThroughTheRenderersFit) {
  Grafix& grafix = *m_shell->GetGrafix();
  grafix.ChangeVideoMode(1920, 1080, true);
  grafix.SetLogicalSize(1024, 768);
  const platform::POINTER_MAPPING mapping = platform::CurrentMapping(*m_shell);
  EXPECT_EQ(mapping.fit.shiftX, 240);
  EXPECT_EQ(mapping.fit.scaledWidth, 1440);

  Send(Motion(100, 10), mapping);
  EXPECT_EQ(VECTOR2I(Input().GetMouseX(), Input().GetMouseY()), VECTOR2I(-99, 7));
  Send(Motion(1679, 1079), mapping);
  EXPECT_EQ(VECTOR2I(Input().GetMouseX(), Input().GetMouseY()), VECTOR2I(1023, 767));

  // A window the system made half the size of the back buffer.
  platform::POINTER_MAPPING half = mapping;
  half.pixelsPerPointX = half.pixelsPerPointY = 2.0;
  Send(Motion(120, 0), half);
  EXPECT_EQ(VECTOR2I(Input().GetMouseX(), Input().GetMouseY()), VECTOR2I(0, 0));
  EXPECT_EQ(Input().GetPreviousMouse(), VECTOR2I(1023, 767));
}

TEST_F(EventPumpTest, FocusPausesAndResumes) {
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(m_shell->IsPaused());
  EXPECT_EQ(g_deactivations, 1);
  Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(m_shell->IsPaused());
  EXPECT_EQ(g_activations, 1);
}

TEST_F(EventPumpTest, QueuedEventsArePumpedInOrder) {
  SDL_Event events[] = {Key(SDL_SCANCODE_D, true), Text("д"), Button(SDL_BUTTON_LEFT, true),
                        Button(SDL_BUTTON_LEFT, false), Window(SDL_WINDOWEVENT_FOCUS_LOST)};
  for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  platform::PumpMessages(*m_shell);
  EXPECT_EQ(Input().GetKey(0x44), 1);
  EXPECT_EQ(Input().GetTypedTextUtf8(), "д");
  EXPECT_TRUE(Input().IsCharReady());
  EXPECT_EQ(Input().GetLeftButton(), 1);  // its release reaches the next update
  EXPECT_TRUE(m_shell->IsPaused());
}

// Closing the window, or the system's request to end, gives the game its say through the close hook
// and ends the main loop after the pass in which it arrived. The last window's close comes with the
// application's quit: the game hears of it once.
int g_updates = 0;
int g_closes = 0;
std::vector<Uint32> g_sent;

TEST_F(EventPumpTest, ClosingTheWindowTellsTheGameOnceAndEndsTheLoop) {
  const std::vector<Uint32> cases[] = {{SDL_QUIT}, {SDL_WINDOWEVENT}, {SDL_WINDOWEVENT, SDL_QUIT}};
  m_shell->SetWaiter([](uint32_t) {});
  m_shell->SetCloseCallback([](VAK::ST_GAME::END_REQUEST) {
    ++g_closes;
    return true;
  });
  m_shell->SetUpdateCallback([] {
    ++g_updates;
    for (Uint32 type : g_sent) {
      SDL_Event e = Window(SDL_WINDOWEVENT_CLOSE);
      e.type = type;
      SDL_PushEvent(&e);
    }
  });
  for (const std::vector<Uint32>& sent : cases) {
    g_sent = sent;
    g_updates = 0;
    g_closes = 0;
    EXPECT_EQ(m_shell->Run(), 0);
    EXPECT_EQ(g_updates, 1) << sent.size() << " events";
    EXPECT_EQ(g_closes, 1) << sent.size() << " events";
    EXPECT_FALSE(m_shell->IsRunning());
  }

  // While loading, the game object is not there to be asked: the loop just ends.
  g_closes = 0;
  m_shell->SetLoadingMode(2);
  m_shell->SetWaiter([](uint32_t) {
    SDL_Event close = Window(SDL_WINDOWEVENT_CLOSE);
    SDL_PushEvent(&close);
  });
  EXPECT_EQ(m_shell->Run(), 0);
  EXPECT_EQ(g_closes, 0);
}

// Who asked the game to end, in order, and what the game answers.
std::vector<VAK::ST_GAME::END_REQUEST> g_requests;
bool g_kept = true;
void (*g_request)() = nullptr;

class EndRequestTest : public EventPumpTest {
 protected:
  void SetUp() override {
    EventPumpTest::SetUp();
    g_requests.clear();
    m_shell->SetCloseCallback([](VAK::ST_GAME::END_REQUEST request) {
      g_requests.push_back(request);
      return g_kept;
    });
    // The request is made in the first update; the loop is ended by hand after 10 passes.
    m_shell->SetUpdateCallback([] {
      if (++g_updates == 1) g_request();
    });
    m_shell->SetWaiter([this](uint32_t) {
      if (g_updates == 10) m_shell->Quit();
    });
  }

  // Runs the loop with the request; its result.
  int RunWith(void (*request)(), bool kept) {
    g_request = request;
    g_kept = kept;
    g_updates = 0;
    g_requests.clear();
    return m_shell->Run();
  }
};

void PushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

// The system's requests to end (a quit event; SIGTERM at logout, SIGHUP when the terminal closes or
// the remote session drops, SIGINT) cannot be asked about: the game keeps what it can and the loop ends
// in that pass whatever it answers, its result failing when something could not be kept.
TEST_F(EndRequestTest, TheSystemsRequestsEndTheLoopWithNobodyToAsk) {
  const std::pair<const char*, void (*)()> cases[] = {
      {"quit event", PushQuit},
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"SIGHUP", [] { std::raise(SIGHUP); }},
      {"SIGINT", [] { std::raise(SIGINT); }},
  };
  for (const auto& [name, request] : cases) {
    for (const bool kept : {true, false}) {
      EXPECT_EQ(RunWith(request, kept), kept ? 0 : VAK::ST_GAME::kExitNotKept) << name;
      EXPECT_EQ(g_updates, 1) << name;
      EXPECT_EQ(g_requests, std::vector{VAK::ST_GAME::END_REQUEST::SYSTEM}) << name;
    }
  }
}

// The close box has a player in front of it: the game may stay and ask him instead of ending.
TEST_F(EndRequestTest, TheCloseBoxEndsTheLoopOnlyWhenTheGameAgrees) {
  const auto close = [] {
    SDL_Event e = Window(SDL_WINDOWEVENT_CLOSE);
    SDL_PushEvent(&e);
  };
  for (const bool kept : {true, false}) {
    EXPECT_EQ(RunWith(close, kept), 0);
    EXPECT_EQ(g_updates, kept ? 1 : 10);
    EXPECT_EQ(g_requests, std::vector{VAK::ST_GAME::END_REQUEST::PLAYER});
  }
}

}  // namespace
