// Decoding the catalogue's pictures (every full picture and preview that pzls.xml names, from the built
// game data) with the game's decoder (libpng, libjpeg-turbo) and with the stb_image it replaced, for
// comparison. Skipped when the data has not been built.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <stb_image.h>

#include <string>
#include <vector>

#include "ST/render/IMAGE_DECODE.h"
#include "ST/files/SYS_UTILS.h"

namespace {

// Holds the encoded bytes of one picture, exactly as read from its pack.
struct PICTURE {
  std::vector<uint8_t> bytes;
};

// The full pictures come from DATA/low, the previews from DATA/pre.
const std::vector<PICTURE>& Pictures(const char* attribute, const char* pack) {
  // One list per kind of picture, kept for the whole run: "adrFm" selects the full pictures and
  // any other attribute the previews. The first call that reads something fills the list, and
  // later calls return it unchanged.
  static std::vector<PICTURE> full;
  static std::vector<PICTURE> previews;
  std::vector<PICTURE>& out = std::string(attribute) == "adrFm" ? full : previews;
  if (!out.empty()) return out;
  const std::string game = ST_GAME_DIR;
  pugi::xml_document doc;
  // A missing or unreadable pzls.xml leaves the list empty, and Decode then skips the benchmark.
  // Because the list stays empty, the next call tries to load it again.
  if (!doc.load_file((game + "/pzls.xml").c_str())) return out;
  for (const pugi::xpath_node& node : doc.select_nodes("//pzl")) {
    PICTURE p;
    const std::string pack_path = game + "/" + pack;
    // A pzl entry whose file cannot be read from the pack is dropped without a message, so the
    // list can hold fewer pictures than the catalogue names.
    if (SYS_UTILS::ReadFromPack(pack_path.c_str(), node.node().attribute(attribute).value(), SYS_UTILS::kPackPassword,
                                p.bytes) == SYS_UTILS::PACK_READ::OK) {
      out.push_back(std::move(p));
    }
  }
  return out;
}

template <bool kOurs>
void Decode(benchmark::State& state, const char* attribute, const char* pack) {
  const std::vector<PICTURE>& pictures = Pictures(attribute, pack);
  if (pictures.empty()) {
    state.SkipWithError("no game data: build with ST_BUILD_DATA=ON");
    return;
  }
  // The total grows over every iteration, so the rate counter below gives decoded pixels per
  // second of the run.
  int64_t pixels = 0;
  for (auto _ : state) {
    for (const PICTURE& p : pictures) {
      if constexpr (kOurs) {
        const auto image = IMAGE_DECODE::Decode(p.bytes.data(), p.bytes.size());
        // The skip does not stop the loop; a picture that fails to decode adds no pixels.
        if (!image) state.SkipWithError("a picture did not decode");
        pixels += image ? int64_t(image->width) * image->height : 0;
      } else {
        int w = 0;
        int h = 0;
        int channels = 0;
        // Asking stb for 4 channels makes it return RGBA whatever the file holds.
        unsigned char* rgba = stbi_load_from_memory(p.bytes.data(), int(p.bytes.size()), &w, &h, &channels, 4);
        if (!rgba) state.SkipWithError("a picture did not decode");
        stbi_image_free(rgba);
        pixels += int64_t(w) * h;
      }
    }
  }
  state.counters["pictures"] = double(pictures.size());
  state.counters["pixels/s"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
}

// Each decoder runs on both kinds: full pictures ("adrFm") from DATA/low and previews ("adrSm")
// from DATA/pre.
void BM_CataloguePictures_LibjpegTurbo(benchmark::State& state) { Decode<true>(state, "adrFm", "DATA/low"); }
void BM_CataloguePictures_Stb(benchmark::State& state) { Decode<false>(state, "adrFm", "DATA/low"); }
void BM_CataloguePreviews_LibjpegTurbo(benchmark::State& state) { Decode<true>(state, "adrSm", "DATA/pre"); }
void BM_CataloguePreviews_Stb(benchmark::State& state) { Decode<false>(state, "adrSm", "DATA/pre"); }

BENCHMARK(BM_CataloguePictures_LibjpegTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CataloguePictures_Stb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CataloguePreviews_LibjpegTurbo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CataloguePreviews_Stb)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
