// Conversions between UTF-8 (the text of files, tables and the formatter) and UTF-16 (glyph codes,
// typed text). Our own rather than the C library's, because wchar_t is 32 bits here and the engine's
// wide text is char16_t.
//
// Characters beyond U+FFFF become surrogate pairs and are kept whole by every cut. Damaged input never
// reads past the end: each invalid or truncated UTF-8 sequence and each unpaired surrogate becomes
// U+FFFD. Depends on nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace UTF {

inline constexpr char16_t REPLACEMENT = 0xFFFD;

[[nodiscard]] std::u16string ToUtf16(std::string_view utf8);

// The character whose sequence starts at byte i, which then moves past it; i must lie inside the text.
// An ill-formed sequence gives nothing, and i moves past its maximal ill-formed part (at least one
// byte), so that one damaged byte never swallows the valid text after it.
[[nodiscard]] std::optional<char32_t> NextChar(std::string_view utf8, size_t& i);
[[nodiscard]] std::string ToUtf8(std::u16string_view utf16);

// The longest prefix of at most maxBytes bytes that does not end inside a character's sequence.
[[nodiscard]] std::string_view CutUtf8(std::string_view utf8, size_t maxBytes);
// The longest prefix of at most maxUnits units that does not end between a surrogate pair's halves.
[[nodiscard]] std::u16string_view CutUtf16(std::u16string_view utf16, size_t maxUnits);

// Walking UTF-16 by characters. i must lie inside the text.
// The units of the character that starts at unit i: 2 for a whole surrogate pair, else 1.
[[nodiscard]] size_t CharUnits(std::u16string_view utf16, size_t i);
// Its code point; an unpaired surrogate is returned as it is.
[[nodiscard]] char32_t CharAt(std::u16string_view utf16, size_t i);

}  // namespace UTF
