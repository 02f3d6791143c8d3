/*
 * Checks and applies printf-style formats from the string table. Conversions walks a format with
 * ParseConversion and turns each conversion into signature letters. FormatList formats only when
 * that signature, the caller's signature and the kinds of the given arguments all agree. On a
 * match, each conversion's own text goes to snprintf through AppendValue and AppendPrintf,
 * together with its star ints and its value. On a mismatch, LogOnce reports the key once and
 * Literal returns the format unformatted; the set of logged keys and its mutex are the only shared
 * state.
 */
#include "ST/files/TEXT_FORMAT.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

// One conversion of a format, as found by ParseConversion.
struct CONVERSION {
  // Kept whole so that each conversion can be passed to snprintf on its own, without the text
  // around it.
  std::string text;  // "%" up to and including the conversion letter
  int stars = 0;     // '*' widths and precisions, each taking an int before the value
  char kind = 0;     // 'd', 'f' or 's'
};

// Maps a conversion letter to its signature letter. The result 0 rejects every other letter, so a
// length modifier such as 'l' standing where the letter belongs ends the parse.
char KindOf(char conversion) {
  switch (conversion) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
      return 'd';
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
      return 'f';
    case 's':
      return 's';
    default:
      return 0;
  }
}

// Reads digits or a '*' at pos; false when the number is larger than kMaxWidth.
bool ParseNumber(std::string_view format, size_t& pos, CONVERSION& conv) {
  // A '*' adds one int argument and takes no digits, so "%*d" gives "dd".
  if (pos < format.size() && format[pos] == '*') {
    ++conv.stars;
    conv.text += format[pos++];
    return true;
  }
  int value = 0;
  while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
    value = value * 10 + (format[pos] - '0');
    // Checked after each digit, so "1001" fails as soon as its fourth digit makes 1001, and the
    // running value never grows past 10009.
    if (value > TEXT_FORMAT::kMaxWidth) return false;
    conv.text += format[pos++];
  }
  return true;
}

// Parses the conversion that starts with the '%' at pos (not "%%"); pos ends after it.
std::optional<CONVERSION> ParseConversion(std::string_view format, size_t& pos) {
  CONVERSION conv;
  conv.text += format[pos++];
  // Flags come first, and a '0' here is taken as a flag, so in "%05d" only the 5 is the width.
  while (pos < format.size() && std::string_view("-+ #0").find(format[pos]) != std::string_view::npos) {
    conv.text += format[pos++];
  }
  if (!ParseNumber(format, pos, conv)) return std::nullopt;
  if (pos < format.size() && format[pos] == '.') {
    conv.text += format[pos++];
    if (!ParseNumber(format, pos, conv)) return std::nullopt;
  }
  // A lone '%', or a conversion cut off at the end of the format, has no conversion letter and
  // fails.
  if (pos >= format.size()) return std::nullopt;
  conv.kind = KindOf(format[pos]);
  if (conv.kind == 0) return std::nullopt;
  conv.text += format[pos++];
  return conv;
}

template <class... V>
void AppendPrintf(std::string& out, const char* conv, V... values) {
  // A first call with no buffer measures the output. An n of 0 or less means there is nothing to
  // add or an encoding error occurred, and out stays as it was.
  const int n = std::snprintf(nullptr, 0, conv, values...);
  if (n <= 0) return;
  const size_t old = out.size();
  // Resized one byte larger for the terminator that snprintf writes, then shrunk back so that out
  // holds only the text.
  out.resize(old + static_cast<size_t>(n) + 1);
  std::snprintf(out.data() + old, static_cast<size_t>(n) + 1, conv, values...);
  out.resize(old + static_cast<size_t>(n));
}

// Star values come from the caller, so they are held to plus or minus kMaxWidth. In printf a
// negative width left-justifies and a negative precision counts as none.
int ClampStar(int value) {
  if (value > TEXT_FORMAT::kMaxWidth) return TEXT_FORMAT::kMaxWidth;
  if (value < -TEXT_FORMAT::kMaxWidth) return -TEXT_FORMAT::kMaxWidth;
  return value;
}

template <class V>
void AppendValue(std::string& out, const CONVERSION& conv, const TEXT_ARG* stars, V value) {
  const char* text = conv.text.c_str();
  // ParseNumber runs at most twice per conversion, so stars is 0, 1 or 2. The star ints go before
  // the value, in the order they stand in the format.
  switch (conv.stars) {
    case 0:
      AppendPrintf(out, text, value);
      break;
    case 1:
      AppendPrintf(out, text, ClampStar(stars[0].Int()), value);
      break;
    default:
      AppendPrintf(out, text, ClampStar(stars[0].Int()), ClampStar(stars[1].Int()), value);
      break;
  }
}

void LogOnce(std::string_view key, std::string_view signature) {
  static std::mutex mutex;
  // std::less<> lets find take the string_view key without building a std::string.
  static std::set<std::string, std::less<>> logged;
  // The lock covers the lookup and the insert together, so two threads never both log the same
  // key.
  const std::lock_guard<std::mutex> lock(mutex);
  if (logged.find(key) != logged.end()) return;
  logged.emplace(key);
  std::printf("Text \"%.*s\" does not fit its numbers (%.*s); shown as it is\n", static_cast<int>(key.size()),
              key.data(), static_cast<int>(signature.size()), signature.data());
}

}  // namespace

std::optional<std::string> TEXT_FORMAT::Conversions(std::string_view format) {
  std::string signature;
  size_t pos = 0;
  while (pos < format.size()) {
    if (format[pos] != '%') {
      ++pos;
      continue;
    }
    // An escaped percent takes no argument and adds nothing to the signature.
    if (pos + 1 < format.size() && format[pos + 1] == '%') {
      pos += 2;
      continue;
    }
    const std::optional<CONVERSION> conv = ParseConversion(format, pos);
    if (!conv) return std::nullopt;
    // Each star's int comes before the value's letter, so "%-*.*f" gives "ddf".
    signature.append(static_cast<size_t>(conv->stars), 'd');
    signature += conv->kind;
  }
  return signature;
}

std::string TEXT_FORMAT::Literal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return out;
}

std::string TEXT_FORMAT::FormatList(std::string_view key, std::string_view format, std::string_view signature,
                                    std::span<const TEXT_ARG> args) {
  std::string supplied;
  // The kinds of the given arguments, spelled as a signature; for example, 7 and 2.5 give "df".
  for (const TEXT_ARG& a : args) supplied += a.Kind();
  const std::optional<std::string> wanted = Conversions(format);
  // All three must agree: the format's own conversions, the signature the caller names and the
  // arguments actually given.
  if (!wanted || *wanted != signature || supplied != signature) {
    LogOnce(key, signature);
    return Literal(format);
  }
  std::string out;
  size_t pos = 0;
  size_t next = 0;
  while (pos < format.size()) {
    if (format[pos] != '%') {
      out += format[pos++];
      continue;
    }
    // Reading format[pos + 1] stays in bounds, because Conversions accepted the format and so no
    // '%' stands last.
    if (format[pos + 1] == '%') {
      out += '%';
      pos += 2;
      continue;
    }
    // The optional cannot be empty here, since Conversions already parsed the same text.
    const CONVERSION conv = *ParseConversion(format, pos);
    // next indexes the first argument of this conversion. With "ddf", the stars are args[0] and
    // args[1], the value is args[2], and next moves to 3.
    const TEXT_ARG* stars = args.data() + next;
    const TEXT_ARG& value = args[next + static_cast<size_t>(conv.stars)];
    next += static_cast<size_t>(conv.stars) + 1;
    if (conv.kind == 'd') {
      AppendValue(out, conv, stars, value.Int());
    } else if (conv.kind == 'f') {
      AppendValue(out, conv, stars, value.Float());
    } else {
      AppendValue(out, conv, stars, value.Text());
    }
  }
  return out;
}
