#include "GAME/screens/PROGRESS_HISTORY.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_VALUE.h"
#include "ST/files/XML_WRITER.h"

namespace GAME {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoot = "root";
constexpr const char* kElement = "element";
constexpr int kMaxAsideNames = 100;

// "<file>.damaged", or the first free "<file>.damaged.N" when earlier damage is still kept there.
std::string AsideName(const std::string& path) {
  const std::string base = path + ".damaged";
  std::error_code ec;
  if (!fs::exists(base, ec)) return base;
  for (int n = 2; n < kMaxAsideNames; ++n) {
    const std::string name = base + "." + std::to_string(n);
    if (!fs::exists(name, ec)) return name;
  }
  return base;
}

// Keeps a file that cannot be parsed for the player (or a support request) instead of writing a new
// history over it. False when it could not be moved, so that nothing replaces it.
bool MoveAside(const std::string& path) {
  const std::string aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    std::printf("Progress file %s is damaged and could not be moved aside: %s\n", path.c_str(),
                ec.message().c_str());
    return false;
  }
  std::printf("Progress file %s is damaged; moved to %s, a new history starts\n", path.c_str(), aside.c_str());
  return true;
}

bool Load(pugi::xml_document& doc, const std::string& path) { return XML_VALUE::ParseFile(doc, path); }

}  // namespace

std::string FormatPlayTime(double seconds) {
  // to_chars with a precision formats as printf's %g does, but never looks at the locale.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 6);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

int32_t PlayTimeSeconds(const pugi::xml_node& element) {
  const double t = XML_VALUE::Float(element, "time");
  if (!(t >= 0.0)) return 0;
  if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(t);
}

PROGRESS_ROW ReadRow(const pugi::xml_node& element) {
  PROGRESS_ROW row;
  row.result.score = XML_VALUE::Int(element, "score");
  row.result.pieces = XML_VALUE::Int(element, "count");
  row.result.SetPlayTime(PlayTimeSeconds(element));
  row.face = XML_VALUE::Text(element, "face");
  return row;
}

void AppendEntry(pugi::xml_node root, const PROGRESS_ENTRY& entry) {
  pugi::xml_node e = root.append_child(kElement);
  e.append_attribute("face").set_value(entry.face.c_str());
  e.append_attribute("score").set_value(entry.score);
  e.append_attribute("count").set_value(entry.count);
  e.append_attribute("rotata").set_value(entry.rotation);
  e.append_attribute("time").set_value(FormatPlayTime(static_cast<double>(entry.time)).c_str());
}

int FindFaceIn(const pugi::xml_document& doc, const std::string& face) {
  for (pugi::xml_node child : doc.document_element().children()) {
    if (face == child.attribute("face").value()) return 1;
  }
  return -1;
}

pugi::xml_node EnsureRoot(pugi::xml_document& doc) {
  if (pugi::xml_node root = doc.child(kRoot)) return root;
  if (pugi::xml_node first = doc.document_element()) return doc.insert_child_before(kRoot, first);
  return doc.append_child(kRoot);
}

namespace {

std::vector<PROGRESS_ROW> RowsOf(const pugi::xml_document& doc) {
  std::vector<PROGRESS_ROW> rows;
  for (pugi::xml_node child : doc.child(kRoot).children()) {
    if (child.type() == pugi::node_element) rows.push_back(ReadRow(child));
  }
  return rows;
}

}  // namespace

bool PROGRESS_HISTORY::Exists() const {
  std::error_code ec;
  return fs::exists(m_path, ec);
}

int PROGRESS_HISTORY::FindFace(const std::string& face) const {
  pugi::xml_document doc;
  (void)Load(doc, m_path);
  if (FindFaceIn(doc, face) == 1) return 1;
  std::printf("%s not detected \n", LogText(face).c_str());
  return -1;
}

std::vector<PROGRESS_ROW> PROGRESS_HISTORY::ReadRows() const {
  pugi::xml_document doc;
  (void)Load(doc, m_path);
  return RowsOf(doc);
}

bool PROGRESS_HISTORY::Append(const PROGRESS_ENTRY& entry) {
  pugi::xml_document doc;
  if (Exists()) {
    std::vector<uint8_t> bytes;
    if (!SYS_UTILS::ReadFileBytes(m_path, bytes)) {
      std::printf("Progress file %s cannot be read; the score is not saved\n", m_path.c_str());
      return false;
    }
    if (!doc.load_buffer(bytes.data(), bytes.size())) {
      if (!MoveAside(m_path)) return false;
      doc.reset();
    }
  }
  AppendEntry(EnsureRoot(doc), entry);
  if (!XML_WRITER::Save(doc, m_path, "\t", pugi::format_indent)) {
    std::printf("Progress file %s could not be written; the score is not saved\n", m_path.c_str());
    return false;
  }
  return true;
}

int SaveScore(PROGRESS_HISTORY& history, const PROGRESS_ENTRY& entry, bool& scoreSaved, bool& newPicture) {
  if (scoreSaved) return kScoreAlreadySaved;
  scoreSaved = true;
  std::printf("Saving score...\n");
  if (!history.Exists()) {
    newPicture = true;
  } else if (history.FindFace(entry.face) == -1) {
    std::printf("100%%    !!!\n");
    newPicture = true;
  }
  return history.Append(entry) ? kScoreSaved : kScoreNotSaved;
}

int ProgressReaderFuzz(const uint8_t* data, size_t size) {
  pugi::xml_document doc;
  (void)doc.load_buffer(data, size);
  const std::vector<PROGRESS_ROW> rows = RowsOf(doc);
  (void)FindFaceIn(doc, rows.empty() ? std::string() : rows.front().face);
  PROGRESS_ENTRY entry;
  entry.face = "fuzz.jpg";
  entry.time = 3725.4f;
  AppendEntry(EnsureRoot(doc), entry);
  (void)XML_WRITER::ToText(doc, "\t", pugi::format_indent);
  return 0;
}

}  // namespace GAME
