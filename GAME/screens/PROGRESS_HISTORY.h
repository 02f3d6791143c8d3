// The player's progress history: one element per finished picture, in the order they were finished,
// kept in an XML file in the player folder (Progress.xml by default):
//   <root><element face="..." score="..." count="..." rotata="true" time="3725.4"/>...</root>
// face names the picture's thumbnail in the pre pack; count is columns x rows; time is the play time
// in seconds written as printf's "%g" in the C locale, whatever locale the process runs in.
//
// The history is the player's data: it is written atomically (a failed write leaves the old file and
// is reported), a file that cannot be parsed is moved aside to "<file>.damaged" and a new history
// starts, and a file without a root element gets one. Reading takes what the parser kept, as every
// reader of the game's XML files does.
//
// Pure code over pugixml documents with thin file edges; depends on XML_VALUE, XML_WRITER and
// SYS_UTILS. Main thread only (the game object calls it).
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "GAME/board/PUZZLE_RESULT.h"

namespace GAME {

// One finished picture as the board reports it.
struct PROGRESS_ENTRY {
  std::string face;  // the board's small image path
  int32_t score = 0;
  int32_t count = 0;  // columns x rows
  bool rotation = false;
  float time = 0.0f;  // play time in seconds
};

// One row of the score board: what the history gives back of a finished picture.
struct PROGRESS_ROW {
  PUZZLE_RESULT result;  // score, pieces, hours, minutes, seconds; the rest 0
  std::string face;
};

// Results of SaveScore.
constexpr int kScoreAlreadySaved = 0;
constexpr int kScoreSaved = 1;
constexpr int kScoreNotSaved = -1;  // the file could not be written; the old one is kept

// The time attribute's text: "%g" (six significant digits) with a '.' as the decimal point.
[[nodiscard]] std::string FormatPlayTime(double seconds);
// A time attribute read back as whole seconds: truncated, negative and unreadable times give 0, and
// times beyond the int range saturate.
[[nodiscard]] int32_t PlayTimeSeconds(const pugi::xml_node& element);
// The score board's reading of one element.
[[nodiscard]] PROGRESS_ROW ReadRow(const pugi::xml_node& element);
// Appends an element with the attributes in the file's order to the history root.
void AppendEntry(pugi::xml_node root, const PROGRESS_ENTRY& entry);
// 1 when a child of the document's first element (whatever its name) has exactly this face, else -1.
[[nodiscard]] int FindFaceIn(const pugi::xml_document& doc, const std::string& face);
// The element that holds the history; a document without one gets a new "root" in front of whatever
// else it holds, so that readers looking at the first element find it.
pugi::xml_node EnsureRoot(pugi::xml_document& doc);

// The history file of one player.
class PROGRESS_HISTORY {
 public:
  explicit PROGRESS_HISTORY(std::string path) : m_path(std::move(path)) {}

  [[nodiscard]] const std::string& GetPath() const { return m_path; }
  [[nodiscard]] bool Exists() const;
  // 1 when the history holds the face, else -1 (also without a file; then the line "<face> not detected "
  // is logged as for an unknown face).
  [[nodiscard]] int FindFace(const std::string& face) const;
  // The rows of the score board, oldest first; none without a file or root.
  [[nodiscard]] std::vector<PROGRESS_ROW> ReadRows() const;
  // Appends one finished picture. A missing file starts a new history; a damaged one is moved aside
  // first. False when the file could not be written (or an existing file could not be read), in
  // which case the file on disk is unchanged.
  [[nodiscard]] bool Append(const PROGRESS_ENTRY& entry);

 private:
  std::string m_path;
};

// The win's saving step: once per picture (scoreSaved is the board's flag, set here), appends the
// picture and sets newPicture when the history did not hold its face yet. The caller then hides the
// play panel and saves the player's settings. Returns kScoreAlreadySaved, kScoreSaved or kScoreNotSaved.
int SaveScore(PROGRESS_HISTORY& history, const PROGRESS_ENTRY& entry, bool& scoreSaved, bool& newPicture);

// Fuzzing entry: the bytes as a progress file, read as the score board, FindFace and Append read it.
// Always returns 0; it must not crash or leak on any input.
int ProgressReaderFuzz(const uint8_t* data, size_t size);

}  // namespace GAME
