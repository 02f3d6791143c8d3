// The board of one picture as the game sees it: construction of its sprites and emitters, Init with
// the picture's fit, the update's state machine with the command codes for GAME::PUZZLE, the drawing
// of the whole board, the magnifier, the re-layout after a mode change and the tool toggles.
//
// The play itself (pieces, z-order, groups, counters, band, hint, pocket slide) is BOARD_LOGIC's; this
// object feeds it one input snapshot and the frame step per update, turns its events into sounds,
// effects, emitter bursts and the border hook, and implements the widgets the logic asks for
// (BOARD_UI: the preview frame and the pocket button).
//
// Seams for what comes later: the level-complete window opened at the end of the picture and the
// resolution message shown after a load are held as plain JST::ST slots and polled when present.
//
// Depends on the engine shell (renderer, input, frame step, generator), the game's globals (fonts,
// shared sprites, sounds, board emitters) and the resource names. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GAME/board/BOARD_EFFECTS.h"
#include "GAME/board/BOARD_LOGIC.h"
#include "GAME/board/FLUING_FRAME.h"
#include "GAME/board/PIECE_SPRITES.h"
#include "GAME/board/PUZZLE_POCKET.h"
#include "ST/render/JSPRITE.h"
#include "ST/shell/ST.h"

class Grafix;
class INPUT_STATE;
class PARTIC_CIRCLE;
struct PUZZLE_PLAYER_PROFILE;

namespace VAK {
class PARTIC;
class ST_GAME;
}

namespace GAME {

struct SAVED_PUZZLE;

class PUZZLE_PIECES_SYSTEM : public JST::ST, public BOARD_UI {
 public:
  // Command codes of Update.
  static constexpr int CODE_NONE = 0, CODE_ASSEMBLED = 1, CODE_LEVEL_WINDOW = 54, CODE_LEAVE = -8,
                       CODE_GRAB_HELP = 126, CODE_HINT_CLEARED = 1004, CODE_PREVIEW_CLOSED = 1005,
                       CODE_MAGNIFIER_OFF = 1007;
  // States.
  static constexpr int STATE_NEW = 0, STATE_PREVIEW = 2, STATE_TO_CUT = 3, STATE_PLAYING = 4;

  PUZZLE_PIECES_SYSTEM();
  ~PUZZLE_PIECES_SYSTEM() override;
  PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
  PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

  int Update(int, float) override;
  int Draw(int) override;
  virtual int Idle() { return 0; }

  // The picture from the current pack (or a file), fitted under the size limit (0: the screen height).
  void Init(const std::string& path, int Min, int limit, PUZZLE_PLAYER_PROFILE* record, bool rotation,
            float distortion, int borderType);
  void SetOptions(int Min, float distortion, bool rotation, int borderType);
  // The outlines of the current options drawn over the picture for the cut-setup preview.
  void BuildOutlines(uint32_t colour, bool glow);
  // Cuts the picture into pieces that fly in from outside the screen.
  void Cut();
  // The size the picture is cut at with the current options (PICTURE_FIT's CutPictureSize).
  [[nodiscard]] VECTOR2I PictureCutSize() const;
  // The overlay pass: the magnifier, then the level-complete window and the resolution message.
  void DrawMagnifier();
  void Reset(int limit);
  void SetPlayArea(int width, int height);
  // Where the play panel starts taking the presses (0: no panel); resting pieces keep above it.
  void SetPanelTop(int y);
  void CenterPicture();
  void SetPictureScale(float sx, float sy);
  void SetBackColor(uint32_t argb);
  void SetSmallImage(const std::string& path) { ImgSmAdr = path; }
  [[nodiscard]] float GetDistortion() const { return m_distortion; }
  // The turning option the picture is (or will be) cut with; the logic's flag follows only at the cut.
  [[nodiscard]] bool GetRotation() const { return m_rotation; }
  [[nodiscard]] uint32_t GetBackColor() const { return m_background->GetColor(); }
  void BeforeDestroy() {}

  // Tools; each returns the tool's new state.
  bool ToggleGhost();
  bool ToggleMagnifier();
  bool ToggleFlyFrame();
  bool ToggleBorderFilter();
  bool ShowHint();
  void ClearHint() { m_logic->ClearHint(); }
  void SortPieces();

  // Effects.
  void AddEffect(std::unique_ptr<JST::STE> effect) { m_effects.Add(std::move(effect)); }
  void UpdateEffects() { m_effects.Update(); }
  void DrawEffects() { m_effects.Draw(); }
  void ShowJoinPopup(int x, int y, const std::string& text);
  [[nodiscard]] std::unique_ptr<PUZZLE_EXPENSE> MakePointsText(const std::string& text, int x, int y);
  [[nodiscard]] std::unique_ptr<PARTICLE_BULLET> MakeBullet(int x, int y);
  [[nodiscard]] std::unique_ptr<BONUS> MakeBonus(int x, int y);
  [[nodiscard]] const BOARD_EFFECT_LIST& Effects() const { return m_effects; }

  // Saved puzzles. SaveGame writes a board being played whose picture is not finished into the file it
  // was loaded from, else a new numbered file in the player's folder (videoCode: the current screen
  // mode's code). False, with a log line, when nothing was written; a failed write leaves the old file
  // whole. LoadGame resumes a save on a freshly constructed board and leaves it playing; false, with a
  // log line and the board as constructed, when the file cannot be played.
  [[nodiscard]] bool SaveGame(const std::string& folder, int videoCode);
  [[nodiscard]] bool LoadGame(const std::string& path, PUZZLE_PLAYER_PROFILE* record, int videoCode);

  // The end of the picture, once (the update calls it when the finish flashes end, the game when it
  // quits during them): the pocket closes, the player's record takes the picture's counters and
  // trophies, the picture's end is written through the writer set by SetPictureEnd (record, history,
  // the save it was resumed from), and the level-complete window opens. When the end could not be
  // written (or there is no writer) the record goes back to what it was: the picture counts nowhere.
  void WinLevel();
  // Writes the end of the picture: given the record before the picture (the board's record already
  // holds it), true when the picture counts. Called once, by WinLevel.
  void SetPictureEnd(std::function<bool(const PUZZLE_PLAYER_PROFILE& before)> writer) {
    m_writeEnd = std::move(writer);
  }
  // The last join is made: the picture is complete, whether or not its end has run yet.
  [[nodiscard]] bool IsPictureComplete() const;
  // Whether the picture's end was written (WinLevel has run and the writer succeeded).
  [[nodiscard]] bool IsPictureCounted() const { return m_counted; }
  void SetLevelWindow(std::unique_ptr<JST::ST> window) { m_levelWindow = std::move(window); }
  [[nodiscard]] JST::ST* LevelWindow() { return m_levelWindow.get(); }
  void SetResolutionMessage(std::unique_ptr<JST::ST> message) { m_resolution = std::move(message); }
  [[nodiscard]] JST::ST* ResolutionMessage() { return m_resolution.get(); }
  // A window of the board's own (the resolution message, the level-complete window) is open: it takes
  // every input, and nothing beneath it may act.
  [[nodiscard]] bool IsWindowOpen() const { return m_resolution || (m_levelWon && m_levelWindow); }
  [[nodiscard]] bool IsLevelWon() const { return m_levelWon; }

  // BOARD_UI.
  int PreviewFrameUpdate() override;
  void PreviewFrameZoom(int zoom) override;
  void PreviewFrameMoveBy(int dx, int dy) override;
  int PocketButtonUpdate() override;
  void PocketButtonSetEnabled(bool enabled) override;

  [[nodiscard]] BOARD_LOGIC& Logic() { return *m_logic; }
  [[nodiscard]] const BOARD_LOGIC& Logic() const { return *m_logic; }
  [[nodiscard]] FLUING_FRAME* Frame() { return m_frame.get(); }
  [[nodiscard]] PUZZLE_POCKET& Pocket() { return *m_pocket; }
  [[nodiscard]] JSPRITE* Picture() { return m_picture.get(); }
  [[nodiscard]] const PIECE_SPRITES& PieceSprites() const { return m_pieceSprites; }
  // The spark that flies a join's points to the score.
  [[nodiscard]] const JSPRITE& Spark() const { return *m_snow; }

  int state = STATE_NEW;
  bool firstHelpClosed = false;
  int firstCompletion = 0;
  std::string ImgAdr, ImgSmAdr, ImgPkAdr, loadedFrom;

 private:
  void MakeEmitters();
  // Init with the picture already loaded (a saved game checks it before the board is touched).
  void InitWith(std::unique_ptr<JSPRITE> picture, const std::string& path, int Min, int limit,
                PUZZLE_PLAYER_PROFILE* record, bool rotation, float distortion, int borderType);
  // The size the saved game's picture is cut at again, when the picture is loadable, the file names a
  // size it was cut at that this picture is cut at (SavedCutSize) and the file has a piece for every
  // cell of that cut's grid (pieces beyond the grid are dropped); else none, with a log line.
  [[nodiscard]] std::optional<VECTOR2I> CheckSavedPicture(SAVED_PUZZLE& saved, const JSPRITE& picture,
                                                          const std::string& path) const;
  // The cut itself, of the picture scaled down to the size.
  void CutAt(VECTOR2I size);
  // Not being played, or its picture is finished: there is nothing a save could resume.
  [[nodiscard]] bool SaveRefused() const;
  // The picture itself when it fits the room every screen mode leaves for it (PICTURE_FIT), else a
  // new sprite of it scaled down to fit.
  [[nodiscard]] std::unique_ptr<JSPRITE> FittedPicture(std::unique_ptr<JSPRITE> picture) const;
  // A new sprite of the picture scaled down to the size, in the old one's place; the picture itself
  // when it has that size already or cannot be scaled.
  [[nodiscard]] std::unique_ptr<JSPRITE> ScaledPicture(std::unique_ptr<JSPRITE> picture, VECTOR2I size) const;
  // Scales the sprite (not the picture) for the cut-setup preview, under the size limit.
  void FitPicture(int limit);
  [[nodiscard]] BOARD_METRICS Metrics() const;
  [[nodiscard]] BOARD_INPUT ReadInput() const;
  void ProcessEvents();
  void PlayBoardSound(BOARD_SOUND sound);
  void DrawPlaying();
  void DrawPiece(size_t id);
  void DrawPieceAt(size_t id, float x, float y);
  // The run of same-group pieces from z towards the front: shadows, pieces, then their glows. Returns
  // the z-position of the run's frontmost member.
  int DrawGroupRun(int z);
  // The glows a piece gets from the board's own animations (last join, border walk, finish flashes),
  // each drawn on its own so that they stack: a flash still shows on a glowing group. Only strengths
  // above 0 are given; returns how many.
  using GLOWS = std::array<float, 3>;
  [[nodiscard]] int BoardGlows(size_t id, GLOWS& glows) const;
  // The piece's own highlight (when above 0), then its board glows.
  void DrawGlows(size_t id, float x, float y, float own);
  void DrawPreviewPicture();
  void DrawScore();
  void DrawBand();
  void DrawFrameLines(int x1, int y1, int x2, int y2, uint32_t colour);
  void DrawPreviewState();

  VAK::ST_GAME* m_shell = nullptr;
  Grafix* m_grafix = nullptr;
  INPUT_STATE* m_input = nullptr;
  PUZZLE_PLAYER_PROFILE* m_record = nullptr;

  int m_Min = 3;
  float m_distortion = 0.0f;
  bool m_rotation = false;
  int m_borderType = 0;

  std::unique_ptr<PUZZLE_POCKET> m_pocket;
  std::unique_ptr<BOARD_LOGIC> m_logic;
  PIECE_SPRITES m_pieceSprites;
  std::unique_ptr<FLUING_FRAME> m_frame;
  std::unique_ptr<JSPRITE> m_picture, m_background, m_mask, m_band, m_magnifier, m_bonus, m_snow, m_scorePanel;
  std::unique_ptr<PARTIC_CIRCLE> m_ice, m_join;
  std::unique_ptr<VAK::PARTIC> m_bullet;
  BOARD_EFFECT_LIST m_effects;
  std::unique_ptr<JST::ST> m_levelWindow;
  std::unique_ptr<JST::ST> m_resolution;
  std::function<bool(const PUZZLE_PLAYER_PROFILE&)> m_writeEnd;
  bool m_levelWon = false;
  bool m_counted = false;
  int m_scoreShown = 0;
  std::string m_scoreText;
};

}  // namespace GAME
