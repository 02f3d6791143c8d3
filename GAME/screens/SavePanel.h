// SavePanel: the gallery of the current player's saved puzzles (the .pzl files of the player folder),
// with a completion percent on each badge and a trash button that deletes the selected save. Starting
// a save is the game object's work: it loads GetSelectedFrame()->savePath.
//
// The gallery lists the folder in case-insensitive name order (reversed, newest names first for the
// game's numbered saves), so it is the same on every file system. A file that does not parse is
// skipped and left on disk.
//
// Depends on FRAME_GALLERY, BUTTONACT, SYS_UTILS (listing, removing) and XML_VALUE. Filled first on
// the loading thread, used on the main thread afterwards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GAME/screens/FRAME_GALLERY.h"

class BUTTONACT;

namespace GAME {

// What the gallery shows of a saved puzzle: the root element's attributes of the same names.
struct SAVE_SUMMARY {
  std::string ImgSmAdr;  // thumbnail entry in the pre_pack pack
  std::string ImgAdr;    // the picture
  int Min = 0;           // pieces on the short side
  bool rt = false;       // pieces are turned
  int regCg = 0;         // joins made
};

// None when the file is missing, too large or not well-formed XML.
[[nodiscard]] std::optional<SAVE_SUMMARY> ReadSaveSummary(const std::string& path);

class SavePanel : public FRAME_GALLERY {
 public:
  // Update results.
  static constexpr int kNothing = 0;
  // The gallery is empty (or the trash button removed its last save): the game object refills it,
  // and with no save left shows category 1 and hides the book's saves button.
  static constexpr int kEmpty = -1;

  SavePanel();
  ~SavePanel() override;

  // Adds a thumbnail per readable .pzl file of the folder (which ends with a separator) that is not
  // one of the hidden names; returns how many. The selection and page are kept, brought inside the
  // gallery.
  int Fill(const std::string& folder, const std::vector<std::string>& hidden = {});
  // Deletes every thumbnail; the selection and page stay.
  void Clear();
  void PlaceFrames(int left, int top, int right, int bottom) override;
  // kNothing or kEmpty.
  int Update();
  void Draw();
  // Removes the save's file and its thumbnail (-1: the selected one). kEmpty when no save is left,
  // else kNothing.
  int DeleteSave(int index);

  [[nodiscard]] BUTTONACT* GetDeleteButton() const { return m_delete.get(); }

 private:
  std::unique_ptr<BUTTONACT> m_delete;
};

}  // namespace GAME
