// Samples on the real mixer under the dummy audio driver: volume, voices, channels and the flags.
#include "ST/audio/SOUND_SAMPLE.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "ST/audio/SOUND_fixtures.h"
#include "ST/audio/SOUND_MANAGER.h"
#include "ST/platform/Sound.h"

namespace {

// Each test gets a freshly initialised manager and stops if the device did not open.
class SoundSampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_manager.Init();
    ASSERT_TRUE(m_manager.IsEnabled());
  }

  // A two-second sample; looping ones repeat until stopped.
  SOUND_SAMPLE* Make(bool loop = false) {
    // Because it is static, the two-second WAV is built once and reused; each call still makes a
    // separate sample from it.
    static const std::string wav = soundtest::LongWav();
    SOUND_SAMPLE* s = m_manager.LoadMemory(wav.data(), wav.size());
    EXPECT_TRUE(s && s->IsLoaded());
    s->SetLoop(loop);
    return s;
  }

  SOUND_MANAGER m_manager;
};

TEST_F(SoundSampleTest, VolumeIsTruncatedFromEighthsOf128AndClamped) {
  struct Case {
    float volume;
    int level;
  };
  // The level is volume * 128 truncated: 0.3 gives 38.4, so 38; 0.999 gives 127.87, so 127. Values
  // of 1 or more give 128, while negatives, NaN and minus infinity give 0, and SetVolume returns 0
  // in every case.
  const Case cases[] = {{1.0f, 128}, {0.5f, 64},  {0.3f, 38},   {0.999f, 127},
                        {0.0f, 0},   {-0.5f, 0},  {2.0f, 128},  {std::numeric_limits<float>::quiet_NaN(), 0},
                        {-std::numeric_limits<float>::infinity(), 0}};
  SOUND_SAMPLE* s = Make();
  for (const Case& c : cases) {
    s->SetVolume(1.0f);  // a refused value must not leave the previous level behind
    EXPECT_EQ(s->SetVolume(c.volume), 0);
    EXPECT_EQ(s->GetVolume(), c.level) << "volume " << c.volume;
  }
}

// The looping music takes one channel and the three overlapping clicks take three more, which
// makes four. Overlap plays leave the click's channel at -1 but set its played flag, so its Stop
// reaches every channel, the music included.
TEST_F(SoundSampleTest, OverlapStartsIndependentVoicesAndItsStopHaltsEveryChannel) {
  SOUND_SAMPLE* music = Make(true);
  ASSERT_EQ(music->Play(0), 0);
  SOUND_SAMPLE* click = Make();
  click->SetOverlap(true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(click->Play(0), 0);
  EXPECT_EQ(platform::ChannelsPlaying(-1), 4);
  EXPECT_EQ(click->GetChannel(), -1);
  EXPECT_TRUE(click->GetPlayed());

  click->Stop();
  EXPECT_EQ(platform::ChannelsPlaying(-1), 0);
}

// The played flag set under overlap stays set after overlap is switched off, and from then on Play
// returns 1 and starts nothing.
TEST_F(SoundSampleTest, PlayedWithOverlapThenSwitchedOffNeverPlaysAgain) {
  SOUND_SAMPLE* s = Make();
  s->SetOverlap(true);
  s->Play(0);
  s->Stop();
  s->SetOverlap(false);
  EXPECT_EQ(s->Play(0), 1);
  EXPECT_EQ(s->Play(0), 1);
  EXPECT_EQ(platform::ChannelsPlaying(-1), 0);
  EXPECT_EQ(s->GetChannel(), -1);

  // Without overlap the flag is never set, so plays keep going through.
  SOUND_SAMPLE* plain = Make();
  EXPECT_EQ(plain->Play(0), 0);
  EXPECT_EQ(plain->Play(0), 0);
  EXPECT_FALSE(plain->GetPlayed());
  EXPECT_EQ(platform::ChannelsPlaying(-1), 2);
}

// Without overlap, a second Play starts another channel and GetChannel keeps only the newer one,
// so Stop halts that voice and the first one plays on.
TEST_F(SoundSampleTest, SecondPlayWithoutStopSoundsTwiceAndStopHaltsTheNewerVoice) {
  SOUND_SAMPLE* track = Make(true);
  track->Play(0);
  const int first = track->GetChannel();
  track->Play(0);
  const int second = track->GetChannel();
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  ASSERT_NE(first, second);
  EXPECT_EQ(platform::ChannelsPlaying(-1), 2);

  track->Stop();
  EXPECT_EQ(platform::ChannelsPlaying(second), 0);
  EXPECT_EQ(platform::ChannelsPlaying(first), 1);
}

// Pause, Resume and Stop reach only a's recorded channel, so b keeps playing throughout.
TEST_F(SoundSampleTest, PauseResumeAndStopActOnTheSamplesOwnChannel) {
  SOUND_SAMPLE* a = Make(true);
  SOUND_SAMPLE* b = Make(true);
  a->Play(0);
  b->Play(0);

  a->Pause();
  EXPECT_EQ(platform::ChannelsPaused(a->GetChannel()), 1);
  EXPECT_EQ(platform::ChannelsPaused(b->GetChannel()), 0);
  a->Resume();
  EXPECT_EQ(platform::ChannelsPaused(-1), 0);
  a->Stop();
  EXPECT_EQ(platform::ChannelsPlaying(a->GetChannel()), 0);
  EXPECT_EQ(platform::ChannelsPlaying(b->GetChannel()), 1);
}

// The idle sample's channel is still -1, so its Pause, Resume and Stop apply to every channel,
// including the two other looping samples.
TEST_F(SoundSampleTest, SampleNeverPlayedActsOnAllChannels) {
  Make(true)->Play(0);
  Make(true)->Play(0);
  SOUND_SAMPLE* idle = Make(true);

  idle->Pause();
  EXPECT_EQ(platform::ChannelsPaused(-1), 2);
  idle->Resume();
  EXPECT_EQ(platform::ChannelsPaused(-1), 0);
  idle->Stop();
  EXPECT_EQ(platform::ChannelsPlaying(-1), 0);
}

// Overlapping voices of one looping sample fill every channel. A later Play then finds no free
// channel, returns 0 without sounding and keeps channel -1.
TEST_F(SoundSampleTest, PlayWithoutFreeChannelIsSilentAndLeavesChannelMinusOne) {
  SOUND_SAMPLE* filler = Make(true);
  filler->SetOverlap(true);
  const int channels = platform::ChannelCount();
  ASSERT_GT(channels, 0);
  for (int i = 0; i < channels; ++i) filler->Play(0);
  ASSERT_EQ(platform::ChannelsPlaying(-1), channels);

  SOUND_SAMPLE* late = Make();
  EXPECT_EQ(late->Play(0), 0);
  EXPECT_EQ(late->GetChannel(), -1);
  EXPECT_EQ(platform::ChannelsPlaying(-1), channels);
}

TEST_F(SoundSampleTest, SamplesWithoutChunkDoNothingAtAll) {
  SOUND_SAMPLE* music = Make(true);
  music->Play(0);
  const std::string garbage = "not a sound at all";
  SOUND_SAMPLE* broken = m_manager.LoadMemory(garbage.data(), garbage.size());
  ASSERT_NE(broken, nullptr);
  ASSERT_FALSE(broken->IsLoaded());

  // The unloaded sample, Silent() and OrSilent(nullptr) each ignore every setter (overlap stays
  // off, loops stay 0) and never touch the music's channel; OrSilent returns a real sample
  // unchanged.
  for (SOUND_SAMPLE* s : {broken, SOUND_SAMPLE::Silent(), SOUND_SAMPLE::OrSilent(nullptr)}) {
    EXPECT_EQ(s->SetOverlap(true), 0);
    EXPECT_EQ(s->SetLoop(true), 0);
    EXPECT_EQ(s->SetVolume(0.5f), 0);
    EXPECT_EQ(s->Play(0), 0);
    // Channel -1 would mean every channel: an empty sample must not silence the music.
    EXPECT_EQ(s->Pause(), 0);
    EXPECT_EQ(platform::ChannelsPaused(-1), 0);
    EXPECT_EQ(s->Stop(), 0);
    EXPECT_EQ(s->Resume(), 0);
    EXPECT_EQ(platform::ChannelsPlaying(-1), 1);
    EXPECT_FALSE(s->GetOverlap());
    EXPECT_FALSE(s->GetPlayed());
    EXPECT_EQ(s->GetLoops(), 0);
  }
  EXPECT_EQ(SOUND_SAMPLE::OrSilent(music), music);
}

TEST_F(SoundSampleTest, LoopingSampleOutlastsItsLengthAndOneShotEnds) {
  const std::string wav = soundtest::MakeWav(2205);  // 0.1 s
  SOUND_SAMPLE* once = m_manager.LoadMemory(wav.data(), wav.size());
  SOUND_SAMPLE* loop = m_manager.LoadMemory(wav.data(), wav.size());
  loop->SetLoop(true);
  // SetLoop(true) stores a loop count of -1, which means repeat until stopped; SetLoop(false)
  // stores 0 again.
  EXPECT_EQ(loop->GetLoops(), -1);
  once->Play(0);
  loop->Play(0);
  ASSERT_GE(once->GetChannel(), 0);
  ASSERT_GE(loop->GetChannel(), 0);

  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The 0.1 s one-shot is polled for up to 5 s; by the time it ends, the looping copy must still
  // hold its channel.
  while (platform::ChannelsPlaying(once->GetChannel()) > 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(platform::ChannelsPlaying(once->GetChannel()), 0);
  EXPECT_EQ(platform::ChannelsPlaying(loop->GetChannel()), 1);

  loop->SetLoop(false);
  EXPECT_EQ(loop->GetLoops(), 0);
  loop->Stop();
}

// The music tracks share the mixer's one music voice: a play takes it over at the track's own volume,
// and the other track's stop, pause or volume leave it alone.
TEST_F(SoundSampleTest, StreamedTracksTakeTheMusicVoiceInTurnEachAtItsOwnVolume) {
  const std::string wav = soundtest::LongWav();
  SOUND_SAMPLE* menu = m_manager.LoadMusicMemory(std::vector<uint8_t>(wav.begin(), wav.end()), "menu");
  SOUND_SAMPLE* play = m_manager.LoadMusicMemory(std::vector<uint8_t>(wav.begin(), wav.end()), "play");
  ASSERT_TRUE(menu->IsStreamed() && play->IsStreamed());
  // Looped, so that neither ends while a busy machine holds the test up.
  menu->SetLoop(true);
  play->SetLoop(true);
  menu->SetVolume(0.5f);
  play->SetVolume(0.25f);
  menu->Play(0);
  // Playing a track sets the mixer's music volume to that track's level, here 0.5 * 128 = 64.
  // Setting the volume of a track that is not playing changes only its own level.
  EXPECT_EQ(platform::MixerMusicVolume(), 64);
  // Stop and Pause are called through member pointers on the track that is not playing, and
  // neither may disturb the playing one.
  for (auto other : {&SOUND_SAMPLE::Stop, &SOUND_SAMPLE::Pause}) {
    (play->*other)();
    EXPECT_TRUE(platform::MusicPlaying(menu->GetTrack()));
  }
  // Tracks use the single music voice, never a mixer channel.
  EXPECT_EQ(platform::ChannelsPlaying(-1), 0) << "no mixer channel holds music";

  menu->Stop();
  play->Play(0);
  EXPECT_TRUE(platform::MusicPlaying(play->GetTrack()));
  EXPECT_FALSE(platform::MusicPlaying(menu->GetTrack()));
  EXPECT_EQ(platform::MixerMusicVolume(), 32);
  menu->SetVolume(1.0f);
  EXPECT_EQ(menu->GetVolume(), 128);
  EXPECT_EQ(platform::MixerMusicVolume(), 32);
  play->SetVolume(0.3f);
  EXPECT_EQ(platform::MixerMusicVolume(), 38);

  play->Pause();
  EXPECT_TRUE(platform::MusicPaused(play->GetTrack()));
  play->Resume();
  EXPECT_TRUE(platform::MusicPlaying(play->GetTrack()));
  menu->Play(0);  // in place of the other, even without its stop
  EXPECT_TRUE(platform::MusicPlaying(menu->GetTrack()));
  EXPECT_EQ(platform::MixerMusicVolume(), 128);
  play->Stop();
  EXPECT_TRUE(platform::MusicPlaying(menu->GetTrack()));
  menu->Stop();
  EXPECT_FALSE(platform::MusicPlaying(menu->GetTrack()));
}

// The loop count means for a track what it means for a chunk: once, or again until stopped.
TEST_F(SoundSampleTest, AStreamedTrackPlayedOnceEndsAndALoopedOneGoesOn) {
  const std::string wav = soundtest::MakeWav(2205);  // 0.1 s
  SOUND_SAMPLE* track = m_manager.LoadMusicMemory(std::vector<uint8_t>(wav.begin(), wav.end()), "short");
  const auto start = std::chrono::steady_clock::now();
  // Played once, the 0.1 s track must end within 5 s; played looped, it must outlast a 0.3 s
  // chunk.
  track->Play(0);
  while (platform::MusicPlaying(track->GetTrack()) && std::chrono::steady_clock::now() < start + std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(platform::MusicPlaying(track->GetTrack()));

  track->SetLoop(true);
  track->Play(0);
  // A 0.3 s chunk played to its end beside it: the mixer has then played the track three times over.
  const std::string longer = soundtest::MakeWav(3 * 2205);
  SOUND_SAMPLE* chunk = m_manager.LoadMemory(longer.data(), longer.size());
  ASSERT_NE(chunk, nullptr);
  chunk->Play(0);
  ASSERT_TRUE(soundtest::WaitUntilSilent());
  EXPECT_TRUE(platform::MusicPlaying(track->GetTrack()));
  track->Stop();
  EXPECT_FALSE(platform::MusicPlaying(track->GetTrack()));
}

TEST(SoundSampleNoAudio, SampleMadeWhileAudioIsNotRunningLogsAndStaysSilent) {
  ASSERT_FALSE(platform::AudioRunning());
  const std::string wav = soundtest::MakeWav(100);
  // Init is never called and no device is open, so LoadMemory is expected to write its marker line
  // to standard output and leave the sample unloaded.
  SOUND_SAMPLE s;
  ::testing::internal::CaptureStdout();
  s.LoadMemory(wav.data(), wav.size());
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("))))))))))))))))((((((((((((((((((((((((((\n"), std::string::npos);
  EXPECT_FALSE(s.IsLoaded());
  EXPECT_EQ(s.Play(0), 0);
  EXPECT_EQ(s.Stop(), 0);
}

}  // namespace
