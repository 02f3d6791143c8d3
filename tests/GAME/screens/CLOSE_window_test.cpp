// Closing the game's window, or the system's request to end (a quit event; SIGTERM at logout, SIGHUP
// when the terminal closes), ends the game as Ctrl+Q does: a picture being played is saved, the menu
// and the cut setup's preview are not. A save that cannot be written is asked about at the close box
// and reported where nobody can be asked. The requests go the whole way: SDL's queue or the signal,
// the main loop's message pump, the shell's close hook, the game object.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "ST/ui/BUTTONACT.h"

namespace {

namespace fs = std::filesystem;
using GAME::PUZZLE;

class CloseTest : public gameflow::GameFlowTest {
 protected:
  void TearDown() override {
    GAME_CONFIG::max_save = 150;
    GameFlowTest::TearDown();
  }

  // One pass of the real main loop with the event waiting in SDL's queue.
  void CloseBy(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    int passes = 0;
    m_shell->SetWaiter([&](uint32_t) {
      if (++passes == 10) m_shell->Quit();  // the event was not heard: end all the same
    });
    ASSERT_EQ(m_shell->Run(), 0);
    m_shell->SetWaiter([](uint32_t) {});
    EXPECT_EQ(passes, 0) << "the loop ends in the pass that met the event";
  }

  int Saves() {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(m_root + "Me")) n += entry.path().extension() == ".pzl";
    return n;
  }

  // The real main loop with a request to end made after its first pass: true when the loop ended in
  // the next pass, false when it went on (for 10 passes); the loop's result in m_status.
  bool EndsAfter(const std::function<void()>& request) {
    int passes = 0;
    m_shell->SetWaiter([&](uint32_t) {
      gameflow::g_now += kFrameMs;
      if (++passes == 1) request();
      if (passes == 10) m_shell->Quit();
    });
    m_status = m_shell->Run();
    m_shell->SetWaiter([](uint32_t) {});
    return passes == 1;
  }
  static void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // The ways the system asks the game to end, besides the display going away.
  struct SYSTEM_REQUEST {
    const char* name;
    std::function<void()> send;
  };
  static std::vector<SYSTEM_REQUEST> SystemRequests() {
    return {{"SIGHUP", [] { std::raise(SIGHUP); }},
            {"SIGTERM", [] { std::raise(SIGTERM); }},
            {"quit event", [] { Push(SDL_QUIT); }}};
  }

  // Every save number below max_save taken: the next save cannot be written.
  void FillEverySaveNumber() {
    GAME_CONFIG::max_save = 2;
    testutil::WriteFile(m_root + "Me/1.pzl", "taken");
  }

  void StartPicture() {
    ClickOn(*m_game->GetBook()->GetButtons()[1]);
    GAME::PUZZLE_PACK& pack = *m_game->GetPacks()[1];
    ClickOn(*pack.GetFrame(0));
    ClickOn(*m_game->GetMenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    for (int i = 0; i < 60 && m_game->GetBoard()->state != GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING; ++i) Frame();
    ASSERT_EQ(m_game->GetBoard()->state, GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  }

  int m_status = -1;
};

TEST_F(CloseTest, ClosingSavesAPictureInPlayAsCtrlQDoes) {
  m_shell->SetCloseCallback(OnClose);
  CloseBy(SDL_WINDOWEVENT);
  EXPECT_EQ(Saves(), 0) << "nothing to save in the menu";

  ClickOn(*m_game->GetMenuButton(PUZZLE::MENU_BUTTON::cut));
  ASSERT_EQ(m_game->GetState(), PUZZLE::kParameters);
  CloseBy(SDL_WINDOWEVENT);
  EXPECT_EQ(Saves(), 0) << "the cut setup's preview is not a picture in play";
  Key(INPUT_STATE::KEY_ESCAPE);
  ASSERT_EQ(m_game->GetState(), PUZZLE::kMenu);

  StartPicture();
  CloseBy(SDL_WINDOWEVENT);
  EXPECT_EQ(Saves(), 1);
  for (const auto& entry : fs::directory_iterator(m_root + "Me")) {
    if (entry.path().extension() == ".pzl") fs::remove(entry.path());
  }
  CloseBy(SDL_QUIT);
  EXPECT_EQ(Saves(), 1) << "the system's request to end saves it too";
}

// A closed terminal, a dropped remote session or a logout: the picture in play is saved and the game
// ends as for the close box.
TEST_F(CloseTest, TheSystemsRequestsToEndSaveAPictureInPlay) {
  m_shell->SetCloseCallback(OnClose);
  StartPicture();
  for (const SYSTEM_REQUEST& request : SystemRequests()) {
    EXPECT_TRUE(EndsAfter(request.send)) << request.name;
    EXPECT_EQ(m_status, 0) << request.name;
    EXPECT_EQ(Saves(), 1) << request.name;
    for (const auto& entry : fs::directory_iterator(m_root + "Me")) {
      if (entry.path().extension() == ".pzl") fs::remove(entry.path());
    }
  }
}

// The close box has a player in front of it: a save that cannot be written keeps the puzzle on the
// table and asks, as Ctrl+Q does, and while the question is open it alone answers. Where nobody can be
// asked, the game ends all the same, saying on standard error that the puzzle is lost, with a failing
// result.
TEST_F(CloseTest, ASaveThatCannotBeWrittenIsAskedAboutOrReported) {
  m_shell->SetCloseCallback(OnClose);
  StartPicture();
  FillEverySaveNumber();
  EXPECT_FALSE(EndsAfter([] { Push(SDL_WINDOWEVENT); }));
  GAME::PUZZLE_MESSAGE_WRITE* message = m_game->GetWriteMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetTextKey(), "save_failed");
  EXPECT_EQ(m_game->GetBoard()->state, GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  EXPECT_FALSE(EndsAfter([] { Push(SDL_WINDOWEVENT); })) << "the open question answers";
  EXPECT_EQ(m_game->GetWriteMessage(), message);

  for (const SYSTEM_REQUEST& request : SystemRequests()) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(EndsAfter(request.send)) << request.name;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_status, VAK::ST_GAME::kExitNotKept) << request.name;
    EXPECT_NE(err.find("Error: the puzzle in play could not be saved"), std::string::npos) << request.name << err;
  }
  EXPECT_EQ(Saves(), 1) << "only the number that was taken";
}

}  // namespace
