// The board's saved games and the end of its picture: writing a game being played, resuming one on a
// fresh board, and the finished picture's record, window and save.
#include <cstdio>
#include <optional>

#include "GAME/board/PICTURE_FIT.h"
#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/board/PUZZLE_RESULT.h"
#include "GAME/board/SAVED_PUZZLE.h"
#include "GAME/screens/JDIALOGWIN.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "ST/render/Grafix.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

bool PUZZLE_PIECES_SYSTEM::SaveRefused() const {
  if (state != STATE_PLAYING || !m_picture || m_logic->Pieces().empty()) {
    std::printf("Nothing saved: no puzzle is being played\n");
    return true;
  }
  // Once the last join is made the picture counts as finished: a save of it would only be deleted by
  // the end of the picture, or resume a picture that is already won.
  if (IsPictureComplete()) {
    std::printf("Nothing saved: the picture is finished\n");
    return true;
  }
  return false;
}

bool PUZZLE_PIECES_SYSTEM::IsPictureComplete() const {
  return m_levelWon || m_levelWindow || m_logic->Progress().finishIndex != -1 || m_logic->Counters().regF <= 1;
}

bool PUZZLE_PIECES_SYSTEM::SaveGame(const std::string& folder, int videoCode) {
  if (SaveRefused()) return false;
  SAVED_PUZZLE saved;
  saved.ImgAdr = ImgAdr;
  saved.ImgSmAdr = ImgSmAdr;
  saved.ImgPkAdr = ImgPkAdr;
  // The count as the cut took it for the picture as loaded (Cut): the file is refused on loading when
  // it names one the cutter would change.
  saved.Min = m_Min;
  // The size the picture was cut at (Cut): a later version may cut this picture at another size, and
  // the save must cut to these very pieces again.
  const VECTOR2I cut = m_grafix->GetTextureSize(m_picture->GetTexture());
  saved.cutW = cut.x;
  saved.cutH = cut.y;
  saved.distort = DistortPercent(m_distortion);
  saved.typeborder = m_borderType;
  saved.regRes = videoCode;
  m_logic->FillSaved(saved);
  const std::optional<std::string> path = SaveGameFile(folder, loadedFrom, GAME_CONFIG::max_save, saved);
  if (!path) {
    std::printf("Nothing saved: the game could not be written\n");
    return false;
  }
  return true;
}

std::optional<VECTOR2I> PUZZLE_PIECES_SYSTEM::CheckSavedPicture(SAVED_PUZZLE& saved, const JSPRITE& picture,
                                                                const std::string& path) const {
  if (picture.GetTexture() == nullptr || picture.GetTexture() == m_grafix->GetDefaultTexture()) {
    std::printf("Saved puzzle refused: %s: the picture %s cannot be read\n", LogText(path).c_str(),
                LogText(saved.ImgAdr).c_str());
    return std::nullopt;
  }
  const VECTOR2I native = m_grafix->GetTextureSize(picture.GetTexture());
  const VECTOR2I fitted = FittedPictureSize(native.x, native.y);  // the size Init keeps it at
  if (ClampMin(fitted.x, fitted.y, saved.Min) != saved.Min) {
    std::printf("Saved puzzle refused: %s: %d pieces do not fit the picture\n", LogText(path).c_str(), saved.Min);
    return std::nullopt;
  }
  // The file's size is only believed where this picture is cut at it: no other size is ever cut.
  const std::optional<VECTOR2I> size = SavedCutSize(fitted, saved.Min, {saved.cutW, saved.cutH});
  if (!size) {
    std::printf("Saved puzzle refused: %s: the picture is not cut at %dx%d\n", LogText(path).c_str(), saved.cutW,
                saved.cutH);
    return std::nullopt;
  }
  const CUT_GRID grid = ComputeGrid(size->x, size->y, saved.Min);
  if (!FitPiecesToGrid(saved, static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows))) return std::nullopt;
  return size;
}

namespace {

// The saved picture's pack current for the scope; none for a plain file (whatever the caller had set).
struct SAVED_PACK {
  explicit SAVED_PACK(const std::string& pack) {
    if (pack.empty()) {
      SYS_UTILS::Get().SetPackPath(nullptr).SetPackPassword(nullptr);
    } else {
      current.emplace(pack);
    }
  }
  std::optional<CURRENT_PACK> current;
};

}  // namespace

bool PUZZLE_PIECES_SYSTEM::LoadGame(const std::string& path, PUZZLE_PLAYER_PROFILE* record, int videoCode) {
  std::printf("Loading... %s\n", LogText(path).c_str());
  if (state != STATE_NEW || m_picture) {
    std::printf("Saved puzzle not loaded: the board is in use\n");
    return false;
  }
  std::optional<SAVED_PUZZLE> saved = ReadSavedPuzzle(path);
  std::printf("loaded\n");
  if (!saved) return false;

  std::unique_ptr<JSPRITE> picture;
  {
    const SAVED_PACK pack(saved->ImgPkAdr);
    picture = std::make_unique<JSPRITE>(saved->ImgAdr);
  }
  const std::optional<VECTOR2I> cutSize = CheckSavedPicture(*saved, *picture, path);
  if (!cutSize) return false;

  std::printf("initialisation\n");
  {
    const SAVED_PACK pack(saved->ImgPkAdr);
    // Rotation off: the cut leaves every piece upright, ready for the saved turns.
    InitWith(std::move(picture), saved->ImgAdr, saved->Min, 0, record, false,
             static_cast<float>(saved->distort) / 100.0f, saved->typeborder);
  }
  ImgPkAdr = saved->ImgPkAdr;
  ImgSmAdr = saved->ImgSmAdr;
  CutAt(*cutSize);
  m_rotation = saved->rt;
  BOARD_TOOLS tools = m_logic->Tools();
  tools.rotation = saved->rt;
  m_logic->SetTools(tools);
  m_logic->RestoreSaved(*saved);
  loadedFrom = path;

  std::printf("tmp\n= %d\nres\n= %d\n", saved->regRes, videoCode);
  if (saved->regRes != videoCode) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_resolution = std::make_unique<PUZZLE_MESSAGE_RESOLUTION>();
  }
  state = STATE_PLAYING;
  m_logic->SetScoreTarget(saved->regSc);
  Reset(0);
  return true;
}

void PUZZLE_PIECES_SYSTEM::WinLevel() {
  if (m_levelWon) return;
  m_levelWon = true;
  m_logic->ClosePocket();

  const BOARD_COUNTERS& c = m_logic->Counters();
  FINISHED_BOARD board;
  board.regT = c.regT;
  board.regTa = c.regTa;
  board.regH = c.regH;
  board.regCg = c.regCg;
  board.regSc = c.regSc;
  board.regPf = c.regPf;
  board.regBr = c.regBr;
  board.regF = c.regF;
  board.regGVN = c.regGVN;
  board.regGVN2 = c.regGVN2;
  board.regFastGlue = c.regFastGlue;
  board.regFinishP = c.regFinishP;
  board.columns = m_logic->Columns();
  board.rows = m_logic->Rows();
  board.rotation = m_logic->Tools().rotation;
  board.Min = m_logic->Min();
  PUZZLE_PLAYER_PROFILE scratch;
  PUZZLE_PLAYER_PROFILE& record = m_record ? *m_record : scratch;
  const PUZZLE_PLAYER_PROFILE before = record;
  PUZZLE_RESULT result =
      ApplyFinishedPicture(board, record, TROPHY_THRESHOLDS::FromConfig(), LOCAL_DATE::Today());

  // Record, history and save change together or not at all (the writer's business); the record in
  // memory follows what was written.
  m_counted = m_record && m_writeEnd && m_writeEnd(before);
  if (!m_counted) {
    record = before;
    // The trophies were not stored: the window must not show the player levels they do not have.
    result.trophies.fill(0);
    std::printf("The picture is not counted%s\n", loadedFrom.empty() ? "" : "; its save is kept");
  }

  if (!m_levelWindow) {
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_levelWindow = std::make_unique<JDIALOGWIN>(GAME_RESOURCES::window, result);
  }
  std::printf("Level win OK\n");
}

}  // namespace GAME
