// The end of a picture as it reaches the player's files, exactly once: the player's record (set.bin)
// takes the picture's counters and trophies, the progress history gets its row, and the save the
// picture was resumed from goes. Three files cannot change together, so the end writes them in an
// order that a crash or a failed write can always be sorted out from:
//
//   1. the marker (finish.xml in the player folder) names the end: the record before and after, the
//      save, and the history file's stamp (which file it is on disk, its size and time) before the row;
//   2. set.bin := the record after;
//   3. the history row is appended: from here on the picture counts;
//   4. the save is deleted;
//   5. the marker goes.
//
// A failed write in 1-3 undoes what went before (set.bin back to the record before) and the picture
// counts nowhere, its save kept. Recover, run before a player's files are read at start and before
// every end, decides an end that a crash cut short by the history alone: a history that changed since
// the stamp holds the row, so the end is completed (the save deleted); otherwise it is undone (set.bin
// put back when it holds the record after). While that fails the marker stays pending, the player's
// record is taken as it was before the end instead of set.bin's, and a new end is refused rather than
// write over the marker. A save that cannot be deleted stays named in the marker as counted: the
// gallery does not offer it, and every later Recover tries again. The history's own writing (one call,
// PROGRESS_HISTORY's SaveScore) is not this file's business: any append that either changes the file
// or leaves it as it was fits.
//
// Depends on PROFILE (reading and writing set.bin), PROGRESS_HISTORY (the row), SYS_UTILS and the
// platform's file stamps. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GAME/screens/PROGRESS_HISTORY.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"

namespace GAME {

// A finished picture: what the end writes.
struct FINISHED_PICTURE {
  PUZZLE_PLAYER_PROFILE before;  // the player's record before the picture
  PUZZLE_PLAYER_PROFILE after;   // with the picture's counters and trophies
  PROGRESS_ENTRY entry;          // its row of the history
  std::string saveName;          // the save it was resumed from, a file of the player folder; "" for none
};

// The marker's content.
struct FINISH_MARKER {
  using RECORD_BYTES = std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize>;
  // An end in progress: the fields below it are set.
  bool pending = false;
  std::string save;
  // The history file before the row: exists, device, inode, size, modification time in ns.
  bool historyExists = false;
  std::array<uint64_t, 4> historyStamp{};
  RECORD_BYTES before{};
  RECORD_BYTES after{};
  // Saves of counted pictures that could not be deleted yet.
  std::vector<std::string> counted;

  [[nodiscard]] std::string ToText() const;
  // None for text that is not a marker the game wrote: damaged, or naming a save that is not a plain
  // ".pzl" file name of the player folder.
  [[nodiscard]] static std::optional<FINISH_MARKER> FromText(std::string_view text);
};

class PICTURE_END {
 public:
  static constexpr const char* kMarkerFile = "finish.xml";

  // The writes of an end, each true when done; tests make them fail one at a time.
  struct WRITERS {
    std::function<bool(const std::string& path, const FINISH_MARKER&)> marker;
    std::function<bool(const PUZZLE_PLAYER_PROFILE&)> record;
    // Appends the row; newPicture is set when the history did not hold the picture yet.
    std::function<bool(const PROGRESS_ENTRY&, bool& newPicture)> history;
    std::function<bool(const std::string& path)> removeSave;
  };
  // The points between the writes, for tests that end the process there.
  enum class STEP { MARKER, RECORD, HISTORY, SAVE, DONE };

  // folder: the player folder (ending in '/'); historyFile: the progress file's name in it.
  PICTURE_END(std::string folder, const std::string& historyFile);

  [[nodiscard]] WRITERS& Writers() { return m_writers; }
  void SetStepHook(std::function<void(STEP)> hook) { m_hook = std::move(hook); }

  // True when the picture counts (record and history hold it; its save is gone, or hidden until it can
  // be deleted); false when it counts nowhere and its save is kept, also when an earlier end is still
  // pending. newPicture as the history said.
  [[nodiscard]] bool Write(const FINISHED_PICTURE& picture, bool& newPicture);
  // Completes or undoes an end that a crash or a failed undo left behind, and retries deleting the saves
  // of counted pictures. A damaged marker is moved aside and changes nothing. When an end is undone but
  // set.bin cannot be put back (a full disk, a read-only folder), set.bin still holds that end's record:
  // the record before it is returned, to be taken in its place until a later Recover puts it back.
  [[nodiscard]] std::optional<PUZZLE_PLAYER_PROFILE> Recover();
  // The saves of counted pictures still on disk: never to be played again.
  [[nodiscard]] std::vector<std::string> CountedSaves() const;

  [[nodiscard]] std::string MarkerPath() const { return m_folder + kMarkerFile; }

 private:
  [[nodiscard]] std::optional<FINISH_MARKER> ReadMarker(bool& damaged) const;
  // Writes the marker while it still names something, else removes it. False when that failed.
  bool StoreMarker(const FINISH_MARKER& marker);
  void Step(STEP step) const {
    if (m_hook) m_hook(step);
  }

  std::string m_folder;
  std::string m_historyPath;
  WRITERS m_writers;
  std::function<void(STEP)> m_hook;
};

// Fuzzing entry: the bytes as a marker file. Always returns 0; it must not crash or leak on any input.
int FinishMarkerFuzz(const uint8_t* data, size_t size);

}  // namespace GAME
