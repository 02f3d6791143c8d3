// The edition file editions.xml, an entry of the pack DATA/editions: the two splash images that the
// loading screen shows first and the two files the shell opens when the game ends. LoadEdition fills
// EDITION_INFO once, on the main thread, before LoadResources; it is only read afterwards (by the
// loading screen on the loading thread and by the shell after its loop).
//
// Depends on LoadXmlDocument and SYS_UTILS (the current-pack pair).
#pragma once

#include <string>
#include <string_view>

struct EDITION_INFO {
  static constexpr const char* kPack = "DATA/editions";
  static constexpr const char* kFile = "editions.xml";
  static constexpr const char* kSplash1Fallback = "logo1.png";
  static constexpr const char* kSplash2Fallback = "logo2.png";

  // Files in the working directory opened when the game ends; empty: nothing is opened. Only plain
  // names of existing regular files are kept, since they are handed to the desktop's opener.
  static inline std::string url_file;
  static inline std::string exe_file;
  // Splash images, plain files in the working directory; empty: the fallbacks below.
  static inline std::string splash1;
  static inline std::string splash2;

  // The splash image to show: the edition's, else "logo1.png" / "logo2.png".
  [[nodiscard]] static std::string Splash1() { return splash1.empty() ? kSplash1Fallback : splash1; }
  [[nodiscard]] static std::string Splash2() { return splash2.empty() ? kSplash2Fallback : splash2; }

  static void Clear();
};

// Fills EDITION_INFO from editions.xml in the pack DATA/editions (or the plain file when the pack
// cannot be opened); leaves all four values empty when the file or one of its four children is
// missing. Sets and clears the current-pack pair.
void LoadEdition();
