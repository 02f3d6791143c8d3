// The menu's trophy panel: the current player's seven trophies at the level each has reached (faded
// while none is), a hint under the screen centre for the trophy under the mouse, and OK. -1 when closed
// (OK or Enter), else 0. The game opens and closes it with its trophy button; it reads the levels once,
// at construction.
//
// Depends on JSPRITE, JBUTTONMAP4, TROFEI, the player's settings record (not owned), the shared big font,
// dimming plane and sounds, and the tables. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ST/render/JSPRITE.h"

class BITMAP_FONT;
class JBUTTONMAP4;
struct PUZZLE_PLAYER_PROFILE;

namespace GAME {
class TROFEI;
}

namespace VAK {

class TROFEI_PANEL : public JSPRITE {
 public:
  static constexpr int kClosed = -1;

  // The owner sets the gui pack around the constructor; the icons are read from the trofei pack.
  TROFEI_PANEL(BITMAP_FONT* font, const PUZZLE_PLAYER_PROFILE* record);
  ~TROFEI_PANEL() override;
  TROFEI_PANEL(const TROFEI_PANEL&) = delete;
  TROFEI_PANEL& operator=(const TROFEI_PANEL&) = delete;

  [[nodiscard]] int Update(int, float) override;
  // Returns 0.
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  [[nodiscard]] JBUTTONMAP4* GetOkButton() { return m_ok.get(); }
  // In panel order: collector, mozzle_master, endurence, meditation, inconstancy, sage, lord.
  [[nodiscard]] const std::vector<std::unique_ptr<GAME::TROFEI>>& GetTrophies() const { return m_trophies; }

 private:
  void MakeTrophies();

  const PUZZLE_PLAYER_PROFILE* m_record = nullptr;
  std::unique_ptr<JBUTTONMAP4> m_ok;
  std::unique_ptr<JSPRITE> m_back;
  std::unique_ptr<JSPRITE> m_magnifier;
  BITMAP_FONT* m_font = nullptr;
  std::vector<std::unique_ptr<GAME::TROFEI>> m_trophies;
};

}  // namespace VAK
