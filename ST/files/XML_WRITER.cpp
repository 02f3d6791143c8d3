/*
 * Serialises a pugixml document into a std::string and hands the text to
 * SYS_UTILS::WriteFileAtomic. ToText writes an optional byte-order mark and declaration, then
 * WRITER walks the tree without recursion. Document visits the nodes in document order, writes
 * start tags through Open and Attributes and other markup through Simple, and closes elements
 * while climbing back up. WRITER's m_layout carries from one node to the next whether a line break
 * and indentation go before it, so text in mixed content is never padded. Escaping and layout
 * follow the pugixml format flags passed in.
 */
#include "ST/files/XML_WRITER.h"

#include <algorithm>
#include <cstring>

#include "ST/files/SYS_UTILS.h"

namespace {

using pugi::xml_node;

// What pugixml writes for a node or attribute without a name.
constexpr const char* kAnonymous = ":anonymous";

// Control characters become two-digit decimal references, so 7 gives "&#07;"; with
// format_skip_control_chars they are dropped.
void AppendReference(std::string& out, unsigned char c, unsigned flags) {
  if (flags & pugi::format_skip_control_chars) return;
  out += "&#";
  out += static_cast<char>('0' + c / 10);
  out += static_cast<char>('0' + c % 10);
  out += ';';
}

void AppendAttributeValue(std::string& out, std::string_view value, unsigned flags) {
  if (flags & pugi::format_no_escapes) {
    out += value;
    return;
  }
  // Only the quote that delimits the value is escaped; the other quote is written as it is.
  const bool single = (flags & pugi::format_attribute_single_quote) != 0;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '"' && !single) {
      out += "&quot;";
    } else if (c == '\'' && single) {
      out += "&apos;";
    } else if (c < 32 && c != '\t') {
      // In attribute values only tab is written raw; newline and carriage return become references
      // here, unlike in text.
      AppendReference(out, c, flags);
    } else {
      out += ch;
    }
  }
}

void AppendTextValue(std::string& out, std::string_view value, unsigned flags) {
  if (flags & pugi::format_no_escapes) {
    out += value;
    return;
  }
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c < 32 && c != '\t' && c != '\n' && c != '\r') {
      AppendReference(out, c, flags);
    } else {
      out += ch;
    }
  }
}

// An empty name is written as ":anonymous".
const char* NameOf(const char* name) { return *name ? name : kAnonymous; }

// Where the text of the next node starts: after a line break and indentation, or straight on (inside
// mixed content, after text).
enum : unsigned { kNewline = 1, kIndent = 2 };

class WRITER {
 public:
  // The indent text is used only when an indent flag is set and format_raw is not. Otherwise its
  // length is 0, and Break and Attributes add no indentation.
  WRITER(std::string& out, const char* indent, unsigned flags)
      : m_out(out),
        m_indent(indent),
        m_indentLength((flags & (pugi::format_indent | pugi::format_indent_attributes)) &&
                               !(flags & pugi::format_raw)
                           ? std::strlen(indent)
                           : 0),
        m_flags(flags) {}

  void Document(xml_node root);

 private:
  // Writes what m_layout asks for before a node. format_raw drops the line break, and the
  // indentation is repeated depth times, at most kMaxIndentDepth.
  void Break(unsigned depth) {
    if ((m_layout & kNewline) && !(m_flags & pugi::format_raw)) m_out += '\n';
    if ((m_layout & kIndent) && m_indentLength) {
      for (unsigned i = std::min(depth, XML_WRITER::kMaxIndentDepth); i > 0; --i) m_out.append(m_indent, m_indentLength);
    }
  }
  void Attributes(xml_node node, unsigned depth, unsigned flags);
  bool Open(xml_node node, unsigned depth);
  void Close(xml_node node) {
    m_out += "</";
    m_out += NameOf(node.name());
    m_out += '>';
  }
  void Simple(xml_node node);
  void Comment(const char* s);
  void Cdata(const char* s);
  void PiValue(const char* s);

  std::string& m_out;
  const char* m_indent;
  size_t m_indentLength;
  unsigned m_flags;
  // Starts with indentation but no line break, so the output never begins with an empty line.
  unsigned m_layout = kIndent;
};

void WRITER::Attributes(xml_node node, unsigned depth, unsigned flags) {
  const char quote = (flags & pugi::format_attribute_single_quote) ? '\'' : '"';
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    // Puts one attribute per line only with format_indent_attributes and without format_raw, each
    // one level deeper than its element.
    if ((flags & (pugi::format_indent_attributes | pugi::format_raw)) == pugi::format_indent_attributes) {
      m_out += '\n';
      for (unsigned i = std::min(depth + 1, XML_WRITER::kMaxIndentDepth); i > 0; --i) {
        m_out.append(m_indent, m_indentLength);
      }
    } else {
      m_out += ' ';
    }
    m_out += NameOf(a.name());
    m_out += '=';
    m_out += quote;
    AppendAttributeValue(m_out, a.value(), flags);
    m_out += quote;
  }
}

// The start tag; true when the children follow, false when the element is already closed.
bool WRITER::Open(xml_node node, unsigned depth) {
  m_out += '<';
  m_out += NameOf(node.name());
  Attributes(node, depth, m_flags);
  // An element carries a value of its own only when parsed with parse_embed_pcdata.
  const char* value = node.value();
  // An element with a value of its own gets its start tag and the text. Its children then follow
  // inline; without children, the close tag comes straight after.
  if (*value) {
    m_out += '>';
    AppendTextValue(m_out, value, m_flags);
    if (node.first_child()) return true;
    Close(node);
    return false;
  }
  if (node.first_child()) {
    m_out += '>';
    return true;
  }
  // A childless element becomes "<a></a>" with format_no_empty_element_tags, otherwise "<a />", or
  // "<a/>" under format_raw.
  if (m_flags & pugi::format_no_empty_element_tags) {
    m_out += '>';
    Close(node);
  } else {
    m_out += (m_flags & pugi::format_raw) ? "/>" : " />";
  }
  return false;
}

// "--" and a final "-" would end the comment early: a blank goes after each such dash.
void WRITER::Comment(const char* s) {
  m_out += "<!--";
  while (*s) {
    const char* start = s;
    while (*s && !(s[0] == '-' && (s[1] == '-' || s[1] == 0))) ++s;
    m_out.append(start, static_cast<size_t>(s - start));
    // s stops at a dash that is followed by a dash or by the end, and "- " replaces that dash, so
    // "a--b" is written as "a- -b" and "a-" as "a- ".
    if (*s) {
      m_out += "- ";
      ++s;
    }
  }
  m_out += "-->";
}

// "]]>" cannot stand inside a section: the section is split after its "]]".
void WRITER::Cdata(const char* s) {
  // The body runs at least once, so an empty value still gives one empty section.
  do {
    m_out += "<![CDATA[";
    const char* start = s;
    while (*s && !(s[0] == ']' && s[1] == ']' && s[2] == '>')) ++s;
    // Keeps the "]]" in this section so that the '>' starts the next one: "a]]>b" becomes
    // "<![CDATA[a]]]]><![CDATA[>b]]>".
    if (*s) s += 2;
    m_out.append(start, static_cast<size_t>(s - start));
    m_out += "]]>";
  } while (*s);
}

void WRITER::PiValue(const char* s) {
  while (*s) {
    const char* start = s;
    while (*s && !(s[0] == '?' && s[1] == '>')) ++s;
    m_out.append(start, static_cast<size_t>(s - start));
    // A "?>" inside the value would end the instruction early, so it is written as "? >".
    if (*s) {
      m_out += "? >";
      s += 2;
    }
  }
}

void WRITER::Simple(xml_node node) {
  switch (node.type()) {
    case pugi::node_comment: Comment(node.value()); break;
    case pugi::node_pi:
      m_out += "<?";
      m_out += NameOf(node.name());
      if (*node.value()) {
        m_out += ' ';
        PiValue(node.value());
      }
      m_out += "?>";
      break;
    case pugi::node_declaration:
      m_out += "<?";
      m_out += NameOf(node.name());
      // format_raw keeps the declaration's attributes on its own line, separated by single spaces.
      Attributes(node, 0, m_flags | pugi::format_raw);
      m_out += "?>";
      break;
    case pugi::node_doctype:
      m_out += "<!DOCTYPE";
      if (*node.value()) {
        m_out += ' ';
        m_out += node.value();
      }
      m_out += '>';
      break;
    default: break;
  }
}

void WRITER::Document(xml_node root) {
  // A depth-first walk using parent and sibling links instead of recursion; depth counts only
  // element levels.
  xml_node node = root;
  unsigned depth = 0;
  do {
    const pugi::xml_node_type type = node.type();
    bool descend = false;
    if (type == pugi::node_pcdata || type == pugi::node_cdata) {
      if (type == pugi::node_pcdata) AppendTextValue(m_out, node.value(), m_flags);
      else Cdata(node.value());
      // After text, the next sibling or the close tag follows with no break, so mixed content
      // keeps its exact white space.
      m_layout = 0;
    } else {
      Break(depth);
      if (type == pugi::node_element) {
        m_layout = kNewline | kIndent;
        descend = Open(node, depth);
        // The element has already written its own text, so its first child joins that text inline.
        if (descend && *node.value()) m_layout = 0;
      } else if (type == pugi::node_document) {
        // The document node writes nothing itself; its first child gets indentation at depth 0 but
        // no line break.
        m_layout = kIndent;
        descend = static_cast<bool>(node.first_child());
      } else {
        Simple(node);
        m_layout = kNewline | kIndent;
      }
    }
    if (descend) {
      node = node.first_child();
      if (type == pugi::node_element) ++depth;
      continue;
    }
    // On to the next sibling, closing every element that ends on the way up.
    while (node != root) {
      if (xml_node next = node.next_sibling()) {
        node = next;
        break;
      }
      node = node.parent();
      if (node.type() == pugi::node_element) {
        --depth;
        // The close tag goes on its own line unless the last thing written was text.
        Break(depth);
        Close(node);
        m_layout = kNewline | kIndent;
      }
    }
  } while (node != root);
  // Ends the output with a line break, unless it ends in text or format_raw is set.
  if ((m_layout & kNewline) && !(m_flags & pugi::format_raw)) m_out += '\n';
}

// Only nodes before the first element count, so a declaration placed later does not stop ToText
// from adding one.
bool HasDeclaration(const pugi::xml_document& doc) {
  for (xml_node child = doc.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_declaration) return true;
    if (child.type() == pugi::node_element) return false;
  }
  return false;
}

}  // namespace

std::string XML_WRITER::ToText(const pugi::xml_document& doc, const char* indent, unsigned flags) {
  std::string text;
  if (flags & pugi::format_write_bom) text += "\xEF\xBB\xBF";
  if (!(flags & pugi::format_no_declaration) && !HasDeclaration(doc)) {
    text += "<?xml version=\"1.0\"?>";
    if (!(flags & pugi::format_raw)) text += '\n';
  }
  // A null indent counts as empty, so WRITER always has a string to copy from.
  WRITER(text, indent ? indent : "", flags).Document(doc);
  return text;
}

bool XML_WRITER::Save(const pugi::xml_document& doc, const std::string& path, const char* indent, unsigned flags) {
  // The result is whatever WriteFileAtomic reports, since building the text itself has no failure
  // case.
  return SYS_UTILS::WriteFileAtomic(path, ToText(doc, indent, flags));
}
