/*
 * Carries a finished picture into the player's files through the WRITERS functions, which the
 * constructor fills with the real file operations and tests may replace. The marker goes first,
 * then set.bin, then the history row, then the save's removal, with the step hook called after
 * each write. FINISH_MARKER is stored as XML: a pending end puts the save, the history stamp and
 * the hex record bytes as attributes of the "finish" root, and each counted save becomes a
 * "counted" child. Recover reads that marker back and decides the end by comparing the history
 * file's stamp now with the one saved. Write runs Recover first and will not start while a marker
 * is still pending.
 */
#include "GAME/screens/PICTURE_END.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>

#include "GAME/startup/PROFILE.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_WRITER.h"
#include "ST/platform/Files.h"

namespace GAME {

namespace {

// FromText refuses any text over 64 KiB. ReadMarker passes one byte above this as its read limit.
constexpr size_t kMaxMarkerBytes = 64 * 1024;
// Longest save name a marker may carry, in bytes.
constexpr size_t kMaxSaveName = 255;
// FromText refuses a whole marker that names more than 1000 counted saves.
constexpr size_t kMaxCounted = 1000;

// A save the end may delete: a plain ".pzl" file right in the player folder, nothing a path could climb
// out of.
bool IsSaveName(std::string_view name) {
  if (name.size() > kMaxSaveName || !SYS_UTILS::IsPlainFileName(name) || !SYS_UTILS::MatchesMask(name, "*.pzl")) {
    return false;
  }
  // Control bytes (below 0x20, and DEL) are refused. Write stores such a name as "" and FromText
  // rejects it, so it never reaches a marker or the log.
  for (const char ch : name) {
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return false;
  }
  return true;
}

// Two lowercase digits per byte, high nibble first: 0x3A gives "3a". The text is always twice the
// record size.
std::string Hex(const FINISH_MARKER::RECORD_BYTES& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

// Each byte must be exactly two hex digits. The end check refuses a pair such as "3g", where
// from_chars stops after one digit. A wrong total length fails before anything is parsed.
bool FromHex(std::string_view text, FINISH_MARKER::RECORD_BYTES& bytes) {
  if (text.size() != bytes.size() * 2) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
    if (ec != std::errc() || end != text.data() + 2 * i + 2) return false;
  }
  return true;
}

// The existence flag followed by the four stamp numbers, separated by single spaces. A history
// that did not exist gives "0 0 0 0 0".
std::string StampText(const FINISH_MARKER& m) {
  std::string text = m.historyExists ? "1" : "0";
  for (const uint64_t v : m.historyStamp) text += " " + std::to_string(v);
  return text;
}

// Accepts exactly five unsigned decimals joined by single spaces, with nothing before or after. A
// double space, a trailing space, a sign or a sixth number fails the whole marker.
bool FromStampText(std::string_view text, FINISH_MARKER& m) {
  std::array<uint64_t, 5> values{};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != ' ') return false;
      ++at;
    }
    const auto [next, ec] = std::from_chars(at, end, values[i]);
    if (ec != std::errc() || next == at) return false;
    at = next;
  }
  // The flag must be 0 or 1. A "2" is refused rather than read as true.
  if (at != end || values[0] > 1) return false;
  m.historyExists = values[0] == 1;
  for (size_t i = 0; i < m.historyStamp.size(); ++i) m.historyStamp[i] = values[i + 1];
  return true;
}

// Records the history file as it is now. Write calls this before set.bin or the history is
// touched.
void Stamp(FINISH_MARKER& m, const std::string& historyPath) {
  const platform::FILE_STAMP s = platform::StampOf(historyPath);
  m.historyExists = s.exists;
  m.historyStamp = {s.device, s.inode, s.size, static_cast<uint64_t>(s.modifiedNs)};
}

// The history was written since the marker's stamp: it holds the row. A history that is gone does not
// (a damaged file moved aside, the new one never written).
bool HistoryChanged(const FINISH_MARKER& m, const std::string& historyPath) {
  // Example: the marker saved size 5120 and the history is now 5300 bytes, so the stamps differ
  // and the row counts as written. A history that is missing now never counts, even if the marker
  // saw one.
  FINISH_MARKER now;
  Stamp(now, historyPath);
  return now.historyExists && (!m.historyExists || now.historyStamp != m.historyStamp);
}

// Any read result other than kBlockRead gives none. None never equals a marker's bytes, so Recover
// then leaves set.bin as it is.
std::optional<FINISH_MARKER::RECORD_BYTES> StoredRecord(const std::string& path) {
  PUZZLE_PLAYER_PROFILE record;
  if (PROFILE::ReadRecordFile(path, record) != SYS_UTILS::kBlockRead) return std::nullopt;
  return record.ToBytes();
}

// The lambdas copy folder and historyPath, so the writers do not depend on the strings passed in.
PICTURE_END::WRITERS RealWriters(const std::string& folder, const std::string& historyPath) {
  PICTURE_END::WRITERS w;
  w.marker = [](const std::string& path, const FINISH_MARKER& m) {
    return SYS_UTILS::WriteFileAtomic(path, m.ToText());
  };
  w.record = [folder](const PUZZLE_PLAYER_PROFILE& record) {
    return PROFILE::WriteRecordFile(folder + PROFILE::kSettingsFile, record);
  };
  // A fresh PROGRESS_HISTORY and a local "already saved" flag of false on each call, so SaveScore
  // always tries the append. Only kScoreSaved counts as written.
  w.history = [historyPath](const PROGRESS_ENTRY& entry, bool& newPicture) {
    PROGRESS_HISTORY history(historyPath);
    bool written = false;
    return SaveScore(history, entry, written, newPicture) == kScoreSaved;
  };
  w.removeSave = [](const std::string& path) { return SYS_UTILS::RemoveFileIfPresent(path); };
  return w;
}

}  // namespace

// Without a pending end, only the counted children are written. FromText then reads the root as
// not pending, because it has no "before" attribute.
std::string FINISH_MARKER::ToText() const {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("finish");
  if (pending) {
    root.append_attribute("save").set_value(save.c_str());
    root.append_attribute("history").set_value(StampText(*this).c_str());
    root.append_attribute("before").set_value(Hex(before).c_str());
    root.append_attribute("after").set_value(Hex(after).c_str());
  }
  for (const std::string& name : counted) root.append_child("counted").append_attribute("save").set_value(name.c_str());
  return XML_WRITER::ToText(doc, "\t", pugi::format_indent);
}

// The size is checked before parsing, so oversized text is never handed to pugixml.
std::optional<FINISH_MARKER> FINISH_MARKER::FromText(std::string_view text) {
  pugi::xml_document doc;
  if (text.size() > kMaxMarkerBytes || !doc.load_buffer(text.data(), text.size())) return std::nullopt;
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "finish") return std::nullopt;
  FINISH_MARKER m;
  // A missing attribute reads as "", which fails FromStampText or FromHex, so a half-written
  // pending marker is refused whole. An empty save is allowed: an end with no save.
  if (root.attribute("before")) {
    m.pending = true;
    m.save = root.attribute("save").value();
    if ((!m.save.empty() && !IsSaveName(m.save)) || !FromStampText(root.attribute("history").value(), m) ||
        !FromHex(root.attribute("before").value(), m.before) || !FromHex(root.attribute("after").value(), m.after)) {
      return std::nullopt;
    }
  }
  for (const pugi::xml_node counted : root.children("counted")) {
    const std::string name = counted.attribute("save").value();
    // One bad counted name refuses the whole marker, as does going past kMaxCounted.
    if (!IsSaveName(name) || m.counted.size() >= kMaxCounted) return std::nullopt;
    m.counted.push_back(name);
  }
  return m;
}

// m_folder is declared before m_historyPath, so it has already taken the moved folder when the
// history path is built from it.
PICTURE_END::PICTURE_END(std::string folder, const std::string& historyFile)
    : m_folder(std::move(folder)), m_historyPath(m_folder + historyFile) {
  m_writers = RealWriters(m_folder, m_historyPath);
}

std::optional<FINISH_MARKER> PICTURE_END::ReadMarker(bool& damaged) const {
  damaged = false;
  std::string text;
  // A missing file is no marker and not damage. Any other failed read, or text FromText refuses,
  // sets damaged.
  switch (platform::ReadWholeFile(MarkerPath(), text, kMaxMarkerBytes + 1)) {
    case platform::FILE_READ::MISSING: return std::nullopt;
    case platform::FILE_READ::OK: break;
    default:
      damaged = true;
      return std::nullopt;
  }
  std::optional<FINISH_MARKER> marker = FINISH_MARKER::FromText(text);
  damaged = !marker;
  return marker;
}

bool PICTURE_END::StoreMarker(const FINISH_MARKER& marker) {
  // The marker is kept while an end is pending or a counted save remains. Otherwise the file is
  // removed, so a finished end with every save deleted leaves no marker.
  if (marker.pending || !marker.counted.empty()) return m_writers.marker(MarkerPath(), marker);
  return SYS_UTILS::RemoveFileIfPresent(MarkerPath());
}

std::optional<PUZZLE_PLAYER_PROFILE> PICTURE_END::Recover() {
  bool damaged = false;
  std::optional<FINISH_MARKER> marker = ReadMarker(damaged);
  if (damaged) {
    // Not ours to act on: nothing is deleted or put back on its word.
    const std::optional<std::string> aside = SYS_UTILS::FreeAsideName(MarkerPath());
    // When no free name exists or the rename fails, the damaged marker stays in place. It is
    // reported again on the next read.
    const bool moved = aside && SYS_UTILS::Get().RenameFile(MarkerPath(), *aside) == 0;
    std::printf("Finish marker %s is damaged%s\n", LogText(MarkerPath()).c_str(), moved ? "; moved aside" : "");
    return std::nullopt;
  }
  if (!marker) return std::nullopt;
  const std::string settings = m_folder + PROFILE::kSettingsFile;
  if (marker->pending) {
    if (HistoryChanged(*marker, m_historyPath)) {
      std::printf("The end of a picture is completed\n");
      // A completed end's save joins the counted list, so the loop below deletes it along with the
      // older ones.
      if (!marker->save.empty()) marker->counted.push_back(marker->save);
    } else {
      std::printf("The end of a picture is undone\n");
      PUZZLE_PLAYER_PROFILE before = PUZZLE_PLAYER_PROFILE::FromBytes(marker->before);
      before.Sanitize();
      // set.bin is put back only when it holds exactly the "after" record. If it holds anything
      // else (the record write never ran, or an earlier undo already restored it), it is left
      // alone. When the put-back fails, returning here skips StoreMarker, so the marker stays
      // pending on disk.
      if (StoredRecord(settings) == marker->after && !m_writers.record(before)) {
        std::printf("The player's record could not be put back\n");
        return before;
      }
    }
    marker->pending = false;
  }
  // Drops each name whose removal succeeded. Only the failures stay counted, and they are logged.
  std::erase_if(marker->counted, [&](const std::string& name) { return m_writers.removeSave(m_folder + name); });
  for (const std::string& name : marker->counted) std::printf("Counted save kept: %s\n", LogText(name).c_str());
  (void)StoreMarker(*marker);
  return std::nullopt;
}

std::vector<std::string> PICTURE_END::CountedSaves() const {
  bool damaged = false;
  const std::optional<FINISH_MARKER> marker = ReadMarker(damaged);
  // A missing or damaged marker hides no saves.
  if (!marker) return {};
  std::vector<std::string> saves = marker->counted;
  // An end cut short whose history holds the row counts: its save too, until Recover deletes it.
  if (marker->pending && !marker->save.empty() && HistoryChanged(*marker, m_historyPath)) {
    saves.push_back(marker->save);
  }
  return saves;
}

bool PICTURE_END::Write(const FINISHED_PICTURE& picture, bool& newPicture) {
  // An undo that still cannot be written leaves the marker pending, which refuses this end below.
  (void)Recover();
  bool damaged = false;
  std::optional<FINISH_MARKER> earlier = ReadMarker(damaged);
  if (earlier && earlier->pending) {
    // The earlier end could be neither completed nor undone (set.bin cannot be put back). Its marker is
    // all that can still sort it out, so it is not overwritten: this picture waits, counted nowhere.
    std::printf("An earlier end of a picture is unfinished; the picture is not counted\n");
    return false;
  }
  // The new marker keeps the earlier marker's counted list, so saves still waiting for deletion
  // stay hidden.
  FINISH_MARKER marker = std::move(earlier).value_or(FINISH_MARKER{});
  marker.pending = true;
  marker.save = IsSaveName(picture.saveName) ? picture.saveName : std::string();
  // Taken before set.bin and the history change. A later Recover compares against this to tell
  // whether step 3 ran.
  Stamp(marker, m_historyPath);
  marker.before = picture.before.ToBytes();
  marker.after = picture.after.ToBytes();
  // If the marker cannot be written, nothing else has been touched and the end simply does not
  // happen.
  if (!m_writers.marker(MarkerPath(), marker)) {
    std::printf("The end of the picture could not be written: %s\n", LogText(MarkerPath()).c_str());
    return false;
  }
  Step(STEP::MARKER);
  // Clears the pending end but keeps the counted saves. StoreMarker removes the file when none
  // remain.
  const auto undo = [&] {
    marker.pending = false;
    (void)StoreMarker(marker);
  };
  if (!m_writers.record(picture.after)) {
    std::printf("The player's record could not be written; the picture is not counted\n");
    undo();
    return false;
  }
  Step(STEP::RECORD);
  if (!m_writers.history(picture.entry, newPicture)) {
    std::printf("The progress history could not be written; the picture is not counted\n");
    // With set.bin not put back, the marker stays for the next Recover to try again.
    if (m_writers.record(picture.before)) undo();
    return false;
  }
  Step(STEP::HISTORY);
  marker.pending = false;
  // A save that cannot be deleted is added to counted, so the gallery hides it and later Recovers
  // retry.
  if (!marker.save.empty() && !m_writers.removeSave(m_folder + marker.save)) {
    std::printf("Counted save kept: %s\n", LogText(marker.save).c_str());
    marker.counted.push_back(marker.save);
  }
  Step(STEP::SAVE);
  // If the marker cannot be settled, it stays pending on disk. The changed history then makes the
  // next Recover complete the end.
  if (!StoreMarker(marker)) std::printf("Finish marker left: %s\n", LogText(MarkerPath()).c_str());
  Step(STEP::DONE);
  return true;
}

// Any marker that parses must print, parse again and print the same text. Otherwise the fuzzer
// traps.
int FinishMarkerFuzz(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<FINISH_MARKER> marker = FINISH_MARKER::FromText(text)) {
    // What is read back is what would be written again.
    const std::optional<FINISH_MARKER> again = FINISH_MARKER::FromText(marker->ToText());
    if (!again || again->ToText() != marker->ToText()) __builtin_trap();
  }
  return 0;
}

}  // namespace GAME
