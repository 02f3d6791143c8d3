// The file and folder side of SYS_UTILS: blocks in their stored text form, text files, folders,
// listings, tree removal, atomic writes, the Documents folder and the never-opened log.
#include "ST/files/SYS_UTILS.h"

#include <gtest/gtest.h>

#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ST/platform/Files.h"
#include "test_util.h"

namespace fs = std::filesystem;

namespace {

// Walks the singly linked list from the given node through each next pointer and collects the
// names in list order, so a null head gives an empty vector.
std::vector<std::string> Names(const NAME_NODE* node) {
  std::vector<std::string> names;
  for (; node; node = node->next.get()) names.push_back(node->name);
  return names;
}

// Same walk as Names but collects each node's index, so a test can check that the indexes count
// down from the head.
std::vector<int> Indexes(const NAME_NODE* node) {
  std::vector<int> indexes;
  for (; node; node = node->next.get()) indexes.push_back(node->index);
  return indexes;
}

// Files in a folder other than the given ones, e.g. temporary files left behind by a write.
std::vector<std::string> Leftovers(const std::string& dir, const std::vector<std::string>& expected) {
  std::vector<std::string> extra;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) extra.push_back(name);
  }
  return extra;
}

// WriteBlock stores each "\n" as "\r\n" and ReadBlock turns only that pair back, so a "\r" not
// followed by "\n" passes through unchanged both ways; for example the block "\r\n" is stored as
// "\r\r\n", and reading turns the final pair back into "\n".
TEST(SYS_UTILS, BlocksRoundTripThroughTheStoredTextForm) {
  struct Case {
    std::string block;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"\n", "\r\n"},
      {"a\nb\n", "a\r\nb\r\n"},
      {"\r", "\r"},                  // a lone carriage return is data
      {"a\r", "a\r"},                // also at the very end
      {"\r\n", "\r\r\n"},            // 0x0D then 0x0A
      {"\x1a\x1a", "\x1a\x1a"},      // no end-of-file mark inside a block
      {std::string("\0\n\0", 3), std::string("\0\r\n\0", 4)},
  };
  const std::string dir = testutil::MakeTempDir();
  SYS_UTILS u;
  for (const Case& c : cases) {
    // The block is printed in the trace because several blocks hold control bytes that would be
    // unreadable in a failure message.
    SCOPED_TRACE(::testing::PrintToString(c.block));
    // Every case reuses one path, so each WriteBlock must replace the previous content; the
    // Leftovers check after the loop shows that no temporary file stayed behind.
    const std::string path = dir + "/set.bin";
    ASSERT_EQ(u.WriteBlock(path, c.block.data(), c.block.size()), 0);
    EXPECT_EQ(testutil::ReadFile(path), c.stored);
    // The destination is prefilled with '?' so that a read that fills too few bytes shows up in
    // the comparison.
    std::string back(c.block.size(), '?');
    EXPECT_EQ(u.ReadBlock(path, back.data(), back.size()), SYS_UTILS::kBlockRead);
    EXPECT_EQ(back, c.block);
  }
  EXPECT_TRUE(Leftovers(dir, {"set.bin"}).empty());
}

TEST(SYS_UTILS, EveryByteValueSurvivesABlockRoundTrip) {
  std::string block;
  // Because 37 is odd, (i * 37) & 0xFF takes each of the 256 byte values exactly once while i runs
  // from 0 to 255, so the 304 bytes include every value, the carriage return and line feed among
  // them.
  for (int i = 0; i < 76 * 4; ++i) block += static_cast<char>((i * 37) & 0xFF);
  // Forcing the last byte to '\r' checks that a carriage return at the very end of the file is
  // kept as data.
  block.back() = '\r';
  const std::string path = testutil::MakeTempDir() + "/set.bin";
  SYS_UTILS u;
  ASSERT_EQ(u.WriteBlock(path, block.data(), block.size()), 0);
  std::string back(block.size(), '\0');
  EXPECT_EQ(u.ReadBlock(path, back.data(), back.size()), SYS_UTILS::kBlockRead);
  EXPECT_EQ(back, block);
}

TEST(SYS_UTILS, ReadBlockSaysWhenTheFileIsShortMissingOrTooLong) {
  const std::string dir = testutil::MakeTempDir();
  SYS_UTILS u;
  struct Case {
    std::string stored;  // file content; "<missing>" for no file, "<folder>" for a folder, "<unreadable>"
                         // for a regular file whose reading fails (our own memory file read at 0),
                         // "<huge>" for a sparse file of 8 GB
    size_t count;
    int result;
    std::string expected;  // the destination afterwards (it starts as count bytes 0x7F)
    size_t filled;         // the bytes of the block the file held
  };
  // Outcomes other than kBlockRead and kBlockShort must leave the destination as it was, so those
  // cases expect these six 0x7F bytes.
  const std::string stale(6, '\x7f');
  // kBlockShort zero-fills the rest and reports the decoded count: "a\r\nb" is 4 stored bytes but
  // 3 block bytes. kBlockTooLong covers any byte left after the block is full, e.g. "abcdefg"
  // leaves 'g' after 6.
  const std::vector<Case> cases = {
      {"<missing>", 6, SYS_UTILS::kBlockMissing, stale, 0},
      {"<folder>", 6, SYS_UTILS::kBlockMissing, stale, 0},
      {"<unreadable>", 6, SYS_UTILS::kBlockCannotOpen, stale, 0},
      {"", 6, SYS_UTILS::kBlockShort, std::string(6, '\0'), 0},
      {"ab", 6, SYS_UTILS::kBlockShort, std::string("ab\0\0\0\0", 6), 2},
      {"a\r\nb", 6, SYS_UTILS::kBlockShort, std::string("a\nb\0\0\0", 6), 3},
      {"abcdef", 6, SYS_UTILS::kBlockRead, "abcdef", 6},
      {"abcd\r\nf", 6, SYS_UTILS::kBlockRead, "abcd\nf", 6},
      {"\r\n\r\n\r\n\r\n\r\n\r\n", 6, SYS_UTILS::kBlockRead, "\n\n\n\n\n\n", 6},  // the longest stored form
      // Bytes left over once the block is filled, within twice its count: a block followed by junk.
      {"abcdefg", 6, SYS_UTILS::kBlockTooLong, stale, 0},
      {"abcde\r\nxyz", 6, SYS_UTILS::kBlockTooLong, stale, 0},
      {std::string(12, '\xff'), 6, SYS_UTILS::kBlockTooLong, stale, 0},
      {"abcdefghijklm", 6, SYS_UTILS::kBlockTooLong, stale, 0},
      {"<huge>", 6, SYS_UTILS::kBlockTooLong, stale, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stored));
    const std::string path = dir + "/set.bin";
    // remove_all clears the previous case's file, folder or link, so each case starts with nothing
    // at the path.
    fs::remove_all(path);
    if (c.stored == "<folder>") {
      fs::create_directory(path);
    } else if (c.stored == "<unreadable>") {
      fs::create_symlink("/proc/self/mem", path);
    } else if (c.stored == "<huge>") {
      testutil::WriteFile(path, "");
      // The file is only resized, not written, so it is sparse; its 8 << 30 = 8589934592 bytes are
      // far beyond twice the count of 6.
      fs::resize_file(path, uintmax_t{8} << 30);
    } else if (c.stored != "<missing>") {
      testutil::WriteFile(path, c.stored);
    }
    std::string dest(c.count, '\x7f');
    // Starting at 99 makes every outcome prove that it sets filled, failures included, where 0 is
    // expected.
    size_t filled = 99;
    EXPECT_EQ(u.ReadBlock(path, dest.data(), dest.size(), &filled), c.result);
    EXPECT_EQ(dest, c.expected);
    EXPECT_EQ(filled, c.filled);
  }
}

// The file is made readable by its owner only, so both ReadTextFile and ReadBlock must succeed
// when they open it for reading alone.
TEST(SYS_UTILS, ReadingNeedsNoWriteAccess) {
  const std::string dir = testutil::MakeTempDir();
  const std::string path = dir + "/LC.pzl";
  testutil::WriteFile(path, "Anna");
  fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
  SYS_UTILS u;
  EXPECT_EQ(u.ReadTextFile(path), "Anna");
  char block[4] = {};
  EXPECT_EQ(u.ReadBlock(path, block, 4), SYS_UTILS::kBlockRead);
  EXPECT_EQ(std::string(block, 4), "Anna");
}

// Lines are joined by single line feeds with none after the last, and ReadTextFile creates a
// missing file as an empty one.
TEST(SYS_UTILS, TextFilesGrowLineByLineWithoutATrailingLineFeed) {
  const std::string dir = testutil::MakeTempDir();
  SYS_UTILS u;
  const std::string path = dir + "/lines.txt";

  EXPECT_EQ(u.ReadTextFile(path), "") << "a missing file is created empty";
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(u.AppendLine(path, "b"), 0);
  EXPECT_EQ(testutil::ReadFile(path), "b");
  EXPECT_EQ(u.AppendLine(path, "c"), 0);
  // PrependLine puts the line before the content and adds a line feed only when the file is not
  // empty, so "b\nc" becomes "a\nb\nc" while the fresh and the truncated files hold just their
  // line.
  EXPECT_EQ(u.PrependLine(path, "a"), 0);
  EXPECT_EQ(testutil::ReadFile(path), "a\nb\nc");
  EXPECT_EQ(u.ReadTextFile(path), "a\nb\nc");

  const std::string fresh = dir + "/fresh.txt";
  EXPECT_EQ(u.PrependLine(fresh, "only"), 0);
  EXPECT_EQ(testutil::ReadFile(fresh), "only");

  // The last player's file: emptied, then the name put first, so it holds the name alone.
  EXPECT_EQ(u.TruncateFile(path), 0);
  EXPECT_EQ(testutil::ReadFile(path), "");
  EXPECT_EQ(u.PrependLine(path, "Ёжик"), 0);
  EXPECT_EQ(testutil::ReadFile(path), "Ёжик");
  // The second argument is a byte limit: the four Cyrillic letters take two UTF-8 bytes each, 8 in
  // all, so a limit of 8 returns the text and 7 gives nullopt.
  EXPECT_EQ(u.ReadTextFile(path, 8), "Ёжик");
  EXPECT_EQ(u.ReadTextFile(path, 7), std::nullopt) << "longer than asked for";

  // TruncateFile answers 1 for a missing file and, as the next check shows, does not create it.
  EXPECT_EQ(u.TruncateFile(dir + "/none.txt"), 1);
  EXPECT_FALSE(fs::exists(dir + "/none.txt")) << "truncating never creates";
  EXPECT_EQ(u.ReadTextFile(dir + "/no_folder/x.txt"), std::nullopt);
  EXPECT_EQ(u.AppendLine(dir + "/no_folder/x.txt", "x"), 1);
  EXPECT_EQ(u.ReadTextFile(dir), std::nullopt) << "a folder is no text file";
  // A FIFO in place of a file would block the reader for good.
  ASSERT_EQ(mkfifo((dir + "/fifo.txt").c_str(), 0600), 0);
  EXPECT_EQ(u.ReadTextFile(dir + "/fifo.txt"), std::nullopt);
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(SYS_UTILS::ReadFileBytes(dir + "/fifo.txt", bytes));
  // None of the helpers above may leave extra files, such as temporary ones, in the folder.
  EXPECT_TRUE(Leftovers(dir, {"lines.txt", "fresh.txt", "fifo.txt"}).empty());
}

// EnsureDirectory answers 0 when it created the folder, 1 when anything already exists at the
// path, and 2 when the parent is missing, because it creates one level only.
TEST(SYS_UTILS, FoldersAndFilesAnswerWithTheirResultCodes) {
  const std::string dir = testutil::MakeTempDir();
  testutil::WriteFile(dir + "/plain", "x");
  SYS_UTILS u;
  struct Case {
    std::string path;
    int result;
  };
  const std::vector<Case> ensure = {
      {dir, 1},
      {dir + "/plain", 1},  // any existing path counts, a plain file too
      {dir + "/new", 0},
      {dir + "/new", 1},
      {dir + "/missing/child", 2},  // one level at a time
  };
  // The order of the cases matters: the third case creates "/new", so the fourth finds it and gets
  // 1.
  for (const Case& c : ensure) EXPECT_EQ(u.EnsureDirectory(c.path), c.result) << c.path;
  EXPECT_TRUE(fs::is_directory(dir + "/new"));
  EXPECT_TRUE(u.FileExists(dir + "/new"));
  EXPECT_TRUE(u.FileExists(dir + "/plain"));
  EXPECT_FALSE(u.FileExists(dir + "/missing"));

  // RemoveFile answers 0 after removing the file and 1 when nothing is there to remove.
  EXPECT_EQ(u.RemoveFile(dir + "/plain"), 0);
  EXPECT_FALSE(fs::exists(dir + "/plain"));
  EXPECT_EQ(u.RemoveFile(dir + "/plain"), 1);
}

// Matching entries are sorted case-insensitively and linked so that the head is the last one in
// that order; each index is the node's distance from the tail, e.g. f.pzl heads the *.pzl list
// with index 3 and A.pzl ends it with 0.
TEST(SYS_UTILS, ListingsRunInReverseCaseInsensitiveOrderWithIndexesCountingDown) {
  const std::string dir = testutil::MakeTempDir();
  // "pzl" and "e.pzl.bak" must not match *.pzl, while "c.PZL" must, because the match ignores
  // case.
  for (const char* name : {"b.pzl", "A.pzl", "c.PZL", "d.txt", "pzl", "e.pzl.bak"}) testutil::WriteFile(dir + "/" + name, "");
  for (const char* name : {"Zed", "alpha", "Beta", "f.pzl"}) fs::create_directory(dir + "/" + name);
  // The link to alpha is absent from every expected list, so a symbolic link to a folder is listed
  // neither as a folder nor as an entry.
  fs::create_directory_symlink(dir + "/alpha", dir + "/link");
  SYS_UTILS u;

  struct Case {
    std::string mask;
    int mode;
    std::vector<std::string> names;  // from the head on
  };
  // kListAll lists folders as well as files (f.pzl is a folder), kListFolders lists only folders,
  // and mode 2 lists nothing.
  const std::vector<Case> cases = {
      {"*.pzl", SYS_UTILS::kListAll, {"f.pzl", "c.PZL", "b.pzl", "A.pzl"}},
      {"*.*", SYS_UTILS::kListFolders, {"Zed", "f.pzl", "Beta", "alpha"}},
      {"*.pzl", SYS_UTILS::kListFolders, {"f.pzl"}},
      {"?.TXT", SYS_UTILS::kListAll, {"d.txt"}},
      {"*.none", SYS_UTILS::kListAll, {}},
      {"*.*", 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask + " mode " + std::to_string(c.mode));
    const std::unique_ptr<NAME_NODE> list = u.ListDirectory(dir, c.mask, c.mode);
    EXPECT_EQ(Names(list.get()), c.names);
    std::vector<int> down;
    // Builds the expected indexes, from count - 1 down to 0.
    for (int i = static_cast<int>(c.names.size()) - 1; i >= 0; --i) down.push_back(i);
    EXPECT_EQ(Indexes(list.get()), down);
  }
  // The mode literal 0 gives the same list as the kListAll case.
  EXPECT_EQ(Names(u.ListDirectory(dir + "/", "*.pzl", 0).get()), cases[0].names) << "a trailing '/' is fine";
  // A missing folder and an empty one such as Zed both give nullptr rather than an empty list.
  EXPECT_EQ(u.ListDirectory(dir + "/missing", "*.*", 0), nullptr);
  EXPECT_EQ(u.ListDirectory(dir + "/Zed", "*.*", 0), nullptr);
}

// Player names are typed in Cyrillic and Latin-1 as well: their case is folded too, not only ASCII's.
TEST(SYS_UTILS, ListingsFoldTheCaseOfCyrillicAndLatin1Names) {
  const std::string dir = testutil::MakeTempDir();
  for (const char* name : {"борис", "Вера", "Анна", "ёжик", "Éric", "émile", "Zoë", "zoe", "ЯНА"}) {
    fs::create_directory(dir + "/" + name);
  }
  SYS_UTILS u;
  // From the head on, that is the reverse of the sorted order.
  const std::vector<std::string> expected = {"ЯНА", "Вера", "борис", "Анна", "ёжик", "Éric", "émile", "Zoë", "zoe"};
  EXPECT_EQ(Names(u.ListDirectory(dir, "*.*", SYS_UTILS::kListFolders).get()), expected);
}

// '*' matches any run of characters and '?' exactly one, case is ignored, and "*.*" also matches a
// name without a dot; "pzl" fails "*.pzl" because the dot is required, and an empty mask matches
// nothing.
TEST(SYS_UTILS, MasksMatchLikeWindowsWildcards) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  const Case cases[] = {
      {"save.pzl", "*.pzl", true},  {"SAVE.PZL", "*.pzl", true},   {"a.b.pzl", "*.pzl", true},
      {"save.pzlx", "*.pzl", false}, {"pzl", "*.pzl", false},       {"noext", "*.*", true},
      {"ab", "a?", true},            {"a", "a?", false},            {"axxbxxc", "a*b*c", true},
      {"axxbxx", "a*b*c", false},    {"Ёжик.pzl", "*.PZL", true},   {"x", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SYS_UTILS::MatchesMask(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

// A name passes only if it is neither empty nor "." or "..", and has no '/' or '\\'; leading dots
// such as "..x" and ".hidden" are allowed.
TEST(SYS_UTILS, PlainFileNamesHaveNoFolderPart) {
  for (const char* name : {"site.url", "setup", "..x", "a b.txt", ".hidden"}) {
    EXPECT_TRUE(SYS_UTILS::IsPlainFileName(name)) << name;
  }
  for (const char* name : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "dir/"}) {
    EXPECT_FALSE(SYS_UTILS::IsPlainFileName(name)) << name;
  }
}

TEST(SYS_UTILS, RemoveTreeDeletesReadOnlyContentButNeverFollowsLinks) {
  const std::string dir = testutil::MakeTempDir();
  const std::string outside = dir + "/outside";
  fs::create_directories(outside + "/keep");
  testutil::WriteFile(outside + "/keep/precious.txt", "keep me");
  testutil::WriteFile(outside + "/single.txt", "keep me too");

  const std::string player = dir + "/players/Anna";
  fs::create_directories(player + "/saves/deep");
  testutil::WriteFile(player + "/set.bin", "x");
  testutil::WriteFile(player + "/saves/a.pzl", "x");
  testutil::WriteFile(player + "/saves/deep/b.pzl", "x");
  fs::permissions(player + "/set.bin", fs::perms::owner_read, fs::perm_options::replace);
  // For a process that is not root, the folder's read and execute mode without write permission
  // blocks the removal of the file inside it, yet the tree is still expected to go.
  fs::permissions(player + "/saves/deep/b.pzl", fs::perms::none, fs::perm_options::replace);
  fs::permissions(player + "/saves/deep", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  // The three links (to a folder, to a file and to nowhere) must be removed as links; the checks
  // after RemoveTree show that the files they point to keep their content.
  fs::create_directory_symlink(outside, player + "/linked_folder");
  fs::create_symlink(outside + "/single.txt", player + "/linked_file");
  fs::create_symlink(dir + "/nowhere", player + "/dangling");

  SYS_UTILS u;
  EXPECT_TRUE(u.RemoveTree(player));
  // symlink_status is used so that a link left at the path would still count as existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(player)));
  EXPECT_TRUE(fs::is_directory(dir + "/players"));
  EXPECT_EQ(testutil::ReadFile(outside + "/keep/precious.txt"), "keep me");
  EXPECT_EQ(testutil::ReadFile(outside + "/single.txt"), "keep me too");
}

// Refused are the empty path, "." and "..", paths with a "." or ".." component, a link to a folder
// with or without a trailing '/', and a missing path; the tree and the link must survive all of
// them.
TEST(SYS_UTILS, RemoveTreeRefusesPathsThatCouldReachElsewhere) {
  const std::string dir = testutil::MakeTempDir();
  fs::create_directories(dir + "/players/Anna");
  testutil::WriteFile(dir + "/players/Anna/set.bin", "x");
  fs::create_directory_symlink(dir + "/players/Anna", dir + "/players/Alias");

  const std::string cwd = fs::current_path();
  // The working folder is moved into the tree so that "." and ".." would point at it; it is
  // restored afterwards because the working folder is shared by the whole process.
  fs::current_path(dir + "/players/Anna");
  SYS_UTILS u;
  for (const std::string& path :
       {std::string(), std::string("."), std::string(".."), dir + "/players/Anna/..", dir + "/players/./Anna",
        dir + "/players/Alias", dir + "/players/Alias/", dir + "/players/missing"}) {
    EXPECT_FALSE(u.RemoveTree(path)) << "'" << path << "'";
  }
  fs::current_path(cwd);
  EXPECT_EQ(testutil::ReadFile(dir + "/players/Anna/set.bin"), "x");
  EXPECT_TRUE(fs::is_symlink(dir + "/players/Alias"));
}

// Each write replaces the whole content, an empty one included; a missing parent folder or a
// folder at the target makes the write fail, and no temporary file stays in the folder.
TEST(SYS_UTILS, AtomicWritesReplaceWholeFilesAndLeaveNothingBehind) {
  const std::string dir = testutil::MakeTempDir();
  const std::string path = dir + "/Progress.xml";
  ASSERT_TRUE(SYS_UTILS::WriteFileAtomic(path, "first version"));
  ASSERT_TRUE(SYS_UTILS::WriteFileAtomic(path, "2nd"));
  EXPECT_EQ(testutil::ReadFile(path), "2nd");
  ASSERT_TRUE(SYS_UTILS::WriteFileAtomic(path, ""));
  EXPECT_EQ(testutil::ReadFile(path), "");
  EXPECT_FALSE(SYS_UTILS::WriteFileAtomic(dir + "/missing/x.xml", "x"));
  EXPECT_FALSE(SYS_UTILS::WriteFileAtomic(dir, "x")) << "a folder is not replaced by a file";
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_TRUE(Leftovers(dir, {"Progress.xml"}).empty());
}

// A crash during a write leaves "<name>.tmp.<process>.<count>" behind; only such files of the caller's
// own names whose process is gone are removed.
TEST(SYS_UTILS, StaleTemporaryFilesOfTheGameGoAndNothingElse) {
  // Only regular files named "<target>.tmp.<pid>.<count>" are removed, and only when the target
  // passes the predicate and no process has that pid; the own and parent pids are alive, so their
  // files stay.
  const std::string dir = testutil::MakeTempDir();
  const std::string own = std::to_string(getpid());
  const std::string parent = std::to_string(getppid());
  const std::vector<std::string> names{"set.bin.tmp.999999999.0",   "set.bin.tmp." + own + ".0",
                                       "set.bin.tmp." + parent + ".1", "notes.txt.tmp.999999999.0",
                                       "set.bin.tmp.x.0",            "set.bin.tmp.999999999",
                                       ".tmp.999999999.0",           "set.bin.tmp.-5.0"};
  for (const std::string& name : names) {
    testutil::WriteFile(dir + "/" + name, "x");
  }
  fs::create_directory(dir + "/set.bin.tmp.999999999.7");
  // Of the nine entries only the first file fits every rule, so the count is 1; the malformed
  // names, the unmatched target, the negative pid and the folder remain, which leaves 8 entries.
  EXPECT_EQ(SYS_UTILS::Get().RemoveStaleTemporaries(dir, [](std::string_view n) { return n == "set.bin"; }), 1);
  EXPECT_FALSE(fs::exists(dir + "/set.bin.tmp.999999999.0"));
  EXPECT_EQ(Leftovers(dir, {}).size(), 8u);

  // ParseTemporaryName splits such a name into the target before ".tmp." and the pid that follows
  // it.
  const auto parsed = platform::ParseTemporaryName("Progress.xml.tmp.1234.56");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->target, "Progress.xml");
  EXPECT_EQ(parsed->pid, 1234);
}

// FreeAsideName offers ".damaged" first and then ".damaged.2" upward; once ".damaged.2" to
// ".damaged.99" all exist, it returns nullopt instead of reusing a name.
TEST(SYS_UTILS, DamagedFilesAreKeptAsideUnderTheFirstFreeNumber) {
  const std::string path = testutil::MakeTempDir() + "/set.bin";
  EXPECT_EQ(SYS_UTILS::FreeAsideName(path), path + ".damaged");
  testutil::WriteFile(path + ".damaged", "first");
  EXPECT_EQ(SYS_UTILS::FreeAsideName(path), path + ".damaged.2");
  for (int n = 2; n < 100; ++n) testutil::WriteFile(path + ".damaged." + std::to_string(n), "x");
  EXPECT_EQ(SYS_UTILS::FreeAsideName(path), std::nullopt) << "none is ever overwritten";
}

// Each case runs with its own environment; the test main gives every test process a fresh HOME.
TEST(SYS_UTILS, DocumentsFolderFollowsTheXdgSettingsThenTheHomeFolder) {
  const std::string home = testutil::MakeTempDir("home");
  const std::string config = home + "/.config";
  fs::create_directories(config);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  SYS_UTILS u;

  setenv("XDG_DOCUMENTS_DIR", (home + "/FromEnv/").c_str(), 1);
  EXPECT_EQ(u.GetDocumentsDir(), home + "/FromEnv");
  EXPECT_TRUE(fs::is_directory(home + "/FromEnv")) << "created when missing";

  unsetenv("XDG_DOCUMENTS_DIR");
  testutil::WriteFile(config + "/user-dirs.dirs",
                      "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                      "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n");
  EXPECT_EQ(u.GetDocumentsDir(), home + "/Документы");

  testutil::WriteFile(config + "/user-dirs.dirs", "  XDG_DOCUMENTS_DIR=\"" + home + "/abs\"\n");
  EXPECT_EQ(u.GetDocumentsDir(), home + "/abs");

  fs::remove(config + "/user-dirs.dirs");
  EXPECT_EQ(u.GetDocumentsDir(), home + "/Documents");

  fs::remove(home + "/Documents");
  testutil::WriteFile(home + "/Documents", "a file in the way");
  // When a regular file sits where the Documents folder would be, the home folder itself is
  // returned.
  EXPECT_EQ(u.GetDocumentsDir(), home);
}

// Without a Documents folder the company folder must not land at the file system's root.
TEST(SYS_UTILS, WithoutDocumentsTheUserFilesGoToAFolderTheUserOwns) {
  // UserFilesFolder returns the first of documents, dataHome and program that is not empty, with a
  // trailing '/' dropped; when all are empty it still returns a non-empty path that is not the
  // root.
  struct Case {
    std::string documents, dataHome, program, expected;
  };
  const Case cases[] = {
      {"/home/u/Documents", "/home/u/.local/share", "/opt/game/", "/home/u/Documents"},
      {"", "/home/u/.local/share", "/opt/game/", "/home/u/.local/share"},
      {"", "", "/opt/game/", "/opt/game"},
  };
  for (const Case& c : cases) EXPECT_EQ(SYS_UTILS::UserFilesFolder(c.documents, c.dataHome, c.program), c.expected);
  const std::string fallback = SYS_UTILS::UserFilesFolder("", "", "");
  EXPECT_FALSE(fallback.empty());
  EXPECT_NE(fallback, "/");

  const std::string data = testutil::MakeTempDir("data") + "/share";
  // DataHomeDirectory follows XDG_DATA_HOME and creates that folder when it is missing.
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  EXPECT_EQ(platform::DataHomeDirectory(), data);
  EXPECT_TRUE(fs::is_directory(data)) << "created when missing";
}

// Before OpenLog each call answers 1 and writes nothing. OpenLog makes the given folder the
// working folder and starts "<name>.log" with "Init". A second argument of 0 puts the line first
// and 1 appends it; floats get six decimals and a pair is joined by a tab.
TEST(SYS_UTILS, TheLogWritesNothingUntilOpened) {
  const std::string dir = testutil::MakeTempDir();
  const std::string cwd = fs::current_path();
  SYS_UTILS u;
  EXPECT_EQ(u.Log("PROFILE::PROFILE", 0), 1);
  EXPECT_EQ(u.LogInt(5, 1), 1);
  EXPECT_FALSE(u.IsLogOpen());

  EXPECT_EQ(u.OpenLog("game", dir.c_str()), 0);
  EXPECT_EQ(fs::current_path(), fs::path(dir));
  EXPECT_EQ(u.Log("last", 1), 0);
  EXPECT_EQ(u.Log("first", 0), 0);
  EXPECT_EQ(u.LogFloat(1.5f, 1), 0);
  EXPECT_EQ(u.LogPair("pair", 7, 1), 0);
  EXPECT_EQ(testutil::ReadFile(dir + "/game.log"), "first\nInit\nlast\n1.500000\npair\t7");
  // OpenLog changed the working folder of the whole process, so it is put back.
  fs::current_path(cwd);
}

// Destroying a chain of 300000 nodes one destructor inside the next could exhaust the stack, so
// freeing the head is what this test checks.
TEST(NAME_NODE, LongListsAreFreedWithoutRecursion) {
  auto head = std::make_unique<NAME_NODE>();
  // Each new node takes index i, the name "n" and the previous head as its next node.
  for (int i = 1; i < 300000; ++i) head = std::make_unique<NAME_NODE>(i, "n", std::move(head));
  head.reset();
  SUCCEED();
}

}  // namespace

// The pack pair has no lock: a second thread touching it while the first holds it is a fault that the
// checking builds stop at once, and the scoped guard gives it back on every path out.
TEST(SYS_UTILSDeathTest, ThePackPairBelongsToOneThreadAtATime) {
  if (!SYS_UTILS::kPackThreadCheck) GTEST_SKIP() << "the check is built into debug and sanitizer builds only";
  // The threadsafe style runs each death case in a fresh process, as needed once the test has
  // started threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SYS_UTILS u;
  // The worker thread sets the pair and clears it again; after the join, the main thread may take
  // the pair.
  std::thread([&u] {
    u.SetPackPath("DATA/menu").SetPackPassword(SYS_UTILS::kPackPassword);
    u.SetPackPath(nullptr).SetPackPassword(nullptr);
  }).join();
  u.SetPackPath("DATA/gui");  // given back: another thread may take it
  u.SetPackPath(nullptr);
  // HandOverPackPair is accepted here because the path was cleared first; the second death case
  // shows that handing over while it is set aborts.
  u.HandOverPackPair();

  // A worker thread takes the pair and the main thread then reads the path, which must abort with
  // this message.
  EXPECT_DEATH(
      {
        std::thread([&u] { u.SetPackPath("DATA/menu"); }).join();
        (void)u.GetPackPath();
      },
      "current pack was read by one thread while another held it");
  EXPECT_DEATH(
      {
        u.SetPackPath("DATA/menu");
        u.HandOverPackPair();
      },
      "still set when it was handed over");
}

// CURRENT_PACK sets the path and the password together and clears both when it leaves scope, on
// the early return and the late one alike.
TEST(SYS_UTILS, TheScopedPackIsClearedOnEveryWayOut) {
  const auto use = [](bool early) {
    const CURRENT_PACK pack("DATA/menu");
    if (early) return std::string(SYS_UTILS::Get().GetPackPath());
    return std::string(SYS_UTILS::Get().GetPackPassword());
  };
  EXPECT_EQ(use(true), "DATA/menu");
  EXPECT_EQ(use(false), SYS_UTILS::kPackPassword);
  EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr);
  EXPECT_EQ(SYS_UTILS::Get().GetPackPassword(), nullptr);
}
