// The .fnt reader with a real 64 x 32 glyph sheet beside it ("sheet.png"), then measuring and drawing
// every glyph it kept on the headless renderer at an extreme scale.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ST/render/BITMAP_FONT.h"
#include "ST/shell/ST_GAME.h"
#include "fuzz_util.h"

namespace {

// A 64 x 32 white PNG, written once.
void WriteSheet() {
  static const uint8_t kPng[] = {
#include "sheet_png.inc"
  };
  (void)fuzz::WriteFile("sheet.png", kPng, sizeof kPng);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    WriteSheet();
    return true;
  }();
  (void)ready;
  const std::string path = fuzz::WriteFile("f.fnt", data, size);
  Grafix& renderer = *VAK::ST_GAME::Get()->GetGrafix();
  {
    BITMAP_FONT font;
    font.Load(path);
    std::u16string all;
    for (int i = 0; i < font.GetCharCount() && i < 64; ++i) all += char16_t(0x20 + i);
    all += u"\n";
    (void)font.GetTextWidthW(all);
    for (int alignment : {0, 2, 4, 7, 8}) {
      font.SetScale(alignment == 4 ? 1e30f : 1.0f);
      font.SetAlignment(alignment);
      font.DrawTextW(2000000000, -2000000000, all);
    }
  }
  // The frame frees the released sheet and empties the draw list, as the game's next frame would.
  if (renderer.BeginFrame() == 0) {
    (void)renderer.EndFramePass();
    (void)renderer.PresentPass();
    (void)renderer.Present();
  }
  return 0;
}
