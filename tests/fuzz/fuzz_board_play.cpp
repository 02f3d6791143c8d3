// libFuzzer harness of a resumed game played with any input. The bytes hold a saved puzzle (its text
// up to the first backslash that is not doubled) and then a script of player actions. The save is read
// as the game reads it and put back onto a fresh cut of a small picture, as the board does when a game
// is resumed; then every action runs through the board's logic: presses, drags, releases and right
// presses anywhere, hints, sorts, the pocket button, the preview frame, the border filter, steps of up
// to half a minute, the realignment and the save. After every action the z-order must still hold each
// piece exactly once and every piece must lie at a finite point; a crash, a leak or undefined
// behaviour is a finding as well.
//
// An action is one byte (its kind, modulo 13) and its arguments: points as two little-endian int16
// (x and y in quarter pixels), a step as one byte (eighths of a second).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "GAME/board/BOARD_LOGIC.h"
#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/SAVED_PUZZLE.h"
#include "fuzz_util.h"
#include "ST/shell/RANDOM_GEN.h"

namespace {

using namespace GAME;

constexpr int kPictureW = 128;
constexpr int kPictureH = 96;
constexpr size_t kMaxActions = 3000;

class FUZZ_UI : public BOARD_UI {
 public:
  int frameCode = 0;
  int pocketCode = 0;
  int PreviewFrameUpdate() override { return frameCode; }
  void PreviewFrameZoom(int) override {}
  void PreviewFrameMoveBy(int, int) override {}
  int PocketButtonUpdate() override { return pocketCode; }
  void PocketButtonSetEnabled(bool) override {}
};

BOARD_METRICS Metrics() {
  BOARD_METRICS m;
  m.pictureW = kPictureW;
  m.pictureH = kPictureH;
  m.pocketCornerW = m.pocketCornerH = 50;
  m.pocketButtonX = m.pocketButtonY = 32;
  m.pocketButtonCellW = m.pocketButtonCellH = 64;
  return m;
}

// The cut of the small picture for a piece count and distortion, made once (without its images, which
// the logic does not read).
const CUT_RESULT& Cut(int Min, int distort) {
  static std::map<std::pair<int, int>, CUT_RESULT> cuts;
  const auto key = std::make_pair(Min, distort);
  auto it = cuts.find(key);
  if (it != cuts.end()) return it->second;
  static std::vector<uint32_t> pixels(kPictureW * kPictureH, 0xFF808080u);
  CUT_PARAMS params;
  params.Min = Min;
  params.distortion = static_cast<float>(distort) / 100.0f;
  RANDOM_GEN rng;
  CUT_RESULT cut = CutPicture({pixels.data(), kPictureW, kPictureH}, params, rng, 1);
  for (CUT_PIECE& piece : cut.pieces) piece.pixels.clear();
  cut.mask.clear();
  return cuts.emplace(key, std::move(cut)).first->second;
}

class ACTIONS {
 public:
  explicit ACTIONS(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
  [[nodiscard]] bool More() const { return m_at < m_bytes.size(); }
  uint8_t Byte() { return m_at < m_bytes.size() ? m_bytes[m_at++] : 0; }
  float Coordinate() {
    const uint8_t lo = Byte();
    const uint8_t hi = Byte();
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8))) / 4.0f;
  }

 private:
  std::vector<uint8_t> m_bytes;
  size_t m_at = 0;
};

void Check(const BOARD_LOGIC& board) {
  std::vector<int> order = board.ZOrder();
  std::sort(order.begin(), order.end());
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] != static_cast<int>(i)) std::abort();
  }
  if (order.size() != board.Pieces().size()) std::abort();
  for (const PUZZLE_PIECE& p : board.Pieces()) {
    if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y)) std::abort();
  }
  if (board.HeldId() < -1 || board.HeldId() >= static_cast<int>(board.Pieces().size())) std::abort();
}

class GAME_UNDER_TEST {
 public:
  explicit GAME_UNDER_TEST(const SAVED_PUZZLE& saved) : m_board(Metrics(), m_rng) {
    m_board.LoadCut(Cut(saved.Min, saved.distort), saved.Min, false);
    BOARD_TOOLS tools = m_board.Tools();
    tools.rotation = saved.rt;
    m_board.SetTools(tools);
    m_board.RestoreSaved(saved);
    m_board.SetPlayer({true, false, false});
  }

  void Frame(float dt, int left, int right = 0) {
    m_board.Advance(dt);
    BOARD_INPUT in;
    in.mouseX = m_x;
    in.mouseY = m_y;
    in.left = left;
    in.right = right;
    (void)m_board.HandlePlay(in, m_ui, dt);
    m_ui.frameCode = 0;
    m_ui.pocketCode = 0;
    (void)m_board.TakeEvents();
  }

  void Play(ACTIONS& actions) {
    for (size_t n = 0; n < kMaxActions && actions.More(); ++n) {
      Act(actions);
      Check(m_board);
    }
  }

 private:
  void MoveTo(ACTIONS& actions) {
    m_x = actions.Coordinate();
    m_y = actions.Coordinate();
  }

  void Act(ACTIONS& actions) {
    constexpr float kStep = 1.0f / 60.0f;
    switch (actions.Byte() % 13) {
      case 0: MoveTo(actions); Frame(kStep, 0); break;
      case 1: MoveTo(actions); Frame(kStep, 1); break;
      case 2: MoveTo(actions); Frame(kStep, 2); break;
      case 3: MoveTo(actions); Frame(kStep, -1); break;
      case 4: MoveTo(actions); Frame(kStep, actions.Byte() % 2 == 0 ? 0 : 2, 1); break;
      case 5: (void)m_board.ShowHint(); break;
      case 6: m_board.SortPieces(); break;
      case 7: m_ui.pocketCode = 1; Frame(kStep, 0); break;
      case 8: Frame(static_cast<float>(actions.Byte()) / 8.0f, 0); break;
      case 9: m_board.RealignGroups(); break;
      case 10: Save(); break;
      case 11: (void)m_board.ToggleBorderFilter(); break;
      case 12: {
        BOARD_TOOLS tools = m_board.Tools();
        tools.preview = true;
        m_board.SetTools(tools);
        m_ui.frameCode = static_cast<int>(actions.Byte() % 9) - 3;
        Frame(kStep, 0);
        break;
      }
    }
    (void)m_board.TakeEvents();
  }

  // What the board writes must read back (or be refused with a log line), never break the reader.
  void Save() {
    SAVED_PUZZLE saved;
    saved.ImgAdr = "p.jpg";
    saved.Min = m_board.Min();
    m_board.FillSaved(saved);
    for (const SAVED_PIECE& p : saved.pieces) {
      if (!std::isfinite(p.posx) || !std::isfinite(p.posy)) std::abort();
    }
    const std::string path = fuzz::Folder() + "/play.pzl";
    if (WriteSavedPuzzle(path, saved)) (void)ReadSavedPuzzle(path);
  }

  RANDOM_GEN m_rng;
  FUZZ_UI m_ui;
  BOARD_LOGIC m_board;
  float m_x = 0.0f, m_y = 0.0f;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Folder();
  FuzzedDataProvider input(data, size);
  const std::string text = input.ConsumeRandomLengthString(1 << 16);
  std::optional<SAVED_PUZZLE> saved =
      ParseSavedPuzzle(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (!saved) return 0;
  // As the board checks a save against its picture before it cuts it.
  if (ClampMin(kPictureW, kPictureH, saved->Min) != saved->Min) return 0;
  const CUT_GRID grid = ComputeGrid(kPictureW, kPictureH, saved->Min);
  if (!FitPiecesToGrid(*saved, static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows))) return 0;
  GAME_UNDER_TEST game(*saved);
  ACTIONS actions(input.ConsumeRemainingBytes<uint8_t>());
  game.Play(actions);
  return 0;
}
