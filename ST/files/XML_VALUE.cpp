/*
 * Loads XML files through SYS_UTILS::ReadFileBytes and pugixml's load_buffer, and turns attribute
 * texts into numbers with parsers of its own. ReadInt, ReadFloat and ReadHex each skip leading
 * white space, read as far as the text fits their form, and saturate rather than wrap. Int and
 * Float apply them to an attribute's text, which pugixml gives as empty when the attribute is
 * missing. Nothing is kept between calls.
 */
#include "ST/files/XML_VALUE.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "ST/files/SYS_UTILS.h"

namespace {

// The same six characters that isspace accepts in the C locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

size_t SkipSpace(std::string_view text, size_t i) {
  while (i < text.size() && IsSpace(text[i])) ++i;
  return i;
}

}  // namespace

bool XML_VALUE::ParseFile(pugi::xml_document& doc, const std::string& path, std::string* error) {
  // pugixml's load_file sizes its buffer from ftell, which a folder answers with a huge number; the
  // bytes are read here instead, within SYS_UTILS's size limit.
  std::vector<uint8_t> bytes;
  if (!SYS_UTILS::ReadFileBytes(path, bytes)) {
    // Reset so that a failed read leaves doc empty rather than holding the document it held
    // before.
    doc.reset();
    if (error) *error = "cannot be read";
    return false;
  }
  const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size());
  // The message is built only on failure; on success, error is left untouched.
  if (!result && error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
  return static_cast<bool>(result);
}

int32_t XML_VALUE::ReadInt(std::string_view text) {
  size_t i = SkipSpace(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulated as a magnitude that stops growing once past the int32 range, so no overflow.
  constexpr int64_t kLimit = int64_t{1} << 32;
  int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Once the magnitude reaches 2^32, further digits are still read but no longer added. It stays
    // below about 4.3e10, yet still out of range for the clamp, so "-3000000000" gives
    // -2147483648.
    if (magnitude < kLimit) magnitude = magnitude * 10 + (text[i] - '0');
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

float XML_VALUE::ReadFloat(std::string_view text) {
  size_t i = SkipSpace(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // start lies after the sign, so from_chars gets the unsigned number. The sign is applied at the
  // end, also to infinity clamped to FLT_MAX.
  const size_t start = i;
  size_t digits = 0;
  // Significant integer digits and the zeros that lead the fraction give the number's decimal
  // magnitude, which tells an overflow from an underflow when it does not fit a double.
  long integerSignificant = 0;
  long fractionZeros = 0;
  bool seenSignificant = false;
  bool inFraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // Only the first '.' belongs to the number; a second one ends it.
    if (c == '.' && !inFraction) {
      inFraction = true;
      continue;
    }
    if (!IsDigit(c)) break;
    ++digits;
    if (c != '0') seenSignificant = true;
    if (!inFraction && seenSignificant) ++integerSignificant;
    if (inFraction && !seenSignificant) ++fractionZeros;
  }
  // No digit at all, as in "inf" or "-.", gives 0.
  if (digits == 0) return 0.0f;
  // Only zeros, as in "0x10" read up to its x, give a zero that keeps the sign.
  if (!seenSignificant) return negative ? -0.0f : 0.0f;
  size_t end = i;
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    // An 'e' without exponent digits, as in "2e+", is left outside the number, which then reads as
    // 2.
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        // The exponent stops growing at 100000, far beyond any double's range, so it never
        // overflows a long.
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (expNegative) exponent = -exponent;
      end = j;
    }
  }
  double value = 0.0;
  const char* first = text.data() + start;
  const auto [ptr, ec] = std::from_chars(first, text.data() + end, value, std::chars_format::general);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // The decimal exponent of the leading significant digit. "123e400" gives 3 - 1 + 400 = 402, so
    // infinity; "0.001e-400" gives -400 - 2 - 1 = -403, so zero.
    const long magnitude = integerSignificant > 0 ? integerSignificant - 1 + exponent : exponent - fractionZeros - 1;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return 0.0f;
  }
  // Catches both doubles beyond the float range and the infinity set above. Values too small for a
  // float become 0 or a subnormal in the cast.
  if (value > FLT_MAX) value = FLT_MAX;
  const auto result = static_cast<float>(value);
  return negative ? -result : result;
}

uint32_t XML_VALUE::ReadHex(std::string_view text) {
  size_t i = SkipSpace(text, 0);
  // The prefix is optional, so "ff" reads as 255 and "0x" alone as 0.
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
  uint64_t value = 0;
  for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
    // As in ReadInt, digits past 32 bits are read but no longer added, so value stays far inside
    // 64 bits and saturates below.
    if (value <= 0xFFFFFFFFull) value = value * 16 + static_cast<uint64_t>(HexDigit(text[i]));
  }
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

std::string XML_VALUE::Text(pugi::xml_node node, const char* attribute) {
  return node.attribute(attribute).as_string();
}

int32_t XML_VALUE::Int(pugi::xml_node node, const char* attribute) {
  return ReadInt(node.attribute(attribute).as_string());
}

float XML_VALUE::Float(pugi::xml_node node, const char* attribute) {
  return ReadFloat(node.attribute(attribute).as_string());
}
