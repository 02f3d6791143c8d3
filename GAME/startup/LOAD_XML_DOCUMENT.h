// Parses a named XML document from the current pack of SYS_UTILS, or from the working directory when
// no pack is set or the pack cannot be opened. Only the edition file is read this way.
//
// Depends on pugixml and SYS_UTILS (the current-pack pair and the step-by-step pack reader).
// Threads: uses the pack reader, so it runs on the thread that owns the pack pair (the main thread
// before the loading thread starts).
#pragma once

#include <pugixml.hpp>

#include <memory>

// The parsed document, or null when the pack was opened but lacks the entry or cannot read it.
// A document that failed to parse is returned all the same, holding whatever the parser kept.
[[nodiscard]] std::unique_ptr<pugi::xml_document> LoadXmlDocument(const char* name);
