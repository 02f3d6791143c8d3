// How a second copy of the game that finds the player folder in use gets the running copy onto the
// screen: a message box of its own could open under the running copy's full-screen window, where
// nobody sees it. The copy holding the player folder's lock listens on a socket named after the user
// and that folder (its device and inode, in the abstract socket namespace, so no file is made and no
// write access to the folder is needed); a copy refused by the lock calls it once and waits a little
// for the answer, which only the running copy's main loop gives: the kernel queues calls for a copy
// that is stopped or hung as well, and such a copy comes to no front. Either end counts the other only
// when it runs as the same user: nobody else can call the game to the front, nor pass for it.
#pragma once

#include <string>

namespace platform {

// How long a second copy waits for the running copy's answer. A live loop answers within a frame, or
// 100 ms while paused; its longest passes (a picture cut, a save written) stay well below a second.
// Three seconds cover those on a busy machine, and a player who started the game again is not left
// waiting much longer for a word.
constexpr int kFrontAnswerWaitMs = 3000;
// kFrontAnswerWaitMs, or the milliseconds that ST_FRONT_ANSWER_MS gives: the tests of the real program
// let a running copy on a loaded machine take all the time it needs.
[[nodiscard]] int FrontAnswerWaitMs();

class FRONT_REQUESTS {
 public:
  FRONT_REQUESTS() = default;
  FRONT_REQUESTS(const FRONT_REQUESTS&) = delete;
  FRONT_REQUESTS& operator=(const FRONT_REQUESTS&) = delete;
  ~FRONT_REQUESTS();

  // Starts listening for requests about the folder (or file) at path, which must exist. True when
  // listening, also when already so; false when the name is taken or no socket can be made.
  [[nodiscard]] bool Listen(const std::string& path);
  // Frees the name: later requests find nobody. Nothing when not listening.
  void StopListening();
  // Answers every request waiting; true when at least one of this user came since the last call and
  // its caller was still there to hear the answer. Never blocks.
  [[nodiscard]] bool Take();

 private:
  int m_fd = -1;
};

// Asks the process listening for the folder (or file) at path to come forward; true when one of this
// user answered within waitMs.
[[nodiscard]] bool AskToComeForward(const std::string& path, int waitMs);

}  // namespace platform
