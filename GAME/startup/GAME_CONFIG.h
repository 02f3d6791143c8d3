// The values of config.xml: product and company names, colours of texts, hints and planes, gallery
// layout fractions, a few limits and times, and the thresholds of the seven trophies. One static
// member per key, filled once by LoadResources on the main thread before the loading thread starts,
// and only read afterwards. Colours are 0xAARRGGBB.
//
// Depends on pugixml, ST/files/XML_VALUE and ST/files/XML_WRITER; GAME_VERSION for the fallback names.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

struct GAME_CONFIG {
  static inline int32_t white_splain_extra = 0;
  static inline uint32_t font_main_color = 0;
  static inline uint32_t button_hint_color_border = 0;
  static inline uint32_t button_hint_color_back = 0;
  static inline uint32_t black_transluvent = 0;
  static inline float button_sokand_cancel_identy = 0.0f;
  static inline int32_t max_save = 0;
  static inline int32_t delete_saves = 0;
  static inline float time_for_reset_video_mode = 0.0f;
  static inline float time_for_show_hint_frame_choise = 0.0f;
  static inline uint32_t color_background_0 = 0;
  static inline uint32_t color_background_1 = 0;
  static inline uint32_t color_background_2 = 0;
  static inline uint32_t color_background_3 = 0;

  // Not in the default file. Use ProductName and CompanyName for folders and the window title.
  static inline std::string product;
  static inline std::string company;
  // Hexadecimal in the file; 0xFF000000 when the element is absent, 0 when it has no var.
  static inline uint32_t color_splash = 0xFF000000u;

  // Group book: layout of the picture and save galleries.
  static inline float max_frame_rotation = 0.0f;
  static inline int32_t offset_from_page = 0;
  static inline float size_of_frames_in_percent = 0.0f;
  static inline int32_t count_pixel_for_frame = 0;
  static inline int32_t count_pixel_for_frames_offset = 0;
  static inline float frames_extra_boundbox = 0.0f;
  static inline float opt_size_ULX = 0.0f;
  static inline float opt_size_ULY = 0.0f;
  static inline float opt_size_DRX = 0.0f;
  static inline float opt_size_DRY = 0.0f;

  // Group trofy: a trophy level is reached when its counter is at least the threshold.
  static inline int32_t collector_1 = 0, collector_2 = 0, collector_3 = 0, collector_4 = 0, collector_5 = 0;
  static inline int32_t mozzle_master_1 = 0, mozzle_master_2 = 0, mozzle_master_3 = 0;
  static inline int32_t endurence_1 = 0, endurence_2 = 0, endurence_3 = 0, endurence_4 = 0;
  static inline int32_t meditation_1 = 0, meditation_2 = 0, meditation_3 = 0, meditation_4 = 0;
  static inline int32_t inconstancy_1 = 0, inconstancy_2 = 0, inconstancy_3 = 0, inconstancy_4 = 0;
  static inline int32_t sage_1 = 0, sage_2 = 0, sage_3 = 0, sage_4 = 0, sage_5 = 0, sage_6 = 0;

  // The names under which the engine keeps its user folder (Documents/company/product) and titles
  // its window. An empty name, or one that is not a plain folder name, would put the user folder
  // into Documents itself or outside it, so such a name gives the game's own fixed name instead.
  [[nodiscard]] static std::string ProductName();
  [[nodiscard]] static std::string CompanyName();

  // Reads every value from the document's root (its first child); missing keys read as 0 or empty,
  // color_splash as described above.
  static void Read(pugi::xml_node root);
};

// Writes config.xml with the default values into the working directory (one tab per level, no
// signature), through a temporary file.
void SaveDefaultConfig();
// The default config.xml as a document (appended to doc): what SaveDefaultConfig writes, and what the
// loader reads in place of a file that does not parse.
void DefaultConfigDocument(pugi::xml_document& doc);
