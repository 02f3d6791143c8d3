#include "GAME/screens/FAQ_SCREEN.h"

#include <algorithm>

#include "GAME/screens/TEXT_BLOCK.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

// The pictures carry their own margin; the text starts just past them.
constexpr float kTextGap = 4.0f;
// The window's stitched seam runs this far inside the image's edge; the text keeps clear of it.
constexpr float kSeamInset = 35.0f;
constexpr float kSeamClearance = 18.0f;
// The help texts are several lines of running text: looser than the font's own line height.
constexpr float kLineSpacing = 1.3f;
// Between the title's line and the first line of a text.
constexpr float kTitleGap = 20.0f;

const std::string& WindowImage(int type) {
  return type == FAQ_SCREEN::kTurnedPieces ? GAME_RESOURCES::window : GAME_RESOURCES::window_mini;
}

}  // namespace

FAQ_SCREEN::FAQ_SCREEN(int type) : JSPRITE(WindowImage(type)), m_type(type) {
  const VECTOR2I c = ScreenCentre();
  SetPosition(c.x, c.y);
  const float x = position.x;
  const float y = position.y;
  const float w = static_cast<float>(GetQuadWidth());
  const float h = static_cast<float>(GetQuadHeight());
  if (type == kPocket) {
    m_modal = true;
    m_timer = 5.0f;
  }
  const int pictureX = static_cast<int>(x - 0.25f * w);
  if (type == kTurnedPieces) {
    m_picture1 = std::make_unique<JSPRITE>(GAME_RESOURCES::faq_screen::mouse);
    m_picture1->SetPosition(pictureX, static_cast<int>(y - h / 6.0f));
    m_picture2 = std::make_unique<JSPRITE>(GAME_RESOURCES::faq_screen::mouse_2);
    m_picture2->SetPosition(pictureX, static_cast<int>(y + h / 6.0f));
  } else {
    // Without turning, the left-button picture goes with the text about moving pieces.
    m_picture1 = std::make_unique<JSPRITE>(type == kPocket ? GAME_RESOURCES::faq_screen::pocket
                                                           : GAME_RESOURCES::faq_screen::mouse_2);
    m_picture1->SetPosition(pictureX, static_cast<int>(y));
  }
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_ok->SetPosition(static_cast<int>(x), static_cast<int>(y + h * GAME_CONFIG::button_sokand_cancel_identy));
}

FAQ_SCREEN::~FAQ_SCREEN() = default;

int FAQ_SCREEN::Update(int, float) {
  m_timer += VAK::ST_GAME::Get()->GetFrameTime();
  if (m_ok->Update(0, 0.0f) == 1 || EnterPressed()) {
    PlaySound(GAME_SOUNDS::button_press);
    return kClosed;
  }
  return 0;
}

int FAQ_SCREEN::Draw(int) {
  if (m_timer <= kHiddenSeconds) return 0;
  m_modal = true;
  JSPRITE::Draw(0);
  m_picture1->Draw(0);
  if (m_picture2) m_picture2->Draw(0);
  m_ok->Draw(0);
  const float titleY = position.y - (m_type == kTurnedPieces ? 0.4f : 0.25f) * static_cast<float>(GetQuadHeight());
  if (big_font) big_font->SetColor(GAME_CONFIG::font_main_color);
  PrintAt(big_font, ANCHOR_CENTER, position.x, titleY, GAME_STRINGS::faq_header);
  DrawTexts(titleY);
  return 0;
}

// The texts start an eighth of the width left of the centre, or right of the pictures when those reach
// further, and shrink when they would come near the window's seam. Each block of lines is centred on
// its place, moved down when its first line would crowd the title.
void FAQ_SCREEN::DrawTexts(float titleY) const {
  if (!font) return;
  const float x = position.x;
  const float w = static_cast<float>(GetQuadWidth());
  font->SetColor(GAME_CONFIG::font_main_color);
  font->SetLineHeight(static_cast<int>(static_cast<float>(font->GetSize()) * kLineSpacing));
  const float pictureRight = m_picture1->position.x + static_cast<float>(m_picture1->GetQuadWidth()) / 2.0f;
  const float tx = std::max(x - w / 8.0f, pictureRight + kTextGap);
  const float room = x + w / 2.0f - kSeamInset - kSeamClearance - tx;
  const float titleBottom = titleY + (big_font ? static_cast<float>(big_font->GetLineHeight()) / 2.0f : 0.0f);
  const auto print = [&](float y, const std::string& text) {
    const float factor = FitScale(font, text, room);
    const float line = static_cast<float>(font->GetLineHeight()) * font->GetScale() * factor;
    const float height = static_cast<float>(LineCount(text) - 1) * line + static_cast<float>(font->GetSize()) * factor;
    y = std::max(y, titleBottom + kTitleGap + height / 2.0f);
    PrintScaled(font, ANCHOR_LEFT, tx, y, text, factor);
  };
  switch (m_type) {
    case kTurnedPieces:
      print(m_picture1->position.y, GAME_STRINGS::faq_about_mouse_rotation);
      print(m_picture2->position.y, GAME_STRINGS::faq_about_mouse_no_rot);
      break;
    case kUnturnedPieces:
      print(position.y, GAME_STRINGS::faq_about_mouse_no_rot);
      break;
    default:
      print(position.y - 20.0f, GAME_STRINGS::faq_about_pocket);
      break;
  }
  font->ResetLineHeight();
}

std::unique_ptr<FAQ_SCREEN> ShowFaq(int request, bool rotation, PROFILE& profile) {
  PUZZLE_PLAYER_PROFILE* record = profile.GetSettings();
  if (!record || record->grabHelpPending == 0) return nullptr;
  const int type = request != 1 ? FAQ_SCREEN::kPocket
                   : rotation    ? FAQ_SCREEN::kTurnedPieces
                                 : FAQ_SCREEN::kUnturnedPieces;
  std::unique_ptr<FAQ_SCREEN> window;
  {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    window = std::make_unique<FAQ_SCREEN>(type);
  }
  if (type != FAQ_SCREEN::kPocket) return window;
  record->grabHelpPending = 0;
  profile.SaveSettings();
  return window;
}

}  // namespace GAME
