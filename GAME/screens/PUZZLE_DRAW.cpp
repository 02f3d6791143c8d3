// The game object's two drawing passes: the play field (pass 1, only while a picture is played) and
// the overlay on top of everything (the menu, the cut setup, the play's windows).
#include <cmath>
#include <cstdio>

#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/board/SAVED_PUZZLE.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/LIDER_BOARD.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_CHANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_MESSAGE_WRITE.h"
#include "GAME/screens/PUZZLE_OPTIONS_GAME.h"
#include "GAME/screens/PUZZLE_PACK.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/SCORE_BOARD.h"
#include "GAME/screens/SavePanel.h"
#include "GAME/screens/TROFEI_PANEL.h"
#include "GAME/screens/WINDOW_PARTS.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PROFILE.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/render/Grafix.h"
#include "ST/ui/JBUTTON.h"
#include "ST/render/PARTIC.h"
#include "ST/shell/ST_GAME.h"
#include "ST/platform/Log.h"

namespace GAME {

int PUZZLE::Draw(int) {
  if (m_state != kPlaying) return 0;
  m_background->Draw(0);
  DrawBorders();
  if (m_board) m_board->Draw(0);
  if (m_playPanel) {
    // Not updated beneath the window or once hidden, the tool that was under the pointer would stay
    // lifted and lit.
    if (IsPlayPanelHeld()) m_playPanel->Settle();
    m_playPanel->Draw(0);
  }
  return 0;
}

bool PUZZLE::IsPlayPanelHeld() const {
  const bool helpHolds = m_hint && m_hint->IsModal();
  const bool boardHolds = m_board && m_board->IsWindowOpen();
  const bool hidden = m_playPanel && !m_playPanel->IsShown();
  return m_options || m_saveQuest || m_quitQuest || helpHolds || m_writeMessage || boardHolds || hidden;
}

void PUZZLE::DrawBorders() {
  constexpr float kQuarterTurn = -static_cast<float>(M_PI) / 2.0f;
  const float w = static_cast<float>(m_screenWidth);
  const float h = static_cast<float>(m_screenHeight);
  m_border->SetAnchor(JSPRITE::ANCHOR_TOP_LEFT);
  m_border->DrawAt(0.0f, 0.0f);
  m_border->DrawAtAngle(0.0f, h, kQuarterTurn);
  m_border->SetAnchor(JSPRITE::ANCHOR_TOP_RIGHT);
  m_border->DrawAt(w, 0.0f);
  m_border->DrawAtAngle(0.0f, 0.0f, kQuarterTurn);
}

void PUZZLE::DrawOverlay() {
  if (m_state == kPlaying) {
    if (m_options) m_options->Draw(0);
    if (m_saveQuest) m_saveQuest->Draw(0);
    if (m_quitQuest) m_quitQuest->Draw(0);
    // The panel is not updated beneath an open window or a help that holds the game, nor once hidden,
    // so its button hints would stay frozen on top of them.
    if (m_playPanel && !IsPlayPanelHeld()) m_playPanel->DrawHints();
    if (m_board) m_board->DrawMagnifier();
    if (m_hint) m_hint->Draw(0);
  } else if (m_state == kParameters && m_changeScreen) {
    m_background->Draw(0);
    // The preview is not cut: its pieces are those of the grid its outlines were drawn with.
    int count = 0;
    if (m_board && m_board->Picture()) {
      const CUT_GRID grid =
          ComputeGrid(m_board->Picture()->GetWidth(), m_board->Picture()->GetHeight(), m_changeScreen->GetCount());
      count = grid.columns * grid.rows;
    }
    // Rounded as the save stores it: truncating 0.53f * 100 would show 52 under a slider at 53.
    m_changeScreen->Draw(m_board ? DistortPercent(m_board->GetDistortion()) : 0, count);
    if (m_board) m_board->Draw(0);
    DrawBorders();
  } else {
    DrawMenu();
  }
  if (m_writeMessage) m_writeMessage->Draw(0);
  m_trail->Draw(0);
  m_click->Draw(0);
}

void PUZZLE::DrawMenu() {
  Grafix* renderer = VAK::ST_GAME::Get()->GetGrafix();
  m_background->Draw(0);
  renderer->SetSmoothFilter(true);
  m_leftCorner->Draw(0);
  m_rightCorner->Draw(0);
  renderer->SetSmoothFilter(false);
  DrawBorders();
  m_menuPanel->Draw(0);
  m_playerButton->Draw(0);
  m_playerLabel->Draw(0);
  // The text starts 43 pixels left of the label's centre and keeps inside its tag, which ends 4 pixels
  // in from the label's right edge and rounds off over 12 more: a long text is made smaller rather
  // than run past the tag or, at 1024 x 768, off the screen.
  const float tagRoom = static_cast<float>(m_playerLabel->GetQuadWidth()) / 2.0f + 43.0f - 16.0f;
  PrintFitted(font, JSPRITE::ANCHOR_LEFT, m_playerLabel->position.x - 43.0f, m_playerLabel->position.y + 16.0f,
              GAME_STRINGS::change_player, tagRoom);
  // The welcome line keeps to the plate's paper, which starts 24 pixels in from each side of the image
  // (the wooden rim), and 12 more off the rim.
  const VECTOR2I center = VAK::ST_GAME::Get()->GetCenter();
  const float plateRoom = static_cast<float>(m_playerButton->GetQuadWidth()) - 2.0f * (24.0f + 12.0f);
  m_profile->DrawWelcome(center.x, static_cast<int>(static_cast<float>(m_playerButton->GetHeight()) * 0.4f + 5.0f),
                         plateRoom);
  m_book->Draw();
  if (!m_packs.empty() && m_category <= PUZZLE_PACK_COUNT) {
    m_packs[static_cast<size_t>(m_category - 1)]->Draw();
  } else if (m_category == kSavesCategory) {
    m_saves->Draw();
  }
  m_book->DrawTitles();
  BUTTONACT* const buttons[] = {m_settingsButton.get(), m_scoreButton.get(),  m_cutButton.get(), m_exitButton.get(),
                                m_playButton.get(),     m_trophyButton.get(), m_topButton.get()};
  for (BUTTONACT* b : buttons) b->Draw(0);
  for (BUTTONACT* b : buttons) b->DrawHint();
  if (platform::Verbose()) std::printf("3\n");
  m_profile->DrawManager();
  if (m_settingsWindow) m_settingsWindow->Draw(0);
  if (m_liderBoard) m_liderBoard->Draw(0);
  if (m_scoreBoard) m_scoreBoard->Draw(0);
  if (m_trophyPanel) m_trophyPanel->Draw(0);
  if (m_quitQuest) m_quitQuest->Draw(0);
}

}  // namespace GAME
