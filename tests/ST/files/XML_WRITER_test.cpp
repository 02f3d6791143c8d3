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
  pugi::xml_document built;
  pugi::xml_node r = built.append_child("r");
  r.append_child("g").append_child("a").append_attribute("var").set_value("x");
  r.append_child("t").append_child(pugi::node_pcdata).set_value("1 < 2 & \t\x02");
  r.append_child(pugi::node_comment).set_value(" keep &#09; ");
  pugi::xml_node mixed = r.append_child("m");
  mixed.append_child(pugi::node_pcdata).set_value("before");
  mixed.append_child("in").append_attribute("");
  mixed.append_child(pugi::node_pcdata).set_value("after");
  r.append_child("");
  // Parsed with every node kind kept: declaration, doctype, processing instructions, comments that hold
  // "--", sections that hold "]]>", and elements carrying their own text.
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string("<?xml version='1.0' standalone='yes'?><!DOCTYPE r><?pi a?>b?><r x='1' y='2'>"
                                 "<e>text<f/></e><!--a--b-<c--><![CDATA[x]]>y]]><p/><?q?><s><t><u/></t></s></r>",
                                 pugi::parse_full | pugi::parse_embed_pcdata));
  // Where no attribute holds a TAB or a control character, our text and pugixml's are the same, for
  // each layout.
  for (const pugi::xml_document* doc : {&built, &parsed}) {
    for (const unsigned flags :
         {pugi::format_indent, pugi::format_write_bom, pugi::format_raw, pugi::format_indent | pugi::format_no_declaration,
          pugi::format_indent_attributes, pugi::format_indent | pugi::format_no_empty_element_tags,
          pugi::format_indent | pugi::format_attribute_single_quote | pugi::format_no_escapes}) {
      std::ostringstream theirs;
      doc->save(theirs, "\t", flags, pugi::encoding_utf8);
      EXPECT_EQ(XML_WRITER::ToText(*doc, "\t", flags), theirs.str()) << flags;
    }
  }
}

// A chain 100,000 elements deep (a damaged file can hold one) is written without running out of stack,
// and its text grows in proportion to the depth rather than with its square.
TEST(XmlWriter, DeepTreesAreWrittenInProportionToTheirDepth) {
  constexpr unsigned kDepth = 100000;
  pugi::xml_document doc;
  pugi::xml_node node = doc;
  for (unsigned i = 0; i < kDepth; ++i) node = node.append_child("n");
  node.append_attribute("a").set_value("deepest");
  const std::string text = XML_WRITER::ToText(doc, "\t", pugi::format_indent);
  EXPECT_LE(text.size(), size_t{kDepth} * (2 * XML_WRITER::kMaxIndentDepth + 16));
  pugi::xml_document back;
  ASSERT_TRUE(back.load_string(text.c_str()));
  unsigned depth = 0;
  for (pugi::xml_node n = back.first_child(); n; n = n.first_child()) ++depth;
  EXPECT_EQ(depth, kDepth);
  // Shallow nodes keep an indentation of their depth.
  EXPECT_EQ(text.substr(0, 44), "<?xml version=\"1.0\"?>\n<n>\n\t<n>\n\t\t<n>\n\t\t\t<n>\n");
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
