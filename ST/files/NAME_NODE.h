// One element of a singly linked list of names, as SYS_UTILS::ListDirectory makes it for the player
// folders and the saved puzzles. The head owns the rest of the list; whoever holds the head owns it all.
#pragma once

#include <memory>
#include <string>

struct NAME_NODE {
  int index = 0;
  std::string name;
  std::unique_ptr<NAME_NODE> next;

  NAME_NODE() = default;
  NAME_NODE(int i, std::string n, std::unique_ptr<NAME_NODE> rest)
      : index(i), name(std::move(n)), next(std::move(rest)) {}
  NAME_NODE(const NAME_NODE&) = delete;
  NAME_NODE& operator=(const NAME_NODE&) = delete;
  // Frees the rest of the list without recursion, so a long list cannot exhaust the stack.
  ~NAME_NODE();
};
