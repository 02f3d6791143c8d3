/*
 * Checks how LoadEdition fills EDITION_INFO's four names from editions.xml, read from the
 * encrypted pack DATA/editions when that opens and from the plain file in the working folder
 * otherwise. Each test runs in a fresh temporary folder with a DATA folder, and the pack tests
 * return early when the zip tool is missing. The log printed to stdout is compared in full. On
 * every failure all four names must be empty and the splash getters give their defaults, and after
 * each run the pack path and password must be cleared.
 */
#include "GAME/startup/EDITION_INFO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GAME/startup/LOAD_XML_DOCUMENT.h"
#include "IN_TEMP_DIR.h"
#include "ST/files/SYS_UTILS.h"
#include "test_util.h"

namespace {

// The children are out of order and exe_file is empty, so the reader finds them by name rather
// than by position.
const char* const kFull =
    "<edition><splash2 param=\"b.png\" /><url_file param=\"site.url\" /><exe_file param=\"\" />"
    "<splash1 param=\"a.png\" /></edition>";

class EditionTest : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    std::filesystem::create_directory("DATA");
  }

  // Puts editions.xml with that text into the pack DATA/editions (no extension), encrypted.
  void MakePack(const std::string& entry, const std::string& text, const char* password = "qorb7") {
    ST_REQUIRE_TOOL("zip");
    const std::string src = testutil::MakeTempDir("src");
    testutil::WriteFile(src + "/" + entry, text);
    const std::string cmd = "cd '" + src + "' && zip -q -X -P '" + password + "' '" + Dir() + "/DATA/e.zip' '" +
                            entry + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::filesystem::rename("DATA/e.zip", "DATA/editions");
  }

  // Runs LoadEdition and returns its log.
  static std::string Load() {
    testing::internal::CaptureStdout();
    LoadEdition();
    return testing::internal::GetCapturedStdout();
  }

  // Splash1 and Splash2 fall back to logo1.png and logo2.png when their fields are empty.
  static void ExpectEmpty() {
    EXPECT_EQ(EDITION_INFO::url_file, "");
    EXPECT_EQ(EDITION_INFO::exe_file, "");
    EXPECT_EQ(EDITION_INFO::splash1, "");
    EXPECT_EQ(EDITION_INFO::splash2, "");
    EXPECT_EQ(EDITION_INFO::Splash1(), "logo1.png");
    EXPECT_EQ(EDITION_INFO::Splash2(), "logo2.png");
  }

  void TearDown() override {
    EXPECT_EQ(SYS_UTILS::Get().GetPackPath(), nullptr) << "the pack pair is cleared on every path";
    EXPECT_EQ(SYS_UTILS::Get().GetPackPassword(), nullptr);
    InTempDir::TearDown();
  }
};

}  // namespace

TEST_F(EditionTest, ReadFromThePack) {
  MakePack("editions.xml", kFull);
  if (IsSkipped() || HasFatalFailure()) return;
  testutil::WriteFile("site.url", "[InternetShortcut]\n");
  // The pack opened, so this plain file is never read.
  testutil::WriteFile("editions.xml", "<edition />");  // the pack wins over a plain file
  EXPECT_EQ(Load(), "LoadEdition...\nLoadEdition... OK\n");
  EXPECT_EQ(EDITION_INFO::url_file, "site.url");
  EXPECT_EQ(EDITION_INFO::exe_file, "");
  EXPECT_EQ(EDITION_INFO::Splash1(), "a.png");
  EXPECT_EQ(EDITION_INFO::Splash2(), "b.png");
}

TEST_F(EditionTest, WithoutAPackThePlainFileIsRead) {
  testutil::WriteFile("editions.xml", kFull);
  testutil::WriteFile("site.url", "");
  EXPECT_EQ(Load(), "LoadEdition...\nLoadEdition... OK\n");
  EXPECT_EQ(EDITION_INFO::url_file, "site.url");
  EXPECT_EQ(EDITION_INFO::splash2, "b.png");

  // A file that is not a ZIP pack counts as no pack.
  testutil::WriteFile("DATA/editions", "not a zip");
  EXPECT_EQ(Load(), "LoadEdition...\nLoadEdition... OK\n");
  EXPECT_EQ(EDITION_INFO::splash1, "a.png");
}

TEST_F(EditionTest, NothingToReadLeavesEverythingEmpty) {
  // With neither a pack nor a file, the first lookup, url_file, is the one logged.
  EXPECT_EQ(Load(), "LoadEdition...\n node \"url_file\" not found\n");
  ExpectEmpty();
}

TEST_F(EditionTest, APackWithoutTheEntry) {
  MakePack("other.xml", kFull);
  if (IsSkipped() || HasFatalFailure()) return;
  testutil::WriteFile("editions.xml", kFull);  // not used: the pack was opened
  EXPECT_EQ(Load(), "LoadEdition...\nZip not find editions.xml\n");
  ExpectEmpty();
}

TEST_F(EditionTest, AnEntryThatCannotBeRead) {
  MakePack("editions.xml", kFull, "wrong");
  if (IsSkipped() || HasFatalFailure()) return;
  EXPECT_EQ(Load(), "LoadEdition...\nReadError\n");
  ExpectEmpty();
}

// The log shows the lookup order: url_file, exe_file, nodeSplash1, nodeSplash2. The first missing
// one is named and all four stay empty. The truncated case still yields url_file and exe_file from
// what the parser kept.
TEST_F(EditionTest, OneMissingChildDropsAllFour) {
  struct Case {
    const char* xml;
    const char* line;
  };
  const Case cases[] = {
      {"<e><url_file param=\"u\" /><splash1 param=\"a\" /><splash2 param=\"b\" /></e>", " node \"exe_file\" not found"},
      {"<e><url_file /><exe_file /><splash2 param=\"b\" /></e>", " node \"nodeSplash1\" not found"},
      {"<e><url_file /><exe_file /><splash1 param=\"a\" /></e>", " node \"nodeSplash2\" not found"},
      {"<e><splash1 param=\"a\" /></e>", " node \"url_file\" not found"},
      {"<e><url_file param=\"u\" /><exe_file param=\"", " node \"nodeSplash1\" not found"},
  };
  for (const Case& c : cases) {
    testutil::WriteFile("editions.xml", c.xml);
    EXPECT_EQ(Load(), std::string("LoadEdition...\n") + c.line + "\n") << c.xml;
    ExpectEmpty();
  }
}

// Only a name that is an existing regular file in the working folder is kept. Parent steps are
// refused even when they lead back to that file, as are absolute paths and backslashes. Refused
// names are logged as ignored while the load still ends OK.
TEST_F(EditionTest, ExitFilesMustBePlainExistingFiles) {
  testutil::WriteFile("run.sh", "");
  std::filesystem::create_directory("folder");
  struct Case {
    const char* name;
    bool kept;
  };
  const Case cases[] = {
      {"run.sh", true}, {"missing.sh", false}, {"folder", false},     {"../run.sh", false},
      {"DATA/../run.sh", false}, {"/bin/sh", false}, {"..", false},   {"a\\run.sh", false},
  };
  for (const Case& c : cases) {
    testutil::WriteFile("editions.xml", std::string("<e><url_file param=\"") + c.name + "\" /><exe_file param=\"" +
                                            c.name + "\" /><splash1 /><splash2 /></e>");
    const std::string log = Load();
    EXPECT_EQ(EDITION_INFO::url_file, c.kept ? c.name : "") << c.name;
    EXPECT_EQ(EDITION_INFO::exe_file, c.kept ? c.name : "") << c.name;
    EXPECT_EQ(log.find("ignored") != std::string::npos, !c.kept) << log;
    EXPECT_NE(log.find("LoadEdition... OK"), std::string::npos);
  }
}

TEST_F(EditionTest, LoadXmlDocumentWithAndWithoutAPack) {
  testutil::WriteFile("plain.xml", "<plain />");
  std::unique_ptr<pugi::xml_document> doc = LoadXmlDocument("plain.xml");
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->first_child().name(), "plain");

  // A damaged file is returned with what the parser kept; a missing plain file gives an empty document.
  testutil::WriteFile("cut.xml", "<cut><a /><b");
  doc = LoadXmlDocument("cut.xml");
  ASSERT_TRUE(doc);
  EXPECT_TRUE(doc->first_child().child("a"));
  // A missing plain file gives a non-null document with no children.
  doc = LoadXmlDocument("missing.xml");
  ASSERT_TRUE(doc);
  EXPECT_FALSE(doc->first_child());

  MakePack("editions.xml", kFull);
  if (IsSkipped() || HasFatalFailure()) return;
  SYS_UTILS::Get().SetPackPath("DATA/editions").SetPackPassword(SYS_UTILS::kPackPassword);
  testing::internal::CaptureStdout();
  doc = LoadXmlDocument("editions.xml");
  // While a pack is set, a name absent from it gives null and a log line, even though the plain
  // file exists.
  std::unique_ptr<pugi::xml_document> none = LoadXmlDocument("plain.xml");
  const std::string log = testing::internal::GetCapturedStdout();
  SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->first_child().child("splash1").attribute("param").value(), "a.png");
  EXPECT_FALSE(none) << "the pack is used, not the plain file";
  EXPECT_EQ(log, "Zip not find plain.xml\n");
}
