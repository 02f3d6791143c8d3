// UTF-8 / UTF-16 conversion and character-safe cuts. Invalid UTF-8 is replaced per maximal ill-formed
// subpart (the usual practice of decoders), so a damaged byte costs one replacement character and never
// swallows the valid text after it.
#include "ST/files/UTF.h"

namespace UTF {

namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Writes 1 to 4 bytes, chosen by the code point's range; U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    // A damaged sequence becomes one U+FFFD, and NextChar has already moved i past it, so the loop
    // always advances.
    char32_t cp = NextChar(utf8, i).value_or(REPLACEMENT);
    if (cp < 0x10000) {
      out += char16_t(cp);
    } else {
      // Above U+FFFF a surrogate pair is written: U+1F600 less 0x10000 is 0xF600, giving 0xD83D
      // and then 0xDE00.
      cp -= 0x10000;
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::optional<char32_t> NextChar(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  size_t need = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  // Lead bytes C0, C1 and F5 to FF, and continuation bytes that stand alone, fall through to the
  // error with i one past them.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return std::nullopt;
  }
  // lo and hi narrow only the first continuation byte, which is where overlong forms, surrogates
  // and code points beyond U+10FFFF show.
  for (size_t k = 1; k <= need; ++k, ++i) {
    if (i >= s.size()) return std::nullopt;
    const auto b = static_cast<unsigned char>(s[i]);
    // A bad continuation byte is not consumed: with E2 28 the call fails with i at 0x28, which the
    // next call reads as '('.
    if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  return cp;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); i += CharUnits(utf16, i)) {
    const char32_t cp = CharAt(utf16, i);
    // CharAt returns an unpaired surrogate as it is; here it becomes U+FFFD, since UTF-8 cannot
    // hold a surrogate.
    AppendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? char32_t(REPLACEMENT) : cp);
  }
  return out;
}

std::string_view CutUtf8(std::string_view utf8, size_t maxBytes) {
  if (utf8.size() <= maxBytes) return utf8;
  size_t end = 0;
  // Steps over one whole sequence, or one ill-formed part, at a time. For 61 C3 A9 with maxBytes
  // 2, the two-byte sequence would end at 3, so only 61 is kept.
  while (end < utf8.size()) {
    size_t next = end;
    (void)NextChar(utf8, next);
    if (next > maxBytes) break;
    end = next;
  }
  return utf8.substr(0, end);
}

size_t CharUnits(std::u16string_view utf16, size_t i) {
  return IsHighSurrogate(utf16[i]) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1]) ? 2 : 1;
}

char32_t CharAt(std::u16string_view utf16, size_t i) {
  if (CharUnits(utf16, i) == 1) return utf16[i];
  return 0x10000 + ((char32_t(utf16[i]) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00);
}

std::u16string_view CutUtf16(std::u16string_view utf16, size_t maxUnits) {
  if (utf16.size() <= maxUnits) return utf16;
  size_t end = maxUnits;
  // Backs off one unit only when the cut falls between a high surrogate and its low one; an
  // unpaired surrogate is kept.
  if (end > 0 && IsHighSurrogate(utf16[end - 1]) && IsLowSurrogate(utf16[end])) --end;
  return utf16.substr(0, end);
}

}  // namespace UTF
