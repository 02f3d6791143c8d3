#include "GAME/screens/PLAY_PANEL.h"

#include <cstdio>

#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

struct TOOL {
  int code;
  const std::string* image;
  const std::string* hint;
  float offset;
  int left, right;  // the neighbours pushed aside, 0 for none
};

// In the order the tools are made and drawn.
const std::array<TOOL, 8>& Tools() {
  using P = GAME_RESOURCES::play_panel;
  using S = GAME_STRINGS;
  static const std::array<TOOL, 8> tools{{
      {PLAY_PANEL::kExit, &P::exit, &S::play_panel_exit, 306.0f, PLAY_PANEL::kSettings, 0},
      {PLAY_PANEL::kBorder, &P::border, &S::play_panel_border, -85.0f, PLAY_PANEL::kMagnifier, PLAY_PANEL::kHint},
      {PLAY_PANEL::kGhost, &P::frame, &S::play_panel_iso, -255.0f, PLAY_PANEL::kImage, PLAY_PANEL::kMagnifier},
      {PLAY_PANEL::kHint, &P::hint, &S::play_panel_help, 0.0f, PLAY_PANEL::kBorder, PLAY_PANEL::kSort},
      {PLAY_PANEL::kImage, &P::image, &S::play_panel_fly, -340.0f, 0, PLAY_PANEL::kGhost},
      {PLAY_PANEL::kSort, &P::sort, &S::play_panel_sort, 85.0f, PLAY_PANEL::kHint, 0},
      {PLAY_PANEL::kMagnifier, &P::magnifer, &S::play_panel_mag, -170.0f, PLAY_PANEL::kGhost, PLAY_PANEL::kBorder},
      {PLAY_PANEL::kSettings, &P::settings, &S::play_panel_settings, 212.5f, 0, PLAY_PANEL::kExit},
  }};
  return tools;
}

// The tools' size at rest, and the mouse's distance (in tool heights) at which they begin to grow.
constexpr float kRest = 0.7f;

const TOOL& Tool(int code) {
  for (const TOOL& t : Tools()) {
    if (t.code == code) return t;
  }
  return Tools()[0];
}

// The pack pair for the background, which the base class loads before the constructor's body runs.
const std::string& FromLevelPack(const std::string& image) {
  SYS_UTILS::Get().SetPackPath(GAME_RESOURCES::level_pack).SetPackPassword(SYS_UTILS::kPackPassword);
  return image;
}

}  // namespace

PLAY_PANEL::PLAY_PANEL(const std::string& background)
    : JSPRITE(FromLevelPack(background)), m_input(VAK::ST_GAME::Get()->GetInput()) {
  SetUV(0.0f, 0.05f, 1.0f, 1.0f);
  {
    CURRENT_PACK pack(GAME_RESOURCES::level_pack);
    for (const TOOL& t : Tools()) {
      auto b = std::make_unique<BUTTONACT>(*t.image, BUTTONACT::Action());
      b->SetHintText(*t.hint);
      b->SetHintFont(font);
      b->SetHintColors(GAME_CONFIG::button_hint_color_back, GAME_CONFIG::button_hint_color_border);
      m_buttons[size_t(t.code - 1)] = std::move(b);
    }
    std::printf("=========================================\nCOLOR: %x\n", GAME_CONFIG::button_hint_color_border);
  }
  Layout();
  std::printf("init player panel\n");
}

PLAY_PANEL::~PLAY_PANEL() {
  std::printf("Destroying play panel...\n");
  for (auto& b : m_buttons) b.reset();
  std::printf("Play panel destroyed \n");
}

float PLAY_PANEL::GetOffset(int code) { return Tool(code).offset; }

BUTTONACT* PLAY_PANEL::GetButton(int code) const {
  return code >= 1 && code <= 8 ? m_buttons[size_t(code - 1)].get() : nullptr;
}

void PLAY_PANEL::SetPosition(int x, int y) {
  JSPRITE::SetPosition(x, y);
  Layout();
}

int PLAY_PANEL::GetTop() const { return int(position.y - float(GetPivot().y) * scale.y); }

void PLAY_PANEL::Layout() {
  for (const TOOL& t : Tools()) {
    GetButton(t.code)->SetPosition(int(position.x + t.offset), int(position.y));
  }
}

void PLAY_PANEL::Magnify(int code, int mouseX, int mouseY) {
  BUTTONACT& b = *GetButton(code);
  const float d = b.GetRelDistance(mouseX, mouseY);
  if (d >= kRest) {
    b.SetScale(kRest);
    return;
  }
  const float near = kRest - d;
  b.SetScale(1.4f - d);
  b.Move(0, int(near * -45.0f));
  const TOOL& t = Tool(code);
  if (t.left) GetButton(t.left)->Move(int(near * -20.0f), 0);
  if (t.right) GetButton(t.right)->Move(int(near * 20.0f), 0);
}

int PLAY_PANEL::Update(int, float) {
  if (!m_shown) return kNothing;
  const int mx = m_input->GetMouseX();
  const int my = m_input->GetMouseY();
  Layout();
  if (m_input->GetKey(INPUT_STATE::KEY_ESCAPE) == 1) return kExit;
  for (int code : {kSettings, kMagnifier, kSort, kImage, kHint, kBorder, kExit, kGhost}) {
    Magnify(code, mx, my);
    BUTTONACT& b = *GetButton(code);
    if (b.Update(0, 0.0f) != 0) {
      // A click on the border filter clears its latched look; the game object latches it again.
      if (code == kBorder) b.SetEnabled(true);
      return code;
    }
    // A latched tool shows no pressed column, but its press is the panel's all the same: the board
    // must not start a band under it that the panel's release would leave running.
    if (b.IsPressHeld()) return kHeld;
  }
  return kNothing;
}

int PLAY_PANEL::Draw(int) {
  Grafix* g = VAK::ST_GAME::Get()->GetGrafix();
  g->SetSmoothFilter(true);
  JSPRITE::Draw(0);
  for (const TOOL& t : Tools()) GetButton(t.code)->Draw(0);
  g->SetSmoothFilter(false);
  return 1;
}

int PLAY_PANEL::DrawHints() {
  for (const TOOL& t : Tools()) GetButton(t.code)->DrawHint();
  return 1;
}

void PLAY_PANEL::Settle() {
  Layout();
  for (auto& b : m_buttons) {
    b->SetScale(kRest);
    b->SetEnabled(b->IsEnabled());  // the normal or the latched column, not the hover one
  }
}

void PLAY_PANEL::LatchButton(int code) {
  if (code >= 1 && code <= 7) GetButton(code)->SetEnabled(false);
}

void PLAY_PANEL::ReleaseButton(int code) {
  if (code < 1 || code > 7) return;
  BUTTONACT& b = *GetButton(code);
  b.SetEnabled(true);
  if (code == kGhost || code == kBorder) b.SelectFrame(0);
}

}  // namespace GAME
