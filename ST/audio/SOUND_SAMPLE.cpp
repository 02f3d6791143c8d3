// One sound: play flags, loop count and channel over a mixer chunk (see SOUND_SAMPLE.h).
#include "ST/audio/SOUND_SAMPLE.h"

#include <cstdio>
#include <utility>

#include "ST/platform/Sound.h"

SOUND_SAMPLE::~SOUND_SAMPLE() { Free(); }

SOUND_SAMPLE* SOUND_SAMPLE::Silent() {
  // Never loaded, so it never changes and may be shared by every thread.
  static SOUND_SAMPLE silent;
  return &silent;
}

void SOUND_SAMPLE::LoadFile(const std::string& name) { Load(true, name, nullptr, 0); }

void SOUND_SAMPLE::LoadMemory(const void* buffer, size_t size, const std::string& name) {
  Load(false, name, buffer, size);
}

bool SOUND_SAMPLE::Reset() {
  if (this == Silent()) return false;
  Free();
  m_overlap = false;
  m_played.store(false);
  m_loops = 0;
  m_channel.store(-1);
  // Used to end the process; a game without a sound device is better off silent.
  if (!platform::AudioRunning()) {
    std::printf("))))))))))))))))((((((((((((((((((((((((((\n");
    return false;
  }
  return true;
}

void SOUND_SAMPLE::Load(bool fromFile, const std::string& name, const void* buffer, size_t size) {
  if (!Reset()) return;
  m_chunk = fromFile ? platform::LoadChunkFile(name) : platform::LoadChunkMemory(buffer, size, name);
}

void SOUND_SAMPLE::LoadMusicFile(const std::string& name) {
  if (Reset()) m_music = platform::OpenMusicFile(name);
}

void SOUND_SAMPLE::LoadMusicMemory(std::vector<uint8_t> bytes, const std::string& name) {
  if (Reset()) m_music = platform::OpenMusicMemory(std::move(bytes), name);
}

int SOUND_SAMPLE::Play(int) {
  if (!IsLoaded()) return 0;
  const auto start = [this] {
    if (m_music) {
      platform::PlayMusic(m_music.get(), m_loops);
      return -1;
    }
    return platform::PlayChunk(m_chunk, m_loops);
  };
  if (m_overlap) {
    (void)start();
    m_played.store(true);
    return 0;
  }
  if (m_played.load()) return 1;
  m_channel.store(start());
  return 0;
}

int SOUND_SAMPLE::Stop() {
  if (m_music) platform::HaltMusic(m_music.get());
  if (m_chunk) platform::HaltChannel(m_channel.load());
  return 0;
}

int SOUND_SAMPLE::Pause() {
  if (m_music) platform::PauseMusic(m_music.get());
  if (m_chunk) platform::PauseChannel(m_channel.load());
  return 0;
}

int SOUND_SAMPLE::Resume() {
  if (m_music) platform::ResumeMusic(m_music.get());
  if (m_chunk) platform::ResumeChannel(m_channel.load());
  return 0;
}

int SOUND_SAMPLE::SetLoop(bool loop) {
  if (IsLoaded()) m_loops = loop ? -1 : 0;
  return 0;
}

int SOUND_SAMPLE::SetOverlap(bool overlap) {
  if (IsLoaded()) m_overlap = overlap;
  return 0;
}

int SOUND_SAMPLE::SetVolume(float volume) {
  if (!IsLoaded()) return 0;
  // The mixer reads a negative volume as "leave it", which would keep a muted sound at full volume.
  int level = 0;
  if (volume >= 1.0f) {
    level = 128;
  } else if (volume > 0.0f) {
    level = static_cast<int>(volume * 128.0f);
  }
  if (m_music) {
    platform::SetMusicVolume(m_music.get(), level);
  } else {
    platform::SetChunkVolume(m_chunk, level);
  }
  return 0;
}

int SOUND_SAMPLE::GetVolume() const {
  if (m_music) return platform::GetMusicVolume(m_music.get());
  return m_chunk ? platform::GetChunkVolume(m_chunk) : 0;
}

void SOUND_SAMPLE::Free() {
  platform::FreeChunk(m_chunk);
  m_chunk = nullptr;
  m_music.reset();
}
