/*
 * Builds the saves gallery on top of FRAME_GALLERY. Fill turns each listed, readable .pzl file
 * into a thumbnail frame that carries its paths and completion badge. Update polls the shown
 * page's frames, the page turn and the trash button. DeleteSave removes a file and its frame, then
 * calls Layout again. All of these share the selection and the page.
 */
#include "GAME/screens/SavePanel.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "GAME/board/SAVED_PUZZLE.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/files/LOG_TEXT.h"
#include "ST/ui/BUTTONACT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace GAME {

SavePanel::SavePanel() {
  std::printf("SavePanel created\n");
  // The trash button's image is loaded while the menu pack is current.
  CURRENT_PACK pack(GAME_RESOURCES::menu_pack);
  m_delete = std::make_unique<BUTTONACT>(GAME_RESOURCES::save_delete, BUTTONACT::Action());
}

SavePanel::~SavePanel() = default;

int SavePanel::Fill(const std::string& folder, const std::vector<std::string>& hidden) {
  std::printf("Adr in fill %s\n", LogText(folder).c_str());
  int count = 0;
  const std::unique_ptr<NAME_NODE> list = SYS_UTILS::Get().ListDirectory(folder, "*.pzl", SYS_UTILS::kListAll);
  for (const NAME_NODE* n = list.get(); n; n = n->next.get()) {
    std::printf("detected save %s\n", LogText(n->name).c_str());
    // Hidden names are compared with the bare file name, not the full path.
    if (std::find(hidden.begin(), hidden.end(), n->name) != hidden.end()) continue;
    const std::string path = folder + n->name;
    // A refused path is never read again; to match, it must equal the folder plus the name
    // exactly.
    const std::optional<SAVED_PUZZLE> save = m_refused.contains(path) ? std::nullopt : ReadSavedPuzzle(path);
    if (!save) {
      std::printf("File not opened %s\n", LogText(path).c_str());
      continue;
    }
    // Thumbnail images load from the pre pack.
    CURRENT_PACK pack(GAME_RESOURCES::pre_pack);
    auto frame = std::make_unique<FRAME>(save->ImgSmAdr, save->rt, save->Min);
    frame->fullImagePath = save->ImgAdr;
    frame->savePath = path;
    frame->GetBadge().SetPercent(FRAME::SavePercent(save->regCg, frame->GetBadge().total));
    m_frames.push_back(std::move(frame));
    ++count;
  }
  // Frames are appended, so a refill without Clear lists each save twice.
  ClampSelection();
  UpdatePageButtons();
  return count;
}

void SavePanel::Clear() {
  std::printf("Clear start... \nClearing...%d\n", GetCount());
  for (auto& f : m_frames) {
    std::printf("Deleting...%p\nErasing...\n", static_cast<void*>(f.get()));
    f.reset();
  }
  m_frames.clear();
  std::printf("Clear ok\n");
}

void SavePanel::PlaceFrames(int left, int top, int right, int bottom) {
  FRAME_GALLERY::PlaceFrames(left, top, right, bottom);
  // Positions are fractions of the area's right and bottom edges: a right of 1000 and a bottom of
  // 700 put next at (650, 686) and previous at (510, 686).
  m_next->SetPosition(int(float(right) * 0.65f), int(float(bottom) * 0.98f));
  m_prev->SetPosition(int(float(right) * 0.51f), int(float(bottom) * 0.98f));
  // On the page buttons' row: higher up it would cover the badge of the last thumbnail.
  m_delete->SetPosition(int(float(right) * 0.95f), int(float(bottom) * 0.98f));
}

int SavePanel::Update() {
  if (m_frames.empty()) return kEmpty;
  // Only the shown page's frames are polled; if several report a press, the last one becomes the
  // selection.
  for (int i = m_page * kPerPage; i < PageEnd(); ++i) {
    if (m_frames[size_t(i)]->Update(0, 0.0f) != 0) m_selected = i;
  }
  UpdatePageTurn();
  UpdatePageButtons();
  if (m_delete->Update(0, 0.0f) != 0) return DeleteSave(-1);
  return kNothing;
}

void SavePanel::Draw() {
  SetSmoothFilter(true);
  DrawFrames();
  m_delete->Draw(0);
  SetSmoothFilter(false);
}

int SavePanel::DeleteSave(int index) {
  if (m_frames.empty()) return kEmpty;
  // The selection may lie past the end after a refill lost saves: the last one is the one shown.
  if (index == -1) index = std::clamp(m_selected, 0, GetCount() - 1);
  // An explicit index out of range touches nothing.
  if (index < 0 || index >= GetCount()) return kNothing;
  FRAME* frame = m_frames[size_t(index)].get();
  std::printf("Deleting...%p\n", static_cast<void*>(frame));
  (void)SYS_UTILS::Get().RemoveFile(frame->savePath);
  m_frames.erase(m_frames.begin() + index);
  std::printf("Erasing...\n");
  // The selection steps back one but never below 0: a selection of 5 becomes 4.
  if (--m_selected < 0) m_selected = 0;
  if (m_frames.empty()) return kEmpty;
  // If the stepped-back selection falls before the current page's first frame, the previous page
  // is shown.
  if (m_selected < m_page * kPerPage) --m_page;
  ClampSelection();
  // Before any layout the size is unknown, so the shell's screen size is used.
  if (m_width <= 0) {
    const VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    m_width = shell->GetWidth();
    m_height = shell->GetHeight();
  }
  Layout(m_width, m_height);
  UpdatePageButtons();
  return kNothing;
}

}  // namespace GAME
