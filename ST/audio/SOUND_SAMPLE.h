// One sound of the game: a mixer chunk decoded whole into memory, with its play flags, loop count
// and the channel of its last play. Depends on the platform sound layer (ST/platform/Sound.h).
//
// A sample without chunk (a missing or undecodable sound) is valid and plays nothing: every
// operation then does nothing and returns 0. Loads return null pointers on failure; calling a member
// through a null pointer is undefined, so code that wants to call without testing keeps
// OrSilent(sample), which is the sample itself or the shared silent sample.
//
// Ownership: SOUND_MANAGER creates and owns samples; they live as long as the manager, which lives as
// long as the engine shell (the whole run). Callers keep plain pointers.
//
// Threads: samples are made and set up on the loading thread and played afterwards on the main
// thread. The channel and the played flag are atomic, so a focus hook pausing a track while the
// loading thread starts it is no data race. The pointer itself has to be handed over safely: keep
// samples that two threads see in std::atomic<SOUND_SAMPLE*> (the two music tracks).
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

struct Mix_Chunk;

class SOUND_SAMPLE {
 public:
  SOUND_SAMPLE() = default;
  ~SOUND_SAMPLE();
  SOUND_SAMPLE(const SOUND_SAMPLE&) = delete;
  SOUND_SAMPLE& operator=(const SOUND_SAMPLE&) = delete;

  // The shared sample without chunk; every operation on it does nothing.
  static SOUND_SAMPLE* Silent();
  static SOUND_SAMPLE* OrSilent(SOUND_SAMPLE* sample) { return sample ? sample : Silent(); }

  // Reset the flags and decode the sound; the chunk stays null when the sound cannot be read or
  // decoded, or when the audio device is not open (logged; the sample then plays nothing).
  void LoadFile(const std::string& name);
  void LoadMemory(const void* buffer, size_t size, const std::string& name = "memory block");

  // The argument is not used (callers pass 0). Returns 1 when the play was refused: a sample played
  // with overlap on and later set to overlap off never plays again (the played flag is latched).
  int Play(int);
  // Act on the channel of the last play without overlap; while that is -1 (never played so, or no
  // channel was free), on every channel.
  int Stop();
  int Pause();
  int Resume();
  // true: repeat until stopped; false: play once. Takes effect at the next play.
  int SetLoop(bool loop);
  // true: every play starts an independent voice and the channel is not tracked.
  int SetOverlap(bool overlap);
  // 0..1, stored on the chunk as v x 128 truncated and clamped to 0..128; applies at once to every
  // voice playing this sample.
  int SetVolume(float volume);
  // Releases the chunk; the sample then plays nothing.
  void Free();

  [[nodiscard]] bool IsLoaded() const { return m_chunk != nullptr; }
  [[nodiscard]] bool GetOverlap() const { return m_overlap; }
  [[nodiscard]] bool GetPlayed() const { return m_played.load(); }
  [[nodiscard]] int GetLoops() const { return m_loops; }
  [[nodiscard]] int GetChannel() const { return m_channel.load(); }
  // The chunk's volume 0..128, or 0 without chunk.
  [[nodiscard]] int GetVolume() const;

 private:
  void Load(bool fromFile, const std::string& name, const void* buffer, size_t size);

  Mix_Chunk* m_chunk = nullptr;
  bool m_overlap = false;
  std::atomic<bool> m_played{false};
  int m_loops = 0;
  std::atomic<int> m_channel{-1};
};
