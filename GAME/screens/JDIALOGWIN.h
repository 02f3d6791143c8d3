// The level-complete window shown over the board when a picture is finished: the congratulation, the
// piece count with the rotation badge, the score, the play time, one icon for each trophy level the
// picture has just reached, and a close button. -1 when closed (the close button or Enter), else 0.
// The board creates it with the gui pack current, polls it and deletes it with itself.
//
// Depends on JSPRITE, JBUTTONMAP4, TROFEI, PUZZLE_RESULT, the shared fonts, sprites and sounds, and the
// tables. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/board/PUZZLE_RESULT.h"
#include "ST/render/JSPRITE.h"

class JBUTTONMAP4;

namespace GAME {

class TROFEI;

class JDIALOGWIN : public JSPRITE {
 public:
  static constexpr int kClosed = -1;

  // window: the window image (from the current pack); the trophy icons come from the trofei pack.
  JDIALOGWIN(const std::string& window, const PUZZLE_RESULT& result);
  ~JDIALOGWIN() override;
  JDIALOGWIN(const JDIALOGWIN&) = delete;
  JDIALOGWIN& operator=(const JDIALOGWIN&) = delete;

  [[nodiscard]] int Update(int, float) override;
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  [[nodiscard]] const PUZZLE_RESULT& GetResult() const { return m_result; }
  [[nodiscard]] JSPRITE* GetTable() { return m_table.get(); }
  [[nodiscard]] JBUTTONMAP4* GetCloseButton() { return m_close.get(); }
  [[nodiscard]] const std::vector<std::unique_ptr<TROFEI>>& GetTrophies() const { return m_trophies; }

  // The play time as shown: "mm:ss", or "hh:mm:ss" from one hour on.
  [[nodiscard]] static std::string FormatTime(const PUZZLE_RESULT& result);

 private:
  void MakeTrophies();
  void PlaceTrophies();
  void DrawTexts();

  std::unique_ptr<JBUTTONMAP4> m_close;
  std::unique_ptr<JSPRITE> m_table;
  PUZZLE_RESULT m_result;
  std::vector<std::unique_ptr<TROFEI>> m_trophies;
};

}  // namespace GAME
