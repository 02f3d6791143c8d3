// One sound of the game: a mixer chunk decoded whole into memory, with its play flags, loop count
// and the channel of its last play; or, for the music, a track that the mixer decodes as it plays
// (a few hundred kilobytes of encoded sound instead of megabytes of samples). Depends on the platform
// sound layer (ST/platform/Sound.h).
//
// A streamed sample plays on the mixer's one music voice: a play starts it from the beginning in place
// of the music that sounded (another track, or its own earlier play), and stop, pause and resume act
// on that voice while the track holds it, and leave the music of another track alone. Its volume is
// its own, as a chunk's is.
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
#include <cstdint>
#include <string>
#include <vector>

#include "ST/platform/Sound.h"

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
  // The same for streaming: the file is read as the track plays; the encoded bytes are kept.
  void LoadMusicFile(const std::string& name);
  void LoadMusicMemory(std::vector<uint8_t> bytes, const std::string& name);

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
  // Releases the chunk or track; the sample then plays nothing.
  void Free();

  [[nodiscard]] bool IsLoaded() const { return m_chunk != nullptr || m_music != nullptr; }
  [[nodiscard]] bool IsStreamed() const { return m_music != nullptr; }
  // The streamed track (null for a chunk), for looking at the mixer's music voice.
  [[nodiscard]] const platform::MUSIC_TRACK* GetTrack() const { return m_music.get(); }
  [[nodiscard]] bool GetOverlap() const { return m_overlap; }
  [[nodiscard]] bool GetPlayed() const { return m_played.load(); }
  [[nodiscard]] int GetLoops() const { return m_loops; }
  [[nodiscard]] int GetChannel() const { return m_channel.load(); }
  // The chunk's or track's volume 0..128, or 0 without either.
  [[nodiscard]] int GetVolume() const;

 private:
  // Frees what the sample held and resets its flags; false when no sound can be decoded now.
  bool Reset();
  void Load(bool fromFile, const std::string& name, const void* buffer, size_t size);

  Mix_Chunk* m_chunk = nullptr;
  platform::MUSIC m_music;
  bool m_overlap = false;
  std::atomic<bool> m_played{false};
  int m_loops = 0;
  std::atomic<int> m_channel{-1};
};
