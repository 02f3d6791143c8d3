// The mixer set-up. Placeholder interface: the sound engineer replaces the body.
#pragma once

class SOUND_MANAGER {
 public:
  int Init() { return 0; }
};
