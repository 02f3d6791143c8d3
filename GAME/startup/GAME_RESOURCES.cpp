/*
 * Describes resource.xml once, as a table of groups and keys that each point at a static member of
 * GAME_RESOURCES, and drives both reading and default writing from that table. Read walks the
 * table in order, filling single elements by name and group children by position, and takes the
 * progress file from the root's first child. DefaultResourceDocument walks the same table to emit
 * the fallbacks in the order and layout Read expects. Sounds exposes the sound group's targets in
 * table order. Reordering keys inside a group changes which member each position of an existing
 * file fills.
 */
#include "GAME/startup/GAME_RESOURCES.h"

#include <cstdio>
#include <string>
#include <vector>

#include "GAME/startup/TABLE_FILES.h"
#include "ST/files/XML_VALUE.h"
#include "ST/files/XML_WRITER.h"

namespace {

using R = GAME_RESOURCES;

// One value: the element the default file writes for it, its default, and where it is stored. The
// font elements carry a spacing as well.
struct KEY {
  // Element name written in the default file; inside a group Read ignores it and goes by position.
  const char* element;
  // Written as the var attribute by DefaultResourceDocument; Read never consults it.
  std::string fallback;
  // Static member of GAME_RESOURCES that receives the var text.
  std::string* value;
  // Non-null only for the four fonts; then Read also takes the space attribute and the default
  // file writes one.
  int32_t* space = nullptr;
  // Spacing written into the default file, e.g. -8 for big_font.
  int32_t spaceFallback = 0;
};

// A group (children read by position) or a single element (read by name).
struct ENTRY {
  const char* name;
  // True: keys nested under an element of this name and matched by order; false: one element
  // directly under the root, named name.
  bool group;
  std::vector<KEY> keys;
};

// Builds a pack key whose default is the element without its "_pack" suffix under DATA, e.g.
// "menu_pack" gives "DATA/menu".
KEY Pack(const char* element, std::string* value) {
  std::string name = element;
  // Assumes the element ends in "_pack", as every call in Layout does; the five characters dropped
  // are that suffix.
  name.resize(name.size() - 5);  // the key without "_pack"
  return {element, "DATA/" + name, value};
}

// Expects the form b<digit>_<digit> and reads only characters 1 and 3, so "b4_2" gives "4-2.png";
// column and row are one digit each.
KEY Tile(const char* element, std::string* value) {
  // b<c>_<r> -> "<c>-<r>.png"
  return {element, std::string{element[1]} + "-" + element[3] + ".png", value};
}

// The default file name is the element plus ".ogg", e.g. "gui_click" gives "gui_click.ogg".
KEY Sound(const char* element, std::string* value) { return {element, std::string(element) + ".ogg", value}; }

// A non-group entry with one key whose element is the entry's own name, read by name from the
// root.
ENTRY Single(const char* name, const char* fallback, std::string* value) { return {name, false, {{name, fallback, value}}}; }

// The file's layout in the order of the default file; the root's first child holds the progress file.
const std::vector<ENTRY>& Layout() {
  // Built on first call and kept for the process; its pointers are addresses of static members, so
  // they stay valid. The first entry must stay progress_file because Read and the default file
  // both treat the root's first child as that key.
  static const std::vector<ENTRY> layout = {
      Single("progress_file", "Progress.xml", &R::progress_file),
      {"fonts", true,
       {{"big_font", "Font_big.fnt", &R::big_font, &R::big_font_space, -8},
        {"font", "PuzzleComix.fnt", &R::font, &R::font_space, -6},
        {"font_loading", "Font_big.fnt", &R::font_loading, &R::font_loading_space, -8},
        {"font_expense", "numbers.fnt", &R::font_expense, &R::font_expense_space, -8}}},
      {"packs", true,
       {Pack("loading_pack", &R::loading_pack), Pack("menu_pack", &R::menu_pack), Pack("book_pack", &R::book_pack),
        Pack("level_pack", &R::level_pack), Pack("pocket_pack", &R::pocket_pack), Pack("gui_pack", &R::gui_pack),
        Pack("trofei_pack", &R::trofei_pack), Pack("effects_pack", &R::effects_pack),
        Pack("fonts_pack", &R::fonts_pack), Pack("music_pack", &R::music_pack), Pack("pre_pack", &R::pre_pack),
        Pack("low_pack", &R::low_pack), Pack("hi_pack", &R::hi_pack), Pack("mid_pack", &R::mid_pack)}},
      {"main_screen", true,
       {{"up_panel", "up_panel.png", &R::up_panel},
        {"menu_panel", "menu_panel.png", &R::menu_panel},
        {"button_top", "top_button.png", &R::button_top},
        {"button_trophy", "trophy_button.png", &R::button_trophy},
        {"button_compleat", "compleate_button.png", &R::button_compleat},
        {"button_play", "play_button.png", &R::button_play},
        {"button_cut", "cut_button.png", &R::button_cut},
        {"button_exit", "exit_button.png", &R::button_exit},
        {"button_settings", "settings_button.png", &R::button_settings},
        {"border", "Border.png", &R::main_screen::border},
        {"pencils", "left_corner.png", &R::pencils},
        {"USB_flash_drive", "right_corner.png", &R::USB_flash_drive},
        {"white_plain", "white_plain.png", &R::white_plain},
        {"shadow", "QSadow.png", &R::shadow},
        {"save_delete", "button_trash.png", &R::save_delete},
        {"next_page", "button_right.png", &R::next_page},
        {"prev_page", "button_left.png", &R::prev_page},
        {"linoleum", "lenolium.jpg", &R::linoleum}}},
      {"book", true,
       {Tile("b1_1", &R::b1_1), Tile("b1_2", &R::b1_2), Tile("b1_3", &R::b1_3), Tile("b2_1", &R::b2_1),
        Tile("b2_2", &R::b2_2), Tile("b2_3", &R::b2_3), Tile("b3_1", &R::b3_1), Tile("b3_2", &R::b3_2),
        Tile("b3_3", &R::b3_3), Tile("b4_1", &R::b4_1), Tile("b4_2", &R::b4_2), Tile("b4_3", &R::b4_3),
        Tile("b5_1", &R::b5_1), Tile("b5_2", &R::b5_2), Tile("b5_3", &R::b5_3)}},
      {"particle", true,
       {{"snow", "1trackbar_but.png", &R::snow},
        {"blow", "cursor_stars1.png", &R::blow},
        {"bonus", "bonus.png", &R::bonus},
        {"ice", "ice_piece.png", &R::ice}}},
      Single("cursor", "Cursor.png", &R::cursor),
      Single("gallery_button", "gallery_button.png", &R::gallery_button),
      {"gui", true,
       {{"ok_button", "button_ok.png", &R::ok_button},
        {"cancel_button", "button_cancel.png", &R::cancel_button},
        {"flat", "button_flat.png", &R::flat},
        {"slider_plus", "slider_right.png", &R::slider_plus},
        {"slider_minus", "slider_left.png", &R::slider_minus},
        {"slider", "slider_3.png", &R::slider},
        {"check_box", "checkbox_button.png", &R::check_box},
        {"window_mini", "window_mini.png", &R::window_mini},
        {"window", "window_standart.png", &R::window}}},
      {"window_trophy", true,
       {{"back", "trofi_fon.png", &R::window_trophy::back},
        {"magnifer", "zoom.png", &R::window_trophy::magnifer},
        {"file_extemsion", ".png", &R::file_extemsion},
        {"collector", "trofi_sobiratel", &R::collector},
        {"mozzle_master", "trofi_master", &R::mozzle_master},
        {"endurence", "trofi_terpenie", &R::endurence},
        {"meditation", "trofi_meditaciya", &R::meditation},
        {"inconstancy", "trofi_nepostoyanstvo", &R::inconstancy},
        {"sage", "trofi_mudrec", &R::sage},
        {"lord", "trofi_povelitel.png", &R::lord}}},
      {"window_liders", true,
       {{"back", "liderboard_fon.png", &R::window_liders::back},
        {"table", "liderboard_tablica.png", &R::table},
        {"under_table", "under_table.png", &R::under_table}}},
      {"window_change_player", true,
       {{"back", "players_fon.png", &R::window_change_player::back},
        {"item", "players_stroke.png", &R::item},
        {"list_back", "Names_back.jpg", &R::list_back},
        {"edit_box", "edit_name_box.png", &R::edit_box}}},
      {"window_settings", true,
       {{"violin", "violin.png", &R::violin},
        {"gear", "gear.png", &R::window_settings::gear},
        {"fortepiano", "fortepiano.png", &R::fortepiano}}},
      Single("window_scores", "score_fon.png", &R::window_scores),
      Single("window_change_resolution", "select_fon.png", &R::window_change_resolution),
      Single("change_puzzle_screen", "check_rotate.png", &R::change_puzzle_screen),
      Single("exit_question", "ExitQ.png", &R::exit_question),
      Single("save_question", "window_save_fon.png", &R::save_question),
      Single("choice_color_back", "window_standart_2_2.png", &R::choice_color_back),
      Single("up_score_punel", "score_panel.png", &R::up_score_punel),
      Single("change_player", "change_player.png", &R::change_player),
      Single("rotation_text", "rotation_text.png", &R::rotation_text),
      {"play_panel", true,
       {{"panel", "PlayPanel.png", &R::play_panel::panel},
        {"exit", "exit_button.png", &R::play_panel::exit},
        {"frame", "button_ghost.png", &R::play_panel::frame},
        {"hint", "button_hint.png", &R::play_panel::hint},
        {"image", "button_image.png", &R::play_panel::image},
        {"sort", "button_sort.png", &R::play_panel::sort},
        {"magnifer", "button_magnifier.png", &R::play_panel::magnifer},
        {"border", "button_border.png", &R::play_panel::border},
        {"settings", "settings_button.png", &R::play_panel::settings}}},
      {"fly_frame", true,
       {{"x1", "x1_button.png", &R::fly_frame::x1},
        {"x2", "x2_button.png", &R::fly_frame::x2},
        {"x3", "x3_button.png", &R::fly_frame::x3},
        {"close", "close_button.png", &R::fly_frame::close}}},
      {"pocket", true,
       {{"button", "button_pocket.png", &R::pocket::button},
        {"p2_1", "pocket2-1.png", &R::pocket::p2_1},
        {"p1_2", "pocket1-2.png", &R::pocket::p1_2},
        {"p1_1", "pocket1-1.png", &R::pocket::p1_1},
        {"p2_2", "pocket2-2.png", &R::pocket::p2_2}}},
      {"level_win", true,
       {{"complit", "complit_tablica.png", &R::complit},
        {"replay", "button_replay.png", &R::replay},
        {"rot_yes", "complit_rotation.png", &R::rot_yes},
        {"rot_no", "complit_no_rotation.png", &R::rot_no}}},
      {"loading_screen", true,
       {{"background", "loadwin.png", &R::loading_screen::background}, {"gear", "Loading.png", &R::loading_screen::gear}}},
      {"author_screen", true, {{"blue_pic", "avtor_fon.png", &R::blue_pic}}},
      {"faq_screen", true,
       {{"mouse", "windows_FAQ_fon2.png", &R::faq_screen::mouse},
        {"pocket", "windows_FAQ_fon1.png", &R::faq_screen::pocket},
        {"mouse_2", "windows_FAQ_fon3.png", &R::faq_screen::mouse_2}}},
      {"sound", true,
       {Sound("button_disabled", &R::button_disabled),
        Sound("button_over", &R::button_over),
        Sound("button_play_press", &R::button_play_press),
        Sound("button_press", &R::button_press),
        Sound("close_pocket", &R::close_pocket),
        Sound("element_arrive", &R::element_arrive),
        Sound("element_connection_high", &R::element_connection_high),
        Sound("element_connection_med", &R::element_connection_med),
        Sound("element_connection_low", &R::element_connection_low),
        Sound("element_pickup", &R::element_pickup),
        Sound("element_put", &R::element_put),
        Sound("element_rotation", &R::element_rotation),
        Sound("element_rotation_wrong", &R::element_rotation_wrong),
        Sound("game_01", &R::game_01),
        Sound("game_02", &R::game_02),
        Sound("groups_arrive", &R::groups_arrive),
        Sound("gui_click", &R::gui_click),
        Sound("level_win", &R::level_win),
        Sound("puzzle_over", &R::puzzle_over),
        Sound("puzzle_selection", &R::puzzle_selection),
        Sound("tools_hint", &R::tools_hint),
        Sound("tools_sort", &R::tools_sort),
        Sound("use_pocket", &R::use_pocket),
        Sound("window_close", &R::window_close),
        Sound("window_open", &R::window_open),
        Sound("tools_on", &R::tools_on),
        Sound("tools_off", &R::tools_off)}},
  };
  return layout;
}

// Linear search by entry name; an unknown name returns the first entry, progress_file, rather than
// failing, so callers must pass a name that exists.
const ENTRY& FindEntry(const char* name) {
  for (const ENTRY& e : Layout()) {
    if (std::string_view(e.name) == name) return e;
  }
  return Layout().front();
}

// Copies the var text into the key's target, and the space integer too when the key has a spacing
// target; a null node is handed to XML_VALUE as it is.
void ReadKey(const KEY& key, pugi::xml_node node) {
  *key.value = XML_VALUE::Text(node, "var");
  if (key.space) *key.space = XML_VALUE::Int(node, "space");
}

}  // namespace

// Copies the targets of the sound group in file order, button_disabled at index 0 to tools_off at
// 26; kSoundCount must match the number of keys in that group, 27 here.
std::array<const std::string*, GAME_RESOURCES::kSoundCount> GAME_RESOURCES::Sounds() {
  std::array<const std::string*, kSoundCount> sounds{};
  const std::vector<KEY>& keys = FindEntry("sound").keys;
  for (size_t i = 0; i < kSoundCount; ++i) sounds[i] = keys[i].value;
  return sounds;
}

// Assigns every target in table order, whether or not its element is present; calling it again
// replaces all values.
void GAME_RESOURCES::Read(pugi::xml_node root) {
  const std::vector<ENTRY>& layout = Layout();
  // The progress file is the root's first child, whatever it is called.
  ReadKey(layout.front().keys.front(), root.first_child());
  // Starts at 1 because entry 0, progress_file, was read from the first child above.
  for (size_t i = 1; i < layout.size(); ++i) {
    const ENTRY& entry = layout[i];
    // A missing element yields pugixml's null node, whose first_child and next_sibling are null
    // too, so every key of the group still gets a node, a null one.
    const pugi::xml_node node = root.child(entry.name);
    if (!entry.group) {
      ReadKey(entry.keys.front(), node);
      continue;
    }
    // Inside a group only the position counts; a text node takes a position of its own.
    pugi::xml_node child = node.first_child();
    // Key i takes the i-th child: a file whose fonts group lists font before big_font fills
    // big_font from the element named font.
    for (const KEY& key : entry.keys) {
      ReadKey(key, child);
      // Stepping past the last child gives a null node, so a short group leaves null nodes for the
      // remaining keys instead of stopping.
      child = child.next_sibling();
    }
    if (std::string_view(entry.name) == "main_screen") std::printf("%s  %zu\n", pencils.c_str(), pencils.size());
  }
}

// Logs the working directory, builds the default document and saves it through TABLE_FILES; on
// failure it logs and returns before the OK line.
void SaveDefaultResource() {
  std::printf("SAVE_DEFAULT_RESOURCE ...\n%s\n", TABLE_FILES::CurrentDir().c_str());
  pugi::xml_document doc;
  DefaultResourceDocument(doc);
  // Passing format_write_bom alone leaves out pugixml's format_indent, so the file gets a UTF-8
  // signature and no indentation.
  if (!TABLE_FILES::Save(doc, TABLE_FILES::kResourceFile, pugi::format_write_bom)) {
    std::printf("SAVE_DEFAULT_RESOURCE   FAILED: %s cannot be written\n", TABLE_FILES::kResourceFile);
    return;
  }
  std::printf("SAVE_DEFAULT_RESOURCE   OK\n");
}

// Appends one root element, resource, and under it each entry in table order: a group as a named
// element holding its keys, a single key directly on the root, each with a var attribute holding
// its fallback.
void DefaultResourceDocument(pugi::xml_document& doc) {
  pugi::xml_node root = doc.append_child("resource");
  for (const ENTRY& entry : Layout()) {
    // Single entries share the root as parent, so progress_file becomes the root's first child,
    // which Read relies on.
    pugi::xml_node parent = entry.group ? root.append_child(entry.name) : root;
    for (const KEY& key : entry.keys) {
      pugi::xml_node node = parent.append_child(key.element);
      node.append_attribute("var").set_value(key.fallback.c_str());
      // Only font keys get space, e.g. font with var "PuzzleComix.fnt" and space "-6".
      if (key.space) node.append_attribute("space").set_value(std::to_string(key.spaceFallback).c_str());
    }
  }
}
