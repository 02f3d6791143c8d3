#include "GAME/startup/PROFILE.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <tuple>
#include <vector>

#include "GAME/screens/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PLAYER_NAME.h"
#include "ST/render/BITMAP_FONT.h"
#include "GAME/screens/PICTURE_END.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/shell/ST_GAME.h"

namespace {

constexpr const char* kLastPlayerFile = "LC.pzl";
constexpr const char* kSettingsFile = PROFILE::kSettingsFile;

SYS_UTILS& Sys() { return SYS_UTILS::Get(); }
VAK::ST_GAME& Shell() { return *VAK::ST_GAME::Get(); }

// The files the game writes into a player folder, whose temporaries a crash may leave behind.
bool IsPlayerFile(std::string_view name) {
  return name == kSettingsFile || name == GAME_RESOURCES::progress_file || name == GAME::PICTURE_END::kMarkerFile ||
         SYS_UTILS::MatchesMask(name, "*.pzl");
}

}  // namespace

int PROFILE::ReadRecordFile(const std::string& path, PUZZLE_PLAYER_PROFILE& record) {
  std::array<uint8_t, PUZZLE_PLAYER_PROFILE::kSize> bytes{};
  size_t held = 0;
  const int result = Sys().ReadBlock(path, bytes.data(), bytes.size(), &held);
  if (result != SYS_UTILS::kBlockRead && result != SYS_UTILS::kBlockShort) return result;
  // What a short file does not reach is a new player's: zeros would mute the game, paint the board
  // black and take the game's cursor away.
  PUZZLE_PLAYER_PROFILE defaults;
  defaults.SetDefaults(0, false);
  const auto fallback = defaults.ToBytes();
  std::copy(fallback.begin() + static_cast<std::ptrdiff_t>(held), fallback.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(held));
  record = PUZZLE_PLAYER_PROFILE::FromBytes(bytes);
  for (size_t i = 0; i < record.trophies.size(); ++i) {
    if (record.trophies[i] > PUZZLE_PLAYER_PROFILE::kTrophyMax[i]) {
      std::printf("Trophy %zu level %d out of range in %s, taken as 0\n", i, record.trophies[i], LogText(path).c_str());
    }
  }
  record.Sanitize();
  return result;
}

bool PROFILE::WriteRecordFile(const std::string& path, const PUZZLE_PLAYER_PROFILE& record) {
  const auto bytes = record.ToBytes();
  if (Sys().WriteBlock(path, bytes.data(), bytes.size()) == 0) return true;
  std::printf("Settings not saved: %s\n", LogText(path).c_str());
  return false;
}

PROFILE::PROFILE(BITMAP_FONT* font) : m_playerName(DefaultPlayerName()), m_font(font) {
  m_settings = std::make_unique<PUZZLE_PLAYER_PROFILE>();
  m_settings->SetDefaults(0, false);
  TakeEngineMode();
  std::printf("Profile start\n");

  m_path = GetPlayersRoot();
  const std::string& root = m_path;
  (void)Sys().RemoveStaleTemporaries(root,
                                     [](std::string_view name) { return name == kLastPlayerFile || name == "game.xml"; });
  // The engine makes the user folder (for game.xml) before the profile runs, so a root without any
  // player and without a last player counts as the first start too: the player is asked for a name.
  const bool noPlayers = !Sys().FileExists(root + kLastPlayerFile) &&
                         !Sys().ListDirectory(root, "*.*", SYS_UTILS::kListFolders);
  if (!Sys().FileExists(root) || noPlayers) {
    std::printf("FirstTimeStart%s\n", LogText(root).c_str());
    CreateFolders();
    OpenManager();
    return;
  }
  if (LoadLastPlayer()) {
    LoadSettings();
    if (!Sys().FileExists(GetPlayerFolder())) CreatePlayerFolder();
    std::printf("PROFILE::PROFILE end%d\n", m_settings->collectorCounter);
    return;
  }
  SaveLastPlayer();
  CreatePlayerFolder();
}

void PROFILE::TakeEngineMode() {
  VAK::ST_GAME& shell = Shell();
  const VECTOR2I desktop = shell.GetDesktopSize();
  m_settings->screen = shell.GetResolutionCode() == desktop.x * desktop.y ? 0 : shell.GetResolutionCode();
  m_settings->fullScreen = shell.IsFullScreen() ? 1 : 0;
}

std::string PROFILE::GetGameFolder() const { return Shell().GetCompanyFolder(); }

std::string PROFILE::GetPlayersRoot() const { return Shell().GetUserFolder(); }

std::string PROFILE::GetPlayerFolder() const { return m_path + m_playerName + "/"; }

void PROFILE::CreatePlayerFolder() { (void)Sys().EnsureDirectory(GetPlayerFolder()); }

void PROFILE::CreateFolders() {
  (void)Sys().EnsureDirectory(GetGameFolder());
  (void)Sys().EnsureDirectory(GetPlayersRoot());
  CreatePlayerFolder();
  SaveLastPlayer();
}

void PROFILE::SaveLastPlayer() {
  // One atomic write: truncating first and writing after could leave an empty file behind.
  if (!SYS_UTILS::WriteFileAtomic(m_path + kLastPlayerFile, m_playerName)) {
    std::printf("Last player not saved: %s%s\n", LogText(m_path).c_str(), kLastPlayerFile);
  }
  if (!Sys().FileExists(m_path + m_playerName)) CreatePlayerFolder();
}

bool PROFILE::LoadLastPlayer() {
  const std::string path = m_path + kLastPlayerFile;
  if (!Sys().FileExists(path)) return false;
  // A name is short: a longer file is no name, and is neither read whole nor printed.
  const std::optional<std::string> text = Sys().ReadTextFile(path, kMaxLastPlayerFileBytes);
  std::printf("Readed last character is \n");
  // A name that could not be a folder of its own counts as no last player at all.
  const std::optional<std::string> name = text ? LastPlayerName(*text) : std::nullopt;
  if (!name) {
    std::printf("No usable name in %s\n", LogText(path).c_str());
    return false;
  }
  std::printf("%s\n", LogText(*name).c_str());
  m_playerName = *name;
  return true;
}

std::optional<PUZZLE_PLAYER_PROFILE> PROFILE::TidyPlayerFolder() {
  const std::string folder = GetPlayerFolder();
  (void)Sys().RemoveStaleTemporaries(folder, IsPlayerFile);
  // Before set.bin is read: undoing an end cut short may put the record before it back.
  return GAME::PICTURE_END(folder, GAME_RESOURCES::progress_file).Recover();
}

void PROFILE::LoadSettings() {
  const std::string path = GetPlayerFolder() + kSettingsFile;
  std::printf("old name profile%s\n", LogText(m_settings->ProfileNameText()).c_str());
  m_settings->Clear();
  m_keepStoredRecord = false;
  if (const std::optional<PUZZLE_PLAYER_PROFILE> undone = TidyPlayerFolder()) {
    // set.bin still counts an end that was undone, and could not be put back yet. The record before
    // that end is the player's: the next end, or the next save of the settings, writes it back.
    *m_settings = *undone;
    std::printf("Settings taken as they were before that end: %s\n", LogText(path).c_str());
  } else {
    ReadSettingsFile(path);
  }
  TakeEngineMode();
  std::printf("name load profile%s\n", LogText(m_settings->ProfileNameText()).c_str());
}

void PROFILE::ReadSettingsFile(const std::string& path) {
  switch (ReadRecordFile(path, *m_settings)) {
    case SYS_UTILS::kBlockRead:
      break;
    case SYS_UTILS::kBlockMissing:
      std::printf("File not exist%s\n", LogText(path).c_str());
      SetDefaultSettings();
      break;
    case SYS_UTILS::kBlockShort:
      KeepShortRecord(path);
      break;
    case SYS_UTILS::kBlockTooLong:
      // No record is that long: whatever its first bytes say is no proof of trophies or a score. Kept
      // aside for whoever wants to look at it (earlier damaged copies too), then a fresh start.
      std::printf("Settings too long to be a record: %s\n", LogText(path).c_str());
      if (MoveRecordAside(path)) {
        SetDefaultSettings();
        break;
      }
      // Not moved aside: the file is the only trace of what it was.
      std::printf("Settings damaged, left as they are: %s\n", LogText(path).c_str());
      KeepStoredRecord();
      break;
    default:
      // The record is there but cannot be read now (permissions, a disk error): the player's trophies
      // and score are in it, so it is neither replaced nor written over during this run.
      std::printf("Settings cannot be read, left as they are: %s\n", LogText(path).c_str());
      KeepStoredRecord();
      break;
  }
}

void PROFILE::KeepStoredRecord() {
  m_settings->SetDefaults(0, false);
  m_keepStoredRecord = true;
}

bool PROFILE::MoveRecordAside(const std::string& path) {
  const std::optional<std::string> aside = SYS_UTILS::FreeAsideName(path, kDamagedSuffix);
  if (!aside || Sys().RenameFile(path, *aside) != 0) return false;
  std::printf("Settings damaged, kept as %s\n", LogText(*aside).c_str());
  return true;
}

void PROFILE::KeepShortRecord(const std::string& path) {
  // The bytes present are the player's (trophies, counters, score) and the rest took a new player's
  // values. The short file is copied aside, so that the live record is never missing, and the
  // whole record takes its place.
  std::vector<uint8_t> stored;
  const std::optional<std::string> aside = SYS_UTILS::FreeAsideName(path, kDamagedSuffix);
  if (aside && SYS_UTILS::ReadFileBytes(path, stored) && SYS_UTILS::WriteFileAtomic(*aside, stored.data(), stored.size())) {
    std::printf("Settings short, kept as %s; what they hold is kept\n", LogText(*aside).c_str());
    (void)StoreRecord();
    return;
  }
  // No copy aside: the file is the only trace of what it was, so it is not written over this run.
  std::printf("Settings short, left as they are: %s\n", LogText(path).c_str());
  m_keepStoredRecord = true;
}

void PROFILE::SetDefaultSettings() {
  m_settings->SetDefaults(0, false);
  TakeEngineMode();
  const std::string path = GetPlayerFolder() + kSettingsFile;
  std::printf("Loading default settings%s\n", LogText(path).c_str());
  if (!m_keepStoredRecord) (void)StoreRecord();
  StoreConfig(Shell().GetResolutionWidth(), Shell().GetResolutionHeight());
}

bool PROFILE::StoreRecord() {
  if (WriteRecordFile(GetPlayerFolder() + kSettingsFile, *m_settings)) return true;
  m_writeFailed = true;
  return false;
}

void PROFILE::StoreConfig(int width, int height) {
  if (!Shell().SaveConfig(width, height, m_settings->fullScreen != 0, false)) m_writeFailed = true;
}

bool PROFILE::SaveSettings() {
  const std::string path = GetPlayerFolder() + kSettingsFile;
  std::printf("Saving %s\n", LogText(path).c_str());
  m_settings->Dump();
  bool stored = false;
  if (m_keepStoredRecord) {
    std::printf("Settings not saved over %s, which is kept as it was found\n", LogText(path).c_str());
  } else {
    stored = StoreRecord();
  }

  VAK::ST_GAME& shell = Shell();
  int width = shell.GetResolutionWidth();
  int height = shell.GetResolutionHeight();
  if (m_settings->screen == 0) {
    width = shell.GetDesktopSize().x;
    height = shell.GetDesktopSize().y;
    m_settings->fullScreen = 1;
  } else if (const auto size = PUZZLE_PLAYER_PROFILE::FixedModeSize(m_settings->screen)) {
    std::tie(width, height) = *size;
  } else {
    m_settings->fullScreen = shell.IsFullScreen() ? 1 : 0;
  }
  StoreConfig(width, height);
  if (stored) std::printf("Saved %s\n", LogText(path).c_str());
  return stored;
}

const NAME_NODE* PROFILE::ListPlayers() {
  m_players = Sys().ListDirectory(m_path, "*.*", SYS_UTILS::kListFolders);
  return m_players.get();
}

int PROFILE::GetPlayerScore(const std::string& name) {
  std::printf("4 name %s\n", LogText(name).c_str());
  const std::string path = m_path + name + "/" + kSettingsFile;
  std::printf("Checking... %s\n", LogText(path).c_str());
  if (name != m_playerName && IsValidPlayerName(name) && Sys().FileExists(path)) {
    std::printf("file exist\n");
    PUZZLE_PLAYER_PROFILE scratch;
    if (const int read = ReadRecordFile(path, scratch); read == SYS_UTILS::kBlockRead || read == SYS_UTILS::kBlockShort) {
      std::printf("NAME %s ADR %s SCORE %d\n", LogText(name).c_str(), LogText(path).c_str(), scratch.totalScore);
      return scratch.totalScore;
    }
    return -1;
  }
  if (name == m_playerName) return m_settings->totalScore;
  return -1;
}

PROFILE::~PROFILE() = default;

void PROFILE::OpenManager() {
  {
    const CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_dialog = std::make_unique<GAME::PAZZLE_PROFILE_MANAGER>(0, 0, 0, 0, GAME_RESOURCES::window,
                                                              GAME_RESOURCES::edit_box, m_font);
  }
  m_players = Sys().ListDirectory(m_path, "*.*", SYS_UTILS::kListFolders);
  for (const NAME_NODE* node = m_players.get(); node; node = node->next.get()) {
    // Folders that could not be players (hidden ones, odd names) are not offered.
    if (IsValidPlayerName(node->name)) m_dialog->AddName(node->name);
  }
}

bool PROFILE::AdoptPlayer(const std::string& name) {
  if (!IsValidPlayerName(name)) return false;
  m_playerName = name;
  SaveLastPlayer();
  LoadSettings();
  return true;
}

int PROFILE::UpdateManager() {
  if (!m_dialog) return kNoDialog;
  const int r = m_dialog->Update(0, 0.0f);
  if (r == 0) return kDialogOpen;
  if (r == GAME::PAZZLE_PROFILE_MANAGER::kChosen) {
    // OK with an empty list or no usable selection does nothing: the dialog stays open.
    const std::optional<std::string> chosen = m_dialog->GetSelectedName();
    std::printf("manager send new name\n");
    if (chosen) std::printf("name lengh %zu\n", chosen->size());
    if (!chosen || !AdoptPlayer(*chosen)) {
      std::printf("No usable player selected\n");
      return kDialogOpen;
    }
    m_dialog.reset();
    return kPlayerChanged;
  }
  if (r == GAME::PAZZLE_PROFILE_MANAGER::kDelete) {
    const std::optional<std::string> selected = m_dialog->GetSelectedName();
    if (!selected) return kDialogOpen;
    const std::string path = m_path + *selected;
    std::printf("DELETING %s\n", LogText(path).c_str());
    // Only a direct child folder of the players root, never through a link.
    if (IsValidPlayerName(*selected) && !Sys().RemoveTree(path)) {
      std::printf("Not deleted: %s\n", LogText(path).c_str());
    }
    m_dialog->RemoveSelected();
    const std::optional<std::string> next = m_dialog->GetSelectedName();
    if (!next || !AdoptPlayer(*next)) (void)AdoptPlayer(DefaultPlayerName());
    return kPlayerChanged;
  }
  if (r == GAME::PAZZLE_PROFILE_MANAGER::kCancelled) {
    m_dialog.reset();
    return kNoDialog;
  }
  return kNoDialog;
}

void PROFILE::DrawManager() {
  if (m_dialog) m_dialog->Draw(0);
}

void PROFILE::LayoutManager(int, int) {
  if (m_dialog) m_dialog->Reset();
}

void PROFILE::DrawWelcome(int x, int y, float width) {
  if (!m_font) {
    std::printf("NO FONT IN PROFILE\n");
    return;
  }
  // The greeting stays whole; the name gets what room it leaves (glyph widths simply add up).
  const float greeting = static_cast<float>(m_font->GetTextWidth(GAME_STRINGS::Format("main_header", ""))) *
                         m_font->GetScale();
  const std::string name = m_font->CutToWidth(m_playerName, width - greeting);
  m_font->SetAlignment(0);
  m_font->SetColor(GAME_CONFIG::font_main_color);
  m_font->PrintText(x, static_cast<int>(static_cast<float>(y) * 0.8f), GAME_STRINGS::Format("main_header", name));
}
