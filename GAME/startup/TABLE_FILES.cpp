/*
 * Thin forwards for the table loader: existence and current-folder queries go to SYS_UTILS, saves
 * go to XML_WRITER with a tab as indent.
 */
#include "GAME/startup/TABLE_FILES.h"

#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_WRITER.h"

bool TABLE_FILES::Exists(const char* name) { return SYS_UTILS::Get().FileExists(name); }

std::string TABLE_FILES::CurrentDir() { return SYS_UTILS::Get().GetCurrentDir(); }

bool TABLE_FILES::Save(const pugi::xml_document& doc, const char* name, unsigned flags) {
  return XML_WRITER::Save(doc, name, "\t", flags);
}
