// The current player: finds or creates the player folders under the engine's user folder, keeps the
// player's settings record (set.bin), remembers the last player (LC.pzl), runs the player-selection
// dialog and answers other players' total scores for the leaderboard.
//
// Made on the loading thread inside the game object's constructor; used on the main thread afterwards.
// Depends on the engine shell (user folder, game.xml), SYS_UTILS (files) and the string table.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/files/NAME_NODE.h"

class BITMAP_FONT;

namespace GAME {
class PAZZLE_PROFILE_MANAGER;
}

class PROFILE {
 public:
  // Result codes of UpdateManager.
  static constexpr int kNoDialog = 0;
  static constexpr int kDialogOpen = -6;
  static constexpr int kPlayerChanged = -5;

  // The settings record's file in a player folder.
  static constexpr const char* kSettingsFile = "set.bin";

  // A player's record file. A whole or short record is taken (the bytes a short one lacks are those of
  // a new player's record) and sanitized, with a line for each trophy level out of range; on every
  // other result of SYS_UTILS::ReadBlock, which is returned, the record stays untouched.
  static int ReadRecordFile(const std::string& path, PUZZLE_PLAYER_PROFILE& record);
  // False, with a log line, when it could not be written; the old file is kept then.
  static bool WriteRecordFile(const std::string& path, const PUZZLE_PLAYER_PROFILE& record);

  explicit PROFILE(BITMAP_FONT* font);
  ~PROFILE();
  PROFILE(const PROFILE&) = delete;
  PROFILE& operator=(const PROFILE&) = delete;

  PUZZLE_PLAYER_PROFILE* GetSettings() { return m_settings.get(); }
  const std::string& GetName() const { return m_playerName; }

  // The company folder and the players root (the engine's user folder), ending in '/'. Asking changes
  // nothing: the profile keeps the players root it found at construction.
  [[nodiscard]] std::string GetGameFolder() const;
  [[nodiscard]] std::string GetPlayersRoot() const;
  // The current player's folder, ending in '/'. Returned by value: the old shared buffer changed
  // under callers that kept it.
  std::string GetPlayerFolder() const;

  void CreatePlayerFolder();
  void CreateFolders();
  void SaveLastPlayer();
  [[nodiscard]] bool LoadLastPlayer();
  void LoadSettings();
  void SetDefaultSettings();
  // Writes the settings record (set.bin) and the screen mode (game.xml). True when the record was
  // written: false when it failed, or when the stored record is kept as it was found.
  bool SaveSettings();
  // False while the stored record is kept as it was found: it is not written over during this run.
  [[nodiscard]] bool CanStoreRecord() const { return !m_keepStoredRecord; }
  // True once after set.bin or game.xml could not be written (since the last call), so that the game
  // can tell the player that nothing is being stored.
  [[nodiscard]] bool TakeWriteFailure() { return std::exchange(m_writeFailed, false); }

  void OpenManager();
  [[nodiscard]] int UpdateManager();
  void DrawManager();
  void LayoutManager(int width, int height);
  [[nodiscard]] bool IsManagerOpen() const { return m_dialog != nullptr; }
  GAME::PAZZLE_PROFILE_MANAGER* GetManager() { return m_dialog.get(); }

  // The welcome line centred on x, no wider than width: a long player name is drawn cut.
  void DrawWelcome(int x, int y, float width);
  const NAME_NODE* ListPlayers();
  [[nodiscard]] int GetPlayerScore(const std::string& name);

 private:
  // Takes a name chosen in the dialog as the current player; false when the name is not usable.
  bool AdoptPlayer(const std::string& name);
  // Screen code and Full? from the engine's current mode.
  void TakeEngineMode();
  // The record and game.xml writes, each noting a failure for TakeWriteFailure.
  bool StoreRecord();
  void StoreConfig(int width, int height);
  // Before the player's files are read: what a crash left of the end of a picture and of writes. The
  // record to take instead of set.bin's when an undone end could not be written back.
  [[nodiscard]] std::optional<PUZZLE_PLAYER_PROFILE> TidyPlayerFolder();
  // set.bin into the record, with what its damage or absence calls for.
  void ReadSettingsFile(const std::string& path);
  // The game runs on the defaults, and the stored record, which could not be read or kept aside, is not
  // written over this run.
  void KeepStoredRecord();
  // A damaged set.bin renamed aside (numbered after earlier copies); false when it stays where it is.
  bool MoveRecordAside(const std::string& path);
  // After a short set.bin was read into the record: a copy aside, then the whole record in its place.
  void KeepShortRecord(const std::string& path);

  // Kept aside beside set.bin when it is found damaged.
  static constexpr const char* kDamagedSuffix = ".damaged";

  std::string m_path;  // the players root
  // The stored record exists but could not be read, or its damage could not be kept aside: it is not
  // written over until the player changes.
  bool m_keepStoredRecord = false;
  bool m_writeFailed = false;
  std::string m_playerName;
  std::unique_ptr<PUZZLE_PLAYER_PROFILE> m_settings;
  BITMAP_FONT* m_font = nullptr;  // not owned
  std::unique_ptr<NAME_NODE> m_players;
  std::unique_ptr<GAME::PAZZLE_PROFILE_MANAGER> m_dialog;
};
