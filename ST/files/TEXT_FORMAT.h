// Checked printf-style formatting of texts that come from data files (the string table): a text is
// used as a format only when its conversions take exactly the arguments that the caller supplies;
// otherwise it is shown as it is, with "%%" as "%", and one log line names the key. A stray "%s" or
// "%n" in an edited table therefore never reads an argument that is not there.
//
// A signature lists the arguments in order, one letter each: 'd' an int (also the int that a '*'
// width or precision takes), 'f' a floating-point number, 's' a text. "dd" fits "%i:%i", "dddd" fits
// "%0*i:%0*i", "" fits a text without conversions. Accepted conversions: d i u x X o (int),
// e E f F g G (floating point), s (text), with the flags "-+ #0", a width and a precision (digits up to
// 1000, or '*'); length modifiers and every other conversion make the text a non-format.
//
// Depends on nothing but the C library. Thread-safe.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One argument of a checked format.
class TEXT_ARG {
 public:
  template <std::integral T>
  TEXT_ARG(T value) : m_kind('d'), m_int(static_cast<int>(value)) {}  // NOLINT(google-explicit-constructor)
  template <std::floating_point T>
  TEXT_ARG(T value) : m_kind('f'), m_float(static_cast<double>(value)) {}  // NOLINT(google-explicit-constructor)
  TEXT_ARG(const char* value) : m_kind('s'), m_text(value ? value : "") {}  // NOLINT(google-explicit-constructor)
  TEXT_ARG(const std::string& value) : m_kind('s'), m_text(value.c_str()) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] char Kind() const { return m_kind; }
  [[nodiscard]] int Int() const { return m_int; }
  [[nodiscard]] double Float() const { return m_float; }
  [[nodiscard]] const char* Text() const { return m_text; }

 private:
  char m_kind;
  int m_int = 0;
  double m_float = 0.0;
  const char* m_text = "";
};

class TEXT_FORMAT {
 public:
  static constexpr int kMaxWidth = 1000;

  // The signature that the conversions of format take, or none when format holds a conversion that
  // is not accepted (or a lone '%' at its end).
  [[nodiscard]] static std::optional<std::string> Conversions(std::string_view format);

  // The text as shown without formatting: every "%%" becomes "%", everything else stays.
  [[nodiscard]] static std::string Literal(std::string_view text);

  // Formats when the conversions of format are exactly signature and the arguments are of that
  // signature too; otherwise returns Literal(format) and logs one line naming key (once per key).
  [[nodiscard]] static std::string FormatList(std::string_view key, std::string_view format,
                                              std::string_view signature, std::span<const TEXT_ARG> args);

  template <class... A>
  [[nodiscard]] static std::string Format(std::string_view key, std::string_view format, std::string_view signature,
                                          const A&... args) {
    const std::array<TEXT_ARG, sizeof...(A)> list{TEXT_ARG(args)...};
    return FormatList(key, format, signature, list);
  }
};
