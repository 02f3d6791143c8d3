// The widgets in a real window (offscreen in CI; under xvfb-run with SDL_VIDEODRIVER=x11 on a real X
// server): a scene of a slider, a scrolling list with its scroll bar and the name dialog, driven by SDL
// mouse and keyboard events through the engine's event pump and main-loop steps, and drawn by the GL
// back end. A Cyrillic name typed key by key comes out of the dialog.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ST/ui/JTEXTBOX_fixtures.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JDIALOGEDIT.h"
#include "ST/ui/JLISTBOX.h"
#include "ST/ui/JSLIDER_E.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/EventPump.h"

namespace {

struct SCENE {
  BITMAP_FONT font;
  std::unique_ptr<VAK::JSLIDER_E> slider;
  std::unique_ptr<JLISTBOX> list;
  std::unique_ptr<VAK::JDIALOGEDIT> dialog;
  int sliderResult = 0;
  int dialogResult = 0;
};

SCENE* g_scene = nullptr;

void UpdateScene() {
  g_scene->sliderResult |= g_scene->slider->Update(0, 0.0f);
  g_scene->list->Update(0, 0.0f);
  if (const int r = g_scene->dialog->Update(0, 0.0f); r != 0) g_scene->dialogResult = r;
}

void DrawScene() {
  g_scene->slider->Draw(0);
  g_scene->list->Draw(0);
  g_scene->dialog->Draw(0);
}

class WidgetScene : public ::testing::Test {
 protected:
  void SetUp() override {
    m_game = VAK::ST_GAME::Get();
    m_game->GetGrafix()->SetDisplayModeSource([] { return std::vector<DISPLAY_MODE>{{1024, 768, 60}}; });
    m_game->SetDesktopSize({1024, 768});
    ASSERT_EQ(m_game->Init("Co", "Widgets"), 0);
    SDL_StartTextInput();

    ASSERT_TRUE(m_scene.font.Load(widgettest::CellFont()));
    m_scene.slider = std::make_unique<VAK::JSLIDER_E>(spritetest::WritePng("s.png", 80, 20, 0xFF3366CC),
                                                      spritetest::WritePng("m.png", 64, 16, 0xFFCC3333),
                                                      spritetest::WritePng("p.png", 64, 16, 0xFF33CC33));
    m_scene.slider->SetPosition(100.0f, 100.0f);
    m_scene.slider->SetMax(10);
    JLISTBOX_LOOK look;
    look.background = spritetest::WritePng("back.png", 300, 200, 0xFFEEEEDD);
    look.bar = spritetest::WritePng("bar.png", 180, 30, 0xFFFFCC66);
    look.slider = spritetest::WritePng("vs.png", 80, 20, 0xFF3366CC);
    look.sliderUp = spritetest::WritePng("up.png", 64, 16, 0xFFCC3333);
    look.sliderDown = spritetest::WritePng("down.png", 64, 16, 0xFF33CC33);
    m_scene.list = std::make_unique<JLISTBOX>(look);
    m_scene.list->SetPosition(50.0f, 200.0f);
    m_scene.list->SetSize(200, 90);
    for (const char* name : {"A", "B", "Ж", "я", "AB"}) m_scene.list->AddItem(&m_scene.font, name);
    VAK::JDIALOGEDIT_LOOK dialogLook;
    dialogLook.window = spritetest::WritePng("w.png", 500, 240, 0xFFDDDDEE);
    dialogLook.okButton = spritetest::WritePng("ok.png", 320, 40, 0xFF22AA22);
    dialogLook.cancelButton = spritetest::WritePng("cancel.png", 320, 40, 0xFFAA2222);
    dialogLook.header = "Ж";
    m_scene.dialog = std::make_unique<VAK::JDIALOGEDIT>(spritetest::WritePng("edit.png", 64, 32), &m_scene.font,
                                                        dialogLook);
    g_scene = &m_scene;
    m_game->SetUpdateCallback(UpdateScene);
    m_game->SetOverlayCallback(DrawScene);
    Frame();
  }

  void TearDown() override {
    m_game->SetUpdateCallback(nullptr);
    m_game->SetOverlayCallback(nullptr);
    g_scene = nullptr;
  }

  // One pass of the main loop: update (hooks, input ageing), a drawn frame when one is due, then the
  // pending window events.
  void Frame() {
    m_game->Update();
    m_game->Render();
    platform::PumpMessages(*m_game);
  }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

  // The window point whose logical position is (x, y) under the current letterbox fit.
  void MoveTo(int x, int y) {
    const platform::POINTER_MAPPING mapping = platform::CurrentMapping(*m_game);
    const Grafix& g = *m_game->GetGrafix();
    const int gx = int((float(x) * g.GetScaleX() + float(g.GetShiftX())) / float(mapping.pixelsPerPointX));
    const int gy = int((float(y) * g.GetScaleY() + float(g.GetShiftY())) / float(mapping.pixelsPerPointY));
    for (int wx = gx - 3; wx <= gx + 3; ++wx) {
      for (int wy = gy - 3; wy <= gy + 3; ++wy) {
        if (platform::WindowToLogical(mapping, wx, wy) == VECTOR2I(x, y)) {
          SDL_Event e{};
          e.type = SDL_MOUSEMOTION;
          e.motion.x = wx;
          e.motion.y = wy;
          Push(e);
          Frame();
          return;
        }
      }
    }
    FAIL() << "no window point maps to " << x << ", " << y;
  }

  static SDL_Event Button(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
  }

  void Press() { Push(Button(true)), Frame(); }
  void Release() { Push(Button(false)), Frame(); }
  void ClickAt(int x, int y) {
    MoveTo(x, y);
    Press();
    Release();
    Frame();
  }

  static SDL_Event Key(SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    return e;
  }

  // A key press as a layout delivers it: key down, the typed text (if any), key up.
  void Stroke(SDL_Scancode scancode, const char* text = nullptr) {
    Push(Key(scancode, true));
    if (text) {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
      Push(e);
    }
    Frame();
    Push(Key(scancode, false));
    Frame();
  }

  VAK::ST_GAME* m_game = nullptr;
  SCENE m_scene;
};

TEST_F(WidgetScene, MouseAndKeyboardDriveSliderListAndNameDialog) {
  // Drag the slider's knob from its left end to the middle of the track.
  MoveTo(110, 100);
  Press();
  MoveTo(160, 100);
  Release();
  Frame();
  EXPECT_EQ(m_scene.slider->GetValue(), 5.0f);
  EXPECT_EQ(m_scene.sliderResult, 1);

  // Scroll the list one line with the scroll bar's down button, then pick the top line.
  Frame();
  const JBUTTONMAP4& down = m_scene.list->GetScrollBar().GetDownButton();
  ClickAt(int(down.position.x), int(down.position.y));
  EXPECT_EQ(m_scene.list->GetOffset(), 1);
  ClickAt(100, 215);
  EXPECT_STREQ(m_scene.list->GetSelectedName(), "я");

  // Focus the dialog's box and type a Cyrillic name on a Russian layout, then Enter.
  const JTEXTBOX& box = m_scene.dialog->GetTextBox();
  ClickAt(int(box.GetX() + box.GetWidth() / 2), int(box.GetY() + box.GetHeight() / 2));
  ASSERT_TRUE(box.HasFocus());
  Stroke(SDL_SCANCODE_SEMICOLON, "ж");
  Stroke(SDL_SCANCODE_Z, "я");
  Stroke(SDL_SCANCODE_PERIOD, "ю");
  Stroke(SDL_SCANCODE_SLASH, ".");  // refused
  Stroke(SDL_SCANCODE_BACKSPACE);
  Stroke(SDL_SCANCODE_RETURN);
  EXPECT_EQ(m_scene.dialogResult, VAK::JDIALOGEDIT::RESULT_NAME);
  EXPECT_EQ(m_scene.dialog->GetName(), "жя");

  // A drawn frame went through the GL back end.
  SDL_Delay(15);
  Frame();
  EXPECT_GT(m_game->GetGrafix()->GetStats().quads, 0);
}

}  // namespace
