// The engine's screen settings in game.xml, in the user folder (Documents/company/product/).
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>

#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_VALUE.h"
#include "ST/files/XML_WRITER.h"
#include "ST/platform/Files.h"
#include "ST/platform/System.h"

namespace VAK {

std::string ST_GAME::GetCompanyFolder() const { return SYS_UTILS::Get().GetDocumentsDir() + "/" + m_company + "/"; }

std::string ST_GAME::GetUserFolder() const { return GetCompanyFolder() + m_product + "/"; }

bool ST_GAME::UserFolderExists() const {
  std::error_code ec;
  return std::filesystem::is_directory(GetUserFolder(), ec);
}

// Each folder name asks the platform for the Documents folder anew; once is enough here.
std::string ST_GAME::MakeUserFolder() const {
  const std::string company = GetCompanyFolder();
  const std::string user = company + m_product + "/";
  (void)SYS_UTILS::Get().EnsureDirectory(company);
  (void)SYS_UTILS::Get().EnsureDirectory(user);
  return user;
}

// The folder is locked as well as the lock file in it: the folder takes a lock where no file can be
// made in it (read-only, another user's), the file where the folder cannot be read. Both are tried on
// every start, so that a folder made writable while a copy runs cannot give a second copy a lock of
// its own.
int ST_GAME::LockUserFolder() {
  const std::string user = MakeUserFolder();
  const std::string lockPath = user + kLockFile;
  m_runningCopyAskedForward = false;
  const platform::PROCESS_LOCK folder = platform::LockFolderForProcess(user);
  // A copy that holds the folder is enough to know; its lock file is left alone.
  const platform::PROCESS_LOCK file =
      folder == platform::PROCESS_LOCK::BUSY ? platform::PROCESS_LOCK::BUSY : platform::LockForProcess(lockPath);
  const bool held = folder == platform::PROCESS_LOCK::HELD || file == platform::PROCESS_LOCK::HELD;
  if (folder == platform::PROCESS_LOCK::BUSY || file == platform::PROCESS_LOCK::BUSY) {
    std::printf("The user folder %s is in use by another copy of the game\n", user.c_str());
    const int refused = Refuse(kAlreadyRunning);
    m_runningCopyAskedForward = platform::AskToComeForward(user, platform::FrontAnswerWaitMs());
    std::printf(m_runningCopyAskedForward ? "The running copy was asked to come to the front\n"
                                          : "The running copy did not answer\n");
    return refused;
  }
  if (file == platform::PROCESS_LOCK::NOT_FILE) {
    // Something put in its place keeps the lock file of every copy from being taken; removed, it is
    // made again.
    std::printf("The lock file %s is no regular file\n", lockPath.c_str());
    return Refuse(kLockFailed);
  }
  if (!held) {
    // A file system without locks (NFS without its lock service) or a folder this user may neither
    // read nor make the file in: refusing would keep the player out for good, and removing the lock
    // file could not help.
    std::printf("The user folder %s cannot be locked: the game starts without keeping a second copy out\n",
                user.c_str());
    return kReady;
  }
  if (!m_frontRequests.Listen(user)) std::printf("A second copy of the game cannot call this one forward\n");
  return kReady;
}

void ST_GAME::UnlockUserFolder() {
  const std::string user = GetUserFolder();
  platform::UnlockForProcess(user);
  platform::UnlockForProcess(user + kLockFile);
}

void ST_GAME::ComputeDefaultMode(int& width, int& height) {
  std::vector<VECTOR2I> modes;
  m_grafix.GetDisplayModes(modes);
  std::printf("support resolutions\n");
  m_supports1024 = false;
  for (const VECTOR2I& m : modes) {
    if (m.x == 1024 && m.y == 768) m_supports1024 = true;
  }
  width = m_supports1024 ? m_desktop.x : 1024;
  height = m_supports1024 ? m_desktop.y : 768;
}

bool ST_GAME::WriteConfigFile(int resX, int resY, bool fullScreen, bool log) {
  pugi::xml_document doc;
  pugi::xml_node main = doc.append_child("Config").append_child("Main");
  main.append_attribute("resX") = resX;
  main.append_attribute("resY") = resY;
  main.append_attribute("support1024") = m_supports1024;
  main.append_attribute("FullScreen") = fullScreen;
  main.append_attribute("Log") = log;

  const std::string path = MakeUserFolder() + "game.xml";
  if (!XML_WRITER::Save(doc, path, "\t", pugi::format_write_bom)) {
    std::printf("Config not saved: %s\n", path.c_str());
    return false;
  }
  std::printf("Config created\n");
  return true;
}

void ST_GAME::CreateDefaultConfig() {
  int width = 0;
  int height = 0;
  ComputeDefaultMode(width, height);
  m_resWidth = width;
  m_resHeight = height;
  m_fullScreen = true;
  (void)WriteConfigFile(width, height, true, false);
}

bool ST_GAME::SaveConfig(int resX, int resY, bool fullScreen, bool log) {
  m_resWidth = resX;
  m_resHeight = resY;
  m_fullScreen = fullScreen;
  return WriteConfigFile(resX, resY, fullScreen, log);
}

std::optional<ST_GAME::GAME_XML> ST_GAME::ReadConfigFile(const std::string& path) {
  pugi::xml_document doc;
  // Read through the bounded reader: a folder or a huge file in place of game.xml must not be loaded.
  if (!XML_VALUE::ParseFile(doc, path)) return std::nullopt;
  const pugi::xml_node main = doc.first_child().first_child();
  GAME_XML stored;
  stored.resX = main.attribute("resX").as_int();
  stored.resY = main.attribute("resY").as_int();
  if (stored.resX <= 0 || stored.resY <= 0) return std::nullopt;
  stored.support1024 = main.attribute("support1024").as_bool();
  stored.fullScreen = main.attribute("FullScreen").as_bool();
  return stored;
}

bool ST_GAME::LoadConfig() {
  const std::string path = GetUserFolder() + "game.xml";
  std::printf(" LOAD GAME CONF: %s\n", path.c_str());
  const std::optional<GAME_XML> stored = ReadConfigFile(path);
  int width = stored ? stored->resX : 0;
  int height = stored ? stored->resY : 0;
  if (!stored) {
    // A missing, partial or damaged file would give a 0 x 0 screen; start from the defaults instead
    // and write them back so that the next start finds a sound file.
    std::printf("game.xml unreadable, using defaults\n");
    CreateDefaultConfig();
    width = m_resWidth;
    height = m_resHeight;
  } else {
    m_supports1024 = stored->support1024;
    m_fullScreen = stored->fullScreen;
  }
  if (width > m_desktop.x || height > m_desktop.y) {
    width = m_desktop.x;
    height = m_desktop.y;
  }
  // A size below the smallest mode (a damaged or hand-edited file, a 1 x 1 window) would open a window
  // too small to show the game, and be written back so by every save; the smallest mode stands in.
  if (width < kMinWidth || height < kMinHeight) {
    std::printf("game.xml size %dx%d below the smallest mode\n", width, height);
    width = kMinWidth;
    height = kMinHeight;
  }
  m_resWidth = width;
  m_resHeight = height;

  // The window is made at the size of the mode it starts in: a window resized right after it was made
  // shows its first frames in a surface of the old size, cut and misplaced, until the display server
  // has caught up with the resize.
  if (m_fullScreen) {
    m_window.ApplyMode(m_desktop.x, m_desktop.y, true, false);
  } else {
    m_window.ApplyMode(m_resWidth, m_resHeight, false, true);
  }
  m_window.WindowInit(m_name);
  m_grafix.SetMultisample(0);
  if (m_grafix.Init(m_window) != 0) return false;
  if (m_fullScreen) {
    SystemReset(m_desktop.x, m_desktop.y, true);
  } else {
    SystemReset(m_resWidth, m_resHeight, false);
  }
  std::printf("Config loaded\n");
  return true;
}

}  // namespace VAK
