/*
 * Holds a settings window's pending volumes and cursor choice beside the widgets that edit them.
 * The constructor copies the record's values into both. Layout places everything relative to the
 * window centre, and Update turns at most one widget change per call into a pending value and a
 * result code. The draw calls paint the pictures and the labelled controls. Nothing reaches the
 * record until WriteInto.
 */
#include "GAME/screens/SETTINGS_CONTROLS.h"

#include <algorithm>

#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONCHK.h"
#include "ST/ui/JSLIDER_E.h"
#include "ST/render/JSPRITE.h"

namespace GAME {

namespace {

std::unique_ptr<VAK::JSLIDER_E> VolumeSlider(float volume) {
  auto slider = std::make_unique<VAK::JSLIDER_E>(GAME_RESOURCES::slider, GAME_RESOURCES::slider_minus,
                                                 GAME_RESOURCES::slider_plus);
  // Volumes are fractions from 0 to 1, shown as truncated whole percents: 0.755 becomes 75.
  slider->SetPercent(static_cast<int>(volume * 100.0f));
  return slider;
}

}  // namespace

// Any non-zero cursor value in the record counts as on.
SETTINGS_CONTROLS::SETTINGS_CONTROLS(const std::string& checkBoxImage, const PUZZLE_PLAYER_PROFILE& record)
    : m_musicVolume(record.musicVolume), m_soundVolume(record.soundVolume), m_cursor(record.cursor != 0) {
  m_music = VolumeSlider(record.musicVolume);
  m_sound = VolumeSlider(record.soundVolume);
  m_cursorCheck = std::make_unique<JBUTTONCHK>(checkBoxImage);
  m_cursorCheck->SetChecked(m_cursor);
  m_gear = std::make_unique<JSPRITE>(GAME_RESOURCES::window_settings::gear);
  m_fortepiano = std::make_unique<JSPRITE>(GAME_RESOURCES::fortepiano);
  m_violin = std::make_unique<JSPRITE>(GAME_RESOURCES::violin);
}

SETTINGS_CONTROLS::~SETTINGS_CONTROLS() = default;

void SETTINGS_CONTROLS::Layout(float x, float y, float w, float h, const std::string& title, float gearGap) {
  // Music sits 0.2 of the height above the centre and sound 0.05 above it, the same offsets used
  // for the violin and fortepiano 80 pixels further left. A height of 600 puts music at y-120 and
  // sound at y-30.
  for (auto [slider, dy] : {std::pair{m_music.get(), -0.2f}, std::pair{m_sound.get(), -0.05f}}) {
    slider->SetLength(w / 2.5f);
    slider->SetPosition(x - 50.0f, y + dy * h);
  }
  m_cursorCheck->SetPosition(static_cast<int>(x - 50.0f), static_cast<int>(y + 46.0f));
  const float titleWidth = big_font ? static_cast<float>(big_font->GetTextWidth(title)) : 0.0f;
  // The title is treated as centred on x, so the gear's left edge lies gearGap past the title's
  // right end. A title 200 wide, a gear 40 wide and a gap of 10 put the gear's centre at x+130.
  // Without big_font the title width counts as 0.
  m_gear->SetPosition(
      static_cast<int>(x + 0.5f * titleWidth + static_cast<float>(m_gear->GetQuadWidth()) * 0.5f + gearGap),
      static_cast<int>(y - 0.37f * h));
  m_fortepiano->SetPosition(static_cast<int>(x - 130.0f), static_cast<int>(y - 0.05f * h));
  m_violin->SetPosition(static_cast<int>(x - 130.0f), static_cast<int>(y - 0.2f * h));
}

int SETTINGS_CONTROLS::Update() {
  // Returns on the first change, so the later controls are not updated in that call.
  if (m_music->Update(0, 0.0f) != 0) {
    // Converts back to a fraction: a slider value of 40 gives 0.4.
    m_musicVolume = m_music->GetValue() / 100.0f;
    return kMusic;
  }
  if (m_sound->Update(0, 0.0f) != 0) {
    m_soundVolume = m_sound->GetValue() / 100.0f;
    PlaySound(GAME_SOUNDS::puzzle_selection);
    return kSound;
  }
  if (m_cursorCheck->Update(0, 0.0f) != 0) {
    m_cursor = m_cursorCheck->IsChecked();
    return kCursor;
  }
  return 0;
}

void SETTINGS_CONTROLS::DrawPictures() {
  m_gear->Draw(0);
  m_violin->Draw(0);
  m_fortepiano->Draw(0);
}

float SETTINGS_CONTROLS::LabelScale(float labelX) const {
  constexpr float kGap = 8.0f;
  const auto leftOf = [](const JSPRITE& s, float halfWidth) { return s.position.x - halfWidth - kGap; };
  // The check box's radius stands in for half its width.
  const float cursorEnd = leftOf(*m_cursorCheck, static_cast<float>(m_cursorCheck->GetRadius()));
  // Each label may run from labelX to 8 pixels short of its neighbour's left edge. A violin
  // centred at 300 and 60 wide leaves 262 - labelX for the music label. The smallest of the three
  // fitting scales is used for all of them.
  return std::min({FitScale(font, GAME_STRINGS::game_music,
                            leftOf(*m_violin, static_cast<float>(m_violin->GetQuadWidth()) / 2.0f) - labelX),
                   FitScale(font, GAME_STRINGS::game_sound,
                            leftOf(*m_fortepiano, static_cast<float>(m_fortepiano->GetQuadWidth()) / 2.0f) - labelX),
                   FitScale(font, GAME_STRINGS::game_cursor, cursorEnd - labelX)});
}

void SETTINGS_CONTROLS::DrawControls(float labelX) {
  if (font) font->SetColor(GAME_CONFIG::font_main_color);
  const float scale = LabelScale(labelX);
  // Each label is set level with its slider's track, or with the check box.
  PrintScaled(font, JSPRITE::ANCHOR_LEFT, labelX, m_music->GetTrack().GetY(), GAME_STRINGS::game_music, scale);
  m_music->Draw(0);
  PrintScaled(font, JSPRITE::ANCHOR_LEFT, labelX, m_sound->GetTrack().GetY(), GAME_STRINGS::game_sound, scale);
  m_sound->Draw(0);
  PrintScaled(font, JSPRITE::ANCHOR_LEFT, labelX, m_cursorCheck->position.y, GAME_STRINGS::game_cursor, scale);
  m_cursorCheck->Draw(0);
}

void SETTINGS_CONTROLS::WriteInto(PUZZLE_PLAYER_PROFILE& record) const {
  record.cursor = m_cursor ? 1 : 0;
  record.musicVolume = m_musicVolume;
  record.soundVolume = m_soundVolume;
}

}  // namespace GAME
