#include "GAME/startup/LOAD_RESOURCES.h"

#include <pugixml.hpp>

#include <cstdio>
#include <string>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/TABLE_FILES.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_VALUE.h"
#include "ST/shell/ST_GAME.h"

namespace {

// A table that exists but does not parse (cut short, garbage, a folder) is logged with the parser's
// error and read as its defaults, whole: a half-read table gives a game missing some sounds and
// texts with nothing said. The player's file is left as it is.
void ReadTable(const char* name, void (*defaults)(pugi::xml_document&), void (*read)(pugi::xml_node)) {
  pugi::xml_document doc;
  std::string error;
  if (!XML_VALUE::ParseFile(doc, name, &error)) {
    std::printf("%s: %s; using the default table\n", name, error.c_str());
    doc.reset();
    defaults(doc);
  }
  read(doc.first_child());
}

// An empty name is the table's default (the game's own names are used then): only a name that was
// given and cannot be used is worth a line.
void LogFallback(const char* what, const std::string& configured, const std::string& used) {
  if (!configured.empty() && configured != used) {
    std::printf("config.xml gives no usable %s name \"%s\"; using \"%s\"\n", what, configured.c_str(), used.c_str());
  }
}

}  // namespace

void LoadResources() { LoadResources(VAK::ST_GAME::Get()); }

void LoadResources(VAK::ST_GAME* shell) {
  GAME_STRINGS::Reset();
  std::printf("RESOURCE LOADING...\n");
  // A crash while a default table was written leaves its temporary file beside the tables.
  (void)SYS_UTILS::Get().RemoveStaleTemporaries("", [](std::string_view name) {
    return name == TABLE_FILES::kResourceFile || name == TABLE_FILES::kConfigFile || name == TABLE_FILES::kStringsFile;
  });
  if (!TABLE_FILES::Exists(TABLE_FILES::kResourceFile)) SaveDefaultResource();
  ReadTable(TABLE_FILES::kResourceFile, DefaultResourceDocument, GAME_RESOURCES::Read);

  std::printf("load config...\n");
  if (!TABLE_FILES::Exists(TABLE_FILES::kConfigFile)) SaveDefaultConfig();
  ReadTable(TABLE_FILES::kConfigFile, DefaultConfigDocument, GAME_CONFIG::Read);

  std::printf("load strings...\n");
  if (!TABLE_FILES::Exists(TABLE_FILES::kStringsFile)) SaveDefaultStrings();
  ReadTable(TABLE_FILES::kStringsFile, DefaultStringsDocument, GAME_STRINGS::Read);
  if (shell && GAME_STRINGS::wnd_name) shell->SetName(*GAME_STRINGS::wnd_name);

  std::printf("RESOURCE LOADING   OK\n");
  LogFallback("product", GAME_CONFIG::product, GAME_CONFIG::ProductName());
  LogFallback("company", GAME_CONFIG::company, GAME_CONFIG::CompanyName());
}
