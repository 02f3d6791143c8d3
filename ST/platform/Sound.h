// What the sound classes need of the audio library: the mixer device, chunks decoded whole into
// memory, and playing, halting, pausing and resuming mixer channels; and music tracks, decoded bit by
// bit while they play, of which the mixer plays one at a time. Implemented on SDL2 and SDL2_mixer in
// Sound.cpp; this header stays free of SDL so that engine and game code need not see it.
//
// Channel numbers are the mixer's: 0 and up name one channel, -1 names every channel. The mixer
// locks its own state against its audio thread, so these calls may come from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

// A music track: the mixer's stream over a file or over the encoded bytes it keeps. Dropping it halts
// it if it plays.
struct MUSIC_TRACK;
struct MUSIC_CLOSE {
  void operator()(MUSIC_TRACK* track) const;
};
using MUSIC = std::unique_ptr<MUSIC_TRACK, MUSIC_CLOSE>;

// The mixer's native signed 16-bit sample format (0x8010 on little-endian machines).
uint16_t AudioFormatS16();

// Starts the audio subsystem and opens the mixer with these settings, with OGG decoding enabled.
// Returns false, after a log line, when no device could be opened. Each successful call must be
// balanced by one CloseAudio.
bool OpenAudio(int frequency, uint16_t format, int channels, int chunkSize);

// Closes the mixer and stops the audio subsystem once as often as OpenAudio succeeded.
void CloseAudio();

// True while the audio subsystem runs and the mixer is open: only then can chunks be decoded.
bool AudioRunning();

// Decodes a whole sound file or memory block into a chunk (WAV, OGG and what else the mixer reads).
// Null, after a log line naming the sound, when it cannot be read or decoded. The memory block is no
// longer needed afterwards.
Mix_Chunk* LoadChunkFile(const std::string& path);
Mix_Chunk* LoadChunkMemory(const void* data, size_t size, const std::string& name);
void FreeChunk(Mix_Chunk* chunk);

// Plays the chunk on the first free channel, loops more times (-1 until halted). Returns the channel,
// or -1 when no channel was free.
int PlayChunk(Mix_Chunk* chunk, int loops);
void HaltChannel(int channel);
void PauseChannel(int channel);
void ResumeChannel(int channel);

// Chunk volume 0..128; the setter expects a value in that range.
void SetChunkVolume(Mix_Chunk* chunk, int volume);
int GetChunkVolume(Mix_Chunk* chunk);

// Opens a sound file or an encoded memory block (taken over) for streaming; null, after a log line
// naming it, when the mixer cannot read it. Only the encoded bytes stay in memory.
MUSIC OpenMusicFile(const std::string& path);
MUSIC OpenMusicMemory(std::vector<uint8_t> bytes, const std::string& name);
// Starts the track from its beginning in place of any music that plays (paused or not), at the track's
// own volume; loops counts the plays after the first (-1 until halted), as for chunks.
void PlayMusic(MUSIC_TRACK* track, int loops);
// These act only while the track is the one the mixer holds: a track that is not playing leaves the
// music of another alone.
void HaltMusic(MUSIC_TRACK* track);
void PauseMusic(MUSIC_TRACK* track);
void ResumeMusic(MUSIC_TRACK* track);
// The track's volume 0..128, applied at once while it plays and at each start.
void SetMusicVolume(MUSIC_TRACK* track, int volume);
int GetMusicVolume(const MUSIC_TRACK* track);
// Whether the mixer holds the track and it sounds, or it is paused; and the mixer's music volume.
bool MusicPlaying(const MUSIC_TRACK* track);
bool MusicPaused(const MUSIC_TRACK* track);
int MixerMusicVolume();

// How many of the given channels (-1 all) are playing, and how many are paused.
int ChannelsPlaying(int channel);
int ChannelsPaused(int channel);
// Number of mixer channels.
int ChannelCount();

}  // namespace platform
