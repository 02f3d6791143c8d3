// The end of a picture on disk with a history of 100 rows: the journaled end (marker, set.bin, the
// history row, the save deleted, the marker removed) against the same three changes written one after
// the other without the marker, which is what the marker's two extra small writes cost. Every write
// is flushed to disk, so the figures depend on the file system of TMPDIR. Standard output is the log:
// run with it sent to /dev/null.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GAME/screens/PICTURE_END.h"
#include "GAME/startup/PROFILE.h"
#include "ST/files/SYS_UTILS.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 100;

struct PLAYER {
  std::string folder;
  GAME::FINISHED_PICTURE picture;
};

// A player folder with its record, a history of kRows rows kept as a template, and the picture's end.
const PLAYER& Player() {
  static const PLAYER player = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/picture_end_bench_XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    PLAYER p{folder + "/", {}};
    p.picture.before.SetDefaults(0, false);
    p.picture.after = p.picture.before;
    p.picture.after.picturesFinished = 1;
    p.picture.entry.face = "DATA/pre/picture_s.jpg";
    p.picture.entry.count = 96;
    p.picture.saveName = "1.pzl";
    GAME::PROGRESS_HISTORY history(p.folder + "Progress.xml");
    for (int i = 0; i < kRows; ++i) {
      if (!history.Append(p.picture.entry)) std::abort();
    }
    fs::copy_file(p.folder + "Progress.xml", p.folder + "history.template");
    return p;
  }();
  return player;
}

// What the end found before it: the history of kRows rows and the save.
void Reset(const PLAYER& p) {
  fs::copy_file(p.folder + "history.template", p.folder + "Progress.xml", fs::copy_options::overwrite_existing);
  if (!SYS_UTILS::WriteFileAtomic(p.folder + p.picture.saveName, "<Save/>")) std::abort();
}

void BM_PictureEndJournaled(benchmark::State& state) {
  const PLAYER& p = Player();
  for (auto _ : state) {
    state.PauseTiming();
    Reset(p);
    state.ResumeTiming();
    bool newPicture = false;
    if (!GAME::PICTURE_END(p.folder, "Progress.xml").Write(p.picture, newPicture)) state.SkipWithError("not counted");
  }
}
BENCHMARK(BM_PictureEndJournaled)->Unit(benchmark::kMillisecond);

void BM_PictureEndUnjournaled(benchmark::State& state) {
  const PLAYER& p = Player();
  for (auto _ : state) {
    state.PauseTiming();
    Reset(p);
    state.ResumeTiming();
    GAME::PROGRESS_HISTORY history(p.folder + "Progress.xml");
    bool written = false;
    bool newPicture = false;
    const bool ok = PROFILE::WriteRecordFile(p.folder + PROFILE::kSettingsFile, p.picture.after) &&
                    GAME::SaveScore(history, p.picture.entry, written, newPicture) == GAME::kScoreSaved &&
                    SYS_UTILS::RemoveFileIfPresent(p.folder + p.picture.saveName);
    if (!ok) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_PictureEndUnjournaled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
