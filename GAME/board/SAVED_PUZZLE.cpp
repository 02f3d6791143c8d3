/*
 * Reads and writes the .pzl save. Reading goes from ReadSavedPuzzle or ParseSavedPuzzle through
 * FromDocument to ReadHeader (which ends in ReadCutSize) and then ReadPieces. The first refusal
 * logs a reason and yields no record. Values that can be repaired are clamped and logged by Count,
 * Seconds and ClampPercent. Writing goes from SaveGameFile to NextSaveName for the path, then
 * WriteSavedPuzzle with WriteHeader, using the reader's attribute names and normalisations so that
 * a written file reads back the same. The path checks, grid fitting and group recount support
 * resuming a board.
 */
#include "GAME/board/SAVED_PUZZLE.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_VALUE.h"
#include "ST/files/XML_WRITER.h"

namespace GAME {

namespace {

void Refuse(const std::string& name, const std::string& reason) {
  std::printf("Saved puzzle refused: %s: %s\n", LogText(name).c_str(), reason.c_str());
}

void Normalised(const std::string& name, const char* what) {
  std::printf("Saved puzzle %s: %s normalised\n", LogText(name).c_str(), what);
}

// Wraps any turn count into 0..3. For example, -1 gives 3 and 5 gives 1.
int Turns(int trt) { return ((trt % 4) + 4) % 4; }

int ClampPercent(float percent) {
  // The file's own rounding rule: (int)(x + 0.5).
  return static_cast<int>(std::clamp(percent, 0.0f, 100.0f) + 0.5f);
}

// Group ids are refused above their own limit, not clamped.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Counters cannot be negative; a damaged file's negative value reads as 0, a huge one as the limit.
int Count(pugi::xml_node node, const char* attribute, const std::string& name, int limit = kSavedMaxCount) {
  // With kNoLimit as the limit, only negatives are changed.
  const int value = XML_VALUE::Int(node, attribute);
  if (value >= 0 && value <= limit) return value;
  Normalised(name, attribute);
  // Below 0 reads as 0. Above the limit reads as the limit, so play can go on counting without
  // overflow.
  return value < 0 ? 0 : limit;
}

int Flag(pugi::xml_node node, const char* attribute) { return XML_VALUE::Int(node, attribute) != 0 ? 1 : 0; }

float Seconds(pugi::xml_node node, const char* attribute, const std::string& name) {
  const float value = XML_VALUE::Float(node, attribute);
  if (value >= 0.0f && value <= kSavedMaxSeconds) return value;
  Normalised(name, attribute);
  // Anything outside 0..kSavedMaxSeconds is logged. A negative value reads as 0 and every other
  // value as the limit.
  return value < 0.0f ? 0.0f : kSavedMaxSeconds;
}

// A coordinate the board can use, or none: "nan", "inf" and values no screen reaches are damage.
std::optional<float> Coordinate(pugi::xml_node node, const char* attribute) {
  const pugi::xml_attribute a = node.attribute(attribute);
  // The text is tested as a double first, so "nan", "inf" and overflowing values are refused
  // before the float conversion.
  if (!std::isfinite(a.as_double())) return std::nullopt;
  const float value = XML_VALUE::ReadFloat(a.value());
  if (std::fabs(value) > kSavedMaxCoordinate) return std::nullopt;
  return value;
}

// Both sides or neither: a save without them comes from before the cut size was kept.
bool ReadCutSize(pugi::xml_node root, SAVED_PUZZLE& r, const std::string& name) {
  const bool hasW = !root.attribute("cutW").empty();
  const bool hasH = !root.attribute("cutH").empty();
  if (!hasW && !hasH) return true;
  r.cutW = XML_VALUE::Int(root, "cutW");
  r.cutH = XML_VALUE::Int(root, "cutH");
  // One side alone, or a side below 1, refuses the whole save rather than guessing the missing
  // value.
  if (!hasW || !hasH || r.cutW < 1 || r.cutH < 1) {
    Refuse(name, "cut size " + std::to_string(r.cutW) + "x" + std::to_string(r.cutH));
    return false;
  }
  return true;
}

bool ReadHeader(pugi::xml_node root, SAVED_PUZZLE& r, const std::string& name) {
  r.ImgAdr = XML_VALUE::Text(root, "ImgAdr");
  r.ImgSmAdr = XML_VALUE::Text(root, "ImgSmAdr");
  r.ImgPkAdr = XML_VALUE::Text(root, "ImgPkAdr");
  r.ImgPss = XML_VALUE::Text(root, "ImgPss");
  // The paths are checked before any number, so a refused save never points outside the data
  // folder. A thumbnail is optional, but if one is given it must pass the same check.
  if (!IsDataRelativePath(r.ImgAdr)) {
    Refuse(name, "picture path \"" + r.ImgAdr + "\"");
    return false;
  }
  if (!r.ImgSmAdr.empty() && !IsDataRelativePath(r.ImgSmAdr)) {
    Refuse(name, "thumbnail path \"" + r.ImgSmAdr + "\"");
    return false;
  }
  if (!IsGamePackOrEmpty(r.ImgPkAdr)) {
    Refuse(name, "pack \"" + r.ImgPkAdr + "\"");
    return false;
  }
  r.Min = XML_VALUE::Int(root, "Min");
  if (r.Min < kSavedMinLow || r.Min > kSavedMinHigh) {
    Refuse(name, "piece count " + std::to_string(r.Min));
    return false;
  }
  const float distort = XML_VALUE::Float(root, "distort");
  r.distort = ClampPercent(distort);
  // Logged only when rounding or clamping changed the stored value. For example, 12.5 becomes 13
  // and is logged, while 40 is not.
  if (static_cast<float>(r.distort) != distort) Normalised(name, "distort");
  r.typeborder = XML_VALUE::Int(root, "typeborder");
  r.fly = root.attribute("fly").as_bool();
  r.frame = root.attribute("frame").as_bool();
  r.regT = Seconds(root, "regT", name);
  r.regTa = Seconds(root, "regTa", name);
  r.regH = Count(root, "regH", name);
  r.regCg = Count(root, "regCg", name);
  r.regSc = Count(root, "regSc", name);
  r.regPf = Count(root, "regPf", name);
  r.regBr = Count(root, "regBr", name);
  r.regF = Count(root, "regF", name);
  r.rt = root.attribute("rt").as_bool();
  r.regGVN = Flag(root, "regGVN");
  r.regGVN2 = Flag(root, "regGVN2");
  r.regFastGlue = Count(root, "regFastGlue", name);
  r.regFinishP = Count(root, "regFinishP", name);
  r.regRes = XML_VALUE::Int(root, "regRes");
  // cstr may still grow in ReadPieces and is checked against kSavedMaxGroupId there.
  r.cstr = Count(root, "cstr", name, kNoLimit);
  return ReadCutSize(root, r, name);
}

bool ReadPieces(pugi::xml_node root, SAVED_PUZZLE& r, const std::string& name) {
  // Children past kSavedMaxPieces are ignored without a log line. FitPiecesToGrid later decides
  // whether enough pieces were read.
  for (pugi::xml_node child = root.child("Piece"); child && r.pieces.size() < kSavedMaxPieces;
       child = child.next_sibling("Piece")) {
    const std::optional<float> x = Coordinate(child, "posx");
    const std::optional<float> y = Coordinate(child, "posy");
    if (!x || !y) {
      // The count read so far is the index of the piece that failed.
      Refuse(name, "position of piece " + std::to_string(r.pieces.size()));
      return false;
    }
    SAVED_PIECE p;
    p.posx = *x;
    p.posy = *y;
    p.trt = Turns(XML_VALUE::Int(child, "trt"));
    p.nstr = Count(child, "nstr", name, kNoLimit);
    p.BK = Flag(child, "BK");
    // Negative ids have already become 0 (a single piece). Ids above the limit refuse the save
    // instead of being clamped.
    if (p.nstr > kSavedMaxGroupId) {
      Refuse(name, "group id " + std::to_string(p.nstr));
      return false;
    }
    // Raises the counter to the highest id in use, so a new join's id (cstr + 1) cannot collide
    // with a restored group.
    r.cstr = std::max(r.cstr, p.nstr);
    r.pieces.push_back(p);
  }
  if (r.pieces.empty()) {
    Refuse(name, "no pieces");
    return false;
  }
  // Also catches a header cstr above the limit when every piece id was fine.
  if (r.cstr > kSavedMaxGroupId) {
    Refuse(name, "group counter " + std::to_string(r.cstr));
    return false;
  }
  return true;
}

std::optional<SAVED_PUZZLE> FromDocument(const pugi::xml_document& doc, bool parsed, const std::string& name) {
  // The document is parsed even when it fails so that this one place logs the refusal.
  if (!parsed) {
    Refuse(name, "not a readable XML file");
    return std::nullopt;
  }
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "Save") {
    Refuse(name, "no Save element");
    return std::nullopt;
  }
  SAVED_PUZZLE record;
  if (!ReadHeader(root, record, name) || !ReadPieces(root, record, name)) return std::nullopt;
  return record;
}

void WriteHeader(pugi::xml_node root, const SAVED_PUZZLE& r) {
  root.append_attribute("ImgAdr").set_value(r.ImgAdr.c_str());
  root.append_attribute("ImgSmAdr").set_value(r.ImgSmAdr.c_str());
  root.append_attribute("ImgPkAdr").set_value(r.ImgPkAdr.c_str());
  // Always writes the constant, whatever ImgPss the record holds.
  root.append_attribute("ImgPss").set_value(SAVED_PUZZLE::kImagePassword);
  root.append_attribute("Min").set_value(r.Min);
  // Passes the stored percent through the reader's rounding again, so an out-of-range int is
  // written as 0..100.
  root.append_attribute("distort").set_value(ClampPercent(static_cast<float>(r.distort)));
  root.append_attribute("typeborder").set_value(r.typeborder);
  root.append_attribute("fly").set_value(r.fly);
  root.append_attribute("frame").set_value(r.frame);
  root.append_attribute("regT").set_value(static_cast<double>(r.regT));
  root.append_attribute("regTa").set_value(static_cast<double>(r.regTa));
  root.append_attribute("regH").set_value(r.regH);
  root.append_attribute("regCg").set_value(r.regCg);
  root.append_attribute("regSc").set_value(r.regSc);
  root.append_attribute("regPf").set_value(r.regPf);
  root.append_attribute("regBr").set_value(r.regBr);
  root.append_attribute("regF").set_value(r.regF);
  root.append_attribute("rt").set_value(r.rt);
  root.append_attribute("regGVN").set_value(r.regGVN != 0 ? 1 : 0);
  root.append_attribute("regGVN2").set_value(r.regGVN2 != 0 ? 1 : 0);
  root.append_attribute("regFastGlue").set_value(r.regFastGlue);
  root.append_attribute("regFinishP").set_value(r.regFinishP);
  root.append_attribute("regRes").set_value(r.regRes);
  root.append_attribute("cstr").set_value(r.cstr);
  // Written only as a complete positive pair, matching the reader's rule of both or neither. A 0 x
  // 0 record writes neither attribute.
  if (r.cutW > 0 && r.cutH > 0) {
    root.append_attribute("cutW").set_value(r.cutW);
    root.append_attribute("cutH").set_value(r.cutH);
  }
}

}  // namespace

int DistortPercent(float distortion) {
  // Negative values and NaN give 0. For example, 0.456 gives 45.6, rounded to 46, and 1.3 clamps
  // to 100.
  if (!(distortion >= 0.0f)) return 0;  // also NaN
  return ClampPercent(distortion * 100.0f);
}

bool WriteSavedPuzzle(const std::string& path, const SAVED_PUZZLE& record) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("Save");
  WriteHeader(root, record);
  for (const SAVED_PIECE& p : record.pieces) {
    pugi::xml_node piece = root.append_child("Piece");
    piece.append_attribute("posx").set_value(static_cast<double>(p.posx));
    piece.append_attribute("posy").set_value(static_cast<double>(p.posy));
    // Turns and BK are normalised as the reader would do, so the written file reads back
    // unchanged.
    piece.append_attribute("trt").set_value(Turns(p.trt));
    piece.append_attribute("nstr").set_value(p.nstr);
    piece.append_attribute("BK").set_value(p.BK != 0 ? 1 : 0);
  }
  if (XML_WRITER::Save(doc, path, "\t", pugi::format_indent)) return true;
  std::printf("Saved puzzle not written: %s\n", LogText(path).c_str());
  return false;
}

std::optional<SAVED_PUZZLE> ReadSavedPuzzle(const std::string& path) {
  pugi::xml_document doc;
  const bool parsed = XML_VALUE::ParseFile(doc, path);
  return FromDocument(doc, parsed, path);
}

std::optional<SAVED_PUZZLE> ParseSavedPuzzle(std::span<const uint8_t> bytes, const std::string& name) {
  pugi::xml_document doc;
  const bool parsed = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
  return FromDocument(doc, parsed, name);
}

bool IsDataRelativePath(std::string_view path) {
  // The colon test rejects drive letters. It also rejects any other colon in the path.
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.find(':') != std::string_view::npos) return false;
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 32) return false;
  }
  size_t start = 0;
  // Splits on both kinds of separator, including the part after the last one. For example,
  // "a/../b" gives "a", "..", "b" and is refused, while "a/..b" passes. After the last part, start
  // becomes size + 1 and the loop ends.
  while (start <= path.size()) {
    const size_t end = std::min(path.find_first_of("/\\", start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsGamePackOrEmpty(std::string_view pack) {
  if (pack.empty()) return true;
  using R = GAME_RESOURCES;
  // Compared by value against every pack name in GAME_RESOURCES.
  for (const std::string* known : {&R::loading_pack, &R::menu_pack, &R::book_pack, &R::level_pack, &R::pocket_pack,
                                   &R::gui_pack, &R::trofei_pack, &R::effects_pack, &R::fonts_pack, &R::music_pack,
                                   &R::pre_pack, &R::low_pack, &R::hi_pack, &R::mid_pack}) {
    if (!known->empty() && *known == pack) return true;
  }
  return false;
}

std::optional<std::string> NextSaveName(const std::string& folder, const std::string& loadedFrom, int maxSave) {
  // A resumed game always writes back to its own file, without checking that the file still
  // exists.
  if (!loadedFrom.empty()) return loadedFrom;
  // Tries 1 up to maxSave - 1. A maxSave of 1 or less leaves no number and gives none.
  for (int n = 1; n < maxSave; ++n) {
    std::string path = folder + std::to_string(n) + ".pzl";
    if (!SYS_UTILS::Get().FileExists(path)) return path;
  }
  std::printf("No free save number below %d in %s\n", maxSave, LogText(folder).c_str());
  return std::nullopt;
}

std::optional<std::string> SaveGameFile(const std::string& folder, const std::string& loadedFrom, int maxSave,
                                        const SAVED_PUZZLE& record) {
  std::printf("Player dir%s\n", LogText(folder).c_str());
  std::optional<std::string> path = NextSaveName(folder, loadedFrom, maxSave);
  if (!path) return std::nullopt;
  if (loadedFrom.empty()) std::printf("writing %s\n", LogText(*path).c_str());
  // Nothing is returned unless the file was written, so the caller never records a path that holds
  // no save.
  if (!WriteSavedPuzzle(*path, record)) return std::nullopt;
  return path;
}

bool FitPiecesToGrid(SAVED_PUZZLE& record, size_t gridCount) {
  // Fewer pieces than grid cells cannot be placed. Extra pieces are dropped by the resize.
  if (record.pieces.size() < gridCount) {
    std::printf("Saved puzzle refused: %zu pieces for a grid of %zu\n", record.pieces.size(), gridCount);
    return false;
  }
  record.pieces.resize(gridCount);
  return true;
}

GROUP_COUNTS RecountGroups(std::span<const int> groupIds, std::span<const uint8_t> border) {
  struct GROUP {
    int members = 0;
    bool border = false;
  };
  GROUP_COUNTS counts;
  std::unordered_map<int, GROUP> groups;
  // Lengths are not checked; only the common prefix is counted.
  const size_t n = std::min(groupIds.size(), border.size());
  for (size_t i = 0; i < n; ++i) {
    // Each single piece is a fragment of its own and counts toward regBr directly if it lies on
    // the border.
    if (groupIds[i] == 0) {
      ++counts.loose;
      if (border[i]) ++counts.regBr;
      continue;
    }
    GROUP& g = groups[groupIds[i]];
    ++g.members;
    g.border = g.border || border[i] != 0;
  }
  // For example, ids {0, 3, 3, 0} with border {1, 1, 0, 0} give loose 2 and one group. That makes
  // regF 3 and regBr 2, so regFinishP stays 0.
  counts.regF = counts.loose + static_cast<int>(groups.size());
  for (const auto& [id, g] : groups) {
    if (g.border) ++counts.regBr;
  }
  // When at most one fragment holds border pieces, the border counts as joined. The frame is the
  // fragment of grid index 0: the corner alone gives 1, and otherwise it is the size of that
  // corner's group.
  if (n > 0 && counts.regBr <= 1) counts.regFinishP = groupIds[0] == 0 ? 1 : groups[groupIds[0]].members;
  return counts;
}

std::vector<uint8_t> GridBorder(int columns, int rows) {
  std::vector<uint8_t> border;
  // Non-positive sides give an empty vector.
  if (columns <= 0 || rows <= 0) return border;
  border.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The vector is filled row by row. A 3 x 3 grid marks every cell except the centre, index 4.
      border.push_back(r == 0 || c == 0 || r == rows - 1 || c == columns - 1 ? 1 : 0);
    }
  }
  return border;
}

}  // namespace GAME
