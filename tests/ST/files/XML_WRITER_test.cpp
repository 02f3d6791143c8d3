#include "ST/files/XML_WRITER.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_util.h"

namespace {

pugi::xml_document OneAttribute(const char* value) {
  pugi::xml_document doc;
  doc.append_child("r").append_child("a").append_attribute("var").set_value(value);
  return doc;
}

}  // namespace

TEST(XmlWriter, TabsStayLiteralAndLineBreaksBecomeReferences) {
  const pugi::xml_document doc = OneAttribute("a\tb\nc\rd\x01 <&>\"'");
  EXPECT_EQ(XML_WRITER::ToText(doc, "\t", pugi::format_indent),
            "<?xml version=\"1.0\"?>\n<r>\n\t<a var=\"a\tb&#10;c&#13;d&#01; &lt;&amp;>&quot;'\" />\n</r>\n");
}

TEST(XmlWriter, ReadsBackWithTheDefaultParseOptions) {
  const pugi::xml_document doc = OneAttribute("a\tb\nc\r\nd&#09;");
  pugi::xml_document back;
  ASSERT_TRUE(back.load_string(XML_WRITER::ToText(doc, "\t", pugi::format_indent).c_str()));
  // The TAB comes back as a blank, the references as their characters, and a literal "&#09;" as text.
  EXPECT_STREQ(back.child("r").child("a").attribute("var").value(), "a b\nc\r\nd&#09;");
}

TEST(XmlWriter, LayoutIsPugixmlsOwn) {
  pugi::xml_document doc;
  pugi::xml_node r = doc.append_child("r");
  r.append_child("g").append_child("a").append_attribute("var").set_value("x");
  r.append_child("t").append_child(pugi::node_pcdata).set_value("1 < 2 & \t\x02");
  r.append_child(pugi::node_comment).set_value(" keep &#09; ");
  // Without special characters our text and pugixml's are the same, for each layout we use.
  for (const unsigned flags : {pugi::format_indent, pugi::format_write_bom, pugi::format_raw,
                               pugi::format_indent | pugi::format_no_declaration}) {
    std::ostringstream theirs;
    doc.save(theirs, "\t", flags, pugi::encoding_utf8);
    EXPECT_EQ(XML_WRITER::ToText(doc, "\t", flags), theirs.str()) << flags;
  }
}

TEST(XmlWriter, SingleQuotedAttributesEscapeTheApostrophe) {
  const pugi::xml_document doc = OneAttribute("it's \"q\"");
  EXPECT_EQ(XML_WRITER::ToText(doc, "", pugi::format_raw | pugi::format_attribute_single_quote),
            "<?xml version=\"1.0\"?><r><a var='it&apos;s \"q\"'/></r>");
}

TEST(XmlWriter, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
  const std::string dir = testutil::MakeTempDir();
  const std::string path = dir + "/out.xml";
  testutil::WriteFile(path, "old contents that are longer than the new ones ...........................");
  ASSERT_TRUE(XML_WRITER::Save(OneAttribute("\t"), path, "\t", pugi::format_indent));
  EXPECT_EQ(testutil::ReadFile(path), "<?xml version=\"1.0\"?>\n<r>\n\t<a var=\"\t\" />\n</r>\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1u);
}

TEST(XmlWriter, SaveIntoAMissingFolderFails) {
  const std::string dir = testutil::MakeTempDir();
  EXPECT_FALSE(XML_WRITER::Save(OneAttribute("x"), dir + "/missing/out.xml", "\t", pugi::format_indent));
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}
