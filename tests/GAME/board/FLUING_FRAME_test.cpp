// The preview frame's answer to the mouse, headless.
#include "GAME/board/FLUING_FRAME.h"

#include <gtest/gtest.h>

#include <string>

#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/ST_GAME.h"
#include "test_util.h"

namespace {

using GAME::FLUING_FRAME;

// The pointer arrives on a zoom button and presses in the same update: the press is the button's. The
// frame does not start a drag (which would move it from under the mouse), and the release completes
// the click.
TEST(FLUING_FRAME, APressOnAZoomButtonIsNoDragOfTheFrame) {
  VAK::ST_GAME* shell = VAK::ST_GAME::Get();
  shell->SystemReset(1024, 768, false);
  // Buttons of the game's sizes: four columns of 46 x 34, hanging from the picture's top edge.
  using F = GAME_RESOURCES::fly_frame;
  const std::string dir = testutil::MakeTempDir("frame");
  int n = 0;
  for (std::string* name : {&F::x1, &F::x2, &F::x3, &F::close}) {
    *name = dir + "/" + std::to_string(n++) + ".png";
    testutil::WritePng(*name, 4 * 46, 34);
  }
  INPUT_STATE& input = *shell->GetInput();
  FLUING_FRAME frame(400, 300);
  frame.Place(200, 200);
  frame.SetZoom(2);
  const JBUTTONMAP4& zoom3 = frame.Button(2);
  input.OnMouseMove(int(zoom3.position.x), int(zoom3.position.y));
  input.SetLeftButton(true);
  EXPECT_EQ(frame.Update(0, 0.0f), FLUING_FRAME::HOVER);
  EXPECT_FALSE(frame.IsDragging());
  input.Update();
  EXPECT_EQ(frame.Update(0, 0.0f), FLUING_FRAME::HOVER);
  input.Update();
  input.SetLeftButton(false);
  EXPECT_EQ(frame.Update(0, 0.0f), FLUING_FRAME::ZOOM_3);
  input.Update();
  EXPECT_EQ(frame.position, VECTOR2F(200, 200));

  // A press on the picture itself still drags it.
  input.OnMouseMove(300, 290);
  input.Update();
  input.SetLeftButton(true);
  EXPECT_EQ(frame.Update(0, 0.0f), FLUING_FRAME::DRAG);
  input.Update();
  input.SetLeftButton(false);
  input.Update();
}

}  // namespace
