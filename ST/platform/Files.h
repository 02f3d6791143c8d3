// The file-system calls that SYS_UTILS needs, on POSIX: existence, folders, whole-file reads, atomic
// writes, folder listings, folder-tree removal, the user's Documents folder and the locks that keep one
// copy of the game per player folder. Paths are byte strings (UTF-8 as the game builds them), joined
// with '/'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FOLDER_ENTRY {
  std::string name;
  bool folder = false;  // a real folder; a symbolic link is never one
};

// NOT_FILE: something that is not a regular file (a folder, a FIFO, a device) stands at the path.
enum class FILE_READ { OK, MISSING, NOT_FILE, FAILED };

// True when anything exists at path (a symbolic link counts by its target).
[[nodiscard]] bool PathExists(const std::string& path);

// Creates one folder level; false when it cannot (the parent is missing, no permission, it exists).
[[nodiscard]] bool MakeFolder(const std::string& path);

// Empties an existing regular file; never creates one.
[[nodiscard]] bool TruncateExistingFile(const std::string& path);

// Renames a file or folder, replacing a file at the destination.
[[nodiscard]] bool RenamePath(const std::string& from, const std::string& to);

// Deletes a file (not a folder). For a symbolic link the link goes, not its target.
[[nodiscard]] bool DeleteFile(const std::string& path);

// Reads at most maxBytes of a regular file, opened for reading only. MISSING when it does not exist;
// NOT_FILE for a folder, a FIFO or a device; FAILED when it cannot be opened or read.
[[nodiscard]] FILE_READ ReadWholeFile(const std::string& path, std::string& out, size_t maxBytes);
[[nodiscard]] FILE_READ ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);

// Creates an empty file when none exists; true when a file exists afterwards.
[[nodiscard]] bool CreateFileIfMissing(const std::string& path);

// Writes the bytes to a new file beside path, flushes it to disk and renames it over path, so that a
// crash leaves either the old content or the new one, never a mixture or an empty file. The temporary
// file is named "<name>.tmp.<process id>.<count>"; a crash can leave it behind.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, const void* data, size_t size);

// What the name of a temporary file of WriteFileAtomic tells: the file it was to become and the
// process that wrote it. None for any other name.
struct TEMPORARY_NAME {
  std::string target;
  long pid = 0;
};
[[nodiscard]] std::optional<TEMPORARY_NAME> ParseTemporaryName(std::string_view name);

// True while a process of that id exists (also one of another user).
[[nodiscard]] bool ProcessExists(long pid);
[[nodiscard]] long CurrentProcessId();

// Who a file is on disk: a write through WriteFileAtomic gives the path another file, an append in
// place another size, so two stamps differ whenever the file was written in between.
struct FILE_STAMP {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FILE_STAMP&) const = default;
};
[[nodiscard]] FILE_STAMP StampOf(const std::string& path);

// The entries of a folder except "." and "..", in the order the file system gives them.
[[nodiscard]] bool ListFolder(const std::string& path, std::vector<FOLDER_ENTRY>& out);

// Deletes a folder and everything in it. Symbolic links inside are deleted as links, never followed;
// a path that is itself a link is refused. Files and folders without write permission are deleted
// too (folders get owner permissions first). Stops at the first entry that cannot be deleted and leaves
// the rest in place. Depth is limited so that a pathological tree cannot exhaust the stack.
[[nodiscard]] bool RemoveFolderTree(const std::string& path);

[[nodiscard]] bool ChangeDirectory(const std::string& path);

// The user's Documents folder, created when missing, without a trailing '/'. In order:
// XDG_DOCUMENTS_DIR from the environment, XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration
// folder (XDG_CONFIG_HOME or ~/.config), ~/Documents, then the home folder itself. "" without a home.
[[nodiscard]] std::string DocumentsDirectory();

// How taking a process lock ended. NOT_FILE: something other than a regular file stands where the lock
// file goes; FAILED: anything else that keeps the lock from being taken (no permission, a read-only
// file system, a file system without locks).
enum class PROCESS_LOCK { HELD, BUSY, NOT_FILE, FAILED };

// Takes an exclusive lock (flock) on the file, created when missing, and keeps it until
// UnlockForProcess or the end of the process: the system lets it go when the process ends, however it
// ends, so a crash never leaves a stale lock behind. The file is only opened for reading, so one that
// this user may not write locks all the same. HELD also when this process holds it already; BUSY when
// another process holds it; NOT_FILE for a symbolic link (never followed), a folder, a FIFO (never
// waited on) or a device. The descriptor is not inherited by programs that this one starts.
[[nodiscard]] PROCESS_LOCK LockForProcess(const std::string& path);
// The same lock on an existing folder (HELD, BUSY or FAILED), which asks only for read access to it: a
// folder where no file can be made (read-only, another user's) can still be locked.
[[nodiscard]] PROCESS_LOCK LockFolderForProcess(const std::string& path);
// Lets go of a lock that LockForProcess or LockFolderForProcess took on path; nothing when none.
void UnlockForProcess(const std::string& path);

// XDG_DATA_HOME when it is an absolute path, else ~/.local/share, created when missing, without a
// trailing '/'. "" when neither can be had.
[[nodiscard]] std::string DataHomeDirectory();

}  // namespace platform
