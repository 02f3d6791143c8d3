// The values of resource.xml: names of the images, font descriptions, packs and sounds the game loads,
// and the name of the progress file. One static member per key, filled once by LoadResources on the
// main thread before the loading thread starts, and only read afterwards (by both threads).
//
// A key is named by itself (GAME_RESOURCES::menu_pack); a key that occurs in more than one group is
// named with its group (GAME_RESOURCES::window_trophy::back, GAME_RESOURCES::play_panel::border).
// A key the file lacks is an empty text, a missing font spacing 0.
//
// Depends on pugixml (reading and writing the file) and ST/files/XML_WRITER.
#pragma once

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <string>

struct GAME_RESOURCES {
  // The root's first child, whatever it is called.
  static inline std::string progress_file;

  // Group fonts: font descriptions and their letter spacing.
  static inline std::string big_font;
  static inline std::string font;
  static inline std::string font_loading;
  static inline std::string font_expense;
  static inline int32_t big_font_space = 0;
  static inline int32_t font_space = 0;
  static inline int32_t font_loading_space = 0;
  static inline int32_t font_expense_space = 0;

  // Group packs: paths of the ZIP packs, relative to the working directory.
  static inline std::string loading_pack;
  static inline std::string menu_pack;
  static inline std::string book_pack;
  static inline std::string level_pack;
  static inline std::string pocket_pack;
  static inline std::string gui_pack;
  static inline std::string trofei_pack;
  static inline std::string effects_pack;
  static inline std::string fonts_pack;
  static inline std::string music_pack;
  static inline std::string pre_pack;
  static inline std::string low_pack;
  static inline std::string hi_pack;
  static inline std::string mid_pack;

  // Group main_screen (its border is main_screen::border).
  static inline std::string up_panel;
  static inline std::string menu_panel;
  static inline std::string button_top;
  static inline std::string button_trophy;
  static inline std::string button_compleat;
  static inline std::string button_play;
  static inline std::string button_cut;
  static inline std::string button_exit;
  static inline std::string button_settings;
  struct main_screen {
    static inline std::string border;
  };
  static inline std::string pencils;
  static inline std::string USB_flash_drive;
  static inline std::string white_plain;
  static inline std::string shadow;
  static inline std::string save_delete;
  static inline std::string next_page;
  static inline std::string prev_page;
  static inline std::string linoleum;

  // Group book: the tiles of the picture book.
  static inline std::string b1_1, b1_2, b1_3, b2_1, b2_2, b2_3, b3_1, b3_2, b3_3, b4_1, b4_2, b4_3, b5_1, b5_2, b5_3;

  // Group particle.
  static inline std::string snow;
  static inline std::string blow;
  static inline std::string bonus;
  static inline std::string ice;

  // Single elements.
  static inline std::string cursor;
  static inline std::string gallery_button;

  // Group gui: shared window parts.
  static inline std::string ok_button;
  static inline std::string cancel_button;
  static inline std::string flat;
  static inline std::string slider_plus;
  static inline std::string slider_minus;
  static inline std::string slider;
  static inline std::string check_box;
  static inline std::string window_mini;
  static inline std::string window;

  // Group window_trophy. collector to sage are base names completed with a level and file_extemsion.
  struct window_trophy {
    static inline std::string back;
    static inline std::string magnifer;
  };
  static inline std::string file_extemsion;
  static inline std::string collector;
  static inline std::string mozzle_master;
  static inline std::string endurence;
  static inline std::string meditation;
  static inline std::string inconstancy;
  static inline std::string sage;
  static inline std::string lord;

  // Group window_liders.
  struct window_liders {
    static inline std::string back;
  };
  static inline std::string table;
  static inline std::string under_table;

  // Group window_change_player.
  struct window_change_player {
    static inline std::string back;
  };
  static inline std::string item;
  static inline std::string list_back;
  static inline std::string edit_box;

  // Group window_settings.
  static inline std::string violin;
  struct window_settings {
    static inline std::string gear;
  };
  static inline std::string fortepiano;

  // Single elements.
  static inline std::string window_scores;
  static inline std::string window_change_resolution;
  static inline std::string change_puzzle_screen;
  static inline std::string exit_question;
  static inline std::string save_question;
  static inline std::string choice_color_back;
  static inline std::string up_score_punel;
  static inline std::string change_player;
  static inline std::string rotation_text;

  // Groups whose keys say little on their own are named with their group.
  struct play_panel {
    static inline std::string panel, exit, frame, hint, image, sort, magnifer, border, settings;
  };
  // The preview frame's zoom and close buttons.
  struct fly_frame {
    static inline std::string x1, x2, x3, close;
  };
  // The board's pocket: its button and the four parts of the panel.
  struct pocket {
    static inline std::string button, p2_1, p1_2, p1_1, p2_2;
  };

  // Group level_win.
  static inline std::string complit, replay, rot_yes, rot_no;

  struct loading_screen {
    static inline std::string background, gear;
  };

  // Group author_screen.
  static inline std::string blue_pic;

  // The help screens' pictures.
  struct faq_screen {
    static inline std::string mouse, pocket, mouse_2;
  };

  // Group sound, in the order of the file.
  static inline std::string button_disabled, button_over, button_play_press, button_press, close_pocket,
      element_arrive, element_connection_high, element_connection_med, element_connection_low, element_pickup,
      element_put, element_rotation, element_rotation_wrong, game_01, game_02, groups_arrive, gui_click, level_win,
      puzzle_over, puzzle_selection, tools_hint, tools_sort, use_pocket, window_close, window_open, tools_on,
      tools_off;

  static constexpr size_t kSoundCount = 27;
  // The sound names in the order of the sound group, for code that walks them all.
  [[nodiscard]] static std::array<const std::string*, kSoundCount> Sounds();

  // Reads every value from the document's root (its first child); keys the root lacks become empty.
  static void Read(pugi::xml_node root);
};

// Writes resource.xml with the default values into the working directory (UTF-8 signature, no
// indentation), through a temporary file. Logs its start, the current folder and its end.
void SaveDefaultResource();
// The default resource.xml as a document (appended to doc): what SaveDefaultResource writes, and what the
// loader reads in place of a file that does not parse.
void DefaultResourceDocument(pugi::xml_document& doc);
