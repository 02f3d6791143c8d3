/*
 * Loads the edition's splash names and exit-file names from an XML file inside a pack into
 * EDITION_INFO's static strings. LoadEdition clears them first and requires all four children
 * before copying any. It then screens the two exit files through KeepOnlyPlainFile.
 */
#include "GAME/startup/EDITION_INFO.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "GAME/startup/LOAD_XML_DOCUMENT.h"
#include "ST/files/SYS_UTILS.h"

namespace {

struct CHILD {
  const char* name;
  const char* missingLine;
  std::string* value;
};

// An exit file is handed to the desktop's opener, so a damaged or hostile edition file must not name
// anything but a regular file right in the working directory.
void KeepOnlyPlainFile(std::string& name, const char* what) {
  if (name.empty()) return;
  std::error_code ec;
  // The error_code overload makes a filesystem failure count as not a regular file instead of
  // throwing.
  if (SYS_UTILS::IsPlainFileName(name) && std::filesystem::is_regular_file(name, ec)) return;
  std::printf("LoadEdition: %s \"%s\" is not a file in the working folder; ignored\n", what, name.c_str());
  name.clear();
}

}  // namespace

void EDITION_INFO::Clear() {
  url_file.clear();
  exe_file.clear();
  splash1.clear();
  splash2.clear();
}

void LoadEdition() {
  EDITION_INFO::Clear();
  const CURRENT_PACK pack(EDITION_INFO::kPack);
  std::printf("LoadEdition...\n");
  const std::unique_ptr<pugi::xml_document> doc = LoadXmlDocument(EDITION_INFO::kFile);
  if (doc) {
    const pugi::xml_node root = doc->first_child();
    const CHILD children[] = {
        {"url_file", " node \"url_file\" not found", &EDITION_INFO::url_file},
        {"exe_file", " node \"exe_file\" not found", &EDITION_INFO::exe_file},
        {"splash1", " node \"nodeSplash1\" not found", &EDITION_INFO::splash1},
        {"splash2", " node \"nodeSplash2\" not found", &EDITION_INFO::splash2},
    };
    bool complete = true;
    // The check stops at the first missing child, so only that child is reported and nothing is
    // copied.
    for (const CHILD& child : children) {
      if (!root.child(child.name)) {
        std::printf("%s\n", child.missingLine);
        complete = false;
        break;
      }
    }
    if (complete) {
      // Each value is the child's "param" attribute; the splash names are kept as written.
      for (const CHILD& child : children) *child.value = root.child(child.name).attribute("param").as_string();
      KeepOnlyPlainFile(EDITION_INFO::url_file, "url_file");
      KeepOnlyPlainFile(EDITION_INFO::exe_file, "exe_file");
      std::printf("LoadEdition... OK\n");
    }
  }
}
