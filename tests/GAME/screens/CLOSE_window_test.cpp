// Closing the game's window, or the system's request to end (SIGTERM at logout arrives as SDL's quit
// event), ends the game as Ctrl+Q does: a picture being played is saved, the menu and the cut setup's
// preview are not. The events go the whole way: SDL's queue, the main loop's message pump, the shell's
// close hook, the game object.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/GAME_FLOW_fixture.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "ST/ui/BUTTONACT.h"

namespace {

namespace fs = std::filesystem;
using GAME::PUZZLE;

class CloseTest : public gameflow::GameFlowTest {
 protected:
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

  void StartPicture() {
    ClickOn(*m_game->GetBook()->GetButtons()[1]);
    GAME::PUZZLE_PACK& pack = *m_game->GetPacks()[1];
    ClickOn(*pack.GetFrame(0));
    ClickOn(*m_game->GetMenuButton(PUZZLE::MENU_BUTTON::play));
    ASSERT_EQ(m_game->GetState(), PUZZLE::kPlaying);
    for (int i = 0; i < 60 && m_game->GetBoard()->state != GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING; ++i) Frame();
    ASSERT_EQ(m_game->GetBoard()->state, GAME::PUZZLE_PIECES_SYSTEM::STATE_PLAYING);
  }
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

}  // namespace
