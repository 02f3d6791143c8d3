// Writes pugixml documents the way pugixml lays them out (declaration, indentation, empty-element
// tags, optional UTF-8 signature), but with our own escaping of attribute values: a TAB is written as
// it is, while line feeds, carriage returns and the other control characters become numeric character
// references. pugixml's own writer turns a TAB into "&#09;", which a reader with the default parse
// options would give back as a real TAB; the game's files carry TABs literally so that they read back
// as blanks. Text nodes are escaped exactly as pugixml escapes them.
//
// The tree is walked with a loop, not by recursion, so a document of any depth is written; and
// indentation stops growing past kMaxIndentDepth, so the text stays in proportion to the document
// (a line indented by its depth would make a deep chain's file grow with the square of the depth).
//
// Depends on pugixml and SYS_UTILS (atomic file writes). Stateless; safe to call from any thread on distinct documents.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

class XML_WRITER {
 public:
  // Nodes deeper than this are indented as deep as this. No file of the game comes near it, so they
  // are laid out exactly as pugixml lays them out.
  static constexpr unsigned kMaxIndentDepth = 64;

  // The whole file as bytes, UTF-8. indent and flags are pugixml's (format_indent, format_write_bom,
  // format_raw, format_no_declaration ...). format_no_escapes writes every value untouched.
  [[nodiscard]] static std::string ToText(const pugi::xml_document& doc, const char* indent, unsigned flags);

  // Writes ToText to a temporary file beside path and renames it into place, so that a crash or a
  // full disk never leaves a half-written file under the real name. False when it could not be written.
  [[nodiscard]] static bool Save(const pugi::xml_document& doc, const std::string& path, const char* indent,
                                 unsigned flags);
};
