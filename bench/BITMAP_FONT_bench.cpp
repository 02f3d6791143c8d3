// Text on the headless renderer: a formatted line of Latin and Cyrillic printed (formatting, UTF-16
// conversion, glyph look-up, one recorded quad per glyph) and measured, with a font of N glyphs. A
// screen holds a few hundred glyphs a frame; the target is a few microseconds per line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/shell/ST_GAME.h"

namespace {

// A font of the first `count` codes from 32 on, Cyrillic included, on a missing sheet (the default
// texture): the look-up and drawing work is the same.
std::string WriteFont(int count) {
  std::string fnt = "<font><info size='32'/><pages><page file='no sheet'/></pages><chars count='" +
                    std::to_string(count) + "'>";
  for (int i = 0; i < count; ++i) {
    const int code = i < 95 ? 32 + i : 0x400 + (i - 95);
    fnt += "<char id='" + std::to_string(code) + "' x='0' y='0' width='12' height='20' yoffset='4'/>";
  }
  fnt += "</chars></font>";
  const std::string path =
      (std::filesystem::temp_directory_path() / ("bench_font_" + std::to_string(count) + ".fnt")).string();
  std::ofstream(path) << fnt;
  return path;
}

// "Score: %i" with 48 more characters, a third of them Cyrillic.
constexpr const char* kLine =
    "Score: %i \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 puzzle pieces joined, "
    "\xD0\xB2\xD1\x80\xD0\xB5\xD0\xBC\xD1\x8F %i:%02i";

void PrintLine(benchmark::State& state) {
  const std::string path = WriteFont(static_cast<int>(state.range(0)));
  BITMAP_FONT font;
  (void)font.Load(path);
  std::remove(path.c_str());
  Grafix& renderer = *VAK::ST_GAME::Get()->GetGrafix();
  size_t glyphs = 0;
  for (auto _ : state) {
    renderer.ClearDrawList();
    font.SetAlignment(0);
    font.Print(512, 384, kLine, 12345, 3, 7);
    glyphs = renderer.GetDrawList().items.size();
    benchmark::DoNotOptimize(renderer.GetDrawList().items.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(glyphs));
}

void MeasureLine(benchmark::State& state) {
  const std::string path = WriteFont(static_cast<int>(state.range(0)));
  BITMAP_FONT font;
  (void)font.Load(path);
  std::remove(path.c_str());
  const std::string text = "Score: 12345 \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 puzzle pieces joined";
  for (auto _ : state) benchmark::DoNotOptimize(font.GetTextWidth(text));
}

}  // namespace

BENCHMARK(PrintLine)->Arg(96)->Arg(256);
BENCHMARK(MeasureLine)->Arg(96)->Arg(256);
BENCHMARK_MAIN();
