/*
 * Reads the picture catalogue and builds the galleries. ReadCatalogue turns the bytes into plain
 * records with pugixml. LoadCatalogue reads the file, makes one PUZZLE_PACK per record, lays each
 * one out, and counts them in PUZZLE_PACK_COUNT. A pack's Update polls only the frames on its
 * current page, and Draw draws them smoothed, with a page label.
 */
#include "GAME/screens/PUZZLE_PACK.h"

#include <pugixml.hpp>

#include <cstdio>

#include "GAME/startup/GAME_GLOBALS.h"
#include "GAME/startup/GAME_RESOURCES.h"
#include "ST/render/BITMAP_FONT.h"
#include "ST/ui/JBUTTONMAP4.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/files/XML_VALUE.h"

// LoadCatalogue resets this to 0 and raises it once for each pack it makes.
int PUZZLE_PACK_COUNT = 0;

namespace GAME {

std::vector<CATALOGUE_PACK> ReadCatalogue(std::string_view bytes) {
  std::vector<CATALOGUE_PACK> packs;
  pugi::xml_document doc;
  // A document that fails to parse yields no packs. The root's element children are packs, and
  // their element children are pictures.
  if (!doc.load_buffer(bytes.data(), bytes.size())) return packs;
  const pugi::xml_node root = doc.first_child();
  int skipped = 0;
  for (pugi::xml_node pack = root.first_child(); pack; pack = pack.next_sibling()) {
    if (pack.type() != pugi::node_element) continue;
    // Once the limit is reached, further packs are only counted, and the count is logged once
    // after the loop.
    if (int(packs.size()) == kMaxPicturePacks) {
      ++skipped;
      continue;
    }
    CATALOGUE_PACK& pictures = packs.emplace_back();
    for (pugi::xml_node p = pack.first_child(); p; p = p.next_sibling()) {
      if (p.type() != pugi::node_element) continue;
      // A missing rot attribute reads as false under pugixml's as_bool.
      pictures.push_back({XML_VALUE::Text(p, "adrSm"), XML_VALUE::Int(p, "amount"), p.attribute("rot").as_bool(),
                          XML_VALUE::Text(p, "adrFm")});
    }
  }
  if (skipped > 0) {
    std::printf("pzls.xml: %d pack(s) after the first %d left out: the book has no category for them\n", skipped,
                kMaxPicturePacks);
  }
  return packs;
}

PUZZLE_PACK::PUZZLE_PACK(const CATALOGUE_PACK& pictures) {
  {
    // The thumbnails load while pre_pack is current, and only inside this block.
    CURRENT_PACK pack(GAME_RESOURCES::pre_pack);
    for (const CATALOGUE_PICTURE& p : pictures) {
      auto frame = std::make_unique<FRAME>(p.adrSm, p.amount, p.rot);
      frame->fullImagePath = p.adrFm;
      m_frames.push_back(std::move(frame));
    }
  }
  // With 5 pictures the second (index 1) is selected; with 1 or 0 pictures, index 0 is.
  m_selected = GetCount() > 1 ? 1 : 0;
  UpdatePageButtons();
}

void PUZZLE_PACK::PlaceFrames(int left, int top, int right, int bottom) {
  FRAME_GALLERY::PlaceFrames(left, top, right, bottom);
  // With right = 1024, Next goes to x 798 and Prev to 389. The label sits between them at 578, 32
  // px above the bottom.
  m_next->SetPosition(int(float(right) * 0.78f), int(float(bottom) * 0.98f));
  m_prev->SetPosition(int(float(right) * 0.38f), int(float(bottom) * 0.98f));
  m_labelX = int(float(right) * 0.565f);
  m_labelY = bottom - 32;
}

int PUZZLE_PACK::Update() {
  if (m_frames.empty()) return -1;
  // Only the current page's frames are polled, from m_page times kPerPage up to PageEnd().
  for (int i = m_page * kPerPage; i < PageEnd(); ++i) {
    const int rc = m_frames[size_t(i)]->Update(0, 0.0f);
    // Codes 1 and 2 both select. Picking the first picture returns 0, the same value as no press,
    // and a page turn is checked only when no frame was pressed.
    if (rc == 1 || rc == 2) {
      m_selected = i;
      PlaySound(GAME_SOUNDS::puzzle_selection);
      return i;
    }
  }
  UpdatePageTurn();
  return 0;
}

std::string PUZZLE_PACK::GetPageLabel() const {
  if (GetPageCount() <= 1) return {};
  // Page 0 of 3 gives "1/3".
  return std::to_string(m_page + 1) + "/" + std::to_string(GetPageCount());
}

void PUZZLE_PACK::Draw() {
  if (m_frames.empty()) return;
  SetSmoothFilter(true);
  DrawFrames();
  if (GetPageCount() > 1 && font) font->Print(m_labelX, m_labelY, "%i/%i", m_page + 1, GetPageCount());
  SetSmoothFilter(false);
}

std::vector<std::unique_ptr<PUZZLE_PACK>> LoadCatalogue(const std::string& path) {
  SYS_UTILS::Get().Log("PUZZLE::LoadFramesList()", 0);
  // The count is reset before reading, so an unreadable file leaves it at 0.
  PUZZLE_PACK_COUNT = 0;
  std::vector<std::unique_ptr<PUZZLE_PACK>> packs;
  std::vector<uint8_t> bytes;
  if (SYS_UTILS::ReadFileBytes(path, bytes)) {
    const VAK::ST_GAME* shell = VAK::ST_GAME::Get();
    for (const CATALOGUE_PACK& pictures :
         ReadCatalogue({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
      packs.push_back(std::make_unique<PUZZLE_PACK>(pictures));
      // Half the screen size is passed because Reset doubles it back to full size.
      packs.back()->Reset(shell->GetWidth() / 2, shell->GetHeight() / 2);
      ++PUZZLE_PACK_COUNT;
    }
  }
  std::printf("PUZZLE::LoadFramesList() OK.  PUZZLE_PACK_COUNT = %d\n", PUZZLE_PACK_COUNT);
  return packs;
}

}  // namespace GAME
