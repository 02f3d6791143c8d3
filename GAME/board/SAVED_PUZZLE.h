// The saved puzzle (.pzl): a puzzle in progress as an XML file in the player's folder. This is the file
// format alone, over plain data: the record of the root `Save` and its `Piece` children, the writer, the
// validating reader, the rule that names a new save, and the recount of the fragment counters from the
// restored groups. The board fills a record from itself to save, and cuts the picture again and places
// the pieces from a record to resume.
//
// A record that ReadSavedPuzzle returns has passed every check that can be made without the picture:
// the board still has to cut it, check that the file holds a piece for every grid index
// (FitPiecesToGrid) and recount the fragments (RecountGroups) before it plays.
//
// Depends on pugixml, ST/files/XML_VALUE (bounded reading), ST/files/XML_WRITER (atomic writing), SYS_UTILS (file
// checks) and GAME_RESOURCES (the packs a picture may come from). Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GAME {

// One piece, by grid index.
struct SAVED_PIECE {
  float posx = 0.0f;  // centre, logical coordinates of the screen mode the game was saved in
  float posy = 0.0f;
  int trt = 0;        // quarter turns 0..3
  int nstr = 0;       // group id, 0 for a single piece
  int BK = 0;         // 1 while the piece lies in the pocket
};

// The root's attributes, in the file's order, and the pieces in grid order (row by row).
struct SAVED_PUZZLE {
  static constexpr const char* kImagePassword = "7274";

  std::string ImgAdr;    // the picture
  std::string ImgSmAdr;  // its thumbnail
  std::string ImgPkAdr;  // the pack both are read from; empty for plain files
  std::string ImgPss = kImagePassword;
  int Min = 0;         // pieces on the short side
  int distort = 0;     // distortion in percent, 0..100 (see DistortPercent)
  int typeborder = 0;  // border type of the cut
  bool fly = false;    // the preview was on
  bool frame = false;  // the ghost picture was on
  float regT = 0.0f;   // seconds since the last join
  float regTa = 0.0f;  // seconds played
  int regH = 0;
  int regCg = 0;
  int regSc = 0;
  int regPf = 0;
  int regBr = 0;
  int regF = 0;
  bool rt = false;     // rotation on
  int regGVN = 0;      // 0/1
  int regGVN2 = 0;     // 0/1
  int regFastGlue = 0;
  int regFinishP = 0;
  int regRes = 0;      // the screen-mode code of the game that saved
  int cstr = 0;        // the last group id handed out
  // The size the picture was cut at (cutW, cutH), which the pieces' places and cells follow; 0 x 0
  // in a save written before it was kept, whose picture was cut at its fitted size. Which sizes a
  // board accepts is its business (SavedCutSize): the reader only refuses a damaged pair.
  int cutW = 0;
  int cutH = 0;
  std::vector<SAVED_PIECE> pieces;
};

// Limits of what a playable file may hold.
inline constexpr int kSavedMinLow = 2;
// The cutter clamps the piece count to the picture's size once the picture is loaded; before that
// only this plain range can be checked.
inline constexpr int kSavedMinHigh = 100;
// Coordinates beyond this are damage: no screen mode reaches them, and the board converts positions to
// ints.
inline constexpr float kSavedMaxCoordinate = 1.0e6f;
// Group ids beyond this are damage; it keeps a new join's id (cstr + 1) far from overflowing.
inline constexpr int kSavedMaxGroupId = 1 << 24;
// Counters beyond this (hints, joins, score, fast joins...) are damage and read as this: far above any
// real game, far enough below INT_MAX that play goes on counting.
inline constexpr int kSavedMaxCount = 1000000000;
// Timers beyond this (about 31 years) are damage and read as this.
inline constexpr float kSavedMaxSeconds = 1.0e9f;
// Children beyond this many are never read: no grid is that large.
inline constexpr size_t kSavedMaxPieces = 1 << 16;

// The distortion (0..1) as the file stores it: clamped, in percent, rounded to the nearest percent so
// that the value read back gives the same cut.
[[nodiscard]] int DistortPercent(float distortion);

// Writes the record through a temporary file in the same folder: the old file stays whole until the
// new one is complete. Root `Save` with the attributes in the record's order (the cut size only when
// the record has one), one `Piece` per piece, a tab per level. Distortion, turns and pocket flags are
// normalised as the reader would. False, with a log line, when the file could not be written.
[[nodiscard]] bool WriteSavedPuzzle(const std::string& path, const SAVED_PUZZLE& record);

// The record of the file, or none (with a log line naming the path and the reason) when the file is
// missing, unparsable or cannot be played (a cut size with a side missing or below 1 is damage).
// Values the game can live with are normalised instead: turns modulo 4, flags to 0/1, negative
// counters and group ids to 0, out-of-range distortion, counters and timers clamped, cstr raised to
// the highest group id.
[[nodiscard]] std::optional<SAVED_PUZZLE> ReadSavedPuzzle(const std::string& path);
// The same over the bytes of a file (the reader's whole input, for fuzzing); name is used in log lines.
[[nodiscard]] std::optional<SAVED_PUZZLE> ParseSavedPuzzle(std::span<const uint8_t> bytes,
                                                          const std::string& name = "(memory)");

// True for a path that stays inside the game's data: not empty, not absolute (no leading '/' or '\',
// no drive), no ".." part, no control characters.
[[nodiscard]] bool IsDataRelativePath(std::string_view path);
// True for "" and for the path of one of the game's packs.
[[nodiscard]] bool IsGamePackOrEmpty(std::string_view pack);

// Where a save goes: the file the game was loaded from, else folder + n + ".pzl" for the first n from 1
// below maxSave that does not exist. None, with a log line, when every number is taken: an existing
// save is never overwritten by a new game.
[[nodiscard]] std::optional<std::string> NextSaveName(const std::string& folder, const std::string& loadedFrom,
                                                      int maxSave);

// The whole save of a board: logs "Player dir" with the folder, names the file (logging "writing "
// and the path for a new name) and writes it. The path written, or none when nothing was written.
[[nodiscard]] std::optional<std::string> SaveGameFile(const std::string& folder, const std::string& loadedFrom,
                                                      int maxSave, const SAVED_PUZZLE& record);

// After the cut: the file must hold a piece for each of the gridCount grid indexes; extra pieces have
// no place and are dropped. False, with a log line, when pieces are missing.
[[nodiscard]] bool FitPiecesToGrid(SAVED_PUZZLE& record, size_t gridCount);

// The fragment counters as the restored groups give them, instead of as the file claims.
struct GROUP_COUNTS {
  int regF = 0;        // fragments: groups plus single pieces
  int regBr = 0;       // fragments holding a border piece
  int regFinishP = 0;  // pieces of the frame group (grid index 0's) once the border is complete, else 0
  int loose = 0;       // single pieces
};
// groupIds and border by grid index (same length); grid index 0 is the frame's corner.
[[nodiscard]] GROUP_COUNTS RecountGroups(std::span<const int> groupIds, std::span<const uint8_t> border);
// The border flags of a columns x rows grid: the outer ring.
[[nodiscard]] std::vector<uint8_t> GridBorder(int columns, int rows);

}  // namespace GAME
