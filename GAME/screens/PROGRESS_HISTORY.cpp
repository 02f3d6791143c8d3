/*
 * Keeps the progress history: an XML file whose "root" element holds one "element" per finished
 * picture, with face, score, count, rotata and time attributes. A read loads the whole file into a
 * byte buffer that pugixml parses in place, and turns the elements into PROGRESS_ROWS, which store
 * each face string once. Append reloads the file, moves a damaged or foreign one aside and starts
 * a fresh document, bounds every existing element, adds the new element and saves the whole
 * document. SaveScore decides from the file whether the picture is new before it appends.
 */
#include "GAME/screens/PROGRESS_HISTORY.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/UTF.h"
#include "ST/files/XML_VALUE.h"
#include "ST/files/XML_WRITER.h"

namespace GAME {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRoot = "root";
constexpr const char* kElement = "element";
constexpr const char* kFace = "face";
// The attributes of an element, in the order they are written.
constexpr std::array<const char*, 5> kAttributes = {kFace, "score", "count", "rotata", "time"};

// The face attribute is cut to kMaxFaceBytes and every other attribute to kMaxValueBytes, using
// UTF::CutUtf8.
std::string_view Bounded(const char* name, std::string_view value) {
  return UTF::CutUtf8(value, std::strcmp(name, kFace) == 0 ? kMaxFaceBytes : kMaxValueBytes);
}

// Keeps a damaged file for the player (or a support request) instead of writing a new history over
// it. False when it could not be moved, so that nothing replaces it.
bool MoveAside(const std::string& path, const char* why) {
  // A null from FreeAsideName, or a failed rename, leaves the file where it is. Append then writes
  // nothing over it.
  const std::optional<std::string> free = SYS_UTILS::FreeAsideName(path);
  if (!free) {
    std::printf("Progress file %s is damaged (%s) and could not be moved aside: every name is taken\n",
                path.c_str(), why);
    return false;
  }
  const std::string& aside = *free;
  std::error_code ec;
  // The error_code overload reports failure in ec instead of throwing.
  fs::rename(path, aside, ec);
  if (ec) {
    std::printf("Progress file %s is damaged (%s) and could not be moved aside: %s\n", path.c_str(), why,
                ec.message().c_str());
    return false;
  }
  std::printf("Progress file %s is damaged (%s); moved to %s, a new history starts\n", path.c_str(), why,
              aside.c_str());
  return true;
}

// The file parsed in place from its bytes, which the document points into: both live as long as this.
struct LOADED_HISTORY {
  // The document points into these bytes. bytes is declared before doc, so it is destroyed after
  // doc.
  std::vector<uint8_t> bytes;
  pugi::xml_document doc;
  // The default status means a file that was never read is not taken as parsed.
  pugi::xml_parse_status status = pugi::status_file_not_found;
};

// Reads and parses the file; false (with an empty document) when it cannot be read.
bool Load(LOADED_HISTORY& loaded, const std::string& path) {
  if (!SYS_UTILS::ReadFileBytes(path, loaded.bytes)) return false;
  // The parse status is kept for Append to judge. A file that reads but does not parse still
  // returns true.
  loaded.status = loaded.doc.load_buffer_inplace(loaded.bytes.data(), loaded.bytes.size()).status;
  return true;
}

}  // namespace

void PROGRESS_ROWS::Add(const pugi::xml_node& element) {
  const std::string face(Bounded(kFace, element.attribute(kFace).value()));
  // Each face string is stored once. The faces "a.jpg", "b.jpg", "a.jpg" give face indices 0, 1, 0
  // with two stored faces.
  const auto [it, added] = m_faceIndex.try_emplace(face, static_cast<uint32_t>(m_faces.size()));
  if (added) m_faces.push_back(face);
  PROGRESS_ROW row;
  row.score = XML_VALUE::Int(element, "score");
  row.pieces = XML_VALUE::Int(element, "count");
  row.seconds = PlayTimeSeconds(element);
  row.face = it->second;
  m_rows.push_back(row);
}

// i is not checked against the row count. Callers keep it below size().
PUZZLE_RESULT PROGRESS_ROWS::ResultOf(size_t i) const {
  PUZZLE_RESULT result;
  result.score = m_rows[i].score;
  result.pieces = m_rows[i].pieces;
  result.SetPlayTime(m_rows[i].seconds);
  return result;
}

std::string FormatPlayTime(double seconds) {
  // to_chars with a precision formats as printf's %g does, but never looks at the locale.
  char buffer[64];
  // Six significant digits in general form: 3725.4 gives "3725.4" and 1234567 gives "1.23457e+06".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 6);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

int32_t PlayTimeSeconds(const pugi::xml_node& element) {
  const double t = XML_VALUE::Float(element, "time");
  // NaN and negative times fail this test and give 0.
  if (!(t >= 0.0)) return 0;
  if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  // Truncated toward zero: 3725.9 gives 3725.
  return static_cast<int32_t>(t);
}

void AppendEntry(pugi::xml_node root, const PROGRESS_ENTRY& entry) {
  // Written in the same order as kAttributes, so BoundElements accepts each of them.
  pugi::xml_node e = root.append_child(kElement);
  e.append_attribute(kFace).set_value(std::string(Bounded(kFace, entry.face)).c_str());
  e.append_attribute("score").set_value(entry.score);
  e.append_attribute("count").set_value(entry.count);
  e.append_attribute("rotata").set_value(entry.rotation);
  e.append_attribute("time").set_value(FormatPlayTime(static_cast<double>(entry.time)).c_str());
}

int FindFaceIn(const pugi::xml_document& doc, const std::string& face) {
  // Compared as written: a face past its bound is stored cut.
  const std::string_view wanted = Bounded(kFace, face);
  // Every child of the document element is searched, whatever its name. A document with no element
  // yields -1.
  for (pugi::xml_node child : doc.document_element().children()) {
    if (wanted == Bounded(kFace, child.attribute(kFace).value())) return 1;
  }
  return -1;
}

bool IsHistory(const pugi::xml_document& doc) {
  const pugi::xml_node root = doc.first_child();
  // Exactly one top node, an element named "root", with nothing after it.
  if (root.type() != pugi::node_element || std::strcmp(root.name(), kRoot) != 0 || root.next_sibling()) {
    return false;
  }
  for (pugi::xml_node child : root.children()) {
    // Each child must be an element with no text or children. Attributes are its only content.
    if (child.type() != pugi::node_element || child.first_child() || *child.value()) return false;
  }
  return true;
}

void BoundElements(pugi::xml_node root) {
  for (pugi::xml_node element : root.children()) {
    if (std::strcmp(element.name(), kElement) != 0) element.set_name(kElement);
    std::array<bool, kAttributes.size()> seen{};
    // next is taken before the removal, because removing a invalidates it.
    for (pugi::xml_attribute a = element.first_attribute(); a;) {
      const pugi::xml_attribute next = a.next_attribute();
      size_t k = 0;
      while (k < kAttributes.size() && std::strcmp(a.name(), kAttributes[k]) != 0) ++k;
      // Unknown attributes go, and so does a repeat: with two "score" attributes the first is
      // kept.
      if (k == kAttributes.size() || seen[k]) {
        element.remove_attribute(a);
      } else {
        seen[k] = true;
        const std::string_view value = a.value();
        const std::string_view kept = Bounded(kAttributes[k], value);
        // The value is rewritten only when cutting shortened it.
        if (kept.size() != value.size()) a.set_value(std::string(kept).c_str());
      }
      a = next;
    }
  }
}

namespace {

// The history's rows: the root's elements, in file order.
PROGRESS_ROWS RowsOf(const pugi::xml_document& doc) {
  PROGRESS_ROWS rows;
  // A document without a "root" element yields no rows.
  for (pugi::xml_node child : doc.child(kRoot).children()) {
    if (child.type() == pugi::node_element) rows.Add(child);
  }
  return rows;
}

// The entry as the root's last element (the root made when the document has none), every element
// first bounded to what a row may carry.
void AppendTo(pugi::xml_document& doc, const PROGRESS_ENTRY& entry) {
  pugi::xml_node root = doc.child(kRoot);
  if (!root) root = doc.append_child(kRoot);
  // Existing elements are bounded before the new one is added, so the saved file holds only known,
  // bounded attributes.
  BoundElements(root);
  AppendEntry(root, entry);
}

}  // namespace

bool PROGRESS_HISTORY::Exists() const {
  std::error_code ec;
  // An error while checking counts as "not there".
  return fs::exists(m_path, ec);
}

int PROGRESS_HISTORY::FindFace(const std::string& face) const {
  LOADED_HISTORY loaded;
  (void)Load(loaded, m_path);
  if (FindFaceIn(loaded.doc, face) == 1) return 1;
  std::printf("%s not detected \n", LogText(face).c_str());
  return -1;
}

PROGRESS_ROWS PROGRESS_HISTORY::ReadRows() const {
  LOADED_HISTORY loaded;
  (void)Load(loaded, m_path);
  return RowsOf(loaded.doc);
}

bool PROGRESS_HISTORY::Append(const PROGRESS_ENTRY& entry) {
  LOADED_HISTORY loaded;
  if (Exists()) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(m_path, ec);
    const char* damage = nullptr;
    // When the size cannot be read, the file is loaded and judged as usual. An oversized file is
    // moved aside unread.
    if (!ec && size > SYS_UTILS::kMaxEntryBytes) {
      damage = "too large to be read";
    } else if (!Load(loaded, m_path)) {
      std::printf("Progress file %s cannot be read; the score is not saved\n", m_path.c_str());
      return false;
    } else if (loaded.status != pugi::status_ok) {
      damage = "it does not parse";
    } else if (!IsHistory(loaded.doc)) {
      damage = "not a root with a list of elements";
    }
    if (damage) {
      if (!MoveAside(m_path, damage)) return false;
      // The cleared document makes AppendTo create a new root, so the history starts again with
      // this row.
      loaded.doc.reset();
    }
  }
  AppendTo(loaded.doc, entry);
  if (!XML_WRITER::Save(loaded.doc, m_path, "\t", pugi::format_indent)) {
    std::printf("Progress file %s could not be written; the score is not saved\n", m_path.c_str());
    return false;
  }
  return true;
}

int SaveScore(PROGRESS_HISTORY& history, const PROGRESS_ENTRY& entry, bool& scoreSaved, bool& newPicture) {
  // The flag allows one attempt per picture. It is set before the append, so a failed write is not
  // retried through the same flag.
  if (scoreSaved) return kScoreAlreadySaved;
  scoreSaved = true;
  std::printf("Saving score...\n");
  // newPicture is only ever set to true here, never to false; the caller starts it at false.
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
  const bool parsed = static_cast<bool>(doc.load_buffer(data, size));
  const PROGRESS_ROWS rows = RowsOf(doc);
  (void)FindFaceIn(doc, rows.empty() ? std::string() : rows.FaceOf(0));
  for (size_t i = 0; i < rows.size(); ++i) (void)rows.ResultOf(i);
  // As Append treats it: a file that is no history starts a new one.
  if (!parsed || !IsHistory(doc)) doc.reset();
  PROGRESS_ENTRY entry;
  entry.face = "fuzz.jpg";
  entry.time = 3725.4f;
  AppendTo(doc, entry);
  (void)XML_WRITER::ToText(doc, "\t", pugi::format_indent);
  return 0;
}

}  // namespace GAME
