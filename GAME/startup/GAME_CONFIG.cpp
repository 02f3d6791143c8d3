/*
 * Reads config.xml into GAME_CONFIG's static members and writes a default config.xml, both driven
 * by the same three key tables: the top-level keys, the book group and the trofy group. Each KEY
 * ties an element name to a default and a typed target. ReadKeys stores the element's var
 * attribute through that target, and WriteKeys writes the default as text. Product, company and
 * color_splash are handled outside the tables, so the default file leaves them out.
 */
#include "GAME/startup/GAME_CONFIG.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "GAME/startup/GAME_VERSION.h"
#include "GAME/startup/PLAYER_NAME.h"
#include "GAME/startup/TABLE_FILES.h"
#include "ST/files/XML_VALUE.h"

namespace {

using C = GAME_CONFIG;

// Colours are written as the signed decimal of their 32 bits, floats with "%g".
struct COLOUR {
  // A separate wrapper lets a colour, though a 32-bit integer, be told apart from int32_t targets
  // when it is read and written.
  uint32_t* value;
};
using TARGET = std::variant<int32_t*, float*, COLOUR>;

struct KEY {
  const char* name;
  // Every integer and colour default fits exactly in a double.
  double fallback;
  TARGET target;
};

const std::vector<KEY>& TopKeys() {
  // The table is built once on first call and shared by reading and writing, so element names and
  // order match in both.
  static const std::vector<KEY> keys = {
      {"white_splain_extra", 70, &C::white_splain_extra},
      {"font_main_color", 0xFF2E4577u, COLOUR{&C::font_main_color}},
      {"button_hint_color_border", 0xFFFFCC00u, COLOUR{&C::button_hint_color_border}},
      {"button_hint_color_back", 0x88FFFFFFu, COLOUR{&C::button_hint_color_back}},
      {"black_transluvent", 0x99000010u, COLOUR{&C::black_transluvent}},
      {"button_sokand_cancel_identy", 0.45f, &C::button_sokand_cancel_identy},
      {"max_save", 150, &C::max_save},
      {"delete_saves", 0, &C::delete_saves},
      {"time_for_reset_video_mode", 15.0f, &C::time_for_reset_video_mode},
      {"time_for_show_hint_frame_choise", 0.3f, &C::time_for_show_hint_frame_choise},
      {"color_background_0", 0xFFFFD5D5u, COLOUR{&C::color_background_0}},
      {"color_background_1", 0xFFD4FFC3u, COLOUR{&C::color_background_1}},
      {"color_background_2", 0xFF95ABFDu, COLOUR{&C::color_background_2}},
      {"color_background_3", 0xFFFFFFFFu, COLOUR{&C::color_background_3}},
  };
  return keys;
}

const std::vector<KEY>& BookKeys() {
  static const std::vector<KEY> keys = {
      {"max_frame_rotation", 0.0f, &C::max_frame_rotation},
      {"offset_from_page", 65, &C::offset_from_page},
      {"size_of_frames_in_percent", 0.6f, &C::size_of_frames_in_percent},
      {"count_pixel_for_frame", 20, &C::count_pixel_for_frame},
      {"count_pixel_for_frames_offset", -20, &C::count_pixel_for_frames_offset},
      {"frames_extra_boundbox", 1.3f, &C::frames_extra_boundbox},
      {"opt_size_ULX", 0.1f, &C::opt_size_ULX},
      {"opt_size_ULY", 0.15f, &C::opt_size_ULY},
      {"opt_size_DRX", 0.9f, &C::opt_size_DRX},
      {"opt_size_DRY", 0.85f, &C::opt_size_DRY},
  };
  return keys;
}

const std::vector<KEY>& TrophyKeys() {
  static const std::vector<KEY> keys = {
      {"collector_1", 10, &C::collector_1},
      {"collector_2", 100, &C::collector_2},
      {"collector_3", 1000, &C::collector_3},
      {"collector_4", 10000, &C::collector_4},
      {"collector_5", 1000000, &C::collector_5},
      {"mozzle_master_1", 10000, &C::mozzle_master_1},
      {"mozzle_master_2", 100000, &C::mozzle_master_2},
      {"mozzle_master_3", 1000000, &C::mozzle_master_3},
      {"endurence_1", 10, &C::endurence_1},
      {"endurence_2", 100, &C::endurence_2},
      {"endurence_3", 500, &C::endurence_3},
      {"endurence_4", 1000, &C::endurence_4},
      {"meditation_1", 3600, &C::meditation_1},
      {"meditation_2", 18000, &C::meditation_2},
      {"meditation_3", 36000, &C::meditation_3},
      {"meditation_4", 180000, &C::meditation_4},
      {"inconstancy_1", 1, &C::inconstancy_1},
      {"inconstancy_2", 5, &C::inconstancy_2},
      {"inconstancy_3", 10, &C::inconstancy_3},
      {"inconstancy_4", 20, &C::inconstancy_4},
      {"sage_1", 5, &C::sage_1},
      {"sage_2", 10, &C::sage_2},
      {"sage_3", 15, &C::sage_3},
      {"sage_4", 30, &C::sage_4},
      {"sage_5", 50, &C::sage_5},
      {"sage_6", 100, &C::sage_6},
  };
  return keys;
}

std::string DefaultText(const KEY& key) {
  char text[32];
  if (std::holds_alternative<float*>(key.target)) {
    // Narrowing to float first prints what the member would hold, to six significant digits; for
    // example, 0.45f is written as 0.45.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(static_cast<float>(key.fallback)));
  } else if (std::holds_alternative<COLOUR>(key.target)) {
    // Colours go through uint32_t to their signed 32-bit value; for example, 0xFFFFFFFF is written
    // as -1 and read back by ReadKeys through the matching cast.
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(static_cast<uint32_t>(key.fallback)));
  } else {
    std::snprintf(text, sizeof text, "%d", static_cast<int32_t>(key.fallback));
  }
  return text;
}

void ReadKeys(const std::vector<KEY>& keys, pugi::xml_node parent) {
  for (const KEY& key : keys) {
    const pugi::xml_node node = parent.child(key.name);
    // Every key is assigned whether its element exists or not, so a missing one still overwrites
    // whatever the member held.
    if (int32_t* const* i = std::get_if<int32_t*>(&key.target)) {
      **i = XML_VALUE::Int(node, "var");
    } else if (float* const* f = std::get_if<float*>(&key.target)) {
      **f = XML_VALUE::Float(node, "var");
    } else {
      *std::get<COLOUR>(key.target).value = static_cast<uint32_t>(XML_VALUE::Int(node, "var"));
    }
  }
}

void WriteKeys(const std::vector<KEY>& keys, pugi::xml_node parent) {
  for (const KEY& key : keys) {
    // Appending in table order keeps the file's element order the same as the table's.
    parent.append_child(key.name).append_attribute("var").set_value(DefaultText(key).c_str());
  }
}

std::string FolderNameOr(const std::string& name, const char* fallback) {
  return IsValidPlayerName(name) ? name : std::string(fallback);
}

}  // namespace

std::string GAME_CONFIG::ProductName() { return FolderNameOr(product, GAME_PRODUCT_FALLBACK); }

std::string GAME_CONFIG::CompanyName() { return FolderNameOr(company, GAME_COMPANY_FALLBACK); }

void GAME_CONFIG::Read(pugi::xml_node root) {
  product = XML_VALUE::Text(root.child("product"), "var");
  company = XML_VALUE::Text(root.child("company"), "var");
  const pugi::xml_node splash = root.child("color_splash");
  // Only the element's presence decides the fallback; a present element has its var parsed as
  // hexadecimal.
  color_splash = splash ? XML_VALUE::ReadHex(splash.attribute("var").as_string()) : 0xFF000000u;
  ReadKeys(TopKeys(), root);
  // A missing group element gives a null parent, so every key of that group is read from null
  // children.
  ReadKeys(BookKeys(), root.child("book"));
  ReadKeys(TrophyKeys(), root.child("trofy"));
}

void DefaultConfigDocument(pugi::xml_document& doc) {
  pugi::xml_node root = doc.append_child("config");
  WriteKeys(TopKeys(), root);
  WriteKeys(BookKeys(), root.append_child("book"));
  WriteKeys(TrophyKeys(), root.append_child("trofy"));
}

void SaveDefaultConfig() {
  pugi::xml_document doc;
  DefaultConfigDocument(doc);
  // A failed write is reported and otherwise ignored.
  if (!TABLE_FILES::Save(doc, TABLE_FILES::kConfigFile, pugi::format_indent)) {
    std::printf("%s cannot be written; its defaults are used\n", TABLE_FILES::kConfigFile);
  }
}
