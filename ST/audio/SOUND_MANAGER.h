// The mixer set-up of the engine shell: opens the audio device once (22050 Hz, signed 16-bit stereo,
// 2048-frame mixing buffers) and creates samples from files or memory blocks, decoded whole or, for
// music, streamed. Depends on SOUND_SAMPLE and the platform sound layer.
//
// Without a device the manager is disabled for good: every load returns null and the game runs
// silently. The manager owns the samples it creates; the shell that holds it lives for the whole run,
// so in the game they are never released.
//
// Threads: loads run on the loading thread while the main thread draws the loading screen; the list
// of samples is locked so that the two never meet inside it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ST/audio/SOUND_SAMPLE.h"

class SOUND_MANAGER {
 public:
  static constexpr int kFrequency = 22050;
  static constexpr int kChannels = 2;
  static constexpr int kChunkSize = 2048;

  SOUND_MANAGER() = default;
  ~SOUND_MANAGER();
  SOUND_MANAGER(const SOUND_MANAGER&) = delete;
  SOUND_MANAGER& operator=(const SOUND_MANAGER&) = delete;

  // Opens the audio device; enabled tells whether it opened. A second call does nothing.
  void Init();
  // Releases the chunks of every sample made here (the samples stay valid and play nothing), then
  // closes the device; later loads return null. The destructor does this when Init succeeded.
  void Close();

  // A new sample (possibly without chunk, when the sound cannot be decoded), or null while disabled.
  SOUND_SAMPLE* LoadFile(const std::string& name);
  // The name only labels the log line of a sound that cannot be decoded.
  SOUND_SAMPLE* LoadMemory(const void* buffer, size_t size, const std::string& name = "memory block");
  // Streamed samples, for music: decoded as they play (see SOUND_SAMPLE).
  SOUND_SAMPLE* LoadMusicFile(const std::string& name);
  SOUND_SAMPLE* LoadMusicMemory(std::vector<uint8_t> bytes, const std::string& name);

  [[nodiscard]] bool IsEnabled() const { return m_enabled.load(); }
  [[nodiscard]] int GetFrequency() const { return m_frequency; }
  [[nodiscard]] uint16_t GetFormat() const { return m_format; }
  [[nodiscard]] int GetChannels() const { return m_channels; }
  [[nodiscard]] int GetChunkSize() const { return m_chunkSize; }
  // The sample created most recently (null before the first load).
  [[nodiscard]] SOUND_SAMPLE* GetLastSample() const { return m_lastSample.load(); }

 private:
  template <class LOAD>
  SOUND_SAMPLE* Make(LOAD load);
  SOUND_SAMPLE* Adopt(std::unique_ptr<SOUND_SAMPLE> sample);

  int m_frequency = kFrequency;
  uint16_t m_format = 0;
  int m_channels = kChannels;
  int m_chunkSize = kChunkSize;
  std::atomic<bool> m_enabled{false};
  std::atomic<SOUND_SAMPLE*> m_lastSample{nullptr};
  bool m_open = false;

  std::mutex m_lock;
  std::vector<std::unique_ptr<SOUND_SAMPLE>> m_samples;
};
