// Entry point of the game.
#include <cstdio>

int main() {
  std::puts("RUN!");
  return 0;
}
