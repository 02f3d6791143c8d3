#include "ST/shell/ST_GAME.h"

#include <cmath>
#include <cstdio>
#include <system_error>

#include "ST/files/SYS_UTILS.h"
#include "ST/files/UTF.h"
#include "ST/platform/Clock.h"
#include "ST/platform/EventPump.h"
#include "ST/platform/System.h"

// The game defines the real one; this default keeps engine-only programs linkable.
__attribute__((weak)) void OnDeviceReset() {}

namespace VAK {

namespace {

// The shell whose game is saved when the display goes away: the last one initialised.
std::atomic<ST_GAME*> g_displayOwner{nullptr};

}  // namespace

std::recursive_mutex& GetCriticalSection() {
  static std::recursive_mutex lock;
  return lock;
}

ST_GAME* ST_GAME::Get() {
  // Never destroyed: long-lived objects of the game keep pointers into the shell until the process ends.
  static ST_GAME* shell = new ST_GAME();
  return shell;
}

ST_GAME::ST_GAME() {
  m_timer.Init(kMaxFrameStep);
  m_input.Reset();
  m_sound.Init();
  m_desktop = platform::DesktopSize();
  m_wait = [](uint32_t ms) { platform::WaitForEvent(ms); };
}

ST_GAME::~ST_GAME() {
  ST_GAME* self = this;
  (void)g_displayOwner.compare_exchange_strong(self, nullptr);
  JoinLoadingThread();
}

bool ST_GAME::HasDisplay() { return platform::HasDisplay(); }

int ST_GAME::Init(const std::string& company, const std::string& product) {
  if (!HasDisplay()) return kNoDisplay;
  if (!DesktopFits()) return kDesktopTooSmall;
  m_company = company;
  m_product = product;
  m_workingDirectory = platform::CurrentDirectory();
  std::printf("Execution dir is %s\n", m_workingDirectory.c_str());

  const bool firstStart = !UserFolderExists();
  if (const int locked = LockUserFolder(); locked != kReady) return locked;
  if (firstStart) CreateDefaultConfig();
  if (!LoadConfig()) return Refuse(kRendererFailed);
  g_displayOwner.store(this);
  platform::SetDisplayLostHandler(OnDisplayLost);
  platform::WatchWindowErrors(m_window.GetHwnd());

  m_center = VECTOR2I(m_window.GetWidth() / 2, m_window.GetHeight() / 2);
  m_centerPtr = &m_center;

  if (m_threadHook) {
    m_loadingMode.store(2);
    m_stopping.store(false);
    m_loadingThreadEnded.store(false);
    try {
      m_loadingThread = std::thread([this, hook = m_threadHook] {
        hook(nullptr);
        m_loadingThreadEnded.store(true);
        m_grafix.WakeTextureServer();
      });
    } catch (const std::system_error& e) {
      // Without the thread nothing would ever leave loading mode.
      std::printf("Loading thread failed to start: %s\n", e.what());
      m_loadingMode.store(0);
      return Refuse(kThreadFailed);
    }
  }
  return kReady;
}

// A refused start is final, and its message may stay up for long: nothing of it may keep the next
// start out (the user folder's locks, the name second copies call) or stay on the screen.
int ST_GAME::Refuse(int result) {
  m_frontRequests.StopListening();
  UnlockUserFolder();
  m_window.WindowDestroy();
  return result;
}

int ST_GAME::Run() {
  std::printf("RUN!\n");
  std::fflush(stdout);
  // From here on the system's requests to end reach the loop (PumpMessages) instead of ending the
  // process where it stands.
  platform::CatchEndSignals();
  m_run = 1;
  m_exitStatus = 0;
  m_endedUnasked.store(false);
  while (m_run) {
    ServeRequests();
    if (!m_pause) {
      if (m_loadingMode.load() >= 1) {
        LoadingFrame(0);
      } else {
        Update();
        Render();
      }
    }
    platform::PumpMessages(*this);
    if (m_run) WaitForWork();
  }
  // Whatever the loop had to keep is kept: should what follows hang, a second request ends it.
  platform::ReleaseEndSignals();
  JoinLoadingThread();

  m_workingDirectory = platform::CurrentDirectory();
  // The system ending the game (a logout, a closed terminal, the window or display gone) is no moment
  // to open a browser or a program, nor to wait for the opener.
  if (m_endedUnasked.load()) return m_exitStatus;
  for (const std::string* name : {&m_urlFile, &m_exeFile}) {
    // Only a plain file name inside the working directory may be opened at exit.
    if (SYS_UTILS::IsPlainFileName(*name)) (void)platform::ShellOpen(m_workingDirectory + "/" + *name);
  }
  return m_exitStatus;
}

// Served on every pass, since frames do not come on every pass: none while paused, none in loading
// mode without a loading screen, none when the frame budget says no.
void ST_GAME::ServeRequests() {
  m_grafix.ServeTextureLocks();
  if (m_frontRequests.Take()) {
    std::printf("Another copy of the game was started: this one comes to the front\n");
    m_window.BringToFront();
  }
}

// The loop used to spin; vertical sync cannot be relied on (offscreen and virtual displays ignore it),
// so when no frame is due the loop sleeps until the next one is, or until a window event arrives.
void ST_GAME::WaitForWork() {
  if (m_pause) {
    m_wait(100);
    return;
  }
  const uint32_t now = platform::Ticks();
  const float frameMs = 1000.0f / static_cast<float>(m_renderRate);
  if (m_loadingMode.load() >= 1) {
    const uint32_t since = now - m_lastLoadingFrame;
    if (static_cast<float>(since) < frameMs) m_wait(static_cast<uint32_t>(frameMs - static_cast<float>(since)) + 1);
    return;
  }
  // Time already run since the last tick counts towards the next step.
  const float sinceTick = static_cast<float>(now - m_timer.GetTime());
  const float dueMs = (1.0f - m_accumulator) * frameMs - sinceTick;
  if (dueMs >= 1.0f) m_wait(static_cast<uint32_t>(std::ceil(dueMs)));
}

int ST_GAME::Update() {
  m_timer.Tick();
  if (m_updateHook) m_updateHook();
  m_input.Update();
  return 0;
}

void ST_GAME::Render() {
  ApplyLoadingBlend();
  const float step = GetFrameTime();
  m_accumulator += step * static_cast<float>(m_renderRate);
  if (m_accumulator > kMaxCredit) m_accumulator = kMaxCredit;
  m_sinceDrawn += step;
  if (m_accumulator < 1.0f) return;

  m_timer.SetStep(m_sinceDrawn);
  m_accumulator -= 1.0f;
  m_sinceDrawn = 0.0f;

  const int rc = m_grafix.BeginFrame();
  if (rc == 2) OnDeviceReset();
  if (rc == -1) return;
  if (m_drawHook) m_drawHook();
  (void)m_grafix.EndFramePass();
  (void)m_grafix.PresentPass();
  if (m_overlayHook) m_overlayHook();
  (void)m_grafix.Present();
}

void ST_GAME::LoadingFrame(int) {
  m_lastLoadingFrame = platform::Ticks();
  std::lock_guard<std::recursive_mutex> lock(GetCriticalSection());
  ApplyLoadingBlend();
  if (!m_loadingScreen) return;
  m_loadingScreen->Update(0, 0.0f);
  (void)m_grafix.BeginFrame();
  (void)m_grafix.EndFramePass();
  if (m_grafix.PresentPass() == 0) {
    m_loadingScreen->Draw(0);
    (void)m_grafix.Present();
  }
}

void ST_GAME::SystemReset(int width, int height, bool fullScreen) {
  std::printf("System reset %d %d\n", width, height);
  m_center = VECTOR2I(width / 2, height / 2);
  if (fullScreen) {
    m_grafix.ChangeVideoMode(m_desktop.x, m_desktop.y, true);
    m_window.ApplyMode(m_desktop.x, m_desktop.y, true, false);
  } else {
    m_grafix.ChangeVideoMode(width, height, false);
    m_window.ApplyMode(width, height, false, true);
  }
  m_grafix.SetLogicalSize(width, height);
  std::printf("change middle screen OK\n");
  std::printf("System reset complete\n");
}

void ST_GAME::OnFocus(int state) {
  if (state == 1) {
    if (m_pauseOnFocusLoss) m_pause = 1;
    if (m_deactivateHook) m_deactivateHook();
  } else if (state == 0) {
    m_pause = 0;
    if (m_activateHook) m_activateHook();
  }
}

bool ST_GAME::HearsEndRequests() const { return m_run != 0 && m_closeHook && m_loadingMode.load() == 0; }

void ST_GAME::Close() {
  if (HearsEndRequests() && !m_closeHook(END_REQUEST::PLAYER)) return;
  Stop();
}

void ST_GAME::EndUnasked() {
  m_endedUnasked.store(true);
  if (HearsEndRequests() && !m_closeHook(END_REQUEST::SYSTEM)) m_exitStatus = kExitNotKept;
  Stop();
}

// Runs on the thread that met the broken connection, in the middle of whatever it was doing; the
// process ends right after (platform::SetDisplayLostHandler).
void ST_GAME::OnDisplayLost() {
  if (ST_GAME* shell = g_displayOwner.load()) shell->EndUnasked();
}

void ST_GAME::JoinLoadingThread() {
  m_stopping.store(true);
  if (!m_loadingThread.joinable()) return;
  // The thread may be waiting in a texture lock for this thread to read the pixels back.
  m_grafix.ServeTextureLocksUntil([this] { return m_loadingThreadEnded.load(); });
  m_loadingThread.join();
}

void ST_GAME::SetName(const std::string& text) { m_name = UTF::CutUtf8(text, kNameBytes); }

// The start-up thread clears the screen after it has left loading mode, when the main loop may be in
// a normal frame already; so the renderer is not touched here but by the main thread, and the screen
// itself is stored under the lock that loading frames read it under.
void ST_GAME::SetLoadingScreen(JST::ST* screen) {
  m_loadingBlendPending.store(true);
  std::lock_guard<std::recursive_mutex> lock(GetCriticalSection());
  m_loadingScreen = screen;
}

void ST_GAME::ApplyLoadingBlend() {
  if (m_loadingBlendPending.exchange(false)) (void)m_grafix.SetBlend(1);
}

void ST_GAME::SetExitFiles(std::string urlFile, std::string exeFile) {
  m_urlFile = std::move(urlFile);
  m_exeFile = std::move(exeFile);
}

ST_GAME* ST_GAME::SetLoadingThread(ThreadHook hook) {
  m_threadHook = hook;
  return this;
}
ST_GAME* ST_GAME::SetUpdateCallback(Hook hook) {
  m_updateHook = hook;
  return this;
}
ST_GAME* ST_GAME::SetDrawCallback(Hook hook) {
  m_drawHook = hook;
  return this;
}
ST_GAME* ST_GAME::SetOverlayCallback(Hook hook) {
  m_overlayHook = hook;
  return this;
}
ST_GAME* ST_GAME::SetDeactivateCallback(Hook hook) {
  m_deactivateHook = hook;
  return this;
}
ST_GAME* ST_GAME::SetActivateCallback(Hook hook) {
  m_activateHook = hook;
  return this;
}
ST_GAME* ST_GAME::SetCloseCallback(CloseHook hook) {
  m_closeHook = hook;
  return this;
}

}  // namespace VAK
