// The shell's entry points for loading a sound (decoded whole) or a music track (streamed): from the
// current pack when one is set, else from a plain file. Depends on SOUND_MANAGER and the pack reader of
// SYS_UTILS.
//
// Reads the entry with its own pack handle, so it leaves the step-by-step reader of SYS_UTILS alone.
#include <cstdio>
#include <utility>
#include <vector>

#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"

namespace VAK {

SOUND_SAMPLE* ST_GAME::LoadSound(const std::string& name) { return LoadSoundSample(name, false); }

SOUND_SAMPLE* ST_GAME::LoadMusic(const std::string& name) { return LoadSoundSample(name, true); }

SOUND_SAMPLE* ST_GAME::LoadSoundSample(const std::string& name, bool streamed) {
  const SYS_UTILS& sys = SYS_UTILS::Get();
  const char* pack = sys.GetPackPath();
  if (!pack) return streamed ? m_sound.LoadMusicFile(name) : m_sound.LoadFile(name);

  std::vector<uint8_t> bytes;
  switch (SYS_UTILS::ReadFromPack(pack, name.c_str(), sys.GetPackPassword(), bytes)) {
    case SYS_UTILS::PACK_READ::NO_PACK:
      std::printf("\n\n ZipSound error open sound\n");
      return nullptr;
    case SYS_UTILS::PACK_READ::NOT_FOUND:
      std::printf("\n\n ZIP ERROR FIND FILE\n");
      return nullptr;
    case SYS_UTILS::PACK_READ::READ_ERROR:
      std::printf("\n\n ZIP error read file\n");
      return nullptr;
    case SYS_UTILS::PACK_READ::OK:
      break;
  }
  if (streamed) return m_sound.LoadMusicMemory(std::move(bytes), name);
  return m_sound.LoadMemory(bytes.data(), bytes.size(), name);
}

}  // namespace VAK
