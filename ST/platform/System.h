// What the engine needs of the operating system besides files: the desktop size, message boxes,
// opening a file with its associated program, the current directory, waiting for window events, the
// system's requests to end and the display's errors, the CPUs the process may use, and handing freed
// memory back. Implemented on SDL2, Xlib, POSIX and glibc.
#pragma once

#include <cstdint>
#include <string>

#include "ST/shell/VECTOR2.h"

struct SDL_Window;

namespace platform {

// Starts SDL's video subsystem (idempotent). Returns false when no video driver is available.
bool InitVideo();

// True when the video runs on a display a player can see. Without a reachable display SDL falls back
// to a driver that draws nowhere (offscreen, dummy); that counts only when SDL_VIDEODRIVER asked for
// it, as headless tests do.
[[nodiscard]] bool HasDisplay();
// The rule of HasDisplay: the driver SDL runs ("" when none), and whether SDL_VIDEODRIVER names one.
[[nodiscard]] bool IsVisibleDriver(const std::string& driver, bool requested);

// The handler runs once, on the thread that found the connection to the display gone (the X server
// closed or crashed); the process then ends with status 1, since nothing more can be drawn or read
// from it. Null removes it.
void SetDisplayLostHandler(void (*handler)());

// X protocol errors (a request on a resource that no longer exists) are logged and the program goes
// on, where Xlib's default handler would end it on the spot. An error about the given window means
// that another client destroyed it: TakeWindowLost then says so, once, to the main loop, which can end
// the game properly (the handler itself runs inside whatever Xlib call met the error).
void WatchWindowErrors(SDL_Window* window);
[[nodiscard]] bool TakeWindowLost();

// The system's requests to end the program, SIGTERM (logout), SIGINT and SIGHUP (the terminal closed,
// the remote session dropped), are kept for the main loop from now on instead of ending the process
// where it stands; one that the process was started to ignore (nohup) stays ignored. SIGPIPE is
// ignored from then on, so that a closed log pipe cannot end the game either. Idempotent.
void CatchEndSignals();
// The request not yet heard: its signal number, 0 when none. Hearing it clears it.
[[nodiscard]] int TakeEndSignal();
// For when nothing reads the requests any more: SIGTERM, SIGINT and SIGHUP end the process at once
// again, as they end any program without handlers, so that an end that hangs can still be ended. One
// that the process was started to ignore stays ignored.
void ReleaseEndSignals();

// Size of the primary display, (0, 0) when it cannot be read.
VECTOR2I DesktopSize();

// Shows a modal message box and writes the same text to standard output. With ST_NONINTERACTIVE set
// in the environment only the output line is written, so that tests and CI never block on a box.
// The box is the program's last word (it is shown only when the game cannot start): once it is up,
// SIGTERM, SIGINT and SIGHUP end the process at once, as they end any program without handlers, and
// the box goes with the process, also where a process of its own shows it.
void ShowMessageBox(const std::string& text, const std::string& caption);

// Opens a file with its associated program (xdg-open), without a shell. Only an existing regular file
// is opened; ST_NO_SHELL_OPEN in the environment switches it off. Returns true when the opener started.
bool ShellOpen(const std::string& path);

// The process's current directory ("" when it cannot be read).
std::string CurrentDirectory();

// The folder of the running program, with a trailing '/' ("" when unknown).
std::string ProgramDirectory();

// Blocks until a window event is pending or timeoutMs have passed; leaves the event in the queue.
void WaitForEvent(uint32_t timeoutMs);

// How many CPUs this process may run on (its affinity mask, which a container or taskset narrows);
// at least 1.
int UsableCpuCount();

// Gives the pages of freed heap memory back to the system. The allocator keeps what the program freed
// for reuse, and it counts as the program's own until handed back; worth a call after large frees.
void ReturnFreeMemory();

}  // namespace platform
