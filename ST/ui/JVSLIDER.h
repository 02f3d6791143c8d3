// VAK::JVSLIDER: the slider of VAK::JSLIDER turned to run downwards (each part drawn turned by a
// quarter turn), the scroll bar of lists. Its value is read as a whole number of lines. The program
// constructs only the derived VAK::JVSLIDER_E, which adds up and down buttons.
//
// Depends on JSPRITE, JSLIDER_TRACK and the shell's INPUT_STATE (taken at construction). Main thread only.
#pragma once

#include <string>

#include "ST/ui/JSLIDER_TRACK.h"
#include "ST/render/JSPRITE.h"

class INPUT_STATE;

namespace VAK {

class JVSLIDER : public JSPRITE {
 public:
  // The image from the current pack when one is set, else from a file. Track start (100, 100),
  // length W/4 + 100, range 0 to 100, value 0, knob at the track's top end.
  explicit JVSLIDER(const std::string& image);

  // 1 when a drag moved the knob or a step changed the value, else 0.
  int Update(int, float) override;
  // The four parts, turned. Returns 0.
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  // A value above the new maximum comes down to it (the knob with it); nothing else changes.
  void SetMax(int max) { m_track.SetMax(float(max)); }
  // value := min; the percent and the knob stay.
  void SetRange(int min, int max) { m_track.SetRange(float(min), float(max)); }
  // Clamped to the range; percent and knob follow.
  void SetValue(int value) { m_track.SetValue(float(value)); }
  // Truncated: 2.9 reads as 2.
  [[nodiscard]] int GetValue() const { return int(m_track.GetValue()); }
  [[nodiscard]] const JSLIDER_TRACK& GetTrack() const { return m_track; }

 protected:
  void DrawParts();

  JSLIDER_TRACK m_track;
  INPUT_STATE* m_input = nullptr;
};

}  // namespace VAK
