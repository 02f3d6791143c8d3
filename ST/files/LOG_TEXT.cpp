/*
 * Escapes text byte by byte: a backslash is doubled, printable ASCII is copied, a well-formed
 * UTF-8 character from U+00A0 up is copied whole, and any other byte is written as \xNN.
 */
#include "ST/files/LOG_TEXT.h"

#include <cstdint>

#include "ST/files/UTF.h"

std::string LogText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c == '\\') {
      out += "\\\\";
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (size_t next = i; c >= 0x80 && UTF::NextChar(text, next).value_or(0) >= 0xA0) {
      // Well-formed UTF-8 of a printable character (C1 controls, below U+00A0, are escaped).
      out.append(text.substr(i, next - i));
      i = next;
    } else {
      // The high nibble comes first, then the low one, in lowercase: byte 0x1B becomes \x1b.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
      ++i;
    }
  }
  return out;
}
