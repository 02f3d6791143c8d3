// The three table files in the working directory and the few file operations their loader needs.
//
// Depends on SYS_UTILS (file checks, current folder) and ST/files/XML_WRITER.
#pragma once

#include <pugixml.hpp>

#include <string>

struct TABLE_FILES {
  static constexpr const char* kResourceFile = "resource.xml";
  static constexpr const char* kConfigFile = "config.xml";
  static constexpr const char* kStringsFile = "strings.xml";

  // True when a file or folder of that name exists.
  [[nodiscard]] static bool Exists(const char* name);
  // The current directory, "" when it cannot be read.
  [[nodiscard]] static std::string CurrentDir();
  // Writes the document through a temporary file and a rename, one tab per indentation level when
  // flags ask for indentation, TABs in values kept literally. False when it could not be written.
  [[nodiscard]] static bool Save(const pugi::xml_document& doc, const char* name, unsigned flags);
};
