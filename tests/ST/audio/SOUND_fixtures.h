// Sound fixtures made at test time: a WAV image in memory (the mixer reads WAV without any decoder
// library) and a wait for the mixer's audio thread to finish playing.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "ST/platform/Sound.h"

namespace soundtest {

// 16-bit stereo PCM at the mixer's own rate, every sample the same value, so that the mixed output
// can be compared value by value.
inline std::string MakeWav(int frames, int16_t amplitude = 8000, int rate = 22050) {
  const uint32_t dataBytes = static_cast<uint32_t>(frames) * 4u;
  std::string wav;
  auto u32 = [&wav](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&wav](uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xFF));
    wav.push_back(static_cast<char>(v >> 8));
  };
  wav += "RIFF";
  u32(36 + dataBytes);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(2);  // channels
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 4u);
  u16(4);   // bytes per frame
  u16(16);  // bits per sample
  wav += "data";
  u32(dataBytes);
  for (int i = 0; i < frames * 2; ++i) u16(static_cast<uint16_t>(amplitude));
  return wav;
}

// Seconds of sound, long enough to keep playing while a test looks at the channels.
inline std::string LongWav() { return MakeWav(22050 * 2); }

// Waits until no channel plays any more; false after the timeout.
inline bool WaitUntilSilent(int timeoutMs = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (platform::ChannelsPlaying(-1) > 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace soundtest
