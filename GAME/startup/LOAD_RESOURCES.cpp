#include "GAME/startup/LOAD_RESOURCES.h"

#include <pugixml.hpp>

#include <cstdio>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/TABLE_FILES.h"
#include "ST/ST_GAME.h"
#include "ST/XML_VALUE.h"

namespace {

// Parse errors are not looked at: whatever the parser kept is read, and what it lacks reads as empty.
void ParseTable(pugi::xml_document& doc, const char* name) { (void)XML_VALUE::ParseFile(doc, name); }

void LogFallback(const char* what, const std::string& configured, const std::string& used) {
  if (configured != used) {
    std::printf("config.xml gives no usable %s name \"%s\"; using \"%s\"\n", what, configured.c_str(), used.c_str());
  }
}

}  // namespace

void LoadResources() { LoadResources(VAK::ST_GAME::Get()); }

void LoadResources(VAK::ST_GAME* shell) {
  GAME_STRINGS::Reset();
  std::printf("RESOURCE LOADING...\n");
  if (!TABLE_FILES::Exists(TABLE_FILES::kResourceFile)) SaveDefaultResource();
  pugi::xml_document doc;
  ParseTable(doc, TABLE_FILES::kResourceFile);
  GAME_RESOURCES::Read(doc.first_child());

  std::printf("load config...\n");
  if (!TABLE_FILES::Exists(TABLE_FILES::kConfigFile)) SaveDefaultConfig();
  ParseTable(doc, TABLE_FILES::kConfigFile);
  GAME_CONFIG::Read(doc.first_child());

  std::printf("load strings...\n");
  if (!TABLE_FILES::Exists(TABLE_FILES::kStringsFile)) SaveDefaultStrings();
  ParseTable(doc, TABLE_FILES::kStringsFile);
  GAME_STRINGS::Read(doc.first_child());
  if (shell && GAME_STRINGS::wnd_name) shell->SetName(*GAME_STRINGS::wnd_name);

  std::printf("RESOURCE LOADING   OK\n");
  LogFallback("product", GAME_CONFIG::product, GAME_CONFIG::ProductName());
  LogFallback("company", GAME_CONFIG::company, GAME_CONFIG::CompanyName());
}
