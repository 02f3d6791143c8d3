// VAK::JSLIDER: a horizontal slider drawn from one image of four equal columns (start cap, track, end
// cap, knob). The knob is dragged; a press on the circle at either end of the track steps the value by
// one. Owners read the value after an update that returned 1. The program constructs only the derived
// VAK::JSLIDER_E, which puts minus and plus buttons in place of the end circles.
//
// Depends on JSPRITE (the image, drawn four times), JSLIDER_TRACK (knob rule, drag, steps) and the
// shell's INPUT_STATE (taken at construction). Main thread only.
#pragma once

#include <string>

#include "ST/ui/JSLIDER_TRACK.h"
#include "ST/render/JSPRITE.h"

class INPUT_STATE;

namespace VAK {

class JSLIDER : public JSPRITE {
 public:
  // The image from the current pack when one is set, else from a file. Track start (100, 100),
  // length W/4 + 100, range 0 to 100, value 0, knob at the track's left end.
  explicit JSLIDER(const std::string& image);
  ~JSLIDER() override;

  // 1 when a drag moved the knob or a step changed the value, else 0.
  int Update(int, float) override;
  // The start cap, the track, the end cap and the knob. Returns 0.
  int Draw(int) override;
  int GetKind(int) override { return 1; }

  // A value above the new maximum comes down to it; nothing else changes.
  void SetMax(int max) { m_track.SetMax(float(max)); }
  // min := it and value := it; the percent and the knob stay.
  void SetMin(int min) { m_track.SetMin(float(min)); }
  // 0 to 100 (clamped); value and knob follow.
  void SetPercent(int percent) { m_track.SetPercent(float(percent)); }
  [[nodiscard]] float GetValue() const { return m_track.GetValue(); }
  [[nodiscard]] float GetPercent() const { return m_track.GetPercent(); }
  [[nodiscard]] const JSLIDER_TRACK& GetTrack() const { return m_track; }

 protected:
  // Draws the four parts at the track's place.
  void DrawParts();

  JSLIDER_TRACK m_track;
  INPUT_STATE* m_input = nullptr;
};

}  // namespace VAK
