// The engine shell: owns the platform members (window, frame timer, random generator, input,
// renderer, sound), runs the program's only main loop, switches between the loading mode of start-up
// and normal frames, paces drawing to at most 90 frames a second, and calls the game through hooks.
//
// Threads: everything here runs on the main thread except the start-up thread hook, which Init starts
// and Run joins. The process-wide lock (GetCriticalSection) serialises loading frames against that
// thread. The loading mode is atomic because the start-up thread leaves it while the main loop reads it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "ST/shell/FRAME_TIMER.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/shell/RANDOM_GEN.h"
#include "ST/audio/SOUND_MANAGER.h"
#include "ST/shell/ST.h"
#include "ST/shell/VECTOR2.h"
#include "ST/platform/FrontRequests.h"
#include "ST/platform/MAIN_WINDOW.h"

// Defined by the game; called after the renderer has rebuilt its device. The engine carries an empty
// default so that engine-only programs (tests, tools) link.
void OnDeviceReset();

namespace VAK {

// The one lock of the program, shared by the main loop's loading frames and the start-up thread.
// Recursive, like the critical section it stands for.
std::recursive_mutex& GetCriticalSection();

class ST_GAME {
 public:
  using ThreadHook = void (*)(void*);
  using Hook = void (*)();
  // Who asks the game to end: the player at the window's close box, who is there to be asked about
  // what cannot be kept; or the system (a signal, the window or the display gone), with nobody to ask.
  enum class END_REQUEST { PLAYER, SYSTEM };
  // The close hook keeps what is in play and says whether it did (true also when nothing was in
  // play). Asked by the player it may instead stay and ask him; asked by the system the loop ends
  // all the same.
  using CloseHook = bool (*)(END_REQUEST);

  static constexpr int kNameBytes = 63;
  // The smallest screen the game runs on and the smallest mode it offers.
  static constexpr int kMinWidth = 1024;
  static constexpr int kMinHeight = 768;
  static constexpr int kRenderRate = 90;
  static constexpr float kMaxFrameStep = 0.18f;
  // At most this much frame credit is kept, so that a slow spell does not lift the frame cap later.
  static constexpr float kMaxCredit = 2.0f;

  // The shell of the process, made on first use and never destroyed.
  static ST_GAME* Get();

  // Public so that tests can make shells of their own; the game uses Get().
  ST_GAME();
  ST_GAME(const ST_GAME&) = delete;
  ST_GAME& operator=(const ST_GAME&) = delete;
  virtual ~ST_GAME();

  // Results of Init. No display and a desktop too small create nothing; a second copy of the game on
  // the same user folder writes nothing there, nor does one that finds something other than a regular
  // file in place of the folder's lock file. A refused start holds nothing afterwards: no lock, no
  // listening socket, no window.
  static constexpr int kReady = 0;
  static constexpr int kDesktopTooSmall = -2;
  static constexpr int kThreadFailed = -3;
  static constexpr int kNoDisplay = -4;
  static constexpr int kAlreadyRunning = -5;
  static constexpr int kRendererFailed = -6;
  static constexpr int kLockFailed = -7;
  // Run's result when the system ended the game and what was in play could not be kept.
  static constexpr int kExitNotKept = 1;
  // The lock file in the user folder that one copy of the game holds while it runs.
  static constexpr const char* kLockFile = "game.lock";

  [[nodiscard]] virtual int Init(const std::string& company, const std::string& product);
  virtual void Render();
  virtual int Update();
  // The main loop, until the game quits or is closed; 0, or kExitNotKept (EndUnasked). After it the
  // edition's files are opened when the player ended the game, and the end signals end the process
  // again.
  virtual int Run();

  void LoadingFrame(int);
  void SystemReset(int width, int height, bool fullScreen);
  void OnFocus(int state);
  void Quit() { m_run = 0; }
  void Stop() { m_run = 0; }
  // The player closed the window: the game's close hook has its say (it saves a picture in play as
  // Ctrl+Q does) and the loop ends, unless the game stays to ask the player about a save it could not
  // write.
  void Close();
  // The system asks the program to end (SIGTERM at logout, SIGHUP when the terminal or the remote
  // session goes, the window or the display gone): the close hook keeps what it can, then the loop
  // ends; when something could not be kept Run's result is kExitNotKept.
  void EndUnasked();

  // True when the video runs on a display a player can see (or the one SDL_VIDEODRIVER asked for).
  [[nodiscard]] static bool HasDisplay();
  // True when the desktop is at least 1024 x 768, the smallest screen the game is laid out for.
  [[nodiscard]] bool DesktopFits() const { return m_desktop.x >= kMinWidth && m_desktop.y >= kMinHeight; }

  // What game.xml holds. ReadConfigFile gives nothing for a file that does not parse or whose screen
  // size is not positive; it shows nothing and touches no state, so any file can be handed to it.
  struct GAME_XML {
    int resX = 0;
    int resY = 0;
    bool support1024 = false;
    bool fullScreen = false;
  };
  [[nodiscard]] static std::optional<GAME_XML> ReadConfigFile(const std::string& path);

  // Engine configuration file and user folder.
  void CreateDefaultConfig();
  // False when game.xml could not be written (the values are stored in the shell all the same).
  bool SaveConfig(int resX, int resY, bool fullScreen, bool log);
  // False when the renderer cannot start on the new window.
  [[nodiscard]] bool LoadConfig();
  [[nodiscard]] std::string GetUserFolder() const;
  // After Init gave kAlreadyRunning: whether the copy holding the user folder answered the request to
  // come to the front (then the player sees it, and a message box of this copy could hide under it).
  [[nodiscard]] bool RunningCopyAskedForward() const { return m_runningCopyAskedForward; }
  [[nodiscard]] std::string GetCompanyFolder() const;

  // A new sample from the current pack when one is set, else from the plain file of that name; null
  // when the entry cannot be read or the sound manager is disabled.
  SOUND_SAMPLE* LoadSound(const std::string& name);
  // The same for a music track, which is streamed as it plays instead of decoded whole.
  SOUND_SAMPLE* LoadMusic(const std::string& name);

  ST_GAME* SetLoadingThread(ThreadHook hook);
  ST_GAME* SetUpdateCallback(Hook hook);
  ST_GAME* SetDrawCallback(Hook hook);
  ST_GAME* SetOverlayCallback(Hook hook);
  ST_GAME* SetDeactivateCallback(Hook hook);
  ST_GAME* SetActivateCallback(Hook hook);
  ST_GAME* SetCloseCallback(CloseHook hook);

  [[nodiscard]] float GetFrameTime() const { return m_timer.GetStep(); }
  [[nodiscard]] int GetWidth() const { return m_grafix.GetWidth(); }
  [[nodiscard]] int GetHeight() const { return m_grafix.GetHeight(); }
  Grafix* GetGrafix() { return &m_grafix; }
  INPUT_STATE* GetInput() { return &m_input; }
  SOUND_MANAGER* GetSoundManager() { return &m_sound; }
  MAIN_WINDOW* GetWindow() { return &m_window; }
  RANDOM_GEN* GetRandom() { return &m_random; }
  FRAME_TIMER* GetTimer() { return &m_timer; }
  SDL_Window* GetHwnd() const { return m_window.GetHwnd(); }
  int RandomInt(int a, int b) { return m_random.Int(a, b, 0); }
  static int Rand15(int seed) { return RANDOM_GEN::Rand15(seed); }
  static bool RandBit(int seed) { return RANDOM_GEN::RandBit(seed); }
  void SetName(const std::string& text);
  [[nodiscard]] const std::string& GetName() const { return m_name; }
  void SetTitle(const std::string& text) { m_window.SetTitle(text); }
  void ShowCursor(bool show) { m_window.ShowCursor(show); }
  void SetClearColor(uint32_t argb) { m_grafix.SetClearColor(argb); }
  void SetLoadingScreen(JST::ST* screen);
  [[nodiscard]] JST::ST* GetLoadingScreen() const { return m_loadingScreen; }
  [[nodiscard]] int GetImageWidth() const { return m_grafix.GetLastImageWidth(); }
  [[nodiscard]] int GetImageHeight() const { return m_grafix.GetLastImageHeight(); }

  [[nodiscard]] int GetLoadingMode() const { return m_loadingMode.load(); }
  void SetLoadingMode(int mode) { m_loadingMode.store(mode); }
  [[nodiscard]] bool IsRunning() const { return m_run != 0; }
  [[nodiscard]] bool IsPaused() const { return m_pause != 0; }
  // Set when the main loop has ended: the start-up thread checks it at its waits and gives up.
  [[nodiscard]] bool IsStopping() const { return m_stopping.load(); }
  // Joins the start-up thread, telling it to stop first, and meanwhile reads textures back for its
  // locks (no frame will). Run does this after its loop.
  void JoinLoadingThread();

  [[nodiscard]] const VECTOR2I& GetCenter() const { return m_center; }
  const VECTOR2I* GetCenterPointer() const { return m_centerPtr; }
  [[nodiscard]] VECTOR2I GetDesktopSize() const { return m_desktop; }
  [[nodiscard]] int GetResolutionWidth() const { return m_resWidth; }
  [[nodiscard]] int GetResolutionHeight() const { return m_resHeight; }
  // The screen's pixel count, which the game uses as the code of its resolution.
  [[nodiscard]] int GetResolutionCode() const { return m_resWidth * m_resHeight; }
  [[nodiscard]] bool IsFullScreen() const { return m_fullScreen; }
  [[nodiscard]] bool Supports1024() const { return m_supports1024; }
  [[nodiscard]] const std::string& GetWorkingDirectory() const { return m_workingDirectory; }
  [[nodiscard]] const std::string& GetCompany() const { return m_company; }
  [[nodiscard]] const std::string& GetProduct() const { return m_product; }

  // Edition files opened after the loop (plain names in the working directory); set by the game.
  void SetExitFiles(std::string urlFile, std::string exeFile);

  // Test seams: the desktop size the start check sees, and how the loop waits when it has nothing to do.
  void SetDesktopSize(VECTOR2I size) {
    m_desktop = size;
    m_window.SetDesktopSize(size);
  }
  void SetWaiter(std::function<void(uint32_t)> waiter) { m_wait = std::move(waiter); }

 private:
  SOUND_SAMPLE* LoadSoundSample(const std::string& name, bool streamed);
  void WaitForWork();
  void ApplyLoadingBlend();
  [[nodiscard]] bool UserFolderExists() const;
  // Makes the company and user folders where missing; the user folder's path.
  [[nodiscard]] std::string MakeUserFolder() const;
  // Makes the user folder and takes its locks: kReady, kAlreadyRunning or kLockFailed. A refusal
  // keeps no lock.
  [[nodiscard]] int LockUserFolder();
  void UnlockUserFolder();
  // Lets go of everything a start that is refused took; result passes through.
  [[nodiscard]] int Refuse(int result);
  // What other threads and other copies of the game wait for, once per pass of the loop.
  void ServeRequests();
  static void OnDisplayLost();
  // The close hook is asked only while the loop runs and loading is over: a second request in the
  // same pass is not heard, and before the game object exists there is nothing to keep.
  [[nodiscard]] bool HearsEndRequests() const;
  [[nodiscard]] bool WriteConfigFile(int resX, int resY, bool fullScreen, bool log);
  void ComputeDefaultMode(int& width, int& height);

  bool m_pauseOnFocusLoss = true;
  VECTOR2I m_center{0, 0};
  std::atomic<int> m_loadingMode{0};
  std::string m_name;
  int m_run = 0;
  std::string m_workingDirectory;
  const VECTOR2I* m_centerPtr = nullptr;
  int m_renderRate = kRenderRate;
  float m_accumulator = 0.0f;
  float m_sinceDrawn = 0.0f;
  int m_pause = 0;
  int m_resWidth = 1024;
  int m_resHeight = 768;
  VECTOR2I m_desktop{0, 0};
  bool m_supports1024 = false;
  bool m_fullScreen = false;
  std::string m_product;
  std::string m_company;

  MAIN_WINDOW m_window;
  FRAME_TIMER m_timer;
  RANDOM_GEN m_random;
  INPUT_STATE m_input;
  Grafix m_grafix;
  SOUND_MANAGER m_sound;

  JST::ST* m_loadingScreen = nullptr;
  // Set by SetLoadingScreen, which the start-up thread calls while the main thread may be drawing;
  // the main thread gives the renderer the blend mode before its next frame.
  std::atomic<bool> m_loadingBlendPending{false};
  ThreadHook m_threadHook = nullptr;
  Hook m_updateHook = nullptr;
  Hook m_drawHook = nullptr;
  Hook m_overlayHook = nullptr;
  Hook m_deactivateHook = nullptr;
  Hook m_activateHook = nullptr;
  CloseHook m_closeHook = nullptr;
  int m_exitStatus = 0;
  // Set by EndUnasked, which the thread that lost the display calls too.
  std::atomic<bool> m_endedUnasked{false};

  std::thread m_loadingThread;
  std::atomic<bool> m_stopping{false};
  std::atomic<bool> m_loadingThreadEnded{false};
  platform::FRONT_REQUESTS m_frontRequests;
  bool m_runningCopyAskedForward = false;
  std::function<void(uint32_t)> m_wait;
  uint32_t m_lastLoadingFrame = 0;
  std::string m_urlFile;
  std::string m_exeFile;
};

}  // namespace VAK
