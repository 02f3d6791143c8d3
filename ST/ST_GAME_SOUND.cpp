// The shell's one entry point for loading a sound: from the current pack when one is set, else from a
// plain file. Depends on SOUND_MANAGER and the pack reader of SYS_UTILS.
//
// Runs on the loading thread, which then owns the pack reader and the current-pack pair.
#include <cstdio>

#include "ST/ST_GAME.h"
#include "ST/SYS_UTILS.h"

namespace VAK {

SOUND_SAMPLE* ST_GAME::LoadSound(const std::string& name) {
  SYS_UTILS& sys = SYS_UTILS::Get();
  const char* pack = sys.GetPackPath();
  if (!pack) return m_sound.LoadFile(name);

  if (sys.OpenPack(pack) != 1) {
    std::printf("\n\n ZipSound error open sound\n");
    return nullptr;
  }
  if (sys.FindInPack(name.c_str()) != 1) {
    std::printf("\n\n ZIP ERROR FIND FILE\n");
    sys.ClosePack();
    return nullptr;
  }
  if (sys.ReadPackEntry(sys.GetPackPassword()) != 1) {
    std::printf("\n\n ZIP error read file\n");
    sys.FreePackBuffer();
    sys.ClosePack();
    return nullptr;
  }
  SOUND_SAMPLE* sample = m_sound.LoadMemory(sys.GetEntryData(), sys.GetEntrySize(), name);
  sys.FreePackBuffer();
  sys.ClosePack();
  return sample;
}

}  // namespace VAK
