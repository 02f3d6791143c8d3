// Text from outside the program (names read from a player's files, paths built from them) on its way
// into a log line: printable text and well-formed UTF-8 stay as they are, every other byte (control
// characters, escape sequences, broken UTF-8) is written as \xNN and a backslash as "\\", so that a
// hostile name can neither forge log lines nor send terminal controls. Depends on UTF.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::string LogText(std::string_view text);
