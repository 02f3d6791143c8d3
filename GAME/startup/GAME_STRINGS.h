// The values of strings.xml: every interface text (UTF-8), the printf formats through which numbers
// are shown, the category titles of the picture book and a few optional texts. One static member per
// key, filled once by LoadResources on the main thread before the loading thread starts, and only
// read afterwards. A key the file lacks is an empty text.
//
// Texts reach printf-style formatting only through Format (or TEXT_FORMAT with Signature): each key
// has a fixed signature, the numbers its text may carry ("" for the texts printed as they are), and a
// text edited to carry other conversions is shown literally instead.
//
// Depends on pugixml, ST/files/XML_VALUE, ST/files/XML_WRITER and ST/files/TEXT_FORMAT.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ST/files/TEXT_FORMAT.h"

struct GAME_STRINGS {
  // An optional text with its offsets, drawn only when present.
  struct PLACED_TEXT {
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
  };

  static inline std::string main_header, settings_header, game_music, game_sound, game_cursor,
      game_background, score_board_header, score_board_item_score, score_board_item_piece,
      score_board_item_time, score_board_item_time_h, down_panelka_options, down_panelka_score,
      down_panelka_play, down_panelka_change, down_panelka_exit, down_panelka_top, down_panelka_trofy,
      lider_board_header, default_player_name, trofey_board_header, player_selection_add,
      player_selection_del, new_player_header, new_player_please, dialog_win_header_1, dialog_win_header_2,
      dialog_win_replay, dialog_win_close, dialog_win_score, dialog_win_time, dialog_win_yes, dialog_win_no,
      dialog_win_rot, dialog_win_count_piece, dialog_select_resolution_header, dialog_select_resolution_FS,
      dialog_select_resolution_xga, dialog_select_resolution_mac_air, dialog_select_resolution_fullHD,
      dialog_select_resolution_system, dialog_apply_resolution, settings_menu_header,
      settings_menu_resolution, settings_menu_autor, game_fast_collector, change_screen_count,
      change_screen_distort, play_panel_exit, play_panel_border, play_panel_iso, play_panel_help,
      play_panel_fly, play_panel_sort, play_panel_mag, play_panel_settings, authors_header, authors_company_1,
      authors_company_2, authors_artist, authors_artist_name, authors_programmers, authors_programmers_name,
      authors_manager, authors_manager_name, exit_game, save_puzzle, profile_manager_header,
      frame_hint_count_rotate, frame_compleat, trofey_collector, trofey_mozzow_master, trofey_endurence,
      trofey_meditation, trofey_inconstancy, trofey_sage, trofey_lord, trofey_collector_header,
      trofey_mozzow_master_header, trofey_endurence_header, trofey_meditation_header,
      trofey_inconstancy_header, trofey_sage_header, trofey_lord_header, score_up, faq_header,
      faq_about_mouse_rotation, faq_about_mouse_no_rot, faq_about_pocket, book_category_save,
      other_resolution, change_player, save_failed, store_failed, picture_not_counted, picture_not_counted_save;

  // The children of book_category, in document order: the title of picture pack k is entry k - 1.
  static inline std::vector<std::string> book_category;
  // Shown when the desktop is too small; empty when the file has no such element.
  static inline std::string error_resolution;
  // Small print of the credits window and the loading screen; none when the file lacks them.
  static inline std::optional<PLACED_TEXT> copyright1;
  static inline std::optional<PLACED_TEXT> copyright_title;
  // The value of wnd_name, when the file has that element; LoadResources hands it to the engine.
  static inline std::optional<std::string> wnd_name;

  // Clears what the file may leave unset: the optional texts and the category list.
  static void Reset();
  // Reads every value from the document's root (its first child). The texts added after the first
  // strings.xml shipped take their default when an older file lacks them.
  static void Read(pugi::xml_node root);

  // The text of a key, null for a name that is no text key of the table.
  [[nodiscard]] static const std::string* Find(std::string_view key);
  // The numbers the key's text may carry (TEXT_FORMAT's signature letters): "" for a text printed as
  // it is, null for a name that is no text key.
  [[nodiscard]] static const char* Signature(std::string_view key);

  // The key's text formatted with the arguments when the text's conversions fit the key's signature
  // and the arguments, else the text as it is (see TEXT_FORMAT).
  template <class... A>
  [[nodiscard]] static std::string Format(std::string_view key, const A&... args) {
    const std::string* text = Find(key);
    const char* signature = Signature(key);
    return TEXT_FORMAT::Format(key, text ? std::string_view(*text) : std::string_view(),
                               signature ? signature : "?", args...);
  }
};

// Writes strings.xml with the default texts into the working directory (one tab per level, no
// signature, line feeds as character references, TABs literally), through a temporary file.
void SaveDefaultStrings();
// The default strings.xml as a document (appended to doc): what SaveDefaultStrings writes, and what the
// loader reads in place of a file that does not parse.
void DefaultStringsDocument(pugi::xml_document& doc);
