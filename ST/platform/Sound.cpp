// SDL2_mixer behind the platform sound interface; the only file of the sound code that sees SDL.
#include "ST/platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <utility>

namespace platform {

namespace {
// Channel calls are harmless no-ops once the mixer is closed (its channel table is gone).
bool MixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }
}  // namespace

uint16_t AudioFormatS16() { return AUDIO_S16SYS; }

bool OpenAudio(int frequency, uint16_t format, int channels, int chunkSize) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::printf("Audio init failed: %s\n", SDL_GetError());
    return false;
  }
  // The game's sounds are OGG; WAV needs no decoder library.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) std::printf("OGG decoding unavailable: %s\n", Mix_GetError());
  if (Mix_OpenAudio(frequency, format, channels, chunkSize) < 0) {
    std::printf("Audio device could not be opened, running without sound: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer marks a paused channel with the tick count of the pause, so a pause in SDL's first
  // millisecond (tick 0) would be lost.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  return true;
}

void CloseAudio() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioRunning() { return SDL_WasInit(SDL_INIT_AUDIO) != 0 && MixerOpen(); }

namespace {
// Decodes the stream whole and closes it. The stream is closed here rather than by the mixer, whose
// unknown-format path forgets to.
Mix_Chunk* LoadChunk(SDL_RWops* stream, const std::string& name) {
  Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (!chunk) std::printf("Sound %s not loaded: %s\n", name.c_str(), Mix_GetError());
  if (stream) SDL_RWclose(stream);
  return chunk;
}
}  // namespace

Mix_Chunk* LoadChunkFile(const std::string& path) { return LoadChunk(SDL_RWFromFile(path.c_str(), "rb"), path); }

Mix_Chunk* LoadChunkMemory(const void* data, size_t size, const std::string& name) {
  if (!data || size > static_cast<size_t>(INT_MAX)) {
    std::printf("Sound %s not loaded: no data or too large\n", name.c_str());
    return nullptr;
  }
  return LoadChunk(SDL_RWFromConstMem(data, static_cast<int>(size)), name);
}

void FreeChunk(Mix_Chunk* chunk) {
  if (chunk) Mix_FreeChunk(chunk);
}

int PlayChunk(Mix_Chunk* chunk, int loops) {
  if (!chunk || !MixerOpen()) return -1;
  return Mix_PlayChannelTimed(-1, chunk, loops, -1);
}

void HaltChannel(int channel) {
  if (MixerOpen()) Mix_HaltChannel(channel);
}
void PauseChannel(int channel) {
  if (MixerOpen()) Mix_Pause(channel);
}
void ResumeChannel(int channel) {
  if (MixerOpen()) Mix_Resume(channel);
}

void SetChunkVolume(Mix_Chunk* chunk, int volume) { Mix_VolumeChunk(chunk, volume); }
int GetChunkVolume(Mix_Chunk* chunk) { return Mix_VolumeChunk(chunk, -1); }

struct MUSIC_TRACK {
  MUSIC_TRACK() = default;
  MUSIC_TRACK(const MUSIC_TRACK&) = delete;
  MUSIC_TRACK& operator=(const MUSIC_TRACK&) = delete;
  ~MUSIC_TRACK() {
    Mix_FreeMusic(music);  // halts it first if it plays
    if (stream) SDL_RWclose(stream);
  }

  Mix_Music* music = nullptr;
  SDL_RWops* stream = nullptr;  // closed after the music: the mixer reads it while it plays
  std::vector<uint8_t> bytes;   // the encoded sound of a track opened from memory
  int volume = MIX_MAX_VOLUME;
};

namespace {

// The track last started: the mixer holds one music at a time and does not say which.
std::atomic<MUSIC_TRACK*> g_currentMusic{nullptr};

bool HoldsMusic(const MUSIC_TRACK* track) {
  return track && track == g_currentMusic.load() && MixerOpen() && Mix_PlayingMusic();
}

MUSIC OpenMusic(MUSIC track, const std::string& name) {
  if (track->stream) track->music = Mix_LoadMUS_RW(track->stream, 0);
  if (track->music) return track;
  std::printf("Music %s not loaded: %s\n", name.c_str(), Mix_GetError());
  return nullptr;
}

}  // namespace

void MUSIC_CLOSE::operator()(MUSIC_TRACK* track) const {
  MUSIC_TRACK* expected = track;
  (void)g_currentMusic.compare_exchange_strong(expected, nullptr);
  delete track;
}

MUSIC OpenMusicFile(const std::string& path) {
  MUSIC track(new MUSIC_TRACK);
  track->stream = SDL_RWFromFile(path.c_str(), "rb");
  return OpenMusic(std::move(track), path);
}

MUSIC OpenMusicMemory(std::vector<uint8_t> bytes, const std::string& name) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    std::printf("Music %s not loaded: no data or too large\n", name.c_str());
    return nullptr;
  }
  MUSIC track(new MUSIC_TRACK);
  track->bytes = std::move(bytes);
  track->stream = SDL_RWFromConstMem(track->bytes.data(), static_cast<int>(track->bytes.size()));
  return OpenMusic(std::move(track), name);
}

void PlayMusic(MUSIC_TRACK* track, int loops) {
  if (!track || !MixerOpen()) return;
  Mix_VolumeMusic(track->volume);
  // The mixer counts plays, where chunks count repeats; both take -1 for ever.
  if (Mix_PlayMusic(track->music, loops < 0 ? -1 : loops + 1) == 0) {
    g_currentMusic.store(track);
  } else {
    std::printf("Music not played: %s\n", Mix_GetError());
  }
}

void HaltMusic(MUSIC_TRACK* track) {
  if (HoldsMusic(track)) Mix_HaltMusic();
}
void PauseMusic(MUSIC_TRACK* track) {
  if (HoldsMusic(track)) Mix_PauseMusic();
}
void ResumeMusic(MUSIC_TRACK* track) {
  if (HoldsMusic(track)) Mix_ResumeMusic();
}

void SetMusicVolume(MUSIC_TRACK* track, int volume) {
  if (!track) return;
  track->volume = volume;
  if (HoldsMusic(track)) Mix_VolumeMusic(volume);
}
int GetMusicVolume(const MUSIC_TRACK* track) { return track ? track->volume : 0; }

bool MusicPlaying(const MUSIC_TRACK* track) { return HoldsMusic(track) && !Mix_PausedMusic(); }
bool MusicPaused(const MUSIC_TRACK* track) { return HoldsMusic(track) && Mix_PausedMusic(); }
int MixerMusicVolume() { return MixerOpen() ? Mix_VolumeMusic(-1) : 0; }

int ChannelsPlaying(int channel) { return MixerOpen() ? Mix_Playing(channel) : 0; }
int ChannelsPaused(int channel) { return MixerOpen() ? Mix_Paused(channel) : 0; }
int ChannelCount() { return MixerOpen() ? Mix_AllocateChannels(-1) : 0; }

}  // namespace platform
