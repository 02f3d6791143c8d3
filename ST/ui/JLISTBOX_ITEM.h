// JLISTBOX_ITEM: one line of the list box: the font it is drawn with (borrowed), its own copy of the
// text (the list's owner may free or rebuild its names at any time), and whether it is selected.
#pragma once

#include <string>

class BITMAP_FONT;

struct JLISTBOX_ITEM {
  BITMAP_FONT* font = nullptr;
  std::string text;
  bool selected = false;
};
