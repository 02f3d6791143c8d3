/*
 * Holds the game's texts as a table of keys, each with a default, a format signature and a
 * GAME_STRINGS member as target, plus extras: the window name, the category list and two placed
 * texts. Read fills the targets by element name from strings.xml, giving four later keys their
 * defaults when absent, then reads the book categories and placed texts. Find and Signature look a
 * key up in the same table; DefaultStringsDocument writes the defaults, putting the category list
 * where the target-less entry sits. Reset clears the extras and error_resolution but leaves the
 * other text keys as they are.
 */
#include "GAME/startup/GAME_STRINGS.h"

#include <cstdio>
#include <string>
#include <vector>

#include "GAME/startup/TABLE_FILES.h"
#include "ST/files/XML_VALUE.h"

namespace {

using S = GAME_STRINGS;

// One text: its key, default text, signature and where it is stored. The entry without a target marks
// the place of the category list in the default file.
struct KEY {
  // Element name in strings.xml and the lookup key for Find and Signature.
  const char* name;
  // Default text; written to the default file, and used by Read only for added keys missing from
  // the file.
  const char* fallback;
  // One letter per argument the format consumes: %s gives "s", %i gives "d", and each %0*i gives
  // "dd" because the width is an argument too; "%i%%" is just "d".
  const char* signature;
  // Null only for the book_category marker, which FindKey skips.
  std::string* value;
};

// Default category titles, written as book_category_0 to book_category_4 in this order.
const char* const kCategoryTitles[] = {"Пазлы 1", "Пазлы 2", "Пазлы 3", "Пазлы 4", "Пазлы 5"};

// The texts in the order of the default file.
const std::vector<KEY>& Keys() {
  // Built on first call and kept; its order is the element order of the default file and the
  // search order of FindKey.
  static const std::vector<KEY> keys = {
      {"main_header", "Добро пожаловать, %s !", "s", &S::main_header},
      {"settings_header", "Настройки", "", &S::settings_header},
      {"game_music", "Громкость музыки", "", &S::game_music},
      {"game_sound", "Громкость звуков", "", &S::game_sound},
      {"game_cursor", "Игровой курсор", "", &S::game_cursor},
      {"game_background", "Цвет фона", "", &S::game_background},
      {"score_board_header", "Мои результаты", "", &S::score_board_header},
      {"score_board_item_score", "Очки:\t\t\t%i", "d", &S::score_board_item_score},
      {"score_board_item_piece", "Частей:\t%i", "d", &S::score_board_item_piece},
      {"score_board_item_time", "Время:\t\t%0*i:%0*i", "dddd", &S::score_board_item_time},
      {"score_board_item_time_h", "Время:\t\t%0*i:%0*i:%0*i", "dddddd", &S::score_board_item_time_h},
      {"down_panelka_options", "Настройки", "", &S::down_panelka_options},
      {"down_panelka_score", "Результаты", "", &S::down_panelka_score},
      {"down_panelka_play", "Играть", "", &S::down_panelka_play},
      {"down_panelka_change", "Параметры пазла", "", &S::down_panelka_change},
      {"down_panelka_exit", "Выход", "", &S::down_panelka_exit},
      {"down_panelka_top", "Лучшие игроки", "", &S::down_panelka_top},
      {"down_panelka_trofy", "Трофеи", "", &S::down_panelka_trofy},
      {"lider_board_header", "Лучшие игроки", "", &S::lider_board_header},
      {"default_player_name", "Игрок", "", &S::default_player_name},
      {"trofey_board_header", "Трофеи", "", &S::trofey_board_header},
      {"player_selection_add", "Добавить", "", &S::player_selection_add},
      {"player_selection_del", "Удалить", "", &S::player_selection_del},
      {"new_player_header", "Новый игрок", "", &S::new_player_header},
      {"new_player_please", "Пожалуйста, введите ваше имя", "", &S::new_player_please},
      {"dialog_win_header_1", "Поздравляем!", "", &S::dialog_win_header_1},
      {"dialog_win_header_2", "Пазл собран", "", &S::dialog_win_header_2},
      {"dialog_win_replay", "Ещё раз", "", &S::dialog_win_replay},
      {"dialog_win_close", "Закрыть", "", &S::dialog_win_close},
      {"dialog_win_score", "Очки", "", &S::dialog_win_score},
      {"dialog_win_time", "Время", "", &S::dialog_win_time},
      {"dialog_win_yes", "Да", "", &S::dialog_win_yes},
      {"dialog_win_no", "Нет", "", &S::dialog_win_no},
      {"dialog_win_rot", "Вращение", "", &S::dialog_win_rot},
      {"dialog_win_count_piece", "Частей", "", &S::dialog_win_count_piece},
      {"dialog_select_resolution_header", "Разрешение экрана", "", &S::dialog_select_resolution_header},
      {"dialog_select_resolution_FS", "На весь экран", "", &S::dialog_select_resolution_FS},
      {"dialog_select_resolution_xga", "1024x768", "", &S::dialog_select_resolution_xga},
      {"dialog_select_resolution_mac_air", "1440x900", "", &S::dialog_select_resolution_mac_air},
      {"dialog_select_resolution_fullHD", "1920x1080", "", &S::dialog_select_resolution_fullHD},
      {"dialog_select_resolution_system", "\n(системное)", "", &S::dialog_select_resolution_system},
      {"dialog_apply_resolution", "Подтвердите смену разрешения", "", &S::dialog_apply_resolution},
      {"settings_menu_header", "Настройки", "", &S::settings_menu_header},
      {"settings_menu_resolution", "Разрешение экрана", "", &S::settings_menu_resolution},
      {"settings_menu_autor", "Авторы", "", &S::settings_menu_autor},
      {"game_fast_collector", "Быстрая сборка", "", &S::game_fast_collector},
      {"change_screen_count", "Количество кусочков %i", "d", &S::change_screen_count},
      {"change_screen_distort", "Искажение %i", "d", &S::change_screen_distort},
      {"play_panel_exit", "Выход", "", &S::play_panel_exit},
      {"play_panel_border", "Только края", "", &S::play_panel_border},
      {"play_panel_iso", "Картинка под полем", "", &S::play_panel_iso},
      {"play_panel_help", "Подсказка", "", &S::play_panel_help},
      {"play_panel_fly", "Образец картинки", "", &S::play_panel_fly},
      {"play_panel_sort", "Сортировка", "", &S::play_panel_sort},
      {"play_panel_mag", "Лупа", "", &S::play_panel_mag},
      {"play_panel_settings", "Настройки", "", &S::play_panel_settings},
      {"authors_header", "Авторы", "", &S::authors_header},
      {"authors_company_1", "MozZle Games", "", &S::authors_company_1},
      {"authors_company_2", "Мастерская картинок", "", &S::authors_company_2},
      {"authors_artist", "Художник", "", &S::authors_artist},
      {"authors_artist_name", "Анна Смирнова", "", &S::authors_artist_name},
      {"authors_programmers", "Программисты", "", &S::authors_programmers},
      {"authors_programmers_name", "Иван Петров\n\nСергей Волков\n\nДмитрий Орлов", "", &S::authors_programmers_name},
      {"authors_manager", "Менеджер", "", &S::authors_manager},
      {"authors_manager_name", "Ольга Кузнецова", "", &S::authors_manager_name},
      {"exit_game", "Выйти?", "", &S::exit_game},
      {"save_puzzle", "Сохранить пазл?", "", &S::save_puzzle},
      {"profile_manager_header", "Игроки:", "", &S::profile_manager_header},
      {"frame_hint_count_rotate", "Частей:\t\t\t\t%i\nВращение:\t", "d", &S::frame_hint_count_rotate},
      {"frame_compleat", "\nСобрано:\t\t\t%i%%", "d", &S::frame_compleat},
      {"trofey_collector", "Собиратель - можно получить за сбор \n10, 100, 1.000, 10.000, 1.000.000 частей", "", &S::trofey_collector},
      {"trofey_mozzow_master", "Мастер MozZle - можно получить за \n10.000, 100.000 и 1.000.000 - очков", "", &S::trofey_mozzow_master},
      {"trofey_endurence", "Терпеливость - можно получить за сбор \nпазла из 10, 100, 500 и 1.000 частей", "", &S::trofey_endurence},
      {"trofey_meditation", "Медитация - можно получить за \n1, 5, 10 и 50 часов игры", "", &S::trofey_meditation},
      {"trofey_inconstancy", "Непостоянность - можно получить за сбор \n1, 5, 10 и 20 раных картнок", "", &S::trofey_inconstancy},
      {"trofey_sage", "Мудрец - можно получить за безошибочное соединение \n5, 10, 15, 30, 50 и 100 частей подряд", "", &S::trofey_sage},
      {"trofey_lord", "Повелитель MozZle - можно получить за сбор пазла \nминимум из 200 частей не пользуяюсь никакими\nподсказками, сортировками или карманом", "", &S::trofey_lord},
      {"trofey_collector_header", "Собиратель", "", &S::trofey_collector_header},
      {"trofey_mozzow_master_header", "Мастер MozZle", "", &S::trofey_mozzow_master_header},
      {"trofey_endurence_header", "Терпеливость", "", &S::trofey_endurence_header},
      {"trofey_meditation_header", "Медитация", "", &S::trofey_meditation_header},
      {"trofey_inconstancy_header", "Непостоянность", "", &S::trofey_inconstancy_header},
      {"trofey_sage_header", "Мудрец", "", &S::trofey_sage_header},
      {"trofey_lord_header", "Повелитель MozZle", "", &S::trofey_lord_header},
      {"score_up", "счёт: %i", "d", &S::score_up},
      {"faq_header", "Помощь", "", &S::faq_header},
      {"faq_about_mouse_rotation", "Для поворота элемента\nиспользуйте правую\nкнопку мыши.", "", &S::faq_about_mouse_rotation},
      {"faq_about_mouse_no_rot", "Чтобы переместить элемент,\nщелкните на нем левой кнопкой\nмыши, затем перенесите его \nв нужное место.", "", &S::faq_about_mouse_no_rot},
      {"faq_about_pocket", "В верхнем левом углу экрана \nнаходится карман, в который\nможно складывать элементы, для\nосвобождения места на игровой\nобласти при сборе пазла.", "", &S::faq_about_pocket},
      {"book_category", nullptr, "", nullptr},
      {"book_category_save", "Сохранения", "", &S::book_category_save},
      {"other_resolution", "Этот пазл собирался с другим разрешением\nвозможно текущие размеры экрана не \nсоответствуют настройкам картинки.\nПродолжить?", "", &S::other_resolution},
      {"change_player", "Сменить игрока", "", &S::change_player},
      {"save_failed", "Пазл не удалось сохранить: диск заполнен\nили папка закрыта для записи.\nОсвободите место и попробуйте снова.\nВыйти без сохранения?", "", &S::save_failed},
      {"store_failed", "Файлы игрока не удаётся записать:\nдиск заполнен или папка закрыта для записи.\nПрогресс и настройки не сохраняются.", "", &S::store_failed},
      {"picture_not_counted", "Файлы игрока не удаётся записать:\nдиск заполнен или папка закрыта для записи.\nЭта картинка не засчитана.", "", &S::picture_not_counted},
      {"picture_not_counted_save", "Файлы игрока не удаётся записать:\nдиск заполнен или папка закрыта для записи.\nЭта картинка не засчитана,\nеё сохранение оставлено.", "", &S::picture_not_counted_save},
      {"error_resolution", "Для игры нужен экран\nне меньше 1024x768.", "", &S::error_resolution},
  };
  return keys;
}

// Texts that came after the first strings.xml: a file without them gets their defaults, not nothing.
bool IsAddedKey(std::string_view name) {
  // These four receive their fallback when their element is missing; every other key is read from
  // the file even when absent.
  return name == "save_failed" || name == "store_failed" || name == "picture_not_counted" ||
         name == "picture_not_counted_save";
}

// Linear search that skips the marker entry, so "book_category" and unknown names both give
// nullptr.
const KEY* FindKey(std::string_view name) {
  for (const KEY& key : Keys()) {
    if (key.value && name == key.name) return &key;
  }
  return nullptr;
}

std::optional<GAME_STRINGS::PLACED_TEXT> ReadPlaced(pugi::xml_node node) {
  // An absent element gives no value, so the optional stays empty rather than holding zeros.
  if (!node) return std::nullopt;
  // Reads var as the text and x and y as integers through XML_VALUE.
  return GAME_STRINGS::PLACED_TEXT{XML_VALUE::Text(node, "var"), XML_VALUE::Int(node, "x"), XML_VALUE::Int(node, "y")};
}

}  // namespace

// Clears the optional texts, the category list and error_resolution; the other text keys keep
// their values until Read overwrites them.
void GAME_STRINGS::Reset() {
  copyright_title.reset();
  copyright1.reset();
  error_resolution.clear();
  book_category.clear();
  wnd_name.reset();
}

void GAME_STRINGS::Read(pugi::xml_node root) {
  // wnd_name comes from the value attribute, not var, and only when present; otherwise the old
  // value stays, so Reset must come first to drop it.
  if (const pugi::xml_node name = root.child("wnd_name")) wnd_name = std::string(name.attribute("value").as_string());
  // error_resolution is a text key like the others: absent, it stays empty.
  for (const KEY& key : Keys()) {
    // Skips the marker entry, whose list is read separately below.
    if (!key.value) continue;
    // e.g. a file without save_failed gets its default text, while a file without exit_game passes
    // a null node to XML_VALUE::Text.
    const pugi::xml_node node = root.child(key.name);
    *key.value = !node && IsAddedKey(key.name) ? key.fallback : XML_VALUE::Text(node, "var");
  }
  // Cleared first so reading twice does not append the titles again.
  book_category.clear();
  // Takes every child in order whatever its name, so the list length follows the file: five in the
  // default file.
  for (pugi::xml_node child = root.child("book_category").first_child(); child; child = child.next_sibling()) {
    book_category.push_back(XML_VALUE::Text(child, "var"));
  }
  // Both are replaced on each Read, so an element removed from the file clears the earlier value.
  copyright1 = ReadPlaced(root.child("copyright1"));
  copyright_title = ReadPlaced(root.child("copyright_title"));
}

// Returns the member that holds the key's text, or nullptr for unknown keys and book_category; the
// pointer stays valid for the process.
const std::string* GAME_STRINGS::Find(std::string_view key) {
  const KEY* found = FindKey(key);
  return found ? found->value : nullptr;
}

// e.g. "score_board_item_time" gives "dddd" and "main_header" gives "s"; null for unknown keys and
// book_category.
const char* GAME_STRINGS::Signature(std::string_view key) {
  const KEY* found = FindKey(key);
  return found ? found->signature : nullptr;
}

// Writes the default document indented through TABLE_FILES; on failure it prints one line and
// returns.
void SaveDefaultStrings() {
  pugi::xml_document doc;
  DefaultStringsDocument(doc);
  if (!TABLE_FILES::Save(doc, TABLE_FILES::kStringsFile, pugi::format_indent)) {
    std::printf("%s cannot be written; its defaults are used\n", TABLE_FILES::kStringsFile);
  }
}

// Appends a strings root with one element per key in table order, each carrying its default as
// var.
void DefaultStringsDocument(pugi::xml_document& doc) {
  pugi::xml_node root = doc.append_child("strings");
  for (const KEY& key : Keys()) {
    if (key.value) {
      root.append_child(key.name).append_attribute("var").set_value(key.fallback);
      continue;
    }
    // At the marker's place the book_category element is written with five children named
    // book_category_0 to book_category_4, which Read takes by position, not by name.
    pugi::xml_node list = root.append_child("book_category");
    int index = 0;
    for (const char* title : kCategoryTitles) {
      // index starts at 0, so the first title is stored under book_category_0.
      const std::string name = "book_category_" + std::to_string(index++);
      list.append_child(name.c_str()).append_attribute("var").set_value(title);
    }
  }
}
