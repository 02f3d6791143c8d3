// SavePanel: the gallery of the current player's saved puzzles (the .pzl files of the player folder),
// with a completion percent on each badge and a trash button that deletes the selected save. Starting
// a save is the game object's work: it loads GetSelectedFrame()->savePath.
//
// The gallery lists the folder in case-insensitive name order (reversed, newest names first for the
// game's numbered saves), so it is the same on every file system. Only saves the board's loader would
// read are listed: a file it refuses (not well-formed, damaged, unsafe paths, no pieces) is skipped with
// a log line and left on disk, and so is a save the game object reports refused when it was started
// (its picture is missing or does not match it), so that Play on a listed save never does nothing.
//
// Depends on FRAME_GALLERY, BUTTONACT, SYS_UTILS (listing, removing) and the saved-puzzle reader.
// Filled first on the loading thread, used on the main thread afterwards.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GAME/screens/FRAME_GALLERY.h"

class BUTTONACT;

namespace GAME {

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
  // The save at path could not be started: it is left out of every later fill (the file stays).
  void Refuse(const std::string& path) { m_refused.insert(path); }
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
  std::set<std::string> m_refused;
};

}  // namespace GAME
