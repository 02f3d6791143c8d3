#include "GAME/screens/WINDOW_PARTS.h"

#include "GAME/startup/GAME_GLOBALS.h"
#include "ST/BITMAP_FONT.h"
#include "ST/INPUT_STATE.h"
#include "ST/JBUTTONMAP4.h"
#include "ST/JSPRITE.h"
#include "ST/ST_GAME.h"

namespace GAME {

VECTOR2I ScreenCentre() { return VAK::ST_GAME::Get()->GetCenter(); }

bool KeyPressed(int key) { return VAK::ST_GAME::Get()->GetInput()->GetKey(key) == 1; }
bool EnterPressed() { return KeyPressed(INPUT_STATE::KEY_ENTER); }
bool EscapePressed() { return KeyPressed(INPUT_STATE::KEY_ESCAPE); }

void PlaceOkCancel(JBUTTONMAP4& ok, JBUTTONMAP4& cancel, float x, float y) {
  ok.SetPosition(static_cast<int>(x - static_cast<float>(ok.GetQuadWidth()) / 8.0f), static_cast<int>(y));
  cancel.SetPosition(static_cast<int>(x + static_cast<float>(cancel.GetQuadWidth()) / 8.0f), static_cast<int>(y));
}

void DrawDimmer() {
  if (blackSplain) blackSplain->Draw(0);
}

void PrintAt(BITMAP_FONT* font, int alignment, float x, float y, std::string_view text) {
  if (!font) return;
  font->SetAlignment(alignment);
  font->PrintText(static_cast<int>(x), static_cast<int>(y), text);
}

}  // namespace GAME
