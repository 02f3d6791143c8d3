// The mixer set-up and the samples it owns (see SOUND_MANAGER.h).
#include "ST/audio/SOUND_MANAGER.h"

#include "ST/platform/Sound.h"

SOUND_MANAGER::~SOUND_MANAGER() {
  if (m_open) Close();
}

// Returns at once when the device is already open; enabled mirrors whether it opened, and while it
// is false every load returns null.
void SOUND_MANAGER::Init() {
  if (m_open) return;
  m_frequency = kFrequency;
  m_format = platform::AudioFormatS16();
  m_channels = kChannels;
  m_chunkSize = kChunkSize;
  m_open = platform::OpenAudio(m_frequency, m_format, m_channels, m_chunkSize);
  m_enabled.store(m_open);
}

void SOUND_MANAGER::Close() {
  // Taken under the lock so no load adds a sample while the chunks are freed; enabled is cleared
  // first, so a load waiting for the lock returns null afterwards.
  std::lock_guard<std::mutex> lock(m_lock);
  m_enabled.store(false);
  // Chunks go before the device, so that no voice is left playing freed memory.
  for (auto& sample : m_samples) sample->Free();
  if (m_open) platform::CloseAudio();
  m_open = false;
}

template <class LOAD>
SOUND_SAMPLE* SOUND_MANAGER::Make(LOAD load) {
  // Enabled is checked under the lock, so Close cannot run between the check and the adoption; a
  // sample whose decode failed is still kept and returned.
  std::lock_guard<std::mutex> lock(m_lock);
  if (!m_enabled.load()) return nullptr;
  auto sample = std::make_unique<SOUND_SAMPLE>();
  load(*sample);
  return Adopt(std::move(sample));
}

SOUND_SAMPLE* SOUND_MANAGER::LoadFile(const std::string& name) {
  return Make([&](SOUND_SAMPLE& s) { s.LoadFile(name); });
}

SOUND_SAMPLE* SOUND_MANAGER::LoadMemory(const void* buffer, size_t size, const std::string& name) {
  return Make([&](SOUND_SAMPLE& s) { s.LoadMemory(buffer, size, name); });
}

SOUND_SAMPLE* SOUND_MANAGER::LoadMusicFile(const std::string& name) {
  return Make([&](SOUND_SAMPLE& s) { s.LoadMusicFile(name); });
}

SOUND_SAMPLE* SOUND_MANAGER::LoadMusicMemory(std::vector<uint8_t> bytes, const std::string& name) {
  return Make([&](SOUND_SAMPLE& s) { s.LoadMusicMemory(std::move(bytes), name); });
}

// Called with the lock held.
SOUND_SAMPLE* SOUND_MANAGER::Adopt(std::unique_ptr<SOUND_SAMPLE> sample) {
  SOUND_SAMPLE* raw = sample.get();
  m_samples.push_back(std::move(sample));
  // Published atomically so that GetLastSample can read it without taking the lock.
  m_lastSample.store(raw);
  return raw;
}
