// Mouse and key counters of one update. Placeholder interface: the input engineer replaces the body.
#pragma once

class INPUT_STATE {
 public:
  void Reset() {}
  // Ages the button and key counters at the end of an update.
  void Update() {}
};
