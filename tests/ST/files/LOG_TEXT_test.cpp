/*
 * Checks that LogText passes ordinary and well-formed UTF-8 text through unchanged, doubles
 * backslashes, and turns control bytes, DEL and every byte of a cut-short, overlong, surrogate or
 * C1-control sequence into lowercase \xNN escapes, so outside text cannot forge or colour log
 * lines.
 */
#include "ST/files/LOG_TEXT.h"

#include <gtest/gtest.h>

#include <string>

TEST(LogText, OutsideTextReachesTheLogAsEscapedText) {
  struct CASE {
    std::string in, out;
  };
  const CASE cases[] = {
      {"DATA/pre/a_s.jpg", "DATA/pre/a_s.jpg"},
      {"Игрок 1", "Игрок 1"},
      {"a\nforged line", "a\\x0aforged line"},
      {"\x1b[2J", "\\x1b[2J"},
      {"back\\slash", "back\\\\slash"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"\xD0", "\\xd0"},                       // cut short
      {"\xC0\xAF", "\\xc0\\xaf"},              // overlong '/'
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},     // a surrogate
      {"\xC2\x9B", "\\xc2\\x9b"},              // C1 control (CSI)
      {"\xF0\x9F\x99\x82 ok", "\xF0\x9F\x99\x82 ok"},
      {"\x7F", "\\x7f"},
  };
  for (const CASE& c : cases) EXPECT_EQ(LogText(c.in), c.out) << c.out;
}
