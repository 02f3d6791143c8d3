// SYS_UTILS: the engine's one utility object. File and folder operations answering with small result
// codes, the user's Documents folder, a text log (never opened by the program, so Log writes nothing),
// message box and shell open, and the reader of the password-protected ZIP packs under DATA together
// with the current-pack pair (pack path, pack password) that every content loader consults.
//
// Depends on minizip (walking a pack's directory, reading an entry's raw bytes), zlib (inflate,
// CRC-32), ZIP_CRYPTO (the packs' cipher) and the platform layer (files, message box, shell).
//
// Threads: nothing here is locked. The current-pack pair and the step-by-step reader (OpenPack ...
// ClosePack) belong to one thread at a time: the start-up thread while it loads, the main thread
// afterwards. ReadFromPack and the file operations keep no state of the object and may run anywhere.
//
// Paths are byte strings (UTF-8 as the game builds them) joined with '/'.
#pragma once

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ST/files/NAME_NODE.h"

class SYS_UTILS {
 public:
  // Password of every pack under DATA except the music pack, and the music pack's own.
  static constexpr const char* kPackPassword = "qorb7";
  static constexpr const char* kMusicPackPassword = "pluck.aif";

  // Entries larger than this, packed or unpacked, are taken for damage rather than allocated.
  static constexpr uint64_t kMaxEntryBytes = uint64_t{256} << 20;
  // Text files larger than this are not read.
  static constexpr size_t kMaxTextFileBytes = size_t{64} << 20;

  // Results of ReadBlock. A short file fills the rest of the destination with zeros and says so, so
  // that the caller can apply defaults instead of trusting a half-read record.
  static constexpr int kBlockRead = 0;
  static constexpr int kBlockCannotOpen = 1;
  static constexpr int kBlockShort = 2;
  // Nothing to read: no file, or something other than a regular file at the path.
  static constexpr int kBlockMissing = 3;
  // Longer than the block's stored form: bytes are left over once the block is filled (always so past
  // twice its count). Not the block, but damage.
  static constexpr int kBlockTooLong = 4;

  // Modes of ListDirectory.
  static constexpr int kListAll = 0;
  static constexpr int kListFolders = 1;

  // How reading a whole entry ended: the pack could not be opened, it lacks the entry ("Zip not find"
  // was written), or the entry could not be read whole and verified ("ReadError" was written when the
  // data was reached).
  enum class PACK_READ { OK, NO_PACK, NOT_FOUND, READ_ERROR };

  // What the reader knows of the current entry, from the pack's central directory.
  struct ENTRY_INFO {
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint32_t crc = 0;
    uint32_t dosDate = 0;  // DOS date in the high half, DOS time in the low half
    unsigned flag = 0;
    unsigned method = 0;
  };

  // The one object of the process, made on first use and destroyed at exit.
  static SYS_UTILS& Get();

  // Public so that tests can use objects of their own; the game uses Get().
  SYS_UTILS();
  ~SYS_UTILS();
  SYS_UTILS(const SYS_UTILS&) = delete;
  SYS_UTILS& operator=(const SYS_UTILS&) = delete;

  // ---- Current-pack pair. The object keeps its own copies; null clears. Use CURRENT_PACK rather
  // than setting and clearing by hand. ----
  SYS_UTILS& SetPackPath(const char* path);
  SYS_UTILS& SetPackPassword(const char* password);
  SYS_UTILS& SetPackPath(const std::string& path) { return SetPackPath(path.c_str()); }
  SYS_UTILS& SetPackPassword(const std::string& password) { return SetPackPassword(password.c_str()); }
  // Null while no pack is current (plain files are read then).
  [[nodiscard]] const char* GetPackPath() const {
    CheckPackOwner();
    return m_packPath ? m_packPath->c_str() : nullptr;
  }
  [[nodiscard]] const char* GetPackPassword() const {
    CheckPackOwner();
    return m_packPassword ? m_packPassword->c_str() : nullptr;
  }

  // The pair is a plain global without a lock: one thread at a time may hold it (the start-up thread
  // while it loads, the main thread afterwards). Where the check is built in (debug and sanitizer
  // builds), the thread that sets the pair owns it until it clears it, and setting, clearing or
  // reading it from any other thread meanwhile ends the program with a message naming the misuse.
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
  static constexpr bool kPackThreadCheck = true;
#else
  static constexpr bool kPackThreadCheck = false;
#endif
  // The end of loading: the start-up thread gives the pair back (it must hold nothing by then), so
  // that the main thread may take it.
  void HandOverPackPair();

  // ---- Step-by-step pack reader: OpenPack, FindInPack, ReadPackEntry, use the entry buffer, then
  // FreePackBuffer and ClosePack on every path once OpenPack has succeeded. ----
  // 1 opened, -1 missing or not a ZIP file. A pack still open from before is closed first.
  [[nodiscard]] int OpenPack(const char* path);
  // 1 when the open pack holds an entry of exactly that name (case matters, folder part included),
  // which becomes the current entry; 0 after "Zip not find <name>"; -1 when the pack cannot be walked.
  [[nodiscard]] int FindInPack(const char* name);
  // 1 with the current entry's data in the entry buffer; -1 when the entry cannot be opened, or after
  // "ReadError" when it cannot be read whole, decrypted, unpacked and verified against its CRC-32.
  [[nodiscard]] int ReadPackEntry(const char* password);
  int FreePackBuffer();
  int ClosePack();
  // Checks that an entry of the current pack can be read; nothing in the game needs it.
  [[nodiscard]] int LoadFromPack(const char* name);

  // The data read last by ReadPackEntry (a zero byte follows it), null when no buffer is held.
  [[nodiscard]] const uint8_t* GetEntryData() const { return m_entryHeld ? m_entryBuffer.data() : nullptr; }
  [[nodiscard]] size_t GetEntrySize() const { return m_entryHeld ? m_entryBuffer.size() - 1 : 0; }
  [[nodiscard]] const std::string& GetEntryName() const { return m_entryName; }
  [[nodiscard]] const ENTRY_INFO& GetEntryInfo() const { return m_entryInfo; }

  // ---- Whole entries in one call. These open their own handle and leave the step-by-step reader
  // alone. They write the reader's messages only; callers add their own. ----
  [[nodiscard]] static PACK_READ ReadFromPack(const char* pack, const char* entry, const char* password,
                                              std::vector<uint8_t>& out);
  // The named item from the current pack when one is set, else the plain file of that name.
  [[nodiscard]] bool ReadItem(const std::string& name, std::vector<uint8_t>& out) const;
  [[nodiscard]] static bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);
  // True when a pack can be opened at the path and holds at least one entry (no entry is read).
  [[nodiscard]] static bool IsReadablePack(const std::string& path);

  // ---- Files and folders ----
  [[nodiscard]] bool FileExists(const std::string& path) const;
  // 1 the path exists already (a plain file too), 0 the folder was created, 2 its creation failed.
  int EnsureDirectory(const std::string& path);
  // 0 the existing file was emptied, 1 it does not exist or cannot be opened. Never creates a file.
  int TruncateFile(const std::string& path);
  // 0 the file existed and its deletion was requested, 1 it does not exist.
  int RemoveFile(const std::string& path);
  // True when nothing is left at the path: the file was deleted, or there was none.
  [[nodiscard]] static bool RemoveFileIfPresent(const std::string& path);
  // Where a damaged file is kept aside: "<path><suffix>", or "<path><suffix>.N" (N from 2) while the
  // earlier copies are still there; none when 99 of them are.
  [[nodiscard]] static std::optional<std::string> FreeAsideName(const std::string& path,
                                                                const std::string& suffix = ".damaged");
  // Deletes what WriteFileAtomic left in the folder when a crash ended a write: its temporary files
  // whose target the caller names as its own and whose process is gone. Returns how many went.
  int RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view target)>& ours);
  // True when the folder and everything in it were deleted. Refuses an empty path and any path with a
  // "." or ".." part; symbolic links inside are deleted as links, never followed.
  [[nodiscard]] bool RemoveTree(const std::string& path);
  // The whole file; a missing file is created empty and gives "". Needs no write access to an existing
  // file. Nothing when it cannot be read or created.
  // Nothing either when the file holds more than maxBytes.
  [[nodiscard]] std::optional<std::string> ReadTextFile(const std::string& path, size_t maxBytes = kMaxTextFileBytes);
  // Renames a file, replacing one at the destination. 0 done, 1 failed.
  int RenameFile(const std::string& from, const std::string& to);
  // Add the text as the last or the first line (lines joined by one '\n', none after the last line).
  // The file is rewritten through a temporary file. 0 done, 1 it cannot be read or written.
  int AppendLine(const std::string& path, const std::string& text);
  int PrependLine(const std::string& path, const std::string& text);
  // A block in the stored text form (see EncodeStoredBlock), written atomically. 0 done, 1 failed.
  int WriteBlock(const std::string& path, const void* bytes, size_t count);
  // kBlockRead, kBlockMissing, kBlockCannotOpen (an existing file that cannot be read) or kBlockTooLong
  // (destination untouched in these three), or kBlockShort (the rest zero-filled). Reads no more of a
  // file than the longest stored form and one byte. filled, when given, gets how many bytes of the
  // block the file held (0 when nothing was read).
  [[nodiscard]] int ReadBlock(const std::string& path, void* bytes, size_t count, size_t* filled = nullptr);
  // The entries of the folder matching the Windows wildcard mask ("*.pzl", "*.*"), all entries
  // (kListAll) or folders only (kListFolders), "." and ".." never. The names are taken in
  // case-insensitive order; the head is the last one taken and indexes count down from it to 0.
  // Null when nothing matched or the folder cannot be read.
  [[nodiscard]] std::unique_ptr<NAME_NODE> ListDirectory(const std::string& folder, const std::string& mask,
                                                         int mode) const;
  // Writes to a temporary file beside path and renames it into place. Use it for every file that
  // holds a player's data.
  [[nodiscard]] static bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
  [[nodiscard]] static bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    return WriteFileAtomic(path, bytes.data(), bytes.size());
  }

  // "" when it cannot be read.
  [[nodiscard]] std::string GetCurrentDir() const;
  int SetCurrentDir(const std::string& path);
  // Makes the folder of the program file the current directory.
  void ChangeToProgramDir();
  // The user's Documents folder without a trailing '/', created when missing. Without one, a folder
  // the user owns all the same (see UserFilesFolder), never the file system's root.
  [[nodiscard]] std::string GetDocumentsDir() const;
  // The folder the game keeps the user's files in: the Documents folder, else the data home, else the
  // program's folder, else the current one; the first time a fallback is taken, a line says which.
  [[nodiscard]] static std::string UserFilesFolder(const std::string& documents, const std::string& dataHome,
                                                   const std::string& programFolder);

  // The stored form of a block: each byte 0x0A becomes 0x0D 0x0A, every other byte stays as it is.
  [[nodiscard]] static std::string EncodeStoredBlock(const void* bytes, size_t count);
  // Back from the stored form into at most count bytes: a pair 0x0D 0x0A gives 0x0A, any other byte
  // (a lone 0x0D, 0x1A, a 0x0D at the end) is data. Returns the number of bytes filled; used, when
  // given, gets how many stored bytes they took.
  [[nodiscard]] static size_t DecodeStoredBlock(std::string_view stored, void* bytes, size_t count,
                                                size_t* used = nullptr);
  // Windows wildcard match, ignoring ASCII letter case: '*' any run, '?' one byte, "*.*" everything.
  [[nodiscard]] static bool MatchesMask(std::string_view name, std::string_view mask);
  // True for a name without a folder part ('/' or '\'), not "." or "..", not empty: a file right in
  // the folder it is joined to.
  [[nodiscard]] static bool IsPlainFileName(std::string_view name);

  // ---- Other services ----
  // A box with one OK button and no owner window; 1 (OK).
  int ShowMessage(const std::string& text, const std::string& caption);
  // True when the file was handed to its associated program.
  bool ShellOpen(const std::string& path);

  // The text log: name + ".log" in the given folder (made the current directory) or the current one.
  int OpenLog(const char* name, const char* folder);
  [[nodiscard]] bool IsLogOpen() const { return m_logOpen; }
  // Mode 1 appends the line, any other mode puts it first. 1 while the log is not open, else 0.
  int Log(const std::string& text, int mode);
  int LogInt(int value, int mode);
  int LogFloat(float value, int mode);
  int LogPair(const std::string& text, const std::string& second, int mode);
  int LogPair(const std::string& text, int value, int mode);
  int LogPair(const std::string& text, float value, int mode);

 private:
  bool m_logOpen = false;
  std::string m_logName;
  std::string m_logFolder;

  void CheckPackOwner() const {
    if constexpr (kPackThreadCheck) CheckPackOwnerNow("read");
  }
  void CheckPackOwnerNow(const char* what) const;

  std::optional<std::string> m_packPath;
  std::optional<std::string> m_packPassword;
  std::atomic<std::thread::id> m_packOwner{};  // no thread while the pair is clear

  void* m_pack = nullptr;  // minizip's handle of the open pack
  bool m_entrySelected = false;
  std::string m_entryName;
  ENTRY_INFO m_entryInfo;
  bool m_entryHeld = false;
  std::vector<uint8_t> m_entryBuffer;  // the entry's data and one zero byte
};

// Makes a pack the current one for the life of this object and clears the pair when it ends, on every
// path out of the scope. Guards do not nest: the inner one clears the pair when it ends.
class CURRENT_PACK {
 public:
  CURRENT_PACK(const std::string& path, const char* password = SYS_UTILS::kPackPassword) {
    SYS_UTILS::Get().SetPackPath(path).SetPackPassword(password);
  }
  ~CURRENT_PACK() { SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr); }
  CURRENT_PACK(const CURRENT_PACK&) = delete;
  CURRENT_PACK& operator=(const CURRENT_PACK&) = delete;
};
