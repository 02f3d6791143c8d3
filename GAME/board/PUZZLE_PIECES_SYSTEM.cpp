/*
 * Connects the board logic to the renderer, sound and effects for one puzzle. Init loads and fits
 * the picture and builds the outline mask and preview frame. Update then walks the preview, cut
 * and play states; the cut scales the picture, hands the pieces to the logic and uploads their
 * sprites. The logic reports sounds, score popups and sparkles as events, which ProcessEvents
 * drains after each step of play and each tool toggle. Metrics are rebuilt and pushed to the logic
 * whenever the picture or layout changes.
 */
#include "GAME/board/PUZZLE_PIECES_SYSTEM.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GAME/board/PICTURE_FIT.h"
#include "GAME/board/PIECE_CUTTER.h"
#include "GAME/startup/GAME_CONFIG.h"
#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"
#include "GAME/startup/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/startup/STARTUP.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/render/Grafix.h"
#include "ST/shell/INPUT_STATE.h"
#include "ST/render/PARTIC.h"
#include "ST/render/PARTIC_CIRCLE.h"
#include "ST/render/PIXEL_OPS.h"
#include "ST/audio/SOUND_SAMPLE.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

namespace {

constexpr uint32_t kBandColour = 0x661E90FFu;

}  // namespace

PUZZLE_PIECES_SYSTEM::PUZZLE_PIECES_SYSTEM()
    : m_shell(VAK::ST_GAME::Get()), m_grafix(m_shell->GetGrafix()), m_pieceSprites(*m_shell->GetGrafix()) {
  std::printf("puzzle piece constructor\n");
  m_input = m_shell->GetInput();
  {
    // Each sprite is loaded inside a CURRENT_PACK scope that names the pack it comes from.
    CURRENT_PACK pack(GAME_RESOURCES::gui_pack);
    m_background = std::make_unique<JSPRITE>(GAME_RESOURCES::choice_color_back);
  }
  {
    CURRENT_PACK pack(GAME_RESOURCES::level_pack);
    m_scorePanel = std::make_unique<JSPRITE>(GAME_RESOURCES::up_score_punel);
  }
  m_scorePanel->SetPosition(m_shell->GetCenter().x, 0);
  m_scorePanel->SetAnchor(JSPRITE::ANCHOR_TOP);
  m_scorePanel->ClampUV();
  // The pocket is made before the logic because Metrics reads its corner and button. The picture
  // is still empty here, so the logic starts without a picture size.
  m_pocket = std::make_unique<PUZZLE_POCKET>();
  m_logic = std::make_unique<BOARD_LOGIC>(Metrics(), *m_shell->GetRandom());
  SetPlayArea(m_shell->GetWidth(), m_shell->GetHeight());

  // The magnifier draws from the renderer's render texture.
  m_magnifier = std::make_unique<JSPRITE>(m_grafix->GetRenderTexture());
  m_magnifier->SetSize(200, 150);
  m_magnifier->SetBlend(0);
  MakeEmitters();

  std::printf("texture create\n");
  // The band is a 10x10 texture filled with one colour. Its pivot at the top-left makes its
  // position that corner.
  VAKTEX bandTexture = m_grafix->TextureCreate(10, 10);
  std::printf("pillALL\n");
  FillTexture(*m_grafix, kBandColour, bandTexture);
  std::printf("create allocation\n");
  m_band = std::make_unique<JSPRITE>(bandTexture);
  m_band->SetPosition(100, 100);
  m_band->SetPivot(0, 0);

  m_logic->ResetCounters();
  std::printf("sound stop\n");
  // Menu music stops and game music starts; the destructor swaps them back.
  if (SOUND_SAMPLE* menu = GAME_SOUNDS::game_01.load()) menu->Stop();
  SOUND_SAMPLE* music = GAME_SOUNDS::game_02.load();
  std::printf("sound render %p\n", static_cast<void*>(music));
  std::printf("%d\n", music ? music->Play(0) : -1);
  std::printf("Piece con 2007\n");
}

void PUZZLE_PIECES_SYSTEM::MakeEmitters() {
  CURRENT_PACK pack(GAME_RESOURCES::effects_pack);
  m_bonus = std::make_unique<JSPRITE>(GAME_RESOURCES::bonus);
  m_bonus->SetScale(0.5f, 0.5f);
  m_snow = std::make_unique<JSPRITE>(GAME_RESOURCES::snow);
  m_snow->SetColor(0x88FFFFFFu);
  m_snow->SetScale(0.4f, 0.4f);
  m_snow->SetBlend(2);

  m_ice = std::make_unique<PARTIC_CIRCLE>(GAME_RESOURCES::ice, 0, 0);
  m_ice->SetPreset(2);
  m_ice->sizeFactor = 0.3f;
  m_ice->templateItem.lifetime = 2.0f;
  m_ice->templateItem.vx = 8.0f;
  m_ice->color1 = m_ice->color2 = 0xFFFFFFFFu;
  m_ice->color3 = 0xAAFDE910u;
  m_ice->templateItem.color = 0xFFFFFFFFu;
  // The sparkle image is light on opaque black, made to be added: alpha blending would show black
  // squares around every sparkle, so the ice is drawn additively like the other two.
  m_ice->blend = 5;

  m_join = std::make_unique<PARTIC_CIRCLE>(GAME_RESOURCES::snow, 0, 0);
  m_join->SetPreset(2);
  m_join->sizeFactor = 0.2f;
  m_join->color1 = 0x00FF0000u;
  m_join->color2 = 0xFFFF4D00u;
  m_join->color3 = 0x00FFCC00u;
  m_join->templateItem.lifetime = 1.0f;
  m_join->templateItem.vy = 0.0f;
  m_join->templateItem.ay = 30.0f;
  m_join->templateItem.color = m_join->color1;
  m_join->blend = 5;

  m_bullet = std::make_unique<VAK::PARTIC>(GAME_RESOURCES::snow, 0, 0);
  m_bullet->SetPreset(0);
  m_bullet->sizeFactor = 0.1f;
  m_bullet->spread = 6.2831855f;
  m_bullet->templateItem.lifetime = 2.0f;
  m_bullet->templateItem.vy = 30.0f;
  m_bullet->templateItem.ay = 30.0f;
  m_bullet->color1 = 0x00FFFFFFu;
  m_bullet->color2 = 0x77FFFFFFu;
  m_bullet->color3 = 0x00FFFFFFu;
  m_bullet->templateItem.color = m_bullet->color1;
  m_bullet->blend = 5;

  for (VAK::PARTIC* e : {static_cast<VAK::PARTIC*>(m_ice.get()), static_cast<VAK::PARTIC*>(m_join.get()),
                         m_bullet.get()}) {
    // With no count and no rate, none of the three emits on its own. Particles appear only from
    // BurstAt calls on board events and from the effects that are given these emitters.
    e->maxCount = 0;
    e->SetRate(0.0f);
  }
  // boardEmitters holds plain pointers to the three emitters; the destructor clears it before
  // freeing them.
  boardEmitters = {m_ice.get(), m_join.get(), m_bullet.get()};
}

PUZZLE_PIECES_SYSTEM::~PUZZLE_PIECES_SYSTEM() {
  std::printf("~PUZZLE_PIECES_SYSTEM()\n");
  m_picture.reset();
  m_mask.reset();
  m_frame.reset();
  m_pocket.reset();
  m_bonus.reset();
  m_band.reset();
  m_snow.reset();
  boardEmitters = {nullptr, nullptr, nullptr};
  m_ice.reset();
  m_join.reset();
  m_bullet.reset();
  m_levelWindow.reset();
  std::printf("Win panel ok\n");
  if (SOUND_SAMPLE* menu = GAME_SOUNDS::game_01.load()) menu->Play(0);
  if (SOUND_SAMPLE* music = GAME_SOUNDS::game_02.load()) music->Stop();
  std::printf("Points ok\n");
  m_pieceSprites.Clear();
  std::printf("Pisec ok\n");
  m_effects.Clear();
  m_resolution.reset();
  // The render target is the renderer's: the magnifier only borrows it.
  if (m_magnifier) m_magnifier->SetTexture(nullptr);
  std::printf("~PUZZLE_PIECES_SYSTEM() OK!\n");
}

BOARD_METRICS PUZZLE_PIECES_SYSTEM::Metrics() const {
  BOARD_METRICS m;
  m.width = m_shell->GetWidth();
  m.height = m_shell->GetHeight();
  m.centre = m_shell->GetCenter();
  // Without a picture, the picture size keeps the BOARD_METRICS defaults. The pocket is read
  // unconditionally, so it must exist.
  if (m_picture) {
    m.pictureW = m_grafix->GetTextureWidth(m_picture->GetTexture());
    m.pictureH = m_grafix->GetTextureHeight(m_picture->GetTexture());
  }
  const VECTOR2I corner = m_pocket->GetCornerSize();
  m.pocketCornerW = corner.x;
  m.pocketCornerH = corner.y;
  POCKET_BUTTON& button = m_pocket->Button();
  m.pocketButtonX = int(button.position.x);
  m.pocketButtonY = int(button.position.y);
  m.pocketButtonCellW = button.GetCellSize().x;
  m.pocketButtonCellH = button.GetCellSize().y;
  return m;
}

void PUZZLE_PIECES_SYSTEM::SetPlayArea(int width, int height) { m_logic->SetPlayArea(width, height); }

void PUZZLE_PIECES_SYSTEM::SetPanelTop(int y) { m_logic->SetPanelTop(y); }

// ---- Init and layout ----

void PUZZLE_PIECES_SYSTEM::Init(const std::string& path, int Min, int limit, PUZZLE_PLAYER_PROFILE* record,
                                bool rotation, float distortion, int borderType) {
  InitWith(std::make_unique<JSPRITE>(path), path, Min, limit, record, rotation, distortion, borderType);
}

std::unique_ptr<JSPRITE> PUZZLE_PIECES_SYSTEM::FittedPicture(std::unique_ptr<JSPRITE> picture) const {
  const VECTOR2I size = m_grafix->GetTextureSize(picture->GetTexture());
  return ScaledPicture(std::move(picture), FittedPictureSize(size.x, size.y));
}

std::unique_ptr<JSPRITE> PUZZLE_PIECES_SYSTEM::ScaledPicture(std::unique_ptr<JSPRITE> picture, VECTOR2I size) const {
  const VECTOR2I from = m_grafix->GetTextureSize(picture->GetTexture());
  // The picture comes back unchanged when it already has the size, when scaling gives no pixels,
  // or when the new texture cannot be locked; in that last case the new texture is released. The
  // source lock closes before the new texture is made.
  if (size == from) return picture;
  std::vector<uint32_t> pixels;
  {
    const LOCKED_TEXTURE source(*m_grafix, picture->GetTexture());
    pixels = ScalePixelsDown(source.Grid(), size.x, size.y);
  }
  if (pixels.empty()) return picture;
  std::printf("Picture fitted from %dx%d to %dx%d\n", from.x, from.y, size.x, size.y);
  VAKTEX texture = m_grafix->TextureCreate(size.x, size.y);
  {
    const LOCKED_TEXTURE target(*m_grafix, texture);
    if (!target.Grid().cells) {
      (void)m_grafix->ReleaseTexture(texture);
      return picture;
    }
    std::copy(pixels.begin(), pixels.end(), target.Grid().cells);
  }
  // The new sprite copies position, scale and colour, and the old sprite is destroyed when picture
  // goes out of scope.
  auto scaled = std::make_unique<JSPRITE>(texture);
  scaled->SetUV(0.0f, 0.0f, 1.0f, 1.0f);  // drawn whole, as a picture read from a file is
  scaled->SetPosition(int(picture->position.x), int(picture->position.y));
  scaled->SetScale(picture->scale.x, picture->scale.y);
  scaled->SetColor(picture->GetColor());
  return scaled;
}

void PUZZLE_PIECES_SYSTEM::InitWith(std::unique_ptr<JSPRITE> picture, const std::string& path, int Min, int limit,
                                    PUZZLE_PLAYER_PROFILE* record, bool rotation, float distortion, int borderType) {
  std::printf("PIECE SYSTEM    Init\n");
  const char* pack = SYS_UTILS::Get().GetPackPath();
  // A missing pack path is kept as an empty string.
  ImgPkAdr = pack ? pack : "";
  SetOptions(Min, distortion, rotation, borderType);
  m_record = record;
  ImgAdr = path;
  std::printf("===================== %s\n", LogText(path).c_str());

  m_picture = FittedPicture(std::move(picture));
  const VECTOR2I size = m_grafix->GetTextureSize(m_picture->GetTexture());
  // The texture is at least 1x1, so the mask has one even for an empty picture.
  VAKTEX maskTexture = m_grafix->TextureCreate(std::max(size.x, 1), std::max(size.y, 1));
  m_mask = std::make_unique<JSPRITE>(maskTexture);
  FitPicture(limit);
  {
    CURRENT_PACK levelPack(GAME_RESOURCES::level_pack);
    m_frame = std::make_unique<FLUING_FRAME>(size.x, size.y);
  }
  m_frame->Place(50, 50);
  m_frame->SetZoom(2);
  // The metrics are pushed after the picture is fitted, so the logic sees its size.
  m_logic->SetMetrics(Metrics());
  m_logic->ResetCounters();
  std::printf("PIECE SYSTEM    Init compleate\n");
}

void PUZZLE_PIECES_SYSTEM::SetOptions(int Min, float distortion, bool rotation, int borderType) {
  m_Min = Min;
  m_distortion = distortion;
  m_rotation = rotation;
  m_borderType = borderType;
}

void PUZZLE_PIECES_SYSTEM::FitPicture(int limit) {
  const int height = m_shell->GetHeight();
  // A limit of 0 means the whole screen height, and a 5% margin is kept above and below. Height
  // 768 with limit 0 leaves 768 - 2 × 38 = 692, so a picture 1000 tall is scaled by 0.692; a
  // picture that fits keeps its scale.
  if (limit == 0) limit = height;
  if (!m_picture) return;
  const int available = limit - 2 * int(0.05f * float(height));
  const int imageHeight = m_grafix->GetTextureHeight(m_picture->GetTexture());
  if (imageHeight > available && imageHeight > 0) {
    const float s = (float(available) * 100.0f / float(imageHeight)) / 100.0f;
    SetPictureScale(s, s);
  }
  // The picture is centred across the screen at half the limit vertically, and the mask follows so
  // the outlines stay over it.
  m_picture->SetPosition(m_shell->GetWidth() / 2, limit / 2);
  if (m_mask) m_mask->SetPosition(int(m_picture->position.x), int(m_picture->position.y));
}

void PUZZLE_PIECES_SYSTEM::SetPictureScale(float sx, float sy) {
  if (m_picture) m_picture->SetScale(sx, sy);
  if (m_mask) m_mask->SetScale(sx, sy);
}

void PUZZLE_PIECES_SYSTEM::CenterPicture() {
  if (m_picture) m_picture->SetPosition(m_shell->GetCenter().x, m_shell->GetCenter().y);
}

void PUZZLE_PIECES_SYSTEM::SetBackColor(uint32_t argb) { m_background->SetColor(argb); }

void PUZZLE_PIECES_SYSTEM::Reset(int limit) {
  std::printf("Piece system reset ...\n");
  // STATE_NEW has no picture to fit yet, and the other states up to preview only refit.
  if (state <= STATE_PREVIEW) {
    std::printf(" state<3 \n");
    if (state == STATE_NEW) return;
    FitPicture(limit);
  } else if (state == STATE_PLAYING) {
    std::printf(" state=4 \n");
    CenterPicture();
    // While playing, the magnifier is pointed at the render texture again. The background is sized
    // to span from the play area's top-left to the table's bottom-right and centred on screen,
    // then the metrics are resent.
    m_magnifier->SetTexture(m_grafix->GetRenderTexture());
    const VECTOR2I tl = m_logic->PlayTopLeft();
    const VECTOR2I br = m_logic->TableBottomRight();
    m_background->SetSize(br.x - tl.x, br.y - tl.y);
    m_background->SetAnchor(JSPRITE::ANCHOR_CENTER);
    m_background->SetPosition(m_shell->GetCenter().x, m_shell->GetCenter().y);
    m_background->SetBlend(0);
    m_background->FitUVToSize();
    m_logic->SetMetrics(Metrics());
  }
  std::printf("Reset ok\n");
}

// ---- Outlines and the cut ----

void PUZZLE_PIECES_SYSTEM::BuildOutlines(uint32_t colour, bool glow) {
  // After the cut the mask is gone, so this does nothing. Otherwise the mask is cleared to
  // transparent before the outlines are drawn on it.
  if (!m_mask) return;
  LOCKED_TEXTURE locked(*m_grafix, m_mask->GetTexture());
  if (!locked.Grid().cells) return;
  FillTexture(0x00FFFFFFu, locked.Grid());
  (void)GAME::BuildOutlines(locked.Grid(), m_Min, m_distortion, colour, glow);
}

VECTOR2I PUZZLE_PIECES_SYSTEM::PictureCutSize() const {
  if (!m_picture) return {0, 0};
  const VECTOR2I size = m_grafix->GetTextureSize(m_picture->GetTexture());
  return CutPictureSize(size.x, size.y, m_Min);
}

void PUZZLE_PIECES_SYSTEM::Cut() {
  if (m_picture) {
    // A save names the count as the cutter takes it for the picture as loaded: cut again from that
    // picture, it gives these very pieces.
    const VECTOR2I loaded = m_grafix->GetTextureSize(m_picture->GetTexture());
    m_Min = ClampMin(loaded.x, loaded.y, m_Min);
  }
  CutAt(PictureCutSize());
}

void PUZZLE_PIECES_SYSTEM::CutAt(VECTOR2I cutSize) {
  std::printf("narezator \n");
  if (!m_picture) return;
  // The picture as cut is the one the ghost, the preview and the places of the pieces show.
  m_picture = ScaledPicture(std::move(m_picture), cutSize);
  const VECTOR2I size = m_grafix->GetTextureSize(m_picture->GetTexture());
  // The frame learns the cut size, so the preview matches the pieces.
  if (m_frame) m_frame->SetPictureSize(size.x, size.y);
  CUT_PARAMS params;
  params.Min = m_Min;
  params.distortion = m_distortion;
  params.rotation = m_rotation;
  params.left = m_logic->PlayTopLeft().x;
  params.top = m_logic->PlayTopLeft().y;
  params.right = m_logic->PlayBottomRight().x;
  params.bottom = m_logic->PlayBottomRight().y;
  params.centre = m_shell->GetCenter();
  // Every cut resets the border type to 0.
  m_borderType = 0;
  CUT_RESULT cut;
  {
    // The picture stays locked only while the cutter reads it.
    const LOCKED_TEXTURE picture(*m_grafix, m_picture->GetTexture());
    cut = CutPicture(picture.Grid(), params, *m_shell->GetRandom());
  }
  // Metrics go first so the logic lays out the cut with the new picture size. The sprites are
  // uploaded from the same cut the logic loaded.
  m_logic->SetMetrics(Metrics());
  m_logic->LoadCut(cut, m_Min, m_rotation);
  m_pieceSprites.Upload(cut.pieces);
  // The mask only shows the outlines before the cut; a played board never draws it again.
  m_mask.reset();
}

// ---- Update ----

BOARD_INPUT PUZZLE_PIECES_SYSTEM::ReadInput() const {
  BOARD_INPUT in;
  m_input->GetMousePos(in.mouseX, in.mouseY);
  m_input->GetMouseDelta(in.deltaX, in.deltaY);
  in.left = m_input->GetLeftButton();
  in.right = m_input->GetRightButton();
  return in;
}

int PUZZLE_PIECES_SYSTEM::Update(int, float) {
  // Each state step returns at once, so preview, cut and play begin on successive frames. The cut
  // runs Reset(0) to lay out the played board.
  switch (state) {
    case STATE_PREVIEW:
      state = STATE_TO_CUT;
      return CODE_NONE;
    case STATE_TO_CUT:
      Cut();
      state = STATE_PLAYING;
      Reset(0);
      return CODE_NONE;
    case STATE_PLAYING:
      break;
    default:
      return CODE_NONE;
  }
  // An open resolution dialog holds play: 0 keeps waiting, 1 closes it and resumes on the next
  // frame, and -1 closes it and leaves. Any other code lets this frame play on.
  if (m_resolution) {
    const int rc = m_resolution->Update(0, 0.0f);
    if (rc == 0) return CODE_NONE;
    if (rc == 1 || rc == -1) {
      m_resolution.reset();
      return rc == 1 ? CODE_NONE : CODE_LEAVE;
    }
  }
  const float dt = m_shell->GetFrameTime();
  // Events are drained after the logic advances and again after input is handled, so their sounds
  // and effects come in the same frame.
  m_logic->Advance(dt);
  // The snow sprite spins at 6 radians per second, wrapped to one full turn.
  m_snow->angle = std::fmod(m_snow->angle + 6.0f * dt, 6.2831855f);
  UpdateEffects();
  ProcessEvents();
  const int assembled = m_logic->Counters().regF == 1 ? CODE_ASSEMBLED : CODE_NONE;
  // A finishIndex of -2 marks a finished board. While m_levelWon is false, WinLevel runs and the
  // level-window code is returned; after that, the window runs until it answers -1.
  if (m_logic->Progress().finishIndex == -2) {
    if (!m_levelWon) {
      WinLevel();
      return CODE_LEVEL_WINDOW;
    }
    if (m_levelWindow && m_levelWindow->Update(0, 0.0f) == -1) return CODE_LEAVE;
    return assembled;
  }
  BOARD_PLAYER player;
  // Without a profile, the player's help flags keep their defaults.
  if (m_record) {
    player.fastCollecting = m_record->fastCollector != 0;
    player.grabHelpDue = m_record->grabHelpPending != 0;
  }
  player.firstHelpClosed = firstHelpClosed;
  m_logic->SetPlayer(player);
  const int code = m_logic->HandlePlay(ReadInput(), *this, dt);
  ProcessEvents();
  // Only these codes from play reach the caller; any other code becomes CODE_ASSEMBLED or
  // CODE_NONE by the regF counter.
  if (code == CODE_GRAB_HELP || code == CODE_HINT_CLEARED || code == CODE_PREVIEW_CLOSED ||
      code == CODE_MAGNIFIER_OFF) {
    return code;
  }
  return m_logic->Counters().regF == 1 ? CODE_ASSEMBLED : CODE_NONE;
}

// ---- Events ----

void PUZZLE_PIECES_SYSTEM::PlayBoardSound(BOARD_SOUND sound) {
  using S = GAME_SOUNDS;
  // A kind with no case leaves the sample null, and that null is what PlaySound gets.
  SOUND_SAMPLE* sample = nullptr;
  switch (sound) {
    case BOARD_SOUND::element_pickup: sample = S::element_pickup; break;
    case BOARD_SOUND::element_put: sample = S::element_put; break;
    case BOARD_SOUND::element_rotation: sample = S::element_rotation; break;
    case BOARD_SOUND::element_rotation_wrong: sample = S::element_rotation_wrong; break;
    case BOARD_SOUND::element_connection_high: sample = S::element_connection_high; break;
    case BOARD_SOUND::element_connection_med: sample = S::element_connection_med; break;
    case BOARD_SOUND::element_connection_low: sample = S::element_connection_low; break;
    case BOARD_SOUND::level_win: sample = S::level_win; break;
    case BOARD_SOUND::tools_on: sample = S::tools_on; break;
    case BOARD_SOUND::tools_off: sample = S::tools_off; break;
    case BOARD_SOUND::tools_hint: sample = S::tools_hint; break;
    case BOARD_SOUND::tools_sort: sample = S::tools_sort; break;
    case BOARD_SOUND::use_pocket: sample = S::use_pocket; break;
    case BOARD_SOUND::close_pocket: sample = S::close_pocket; break;
  }
  PlaySound(sample);
}

void PUZZLE_PIECES_SYSTEM::ProcessEvents() {
  for (const BOARD_EVENT& e : m_logic->TakeEvents()) {
    switch (e.kind) {
      case BOARD_EVENT::KIND::SOUND: PlayBoardSound(e.sound); break;
      case BOARD_EVENT::KIND::JOIN_POPUP:
        // The radius is set before the burst so that the burst uses it.
        m_join->radius = e.radius;
        ShowJoinPopup(e.x, e.y, "+" + std::to_string(e.points));
        break;
      case BOARD_EVENT::KIND::ICE_SPARKLE:
        m_ice->radius = e.radius;
        m_ice->BurstAt(1, e.x, e.y);
        break;
      case BOARD_EVENT::KIND::BORDER_COMPLETE: OnBorderComplete(); break;
    }
  }
}

void PUZZLE_PIECES_SYSTEM::ShowJoinPopup(int x, int y, const std::string& text) {
  // A join shows 300 particles, the points text and a bullet, all at the join point.
  m_join->BurstAt(300, x, y);
  AddEffect(MakePointsText(text, x, y));
  AddEffect(MakeBullet(x, y));
}

std::unique_ptr<PUZZLE_EXPENSE> PUZZLE_PIECES_SYSTEM::MakePointsText(const std::string& text, int x, int y) {
  return std::make_unique<PUZZLE_EXPENSE>(font_expense, 1.0f, text, x, y);
}

std::unique_ptr<PARTICLE_BULLET> PUZZLE_PIECES_SYSTEM::MakeBullet(int x, int y) {
  return std::make_unique<PARTICLE_BULLET>(m_bullet.get(), m_snow.get(), x, y, m_shell->GetCenter().x, 1);
}

std::unique_ptr<BONUS> PUZZLE_PIECES_SYSTEM::MakeBonus(int x, int y) {
  return std::make_unique<BONUS>(2.0f, m_bonus.get(), x, y);
}

// ---- Tools ----

bool PUZZLE_PIECES_SYSTEM::ToggleGhost() {
  const bool on = m_logic->ToggleGhost();
  if (m_picture) {
    // Whether the ghost turns on or off, the picture is reset to natural scale, a fixed colour and
    // the screen centre.
    m_picture->SetScale(1.0f, 1.0f);
    m_picture->SetColor(0xAAFFFFFFu);
    CenterPicture();
  }
  // Events are drained here so the toggle's events take effect at once instead of on the next
  // update.
  ProcessEvents();
  return on;
}

bool PUZZLE_PIECES_SYSTEM::ToggleMagnifier() {
  const bool on = m_logic->ToggleMagnifier();
  // Only turning the magnifier on points it at the render texture again.
  if (on) m_magnifier->SetTexture(m_grafix->GetRenderTexture());
  ProcessEvents();
  return on;
}

bool PUZZLE_PIECES_SYSTEM::ToggleFlyFrame() {
  const bool on = m_logic->ToggleFlyFrame();
  ProcessEvents();
  return on;
}

bool PUZZLE_PIECES_SYSTEM::ToggleBorderFilter() {
  const bool on = m_logic->ToggleBorderFilter();
  ProcessEvents();
  return on;
}

bool PUZZLE_PIECES_SYSTEM::ShowHint() {
  const bool shown = m_logic->ShowHint();
  ProcessEvents();
  return shown;
}

void PUZZLE_PIECES_SYSTEM::SortPieces() {
  m_logic->SortPieces();
  ProcessEvents();
}

// ---- BOARD_UI ----

int PUZZLE_PIECES_SYSTEM::PreviewFrameUpdate() { return m_frame ? m_frame->Update(0, 0.0f) : 0; }

// The preview and pocket calls forward to the frame and the pocket; with no frame, the preview
// update answers 0.
void PUZZLE_PIECES_SYSTEM::PreviewFrameZoom(int zoom) {
  if (m_frame) m_frame->SetZoom(zoom);
}

void PUZZLE_PIECES_SYSTEM::PreviewFrameMoveBy(int dx, int dy) {
  if (m_frame) m_frame->MoveBy(dx, dy);
}

int PUZZLE_PIECES_SYSTEM::PocketButtonUpdate() { return m_pocket->UpdateButton(); }

void PUZZLE_PIECES_SYSTEM::PocketButtonSetEnabled(bool enabled) { m_pocket->Button().SetEnabled(enabled); }

}  // namespace GAME
