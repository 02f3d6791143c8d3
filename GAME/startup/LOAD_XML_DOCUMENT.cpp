/*
 * Reads from disk when no pack path is set or the pack does not open. Otherwise it finds and reads
 * the entry through the pack reader and closes the pack on every path out.
 */
#include "GAME/startup/LOAD_XML_DOCUMENT.h"

#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_VALUE.h"

std::unique_ptr<pugi::xml_document> LoadXmlDocument(const char* name) {
  auto doc = std::make_unique<pugi::xml_document>();
  SYS_UTILS& sys = SYS_UTILS::Get();
  const char* pack = sys.GetPackPath();
  if (!pack || sys.OpenPack(pack) != 1) {
    (void)XML_VALUE::ParseFile(*doc, name);
    return doc;
  }
  if (sys.FindInPack(name) != 1) {
    sys.ClosePack();
    return nullptr;
  }
  // A failed read still frees the entry buffer before the pack closes.
  if (sys.ReadPackEntry(sys.GetPackPassword()) != 1) {
    sys.FreePackBuffer();
    sys.ClosePack();
    return nullptr;
  }
  // The parser copies the data, so the entry buffer can go at once.
  (void)doc->load_buffer(sys.GetEntryData(), sys.GetEntrySize());
  sys.FreePackBuffer();
  sys.ClosePack();
  return doc;
}
