// The shell's one entry point for loading a sound: from the current pack when one is set, else from a
// plain file. Depends on SOUND_MANAGER.
#include "ST/ST_GAME.h"

namespace VAK {

SOUND_SAMPLE* ST_GAME::LoadSound(const std::string& name) { return m_sound.LoadFile(name); }

}  // namespace VAK
