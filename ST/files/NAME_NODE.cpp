// Iterative release of a name list.
#include "ST/files/NAME_NODE.h"

NAME_NODE::~NAME_NODE() {
  std::unique_ptr<NAME_NODE> rest = std::move(next);
  // Each assignment detaches the following node before the current one is deleted.
  while (rest) rest = std::move(rest->next);
}
