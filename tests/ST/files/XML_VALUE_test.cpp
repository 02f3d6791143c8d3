/*
 * Checks the readers of XML text values. ReadInt, ReadFloat and ReadHex parse the leading number
 * of a string, stop at the first character that cannot continue it, and clamp values that are out
 * of range. Int, Text and Float read a named attribute of a node and give zero or an empty string
 * when the node or the attribute is missing. ParseFile loads a file into a pugixml document and
 * reports whether the parse succeeded.
 */
#include "ST/files/XML_VALUE.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>

#include "test_util.h"

TEST(XmlValue, IntegersAreSignedDecimalsThatStopAtTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Digits beyond the int32_t range clamp to the nearest limit, so "4281222519" reads 2147483647.
  // "0x10" reads 0 because the 'x' ends the number after the "0", and "65.7" reads 65 because the
  // '.' ends it.
  const Case cases[] = {
      {"-8", -8},          {"  +42", 42},     {"-8abc", -8},  {"abc", 0},           {"", 0},
      {"0x10", 0},         {"65.7", 65},      {"1e3", 1},     {"\t\n 7", 7},        {"- 5", 0},
      {"4281222519", 2147483647},             {"-4281222519", -2147483647 - 1},   {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},       {"99999999999999999999999999", 2147483647},
      {"-13744777", -13744777},
  };
  for (const Case& c : cases) EXPECT_EQ(XML_VALUE::ReadInt(c.text), c.value) << c.text;
}

TEST(XmlValue, FloatsAreDecimalOnly) {
  struct Case {
    const char* text;
    float value;
  };
  // An exponent with no digits is dropped, so "1e" and "1e+" both read 1. "inf" and "nan" are not
  // decimal text and read 0, and "1e-400" is too small for a float and reads 0.
  const Case cases[] = {
      {"0.45", 0.45f}, {"1e-1", 0.1f},  {" -2.5x", -2.5f}, {"15", 15.0f}, {".5", 0.5f}, {"5.", 5.0f},
      {"1e", 1.0f},    {"1e+", 1.0f},   {"0x10", 0.0f},    {"inf", 0.0f}, {"nan", 0.0f}, {"", 0.0f},
      {"abc", 0.0f},   {"1e-400", 0.0f}, {"0.000", 0.0f},  {"+3", 3.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(XML_VALUE::ReadFloat(c.text), c.value) << c.text;
  // Out of range saturates instead of becoming infinite.
  EXPECT_EQ(XML_VALUE::ReadFloat("1e39"), FLT_MAX);
  EXPECT_EQ(XML_VALUE::ReadFloat("-1e400"), -FLT_MAX);
  EXPECT_EQ(XML_VALUE::ReadFloat(std::string(400, '9')), FLT_MAX);
  // A value below the smallest float reads as zero, the same way "1e-400" does above.
  EXPECT_EQ(XML_VALUE::ReadFloat("0." + std::string(400, '0') + "1"), 0.0f);
}

TEST(XmlValue, HexadecimalWithOrWithoutPrefix) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  // "123456789" has nine hex digits, one more than fits in 32 bits, so it clamps to 0xFFFFFFFF.
  // "0x" with nothing after it reads 0.
  const Case cases[] = {
      {"FF2E4577", 0xFF2E4577u}, {"0xFF2E4577", 0xFF2E4577u}, {"0Xff", 0xFFu},   {"ff2e4577zz", 0xFF2E4577u},
      {"", 0u},                  {"zz", 0u},                  {"0x", 0u},        {"123456789", 0xFFFFFFFFu},
  };
  for (const Case& c : cases) EXPECT_EQ(XML_VALUE::ReadHex(c.text), c.value) << c.text;
}

TEST(XmlValue, MissingNodesAndAttributesReadAsEmpty) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<r><a var=\"0x10\" /></r>"));
  const pugi::xml_node a = doc.child("r").child("a");
  // Int reads "0x10" as 0, the same result ReadInt gives.
  EXPECT_EQ(XML_VALUE::Int(a, "var"), 0);
  EXPECT_EQ(XML_VALUE::Int(a, "other"), 0);
  EXPECT_EQ(XML_VALUE::Int(doc.child("r").child("missing"), "var"), 0);
  EXPECT_EQ(XML_VALUE::Text(doc.child("none"), "var"), "");
  EXPECT_FLOAT_EQ(XML_VALUE::Float(a, "var"), 0.0f);
}

TEST(XmlValue, ParseFileTakesOnlyReadableFiles) {
  const std::string dir = testutil::MakeTempDir();
  // The file starts with a UTF-8 byte order mark, which ParseFile must accept.
  testutil::WriteFile(dir + "/ok.xml", "\xEF\xBB\xBF<r><a var=\"1\" /></r>");
  testutil::WriteFile(dir + "/cut.xml", "<r><a var=\"1\" /><b");
  // A folder with an XML file name must fail to parse like a missing file.
  std::filesystem::create_directory(dir + "/folder.xml");
  pugi::xml_document doc;
  EXPECT_TRUE(XML_VALUE::ParseFile(doc, dir + "/ok.xml"));
  EXPECT_EQ(XML_VALUE::Int(doc.first_child().child("a"), "var"), 1);
  EXPECT_FALSE(XML_VALUE::ParseFile(doc, dir + "/cut.xml"));
  EXPECT_EQ(XML_VALUE::Int(doc.first_child().child("a"), "var"), 1) << "what the parser kept is read";
  for (const char* name : {"/folder.xml", "/missing.xml"}) {
    EXPECT_FALSE(XML_VALUE::ParseFile(doc, dir + name)) << name;
    // After one of these failures the document holds no nodes, so nothing from ok.xml remains.
    EXPECT_FALSE(doc.first_child()) << name;
  }
}
