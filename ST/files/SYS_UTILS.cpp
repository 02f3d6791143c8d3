// The engine's utility object: pack reader on minizip, zlib and ZIP_CRYPTO; files and folders on the
// platform layer.
#include "ST/files/SYS_UTILS.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ST/files/UTF.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/files/ZIP_CRYPTO.h"
#include "ST/platform/Files.h"
#include "ST/platform/System.h"

namespace {

constexpr unsigned kFlagEncrypted = 0x0001;
constexpr unsigned kFlagDataDescriptor = 0x0008;
constexpr unsigned kFlagStrongEncryption = 0x0040;
constexpr unsigned kMethodStored = 0;
constexpr unsigned kMethodDeflated = 8;
constexpr size_t kMaxDeflateRatio = 1032;

// Entry of a pack as the walk sees it. The name is sized from the directory's own length field.
bool ReadCurrentEntry(unzFile zip, std::string& name, SYS_UTILS::ENTRY_INFO& info) {
  unz_file_info64 raw{};
  if (unzGetCurrentFileInfo64(zip, &raw, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  std::string text(raw.size_filename, '\0');
  if (!text.empty() &&
      unzGetCurrentFileInfo64(zip, &raw, text.data(), static_cast<uLong>(text.size()), nullptr, 0, nullptr, 0) !=
          UNZ_OK) {
    return false;
  }
  name = std::move(text);
  info.compressedSize = raw.compressed_size;
  info.uncompressedSize = raw.uncompressed_size;
  info.crc = static_cast<uint32_t>(raw.crc);
  info.dosDate = static_cast<uint32_t>(raw.dosDate);
  info.flag = static_cast<unsigned>(raw.flag);
  info.method = static_cast<unsigned>(raw.compression_method);
  return true;
}

// Walks the directory from the first entry to the entry of exactly that name.
// 1 found (name and info describe it), 0 not found, -1 the pack cannot be walked.
int FindEntry(unzFile zip, const char* wanted, std::string& name, SYS_UTILS::ENTRY_INFO& info) {
  if (!zip || !wanted) return -1;
  if (unzGoToFirstFile(zip) != UNZ_OK) return -1;
  if (!ReadCurrentEntry(zip, name, info)) return -1;
  bool readable = true;
  for (;;) {
    if (readable && name == wanted) return 1;
    const int err = unzGoToNextFile(zip);
    if (err == UNZ_END_OF_LIST_OF_FILE) {
      std::printf("Zip not find %s\n", LogText(wanted).c_str());
      return 0;
    }
    if (err != UNZ_OK) return -1;
    readable = ReadCurrentEntry(zip, name, info);
  }
}

// Decrypts (when the entry is encrypted), unpacks and verifies an entry's raw bytes into out, which
// receives the data and one zero byte. False for a wrong password, damaged data or a CRC mismatch.
bool DecodeEntry(std::vector<uint8_t>& raw, const SYS_UTILS::ENTRY_INFO& info, const char* password,
                 std::vector<uint8_t>& out) {
  size_t start = 0;
  if (info.flag & kFlagEncrypted) {
    if (!password || raw.size() < ZIP_CRYPTO::kHeaderSize) return false;
    ZIP_CRYPTO cipher(password);
    // With the sizes after the data, the writer did not know the CRC yet and checked with the time.
    const auto check = static_cast<uint8_t>((info.flag & kFlagDataDescriptor) ? info.dosDate >> 8 : info.crc >> 24);
    if (!cipher.DecryptHeader(raw.data(), check)) return false;
    start = ZIP_CRYPTO::kHeaderSize;
    cipher.Decrypt(raw.data() + start, raw.size() - start);
  }
  const auto size = static_cast<size_t>(info.uncompressedSize);
  // Deflate cannot expand its input more than about 1032 times: a larger claim is damage, refused
  // before the output is allocated.
  const size_t packed = raw.size() - start;
  if (info.method == kMethodStored ? size != packed : size > packed * kMaxDeflateRatio) return false;
  out.assign(size + 1, 0);
  if (info.method == kMethodStored) {
    std::copy(raw.begin() + static_cast<std::ptrdiff_t>(start), raw.end(), out.begin());
  } else {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = raw.data() + start;
    stream.avail_in = static_cast<uInt>(raw.size() - start);
    stream.next_out = out.data();
    // One byte more than announced, so that an entry longer than its directory record is caught.
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    if (!whole) return false;
    out[size] = 0;
  }
  return crc32(0L, out.data(), static_cast<uInt>(size)) == info.crc;
}

// Reads the selected entry whole. 1 done; -1 it cannot be opened (no message); -2 it cannot be read
// whole or verified ("ReadError" written).
int ReadEntry(unzFile zip, const SYS_UTILS::ENTRY_INFO& info, const char* password, std::vector<uint8_t>& out) {
  if (!zip) return -1;
  if ((info.flag & kFlagStrongEncryption) || (info.method != kMethodStored && info.method != kMethodDeflated)) {
    return -1;
  }
  if (info.compressedSize > SYS_UTILS::kMaxEntryBytes || info.uncompressedSize > SYS_UTILS::kMaxEntryBytes) {
    std::printf("ReadError\n");
    return -2;
  }
  // Raw: the bytes as stored, header of the cipher included; decryption and inflation are ours.
  int method = 0;
  int level = 0;
  if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK) return -1;
  // Grown as the bytes arrive, not allocated from the directory's claim: a pack of a few hundred bytes
  // may claim an entry of hundreds of megabytes.
  const auto wanted = static_cast<size_t>(info.compressedSize);
  std::vector<uint8_t> raw;
  while (raw.size() < wanted) {
    const size_t at = raw.size();
    const size_t chunk = std::min<size_t>(wanted - at, size_t{1} << 20);
    raw.resize(at + chunk);
    const int n = unzReadCurrentFile(zip, raw.data() + at, static_cast<unsigned>(chunk));
    raw.resize(at + static_cast<size_t>(std::max(n, 0)));
    if (n <= 0) break;
  }
  unzCloseCurrentFile(zip);
  if (raw.size() != wanted || !DecodeEntry(raw, info, password, out)) {
    out.clear();
    std::printf("ReadError\n");
    return -2;
  }
  return 1;
}

// Closes a pack handle when it leaves scope.
struct PackCloser {
  void operator()(void* zip) const { unzClose(zip); }
};
using PackHandle = std::unique_ptr<void, PackCloser>;

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The next character of a UTF-8 name from byte i on, upper-cased for ASCII, Latin-1 and Cyrillic (the
// letters players type); i moves past it. A damaged sequence stands for its first byte, above every
// character, so that damaged names still sort in a fixed place.
char32_t NextFoldedChar(std::string_view name, size_t& i) {
  const auto lead = static_cast<unsigned char>(name[i]);
  const std::optional<char32_t> decoded = UTF::NextChar(name, i);
  if (!decoded) return 0x110000u + lead;
  const char32_t c = *decoded;
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) return c - 0x20;  // Latin-1, а..я
  if (c == 0xFF) return 0x178;                                                                  // ÿ
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;                                                // ѐ..џ
  return c;
}

// Names in the order of their upper-cased characters, as a case-insensitive file system lists them.
bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = NextFoldedChar(a, i);
    const char32_t cb = NextFoldedChar(b, j);
    if (ca != cb) return ca < cb;
  }
  if ((i < a.size()) != (j < b.size())) return j < b.size();
  return a < b;  // names differing only in case: a fixed order all the same
}

bool MatchFrom(std::string_view name, std::string_view mask) {
  // Iterative wildcard match with one backtracking point for the latest '*'.
  size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || UpperAscii(mask[m]) == UpperAscii(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

// A float as the log writes it: "%f".
std::string FloatText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
  return text;
}

}  // namespace

SYS_UTILS& SYS_UTILS::Get() {
  static SYS_UTILS instance;
  return instance;
}

SYS_UTILS::SYS_UTILS() = default;

SYS_UTILS::~SYS_UTILS() { ClosePack(); }

// ---- Current-pack pair ----

SYS_UTILS& SYS_UTILS::SetPackPath(const char* path) {
  if constexpr (kPackThreadCheck) CheckPackOwnerNow(path ? "set" : "cleared");
  if (path) {
    m_packPath = path;
    if constexpr (kPackThreadCheck) m_packOwner = std::this_thread::get_id();
  } else {
    m_packPath.reset();
    if constexpr (kPackThreadCheck) m_packOwner = std::thread::id();
  }
  return *this;
}

SYS_UTILS& SYS_UTILS::SetPackPassword(const char* password) {
  if constexpr (kPackThreadCheck) CheckPackOwnerNow(password ? "set" : "cleared");
  if (password) {
    m_packPassword = password;
  } else {
    m_packPassword.reset();
  }
  return *this;
}

void SYS_UTILS::CheckPackOwnerNow(const char* what) const {
  const std::thread::id owner = m_packOwner.load();
  if (owner == std::thread::id() || owner == std::this_thread::get_id()) return;
  std::fprintf(stderr, "The current pack was %s by one thread while another held it\n", what);
  std::abort();
}

void SYS_UTILS::HandOverPackPair() {
  if constexpr (kPackThreadCheck) {
    CheckPackOwnerNow("handed over");
    if (m_packPath || m_packPassword) {
      std::fprintf(stderr, "The current pack was still set when it was handed over\n");
      std::abort();
    }
    m_packOwner = std::thread::id();
  }
}

// ---- Step-by-step reader ----

bool SYS_UTILS::IsReadablePack(const std::string& path) {
  const PackHandle pack(unzOpen64(path.c_str()));
  return pack && unzGoToFirstFile(pack.get()) == UNZ_OK;
}

int SYS_UTILS::OpenPack(const char* path) {
  ClosePack();
  if (!path) return -1;
  m_pack = unzOpen64(path);
  return m_pack ? 1 : -1;
}

int SYS_UTILS::FindInPack(const char* name) {
  m_entrySelected = false;
  const int result = FindEntry(static_cast<unzFile>(m_pack), name, m_entryName, m_entryInfo);
  m_entrySelected = result == 1;
  return result;
}

int SYS_UTILS::ReadPackEntry(const char* password) {
  FreePackBuffer();
  if (!m_entrySelected) return -1;
  const int result = ReadEntry(static_cast<unzFile>(m_pack), m_entryInfo, password, m_entryBuffer);
  m_entryHeld = result == 1;
  return m_entryHeld ? 1 : -1;
}

int SYS_UTILS::FreePackBuffer() {
  m_entryBuffer = {};
  m_entryHeld = false;
  return 1;
}

int SYS_UTILS::ClosePack() {
  if (m_pack) unzClose(static_cast<unzFile>(m_pack));
  m_pack = nullptr;
  m_entrySelected = false;
  return 1;
}

int SYS_UTILS::LoadFromPack(const char* name) {
  const char* pack = GetPackPath();
  const char* password = GetPackPassword();
  if (!pack || !password || !name) return -1;
  const bool ok = OpenPack(pack) == 1 && FindInPack(name) == 1 && ReadPackEntry(password) == 1;
  FreePackBuffer();
  ClosePack();
  if (ok) return 1;
  // Names may come from a player's files; the password stays out of the log.
  std::printf("\n\n\nError loading zip file named | %s| file | %s|\n\n\n\n", LogText(pack).c_str(),
              LogText(name).c_str());
  return -1;
}

// ---- Whole entries ----

SYS_UTILS::PACK_READ SYS_UTILS::ReadFromPack(const char* pack, const char* entry, const char* password,
                                             std::vector<uint8_t>& out) {
  out.clear();
  if (!pack) return PACK_READ::NO_PACK;
  const PackHandle zip(unzOpen64(pack));
  if (!zip) return PACK_READ::NO_PACK;
  std::string name;
  ENTRY_INFO info;
  if (FindEntry(static_cast<unzFile>(zip.get()), entry, name, info) != 1) return PACK_READ::NOT_FOUND;
  if (ReadEntry(static_cast<unzFile>(zip.get()), info, password, out) != 1) return PACK_READ::READ_ERROR;
  out.pop_back();  // the zero byte after the data
  return PACK_READ::OK;
}

bool SYS_UTILS::ReadItem(const std::string& name, std::vector<uint8_t>& out) const {
  if (const char* pack = GetPackPath()) {
    return ReadFromPack(pack, name.c_str(), GetPackPassword(), out) == PACK_READ::OK;
  }
  return ReadFileBytes(name, out);
}

bool SYS_UTILS::ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
  if (platform::ReadWholeFile(path, out, kMaxEntryBytes + 1) == platform::FILE_READ::OK &&
      out.size() <= kMaxEntryBytes) {
    return true;
  }
  out.clear();
  return false;
}

// ---- Files and folders ----

bool SYS_UTILS::FileExists(const std::string& path) const { return platform::PathExists(path); }

int SYS_UTILS::EnsureDirectory(const std::string& path) {
  if (platform::PathExists(path)) return 1;
  return platform::MakeFolder(path) ? 0 : 2;
}

int SYS_UTILS::TruncateFile(const std::string& path) { return platform::TruncateExistingFile(path) ? 0 : 1; }

int SYS_UTILS::RenameFile(const std::string& from, const std::string& to) {
  return platform::RenamePath(from, to) ? 0 : 1;
}

int SYS_UTILS::RemoveFile(const std::string& path) {
  if (!FileExists(path)) return 1;
  (void)platform::DeleteFile(path);
  return 0;
}

bool SYS_UTILS::RemoveFileIfPresent(const std::string& path) {
  return platform::DeleteFile(path) || !platform::PathExists(path);
}

std::optional<std::string> SYS_UTILS::FreeAsideName(const std::string& path, const std::string& suffix) {
  constexpr int kMaxAsideNames = 100;
  const std::string base = path + suffix;
  if (!platform::PathExists(base)) return base;
  for (int n = 2; n < kMaxAsideNames; ++n) {
    std::string name = base + "." + std::to_string(n);
    if (!platform::PathExists(name)) return name;
  }
  return std::nullopt;
}

int SYS_UTILS::RemoveStaleTemporaries(const std::string& folder,
                                      const std::function<bool(std::string_view target)>& ours) {
  std::vector<platform::FOLDER_ENTRY> entries;
  if (!platform::ListFolder(folder, entries)) return 0;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  int removed = 0;
  for (const platform::FOLDER_ENTRY& e : entries) {
    if (e.folder) continue;
    const std::optional<platform::TEMPORARY_NAME> temp = platform::ParseTemporaryName(e.name);
    // A write of this process, or of another game still running, is not stale.
    if (!temp || !ours(temp->target) || temp->pid == platform::CurrentProcessId() ||
        platform::ProcessExists(temp->pid)) {
      continue;
    }
    if (platform::DeleteFile(prefix + e.name)) ++removed;
  }
  if (removed > 0) std::printf("Removed %d unfinished temporary files in %s\n", removed, LogText(prefix).c_str());
  return removed;
}

bool SYS_UTILS::RemoveTree(const std::string& path) {
  if (path.empty()) return false;
  // "." or ".." anywhere could make a player's folder name reach its parents.
  size_t begin = 0;
  while (begin <= path.size()) {
    const size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view part(path.data() + begin, end - begin);
    if (part == "." || part == "..") return false;
    begin = end + 1;
  }
  return platform::RemoveFolderTree(path);
}

std::optional<std::string> SYS_UTILS::ReadTextFile(const std::string& path, size_t maxBytes) {
  std::string text;
  maxBytes = std::min(maxBytes, kMaxTextFileBytes);
  switch (platform::ReadWholeFile(path, text, maxBytes + 1)) {
    case platform::FILE_READ::OK:
      if (text.size() > maxBytes) return std::nullopt;
      return text;
    case platform::FILE_READ::MISSING:
      if (!platform::CreateFileIfMissing(path)) return std::nullopt;
      return std::string();
    case platform::FILE_READ::NOT_FILE:
    case platform::FILE_READ::FAILED:
      break;
  }
  return std::nullopt;
}

int SYS_UTILS::AppendLine(const std::string& path, const std::string& text) {
  std::optional<std::string> old = ReadTextFile(path);
  if (!old) return 1;
  std::string content = std::move(*old);
  if (!content.empty()) content += '\n';
  content += text;
  return WriteFileAtomic(path, content) ? 0 : 1;
}

int SYS_UTILS::PrependLine(const std::string& path, const std::string& text) {
  std::optional<std::string> old = ReadTextFile(path);
  if (!old) return 1;
  std::string content = text;
  if (!old->empty()) content += '\n' + *old;
  return WriteFileAtomic(path, content) ? 0 : 1;
}

int SYS_UTILS::WriteBlock(const std::string& path, const void* bytes, size_t count) {
  if (!bytes && count > 0) return 1;
  return WriteFileAtomic(path, EncodeStoredBlock(bytes, count)) ? 0 : 1;
}

int SYS_UTILS::ReadBlock(const std::string& path, void* bytes, size_t count, size_t* filled) {
  if (filled) *filled = 0;
  if (!bytes && count > 0) return kBlockCannotOpen;
  std::string stored;
  // Each byte of the block takes at most two stored bytes; one byte more tells a longer file.
  const size_t longest = 2 * count;
  switch (platform::ReadWholeFile(path, stored, longest + 1)) {
    case platform::FILE_READ::OK:
      break;
    case platform::FILE_READ::MISSING:
    case platform::FILE_READ::NOT_FILE:
      return kBlockMissing;
    case platform::FILE_READ::FAILED:
      return kBlockCannotOpen;
  }
  if (stored.size() > longest) return kBlockTooLong;
  // Decoded apart first: a file with bytes left over once the block is filled holds something else
  // (a record followed by junk, or no record at all), and the destination stays untouched.
  std::vector<uint8_t> decoded(count);
  size_t used = 0;
  const size_t held = DecodeStoredBlock(stored, decoded.data(), count, &used);
  if (used < stored.size()) return kBlockTooLong;
  if (held > 0) std::memcpy(bytes, decoded.data(), held);
  if (filled) *filled = held;
  if (held == count) return kBlockRead;
  std::memset(static_cast<uint8_t*>(bytes) + held, 0, count - held);
  return kBlockShort;
}

std::unique_ptr<NAME_NODE> SYS_UTILS::ListDirectory(const std::string& folder, const std::string& mask,
                                                    int mode) const {
  if (mode != kListAll && mode != kListFolders) return nullptr;
  std::vector<platform::FOLDER_ENTRY> entries;
  if (!platform::ListFolder(folder, entries)) return nullptr;
  std::vector<std::string> names;
  for (platform::FOLDER_ENTRY& e : entries) {
    if (mode == kListFolders && !e.folder) continue;
    if (MatchesMask(e.name, mask)) names.push_back(std::move(e.name));
  }
  std::sort(names.begin(), names.end(), CaseInsensitiveLess);
  std::unique_ptr<NAME_NODE> head;
  for (size_t i = 0; i < names.size(); ++i) {
    head = std::make_unique<NAME_NODE>(static_cast<int>(i), std::move(names[i]), std::move(head));
  }
  return head;
}

bool SYS_UTILS::WriteFileAtomic(const std::string& path, const void* data, size_t size) {
  return platform::WriteFileAtomic(path, data, size);
}

std::string SYS_UTILS::GetCurrentDir() const { return platform::CurrentDirectory(); }

int SYS_UTILS::SetCurrentDir(const std::string& path) {
  (void)platform::ChangeDirectory(path);
  return 0;
}

void SYS_UTILS::ChangeToProgramDir() { (void)platform::ChangeDirectory(platform::ProgramDirectory()); }

std::string SYS_UTILS::GetDocumentsDir() const {
  std::string documents = platform::DocumentsDirectory();
  if (!documents.empty()) return documents;
  return UserFilesFolder(documents, platform::DataHomeDirectory(), platform::ProgramDirectory());
}

std::string SYS_UTILS::UserFilesFolder(const std::string& documents, const std::string& dataHome,
                                       const std::string& programFolder) {
  if (!documents.empty()) return documents;
  std::string folder = !dataHome.empty() ? dataHome : !programFolder.empty() ? programFolder : platform::CurrentDirectory();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty()) folder = ".";
  static std::atomic<bool> told{false};
  if (!told.exchange(true)) std::printf("No Documents folder; the game's files go to %s\n", folder.c_str());
  return folder;
}

std::string SYS_UTILS::EncodeStoredBlock(const void* bytes, size_t count) {
  const auto* in = static_cast<const uint8_t*>(bytes);
  std::string stored;
  stored.reserve(count + count / 8);
  for (size_t i = 0; i < count; ++i) {
    if (in[i] == 0x0A) stored += '\r';
    stored += static_cast<char>(in[i]);
  }
  return stored;
}

size_t SYS_UTILS::DecodeStoredBlock(std::string_view stored, void* bytes, size_t count, size_t* used) {
  auto* out = static_cast<uint8_t*>(bytes);
  size_t filled = 0;
  size_t i = 0;
  while (filled < count && i < stored.size()) {
    if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') ++i;
    out[filled++] = static_cast<uint8_t>(stored[i++]);
  }
  if (used) *used = i;
  return filled;
}

bool SYS_UTILS::MatchesMask(std::string_view name, std::string_view mask) {
  if (mask.empty()) return false;
  if (mask == "*.*" || mask == "*") return true;
  return MatchFrom(name, mask);
}

bool SYS_UTILS::IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

// ---- Other services ----

int SYS_UTILS::ShowMessage(const std::string& text, const std::string& caption) {
  platform::ShowMessageBox(text, caption);
  return 1;
}

bool SYS_UTILS::ShellOpen(const std::string& path) { return platform::ShellOpen(path); }

int SYS_UTILS::OpenLog(const char* name, const char* folder) {
  if (!name) return 0;
  m_logName = std::string(name) + ".log";
  if (folder) {
    m_logFolder = folder;
    SetCurrentDir(m_logFolder);
  } else {
    m_logFolder = GetCurrentDir();
  }
  if (!m_logOpen) {
    m_logOpen = true;
    const std::string path = m_logFolder + "/" + m_logName;
    TruncateFile(path);
    AppendLine(path, "Init");
  }
  return 0;
}

int SYS_UTILS::Log(const std::string& text, int mode) {
  if (!m_logOpen) return 1;
  const std::string path = m_logFolder + "/" + m_logName;
  if (mode == 1) {
    AppendLine(path, text);
  } else {
    PrependLine(path, text);
  }
  return 0;
}

int SYS_UTILS::LogInt(int value, int mode) { return Log(std::to_string(value), mode); }

int SYS_UTILS::LogFloat(float value, int mode) { return Log(FloatText(value), mode); }

int SYS_UTILS::LogPair(const std::string& text, const std::string& second, int mode) {
  return Log(text + "\t" + second, mode);
}

int SYS_UTILS::LogPair(const std::string& text, int value, int mode) {
  return Log(text + "\t" + std::to_string(value), mode);
}

int SYS_UTILS::LogPair(const std::string& text, float value, int mode) {
  return Log(text + "\t" + FloatText(value), mode);
}
