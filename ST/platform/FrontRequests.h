// How a second copy of the game that finds the player folder in use gets the running copy onto the
// screen: a message box of its own could open under the running copy's full-screen window, where
// nobody sees it. The copy holding the player folder's lock listens on a socket named after the user
// and that folder (its device and inode, in the abstract socket namespace, so no file is made and no
// write access to the folder is needed); a copy refused by the lock calls it once. Either end counts the other only
// when it runs as the same user: nobody else can call the game to the front, nor pass for it.
#pragma once

#include <string>

namespace platform {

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
  // True when at least one request of this user came since the last call. Never blocks.
  [[nodiscard]] bool Take();

 private:
  int m_fd = -1;
};

// Asks the process listening for the folder (or file) at path to come forward; true when one of this
// user was there to receive it.
[[nodiscard]] bool AskToComeForward(const std::string& path);

}  // namespace platform
