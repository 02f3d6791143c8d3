// Cost of one pack load as the game does it: open the pack, walk its directory from the first entry,
// read the entry raw, decrypt, inflate and check its CRC-32, close. The pack holds 300 small entries
// and one 1 MiB entry, about the shape of the interface pack; the walk to the last entry is the worst
// case of the linear search. Also the cipher alone, in bytes per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ST/files/SYS_UTILS.h"
#include "ST/files/ZIP_CRYPTO.h"

namespace {

constexpr int kSmallEntries = 300;

// A temporary folder that goes away with the process.
struct TempFolder {
  std::string path;
  TempFolder() {
    char tmpl[] = "/tmp/mozzle-bench-XXXXXX";
    if (mkdtemp(tmpl)) path = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Made once per run with Info-ZIP; "" when that is not possible.
const std::string& BenchPack() {
  static const TempFolder folder;
  static const std::string pack = [] {
    const std::string& dir = folder.path;
    if (dir.empty()) return std::string();
    for (int i = 0; i < kSmallEntries; ++i) {
      std::ofstream(dir + "/small" + std::to_string(i) + ".png") << "entry " << i << std::string(2000, 'x');
    }
    std::string big(1 << 20, '\0');
    uint32_t seed = 1;
    for (size_t i = 0; i < big.size(); ++i) {
      seed = seed * 1103515245u + 12345u;
      big[i] = static_cast<char>((seed >> 24) & 0x3F);  // compressible, but not trivially
    }
    std::ofstream(dir + "/big.png", std::ios::binary) << big;
    const std::string cmd = "cd '" + dir + "' && zip -q -X -P qorb7 pack.zip small*.png big.png";
    if (std::system(cmd.c_str()) != 0) return std::string();
    std::filesystem::rename(dir + "/pack.zip", dir + "/pack");
    return dir + "/pack";
  }();
  return pack;
}

void ReadEntry(benchmark::State& state, const char* entry) {
  const std::string& pack = BenchPack();
  if (pack.empty()) {
    state.SkipWithError("Info-ZIP zip is needed to make the pack");
    return;
  }
  std::vector<uint8_t> out;
  for (auto _ : state) {
    if (SYS_UTILS::ReadFromPack(pack.c_str(), entry, SYS_UTILS::kPackPassword, out) != SYS_UTILS::PACK_READ::OK) {
      state.SkipWithError("the entry could not be read");
      return;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.size()));
}

void BM_PackReadFirstSmallEntry(benchmark::State& state) { ReadEntry(state, "small0.png"); }
void BM_PackReadLastSmallEntry(benchmark::State& state) { ReadEntry(state, "small99.png"); }
void BM_PackReadBigEntryAfterTheWalk(benchmark::State& state) { ReadEntry(state, "big.png"); }

void BM_ZipCryptoDecrypt(benchmark::State& state) {
  std::vector<uint8_t> data(static_cast<size_t>(state.range(0)), 0x5A);
  for (auto _ : state) {
    ZIP_CRYPTO cipher(SYS_UTILS::kPackPassword);
    cipher.Decrypt(data.data(), data.size());
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_PackReadFirstSmallEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackReadLastSmallEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackReadBigEntryAfterTheWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZipCryptoDecrypt)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
