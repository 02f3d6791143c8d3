#include "GAME/startup/TABLE_FILES.h"

#include <filesystem>

#include "ST/XML_WRITER.h"

bool TABLE_FILES::Exists(const char* name) {
  std::error_code ec;
  return std::filesystem::exists(name, ec);
}

std::string TABLE_FILES::CurrentDir() {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::current_path(ec);
  return ec ? std::string() : dir.string();
}

bool TABLE_FILES::Save(const pugi::xml_document& doc, const char* name, unsigned flags) {
  return XML_WRITER::Save(doc, name, "\t", flags);
}
