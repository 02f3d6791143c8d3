// What the player sees while the start-up thread works: the edition's two splash images for two
// seconds each (a click shortens them), then the tiled background with the loading window and the
// progress percentage.
//
// Threads: made, written (progress) and deleted by the start-up thread, updated and drawn by the main
// thread's loading frames; all of it under the process-wide lock.
#pragma once

#include <memory>

#include "ST/shell/FRAME_TIMER.h"
#include "ST/shell/ST.h"

class JSPRITE;
class INPUT_STATE;

namespace GAME {

class LOADING_SCREEN : public JST::ST {
 public:
  static constexpr float kSplashSeconds = 2.0f;

  LOADING_SCREEN();
  ~LOADING_SCREEN() override;
  LOADING_SCREEN(const LOADING_SCREEN&) = delete;
  LOADING_SCREEN& operator=(const LOADING_SCREEN&) = delete;

  int Update(int, float) override;
  int Draw(int) override;

  [[nodiscard]] float GetSplashTime() const { return m_splashTime; }
  [[nodiscard]] bool HasFirstSplash() const { return m_firstSplash != nullptr; }
  [[nodiscard]] bool HasSecondSplash() const { return m_secondSplash != nullptr; }
  // What Draw shows now: 1 the first splash, 2 the second, 0 the progress screen.
  [[nodiscard]] int ShownSplash() const;

  int progress = 0;

 private:
  std::unique_ptr<JSPRITE> LoadSplash(const std::string& name);

  float m_splashTime = 0.0f;
  std::unique_ptr<FRAME_TIMER> m_timer;
  std::unique_ptr<JSPRITE> m_secondSplash;
  std::unique_ptr<JSPRITE> m_firstSplash;
  std::unique_ptr<JSPRITE> m_backdrop;
  std::unique_ptr<JSPRITE> m_window;
  std::unique_ptr<JSPRITE> m_background;
  INPUT_STATE* m_input = nullptr;
};

}  // namespace GAME
