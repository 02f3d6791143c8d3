#include "ST/files/XML_WRITER.h"

#include <sstream>

#include "ST/files/SYS_UTILS.h"

namespace {

void AppendReference(std::string& out, unsigned char c, unsigned flags) {
  if (flags & pugi::format_skip_control_chars) return;
  out += "&#";
  out += static_cast<char>('0' + c / 10);
  out += static_cast<char>('0' + c % 10);
  out += ';';
}

// Escapes every value of the copy in place; the copy is then saved with format_no_escapes.
void EscapeTree(pugi::xml_node node, unsigned flags) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) {
      for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
        a.set_value(XML_WRITER::EscapeAttribute(a.value(), flags).c_str());
      }
      EscapeTree(child, flags);
    } else if (child.type() == pugi::node_pcdata) {
      child.set_value(XML_WRITER::EscapeText(child.value(), flags).c_str());
    }
  }
}

}  // namespace

std::string XML_WRITER::EscapeAttribute(std::string_view value, unsigned flags) {
  const bool single = (flags & pugi::format_attribute_single_quote) != 0;
  std::string out;
  out.reserve(value.size());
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
    } else if (c == '\t') {
      out += '\t';
    } else if (c < 32) {
      AppendReference(out, c, flags);
    } else {
      out += ch;
    }
  }
  return out;
}

std::string XML_WRITER::EscapeText(std::string_view value, unsigned flags) {
  std::string out;
  out.reserve(value.size());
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
  return out;
}

std::string XML_WRITER::ToText(const pugi::xml_document& doc, const char* indent, unsigned flags) {
  std::ostringstream text;
  if (flags & pugi::format_no_escapes) {
    doc.save(text, indent, flags, pugi::encoding_utf8);
    return text.str();
  }
  pugi::xml_document copy;
  copy.reset(doc);
  EscapeTree(copy, flags);
  copy.save(text, indent, flags | pugi::format_no_escapes, pugi::encoding_utf8);
  return text.str();
}

bool XML_WRITER::Save(const pugi::xml_document& doc, const std::string& path, const char* indent, unsigned flags) {
  return SYS_UTILS::WriteFileAtomic(path, ToText(doc, indent, flags));
}
