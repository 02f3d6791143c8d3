// Reading the game's XML files: parsing a plain file with pugixml's default options without trusting
// what lies at the path, and reading numbers out of attribute texts the way the game's files are meant
// to be read, which is not always pugixml's way: as_int takes "0x10" as 16 and as_uint wraps, while
// the game's files are read as plain signed decimals that stop at the first non-digit and saturate at
// the int32 range.
//
// Depends on pugixml and SYS_UTILS (reading whole files). Stateless.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

class XML_VALUE {
 public:
  // Parses the file at path into doc (default parse options, automatic encoding), replacing what doc
  // held. A missing file, a folder or an unreadable or oversized file leaves doc empty; a damaged file
  // leaves whatever the parser kept. False unless the whole file parsed; then error, when given, says
  // why: "cannot be read", or the parser's description and the byte offset where it stopped.
  static bool ParseFile(pugi::xml_document& doc, const std::string& path, std::string* error = nullptr);

  // Leading white space and one sign allowed, then decimal digits up to the first other character;
  // no digits give 0. Values beyond the int32 range saturate ("4281222519" gives 2147483647).
  [[nodiscard]] static int32_t ReadInt(std::string_view text);
  // A decimal floating-point number (digits, an optional fraction, an optional exponent) after leading
  // white space and one sign, stopping at the first character that does not fit; no number gives 0.
  // Hexadecimal forms, "inf" and "nan" read as 0; values beyond the float range saturate.
  [[nodiscard]] static float ReadFloat(std::string_view text);
  // Leading white space, an optional "0x" or "0X", then hexadecimal digits up to the first other
  // character; no digits give 0; values beyond 32 bits saturate at 0xFFFFFFFF.
  [[nodiscard]] static uint32_t ReadHex(std::string_view text);

  // The attribute of the node read as above; a missing node or attribute reads as empty text.
  [[nodiscard]] static std::string Text(pugi::xml_node node, const char* attribute);
  [[nodiscard]] static int32_t Int(pugi::xml_node node, const char* attribute);
  [[nodiscard]] static float Float(pugi::xml_node node, const char* attribute);
};
