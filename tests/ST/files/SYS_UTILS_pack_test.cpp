// The ZIP-pack reader of SYS_UTILS against packs that Info-ZIP makes at test time: exact names,
// missing entries and packs, wrong passwords, empty and streamed entries, damaged directories, and the
// current-pack pair choosing between a pack and the plain file.
#include "ST/files/SYS_UTILS.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

// An entry to pack: its name, which may include folders, and its bytes.
struct Item {
  std::string name;
  std::string data;
};

// Wraps a path in single quotes so the shell takes it as one word even when it contains spaces.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// This linear congruential generator keeps the top byte of each state, so one seed always gives
// the same bytes, and those bytes barely compress.
std::string Noise(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  return bytes;
}

// Packs the items with Info-ZIP under the path `pack`, which has no extension like the game's packs.
// Streamed packs are written through a pipe, so their entries carry a data descriptor.
void MakePack(const std::string& pack, const std::vector<Item>& items, const std::string& password,
              const std::string& options = "", bool streamed = false) {
  // Each call writes its items into a fresh source folder, creating any subfolders, and lists the
  // names relative to that folder so the folder part is stored in each entry name.
  const std::string src = testutil::MakeTempDir("src");
  std::string names;
  for (const Item& item : items) {
    const std::filesystem::path path = src + "/" + item.name;
    std::filesystem::create_directories(path.parent_path());
    testutil::WriteFile(path, item.data);
    names += " " + Quote(item.name);
  }
  // zip writes to a name that ends in .zip, and the result is then moved to the path without an
  // extension.
  const std::string tmp = pack + ".tmp.zip";
  std::string cmd = "cd " + Quote(src) + " && zip -q -X " + options + " -P " + Quote(password);
  cmd += streamed ? " -" + names + " | cat > " + Quote(tmp) : " " + Quote(tmp) + names;
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::filesystem::rename(tmp, pack);
}

// Offset of an entry's central-directory record in the pack's bytes, npos when there is none.
size_t DirectoryRecord(const std::string& bytes, const std::string& entry) {
  // Scans the central-directory signatures. For each record, the name length is read little-endian
  // at offset 28 and the name itself starts at offset 46; the first record whose name equals the
  // entry exactly is returned.
  for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4)) {
    const size_t nameLength = static_cast<uint8_t>(bytes[at + 28]) | (static_cast<uint8_t>(bytes[at + 29]) << 8);
    if (bytes.compare(at + 46, nameLength, entry) == 0) return at;
  }
  return std::string::npos;
}

// XORs a 32-bit field of an entry's central-directory record (offset 16 CRC, 24 unpacked size).
void PatchDirectory(const std::string& pack, const std::string& entry, size_t field, uint32_t mask) {
  std::string bytes = testutil::ReadFile(pack);
  const size_t at = DirectoryRecord(bytes, entry);
  ASSERT_NE(at, std::string::npos) << "no directory record for " << entry;
  // The mask is applied byte by byte in little-endian order: 0x01 flips the lowest bit of the CRC,
  // and 0x7F000000 changes only the top byte of the size.
  for (size_t i = 0; i < 4; ++i) bytes[at + field + i] = static_cast<char>(bytes[at + field + i] ^ (mask >> (8 * i)));
  testutil::WriteFile(pack, bytes);
}

class PackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ST_REQUIRE_TOOL("zip");
    m_dir = testutil::MakeTempDir("packs");
    m_gui = m_dir + "/gui";
    m_stored = m_dir + "/stored";
    m_streamed = m_dir + "/streamed";
    m_music = m_dir + "/music";
    // The packs are deflated with a folder entry and an empty entry, stored with -0, streamed
    // through a pipe, and protected with the music password.
    MakePack(m_gui, {{"a.txt", m_text}, {"sub/Img.PNG", m_image}, {"empty.txt", ""}}, SYS_UTILS::kPackPassword);
    MakePack(m_stored, {{"a.txt", m_text}, {"noise.bin", m_image}}, SYS_UTILS::kPackPassword, "-0");
    MakePack(m_streamed, {{"a.txt", m_text}, {"noise.bin", m_image}}, SYS_UTILS::kPackPassword, "", true);
    MakePack(m_music, {{"click.ogg", m_image}}, SYS_UTILS::kMusicPackPassword);
  }

  static std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

  std::string m_dir, m_gui, m_stored, m_streamed, m_music;
  // The fixture's members are set when it is constructed, before SetUp builds the packs from them;
  // 300 numbered lines make a text that compresses well.
  const std::string m_text = [] {
    std::string t;
    for (int i = 0; i < 300; ++i) t += "line " + std::to_string(i) + " of the text entry\n";
    return t;
  }();
  const std::string m_image = Noise(3000, 7);
};

TEST_F(PackTest, ReadsEntriesWholeOrReportsHowItFailed) {
  using R = SYS_UTILS::PACK_READ;
  struct Case {
    std::string pack;
    std::string entry;
    const char* password;
    R result;
    std::string data;     // expected data when the result is OK
    std::string message;  // expected on standard output ("" = nothing)
  };
  const std::string missing = m_dir + "/no_such_pack";
  const std::string notZip = m_dir + "/not_a_zip";
  testutil::WriteFile(notZip, "just some text, no directory");
  // out starts as {1, 2, 3}, so each success must replace its contents and each failure must leave
  // it empty. Standard output is compared exactly: NO_PACK prints nothing, NOT_FOUND names the
  // entry, and READ_ERROR prints ReadError, including for a null password.
  const std::vector<Case> cases = {
      {m_gui, "a.txt", SYS_UTILS::kPackPassword, R::OK, m_text, ""},
      {m_gui, "sub/Img.PNG", SYS_UTILS::kPackPassword, R::OK, m_image, ""},
      {m_gui, "empty.txt", SYS_UTILS::kPackPassword, R::OK, "", ""},
      {m_stored, "a.txt", SYS_UTILS::kPackPassword, R::OK, m_text, ""},
      {m_stored, "noise.bin", SYS_UTILS::kPackPassword, R::OK, m_image, ""},
      {m_streamed, "a.txt", SYS_UTILS::kPackPassword, R::OK, m_text, ""},
      {m_streamed, "noise.bin", SYS_UTILS::kPackPassword, R::OK, m_image, ""},
      {m_music, "click.ogg", SYS_UTILS::kMusicPackPassword, R::OK, m_image, ""},
      // Names are exact: the folder part belongs to the name, and case matters.
      {m_gui, "Img.PNG", SYS_UTILS::kPackPassword, R::NOT_FOUND, "", "Zip not find Img.PNG\n"},
      {m_gui, "sub/img.png", SYS_UTILS::kPackPassword, R::NOT_FOUND, "", "Zip not find sub/img.png\n"},
      {m_gui, "A.TXT", SYS_UTILS::kPackPassword, R::NOT_FOUND, "", "Zip not find A.TXT\n"},
      {missing, "a.txt", SYS_UTILS::kPackPassword, R::NO_PACK, "", ""},
      {notZip, "a.txt", SYS_UTILS::kPackPassword, R::NO_PACK, "", ""},
      {m_gui, "a.txt", SYS_UTILS::kMusicPackPassword, R::READ_ERROR, "", "ReadError\n"},
      {m_stored, "a.txt", "qorb", R::READ_ERROR, "", "ReadError\n"},
      {m_streamed, "a.txt", "", R::READ_ERROR, "", "ReadError\n"},
      {m_music, "click.ogg", nullptr, R::READ_ERROR, "", "ReadError\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack + " : " + c.entry + " : " + (c.password ? c.password : "(null)"));
    std::vector<uint8_t> out{1, 2, 3};
    ::testing::internal::CaptureStdout();
    const R result = SYS_UTILS::ReadFromPack(c.pack.c_str(), c.entry.c_str(), c.password, out);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Text(out), c.data);
  }
}

// The steps run in order OpenPack, FindInPack and ReadPackEntry, each returning 1. The buffer
// holds the entry plus one zero byte, so even an empty entry gives a non-null buffer of size 0
// until FreePackBuffer clears it.
TEST_F(PackTest, StepByStepReaderHoldsTheEntryUntilFreed) {
  SYS_UTILS u;
  ASSERT_EQ(u.OpenPack(m_gui.c_str()), 1);
  ASSERT_EQ(u.FindInPack("sub/Img.PNG"), 1);
  EXPECT_EQ(u.GetEntryName(), "sub/Img.PNG");
  ASSERT_EQ(u.ReadPackEntry(SYS_UTILS::kPackPassword), 1);
  ASSERT_EQ(u.GetEntrySize(), m_image.size());
  EXPECT_EQ(u.GetEntryInfo().uncompressedSize, m_image.size());
  EXPECT_EQ(std::memcmp(u.GetEntryData(), m_image.data(), m_image.size()), 0);
  EXPECT_EQ(u.GetEntryData()[m_image.size()], 0) << "a zero byte follows the data, for text parsers";

  // A second entry from the same open pack replaces the buffer.
  ASSERT_EQ(u.FindInPack("empty.txt"), 1);
  ASSERT_EQ(u.ReadPackEntry(SYS_UTILS::kPackPassword), 1);
  EXPECT_EQ(u.GetEntrySize(), 0u);
  ASSERT_NE(u.GetEntryData(), nullptr);

  EXPECT_EQ(u.FreePackBuffer(), 1);
  EXPECT_EQ(u.GetEntryData(), nullptr);
  EXPECT_EQ(u.ClosePack(), 1);
}

// Each step taken without the one before it returns -1. A failed search clears the selected entry,
// and a wrong password leaves no data and size 0. Everything printed is collected and compared
// once at the end.
TEST_F(PackTest, StepsOutOfOrderOrAfterAFailureDoNotReadAnything) {
  SYS_UTILS u;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(u.FindInPack("a.txt"), -1) << "no pack open";
  EXPECT_EQ(u.ReadPackEntry(SYS_UTILS::kPackPassword), -1) << "no entry selected";
  EXPECT_EQ(u.OpenPack((m_dir + "/missing").c_str()), -1);
  ASSERT_EQ(u.OpenPack(m_gui.c_str()), 1);
  EXPECT_NE(u.FindInPack("missing.png"), 1);
  EXPECT_EQ(u.ReadPackEntry(SYS_UTILS::kPackPassword), -1) << "the failed search left no entry selected";
  ASSERT_EQ(u.FindInPack("a.txt"), 1);
  EXPECT_EQ(u.ReadPackEntry("wrong"), -1);
  EXPECT_EQ(u.GetEntryData(), nullptr) << "no garbage is offered after a failed read";
  EXPECT_EQ(u.GetEntrySize(), 0u);
  u.FreePackBuffer();
  u.ClosePack();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Zip not find missing.png\nReadError\n");
}

TEST_F(PackTest, WrongPasswordsAreRefusedEvenWhenTheCheckByteHappensToMatch) {
  // About one wrong password in 256 passes the header's check byte; the inflater or the CRC-32 must
  // still refuse it.
  ::testing::internal::CaptureStdout();
  int accepted = 0;
  std::vector<uint8_t> out;
  // 600 distinct passwords alternate between the stored pack and the deflated pack; at about one
  // in 256, roughly two are expected to pass the check byte, and none may read the entry.
  for (uint32_t i = 0; i < 600; ++i) {
    const std::string password = "pw" + std::to_string(i * 2654435761u);
    const std::string& pack = i % 2 ? m_stored : m_gui;
    if (SYS_UTILS::ReadFromPack(pack.c_str(), "a.txt", password.c_str(), out) == SYS_UTILS::PACK_READ::OK) {
      ++accepted;
    }
  }
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(accepted, 0);
}

TEST_F(PackTest, DamagedDirectoryRecordsAreReadErrors) {
  std::vector<uint8_t> out;
  // A CRC that differs only in its low byte still passes the cipher's check byte: the CRC catches it.
  PatchDirectory(m_stored, "a.txt", 16, 0x01u);
  // An absurd unpacked size is refused before anything is allocated for it.
  PatchDirectory(m_gui, "a.txt", 24, 0x7F000000u);

  ::testing::internal::CaptureStdout();
  EXPECT_EQ(SYS_UTILS::ReadFromPack(m_stored.c_str(), "a.txt", SYS_UTILS::kPackPassword, out),
            SYS_UTILS::PACK_READ::READ_ERROR);
  EXPECT_EQ(SYS_UTILS::ReadFromPack(m_gui.c_str(), "a.txt", SYS_UTILS::kPackPassword, out),
            SYS_UTILS::PACK_READ::READ_ERROR);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ReadError\nReadError\n");
  EXPECT_TRUE(out.empty());
  // The other entries of the damaged packs are still readable.
  EXPECT_EQ(SYS_UTILS::ReadFromPack(m_gui.c_str(), "sub/Img.PNG", SYS_UTILS::kPackPassword, out),
            SYS_UTILS::PACK_READ::OK);
}

TEST_F(PackTest, NamesLongerThanAPathBufferAreFoundWhole) {
  // The name is 120 + 1 + 120 + 1 + 100 + 4 = 346 characters long. Its first 259 characters must
  // not match, which shows that lookups compare the whole stored name.
  const std::string name = std::string(120, 'd') + "/" + std::string(120, 'e') + "/" + std::string(100, 'f') + ".png";
  const std::string pack = m_dir + "/long";
  MakePack(pack, {{name, "deep"}, {"short.png", "flat"}}, SYS_UTILS::kPackPassword);
  std::vector<uint8_t> out;
  ASSERT_EQ(SYS_UTILS::ReadFromPack(pack.c_str(), name.c_str(), SYS_UTILS::kPackPassword, out),
            SYS_UTILS::PACK_READ::OK);
  EXPECT_EQ(Text(out), "deep");
  ::testing::internal::CaptureStdout();
  const std::string cut = name.substr(0, 259);
  EXPECT_EQ(SYS_UTILS::ReadFromPack(pack.c_str(), cut.c_str(), SYS_UTILS::kPackPassword, out),
            SYS_UTILS::PACK_READ::NOT_FOUND);
  ::testing::internal::GetCapturedStdout();
}

TEST_F(PackTest, CurrentPackPairChoosesBetweenThePackAndThePlainFile) {
  const std::string cwd = std::filesystem::current_path();
  // The working folder holds a plain a.txt, so the two reads show which source the current pair
  // chose; the old folder is restored at the end.
  std::filesystem::current_path(m_dir);
  testutil::WriteFile(m_dir + "/a.txt", "the plain file");

  SYS_UTILS u;
  EXPECT_EQ(u.GetPackPath(), nullptr);
  {
    // The pair keeps its own copies: the strings it was given may go away.
    const std::string path = m_gui;
    const std::string password = SYS_UTILS::kPackPassword;
    u.SetPackPath(path).SetPackPassword(password);
  }
  std::vector<uint8_t> out;
  ASSERT_TRUE(u.ReadItem("a.txt", out));
  EXPECT_EQ(Text(out), m_text);
  EXPECT_EQ(u.LoadFromPack("a.txt"), 1);

  u.SetPackPath(nullptr).SetPackPassword(nullptr);
  EXPECT_EQ(u.GetPackPath(), nullptr);
  EXPECT_EQ(u.GetPackPassword(), nullptr);
  ASSERT_TRUE(u.ReadItem("a.txt", out));
  EXPECT_EQ(Text(out), "the plain file");
  EXPECT_EQ(u.LoadFromPack("a.txt"), -1) << "no current pack";

  u.SetPackPath(m_gui).SetPackPassword(SYS_UTILS::kPackPassword);
  ::testing::internal::CaptureStdout();
  // A failed read from the current pack logs the pack path and the entry name, but the password
  // never appears in the output.
  EXPECT_FALSE(u.ReadItem("missing.txt", out));
  EXPECT_EQ(u.LoadFromPack("missing.txt"), -1);
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("Zip not find missing.txt\n"), std::string::npos);
  EXPECT_NE(said.find("Error loading zip file named | " + m_gui + "| file | missing.txt|"), std::string::npos);
  EXPECT_EQ(said.find(SYS_UTILS::kPackPassword), std::string::npos) << "the password is never logged:\n" << said;
  std::filesystem::current_path(cwd);
}

}  // namespace
