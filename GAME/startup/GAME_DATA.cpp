/*
 * Checks, at start-up, each pack path from GAME_RESOURCES that the game reads, and returns one
 * line per distinct problem: an empty path, a missing folder, a missing file or a pack SYS_UTILS
 * cannot read. The resource table must already be read.
 */
#include "GAME/startup/GAME_DATA.h"

#include <algorithm>
#include <filesystem>

#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/files/SYS_UTILS.h"

std::vector<std::string> FindGameDataProblems() {
  using R = GAME_RESOURCES;
  // The packs something reads; the table's hi_pack and mid_pack name none.
  const std::string* packs[] = {&R::loading_pack, &R::menu_pack, &R::book_pack,  &R::level_pack,
                                &R::pocket_pack,  &R::gui_pack,  &R::trofei_pack, &R::effects_pack,
                                &R::fonts_pack,   &R::music_pack, &R::pre_pack,   &R::low_pack};
  std::vector<std::string> problems;
  const auto add = [&](const std::string& line) {
    // Every empty path produces the same text, so the search keeps a single copy.
    if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(line);
  };
  for (const std::string* pack : packs) {
    if (pack->empty()) {
      add("the resource table names no pack where one is needed");
      continue;
    }
    std::error_code ec;
    // For a bare name like "gui" the parent is empty and only the file test runs; "DATA/gui" tests
    // the folder "DATA" first.
    const std::filesystem::path folder = std::filesystem::path(*pack).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      // One line for the folder says more than one for each pack in it.
      add("the folder " + folder.string() + " is missing");
    } else if (!std::filesystem::exists(*pack, ec)) {
      add(*pack + " is missing");
    } else if (!SYS_UTILS::IsReadablePack(*pack)) {
      add(*pack + " cannot be read");
    }
  }
  return problems;
}
