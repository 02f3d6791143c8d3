// The player's progress history: one element per finished picture, in the order they were finished,
// kept in an XML file in the player folder (Progress.xml by default):
//   <root><element face="..." score="..." count="..." rotata="true" time="3725.4"/>...</root>
// face names the picture's thumbnail in the pre pack; count is columns x rows; time is the play time
// in seconds written as printf's "%g" in the C locale, whatever locale the process runs in.
//
// The history is the player's data: it is written atomically (a failed write leaves the old file and
// is reported). It is a root with a flat list of elements: a file of any other shape, or one that
// cannot be parsed, is moved aside to "<file>.damaged" (or the first free "<file>.damaged.N") and a
// new history starts. Reading takes what the parser kept, as every reader of the game's XML files does.
//
// Appending rewrites the whole file, so what one element may carry is bounded (kMaxFaceBytes,
// kMaxValueBytes): a finish costs in proportion to the number of rows, never to what a damaged file
// stuffed into them. The score board keeps 16 bytes a row and shares each face.
//
// Pure code over pugixml documents with thin file edges; depends on XML_VALUE, XML_WRITER and
// SYS_UTILS. Main thread only (the game object calls it).
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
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

// Results of SaveScore.
constexpr int kScoreAlreadySaved = 0;
constexpr int kScoreSaved = 1;
constexpr int kScoreNotSaved = -1;  // the file could not be written; the old one is kept

// What one element may carry, as read and as written: the five attributes of the format, none longer
// than these. A face names a thumbnail of the pre pack, a short path; the other values are numbers and
// "true" or "false". Longer values are cut (a face at a character boundary), so that a damaged or
// hostile file cannot make every later finish rewrite kilobytes per row.
constexpr size_t kMaxFaceBytes = 259;
constexpr size_t kMaxValueBytes = 32;

// One finished picture as the score board keeps it, whatever the history's length: four ints, the face
// shared by every row of the same picture.
struct PROGRESS_ROW {
  int32_t score = 0;
  int32_t pieces = 0;
  int32_t seconds = 0;  // whole seconds played
  uint32_t face = 0;    // index into the faces of its PROGRESS_ROWS
};

// The rows of the score board, oldest first.
class PROGRESS_ROWS {
 public:
  // Reads one element of the history as the score board reads it.
  void Add(const pugi::xml_node& element);

  [[nodiscard]] size_t size() const { return m_rows.size(); }
  [[nodiscard]] bool empty() const { return m_rows.empty(); }
  [[nodiscard]] const PROGRESS_ROW& operator[](size_t i) const { return m_rows[i]; }
  [[nodiscard]] const std::string& FaceOf(size_t i) const { return m_faces[m_rows[i].face]; }
  // The text of a row's face index.
  [[nodiscard]] const std::string& Face(uint32_t face) const { return m_faces[face]; }
  // Score, pieces, hours, minutes, seconds; every other field 0 (the file's rotata is not read back).
  [[nodiscard]] PUZZLE_RESULT ResultOf(size_t i) const;
  // Each face once.
  [[nodiscard]] size_t FaceCount() const { return m_faces.size(); }

 private:
  std::vector<PROGRESS_ROW> m_rows;
  std::vector<std::string> m_faces;
  std::unordered_map<std::string, uint32_t> m_faceIndex;
};

// The time attribute's text: "%g" (six significant digits) with a '.' as the decimal point.
[[nodiscard]] std::string FormatPlayTime(double seconds);
// A time attribute read back as whole seconds: truncated, negative and unreadable times give 0, and
// times beyond the int range saturate.
[[nodiscard]] int32_t PlayTimeSeconds(const pugi::xml_node& element);
// Appends an element with the attributes in the file's order to the history root.
void AppendEntry(pugi::xml_node root, const PROGRESS_ENTRY& entry);
// 1 when a child of the document's first element (whatever its name) has this face, else -1.
[[nodiscard]] int FindFaceIn(const pugi::xml_document& doc, const std::string& face);
// True when the document is a history: one element "root" and nothing else at the top, and under it
// only elements without content of their own. Anything else is damage.
[[nodiscard]] bool IsHistory(const pugi::xml_document& doc);
// Holds every element of a history to what one element may carry: named "element", the five
// attributes of the format at most once each, cut to their bounds; other attributes are dropped.
void BoundElements(pugi::xml_node root);

// The history file of one player.
class PROGRESS_HISTORY {
 public:
  explicit PROGRESS_HISTORY(std::string path) : m_path(std::move(path)) {}

  [[nodiscard]] const std::string& GetPath() const { return m_path; }
  [[nodiscard]] bool Exists() const;
  // 1 when the history holds the face, else -1 (also without a file; then the line "<face> not detected "
  // is logged as for an unknown face).
  [[nodiscard]] int FindFace(const std::string& face) const;
  // The rows of the score board, oldest first: the elements under root that the parser kept; none
  // without a file or root.
  [[nodiscard]] PROGRESS_ROWS ReadRows() const;
  // Appends one finished picture, rewriting the history with every element held to its bounds. A
  // missing file starts a new history; a damaged one (it does not parse, is not a history in shape or
  // is too large to be read) is moved aside first. False when the file could not be written (or an
  // existing file could not be read), in which case the file on disk is unchanged.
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
