/*
 * Runs the player chooser: a list of names with OK, Cancel, Add and Delete, and a name dialog that
 * Add opens over it. m_listing selects which part takes input: while it is false, only the dialog
 * is updated, and it is drawn over a dimmed list. Update hands kChosen, kCancelled or kDelete to
 * the owner, which reads the choice with GetSelectedName and edits the list through AddName and
 * RemoveSelected.
 */
#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PLAYER_NAME.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/ui/JDIALOGEDIT.h"
#include "ST/ui/JLISTBOX.h"
#include "ST/render/JSPRITE.h"
#include "ST/shell/ST_GAME.h"

namespace GAME {

namespace {

JLISTBOX_LOOK ListLook() {
  JLISTBOX_LOOK look;
  look.background = GAME_RESOURCES::list_back;
  look.bar = GAME_RESOURCES::item;
  look.slider = GAME_RESOURCES::slider;
  look.sliderUp = GAME_RESOURCES::slider_minus;
  look.sliderDown = GAME_RESOURCES::slider_plus;
  return look;
}

// Reads the global fonts when called, so they must be loaded before the manager is built.
VAK::JDIALOGEDIT_LOOK DialogLook() {
  VAK::JDIALOGEDIT_LOOK look;
  look.window = GAME_RESOURCES::window_mini;
  look.okButton = GAME_RESOURCES::ok_button;
  look.cancelButton = GAME_RESOURCES::cancel_button;
  look.header = GAME_STRINGS::new_player_header;
  look.prompt = GAME_STRINGS::new_player_please;
  look.headerFont = big_font;
  look.promptFont = font;
  look.textColor = GAME_CONFIG::font_main_color;
  return look;
}

// A null font prints nothing; coordinates are truncated to whole pixels.
void PrintCentred(BITMAP_FONT* f, float x, float y, const std::string& text) {
  if (!f) return;
  f->SetAlignment(0);
  f->PrintText(static_cast<int>(x), static_cast<int>(y), text);
}

}  // namespace

// The four integers and the first string are ignored, and one font serves both the header and the
// list items.
PAZZLE_PROFILE_MANAGER::PAZZLE_PROFILE_MANAGER(int, int, int, int, const std::string&,
                                               const std::string& editBoxImage, BITMAP_FONT* font)
    : m_headerFont(font), m_itemFont(font) {
  m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::window);
  m_ok = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::ok_button);
  m_cancel = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::cancel_button);
  m_add = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::flat);
  m_delete = std::make_unique<JBUTTONMAP4>(GAME_RESOURCES::flat);
  m_list = std::make_unique<JLISTBOX>(ListLook());
  // The list is a square half the window texture wide: a texture 800 wide gives 400 by 400.
  const int half = m_background->GetWidth() / 2;
  m_list->SetSize(half, half);
  m_header = std::make_unique<JSPRITE>(GAME_RESOURCES::window_change_player::back);
  m_nameDialog = std::make_unique<VAK::JDIALOGEDIT>(editBoxImage, font, DialogLook());
  m_nameDialog->SetSound(GAME_SOUNDS::button_press);
  // The name becomes a folder name, which the player check bounds: a longer name typed would be lost
  // on OK.
  m_nameDialog->GetTextBox().SetMaxBytes(kMaxPlayerNameBytes);
  // Reset positions every part, so it must run after all of them exist.
  Reset();
  ApplyFontScale();
}

PAZZLE_PROFILE_MANAGER::~PAZZLE_PROFILE_MANAGER() = default;

void PAZZLE_PROFILE_MANAGER::ApplyFontScale() {
  // The list draws its text at the item font's scale.
  if (m_itemFont) m_list->SetTextScale(m_itemFont->GetScale());
}

void PAZZLE_PROFILE_MANAGER::Reset() {
  const VECTOR2I c = VAK::ST_GAME::Get()->GetCenter();
  const float bw = static_cast<float>(m_background->GetQuadWidth());
  const float bh = static_cast<float>(m_background->GetQuadHeight());
  const int tw = m_background->GetWidth();
  const int th = m_background->GetHeight();
  m_background->SetPosition(c.x, c.y);
  // OK and Cancel sit an eighth of their width left and right of the centre, with their centres a
  // quarter of their height above the window's bottom edge.
  const int buttonY = c.y + static_cast<int>(bh) / 2 - m_ok->GetQuadHeight() / 4;
  m_ok->SetPosition(c.x - m_ok->GetQuadWidth() / 8, buttonY);
  m_cancel->SetPosition(c.x + m_cancel->GetQuadWidth() / 8, c.y + static_cast<int>(bh) / 2 - m_cancel->GetQuadHeight() / 4);
  m_add->SetPosition(static_cast<int>(static_cast<float>(c.x) + 0.28f * bw), static_cast<int>(static_cast<float>(c.y) - 0.2f * bh));
  m_delete->SetPosition(static_cast<int>(static_cast<float>(c.x) + 0.28f * bw),
                        static_cast<int>(static_cast<float>(c.y) - 0.07f * bh));
  m_header->SetPosition(c.x, static_cast<int>(static_cast<float>(c.y) - 0.35f * bh));
  // The list starts 5% of the texture width in from the window's left edge.
  m_list->SetPosition(static_cast<float>(static_cast<int>(static_cast<float>(c.x - tw / 2) + 0.05f * static_cast<float>(tw))),
                      static_cast<float>(static_cast<int>(static_cast<float>(c.y - th / 2) + 0.2f * static_cast<float>(tw))));
  m_nameDialog->Layout();
}

int PAZZLE_PROFILE_MANAGER::Update(int, float) {
  if (!m_listing) {
    // The dialog's result decides what happens. A name is checked and added, a negative result
    // cancels, and both return to the list; any other result keeps the dialog open. 0 is returned
    // while the dialog has input.
    const int r = m_nameDialog->Update(0, 0.0f);
    if (r == VAK::JDIALOGEDIT::RESULT_NAME) {
      const std::string& name = m_nameDialog->GetName();
      // The name becomes a folder name: anything the folder check refuses is not added.
      if (IsValidPlayerName(name) && !m_list->Contains(name)) m_list->AddItem(m_itemFont, name);
      m_listing = true;
    } else if (r < 0) {
      m_listing = true;
    }
    return 0;
  }
  // The buttons are polled in order. OK, Cancel and Delete return on the first click, while a
  // click on Add still lets Delete be polled in the same frame.
  m_list->Update(0, 0.0f);
  if (m_ok->Update(0, 0.0f) == 1) {
    // Stays visible: the owner may refuse the choice and keep the window open, and an open window
    // that is not drawn would leave the menu blocked behind nothing. The owner deletes it on success.
    PlaySound(GAME_SOUNDS::button_press);
    return kChosen;
  }
  if (m_cancel->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    // Once hidden, Draw returns at once.
    m_visible = false;
    return kCancelled;
  }
  if (m_add->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    // Hands input to the dialog, with its text box focused.
    m_listing = false;
    m_nameDialog->GetTextBox().SetFocus(true);
  }
  if (m_delete->Update(0, 0.0f) == 1) {
    PlaySound(GAME_SOUNDS::button_press);
    return kDelete;
  }
  return 0;
}

int PAZZLE_PROFILE_MANAGER::Draw(int) {
  if (!m_visible) return 0;
  if (blackSplain) blackSplain->Draw(0);
  m_background->Draw(0);
  m_header->Draw(0);
  const float bh = static_cast<float>(m_background->GetQuadHeight());
  if (m_headerFont) {
    m_headerFont->SetColor(GAME_CONFIG::font_main_color);
    PrintCentred(m_headerFont, m_background->position.x, m_background->position.y - 0.4f * bh + 35.0f,
                 GAME_STRINGS::profile_manager_header);
  }
  m_list->Draw(0);
  m_ok->Draw(0);
  m_cancel->Draw(0);
  m_add->Draw(0);
  // Add and Delete are flat buttons, with their labels printed at their centres.
  PrintCentred(font, m_add->position.x, m_add->position.y, GAME_STRINGS::player_selection_add);
  m_delete->Draw(0);
  PrintCentred(font, m_delete->position.x, m_delete->position.y, GAME_STRINGS::player_selection_del);
  if (!m_listing) {
    // The list and its buttons wait behind the name dialog: dimmed, as under every other window.
    if (blackSplain) blackSplain->Draw(0);
    m_nameDialog->Draw(0);
  }
  return 0;
}

std::optional<std::string> PAZZLE_PROFILE_MANAGER::GetSelectedName() const {
  const char* name = m_list->GetSelectedName();
  // No selection gives nullopt; otherwise the name is copied.
  if (!name) return std::nullopt;
  return std::string(name);
}

int PAZZLE_PROFILE_MANAGER::AddName(const std::string& name) {
  // Only duplicates are screened here, and the result is always 0.
  if (!m_list->Contains(name)) m_list->AddItem(m_itemFont, name);
  return 0;
}

int PAZZLE_PROFILE_MANAGER::RemoveSelected() {
  m_list->RemoveSelected();
  // After this call the list holds at least one name: removing the last one puts the default
  // player name in its place.
  if (m_list->GetItemCount() == 0) m_list->AddItem(m_itemFont, DefaultPlayerName());
  return 0;
}

}  // namespace GAME
