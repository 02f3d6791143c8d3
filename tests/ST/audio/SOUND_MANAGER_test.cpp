// The mixer set-up and loading: settings, files and memory blocks, no device, closing, the shell's
// LoadSound, OGG decoding, and (through the disk driver) what actually reaches the output.
#include "ST/audio/SOUND_MANAGER.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ST/audio/SOUND_fixtures.h"
#include "ST/shell/ST_GAME.h"
#include "ST/files/SYS_UTILS.h"
#include "ST/platform/Sound.h"
#include "test_util.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is recorded before it is overwritten, and m_had separates a variable that was
  // unset from one that was empty, so the destructor can either restore it or remove it again.
  ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) {
      m_old = old;
      m_had = true;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (m_had) {
      setenv(m_name, m_old.c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller here passes a
  // string literal.
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

TEST(SoundManager, OpensTheDeviceWithTheFixedSettings) {
  SOUND_MANAGER manager;
  EXPECT_FALSE(manager.IsEnabled());
  manager.Init();
  EXPECT_TRUE(manager.IsEnabled());
  EXPECT_TRUE(platform::AudioRunning());
  EXPECT_EQ(manager.GetFrequency(), 22050);
  EXPECT_EQ(manager.GetFormat(), platform::AudioFormatS16());
  // The numeric format value is checked only on little-endian hosts, because the value of the
  // native 16-bit signed format depends on byte order; elsewhere only the comparison with
  // AudioFormatS16 applies.
  if constexpr (std::endian::native == std::endian::little) {
    EXPECT_EQ(manager.GetFormat(), 0x8010);
  }
  EXPECT_EQ(manager.GetChannels(), 2);
  EXPECT_EQ(manager.GetChunkSize(), 2048);
}

TEST(SoundManager, LoadsFromFilesAndMemoryAndKeepsEmptySamplesForBadSounds) {
  SOUND_MANAGER manager;
  manager.Init();
  const std::string wav = soundtest::MakeWav(512);
  const std::string dir = testutil::MakeTempDir();
  testutil::WriteFile(dir + "/click.wav", wav);
  const std::string garbage = "RIFF but not really";

  struct Case {
    const char* what;
    bool fromFile;
    std::string source;
    bool loaded;
  };
  const Case cases[] = {
      {"file", true, dir + "/click.wav", true},
      {"missing file", true, dir + "/none.wav", false},
      {"memory", false, wav, true},
      {"undecodable memory", false, garbage, false},
      {"short text", false, "not a sound", false},
      {"empty memory", false, std::string(), false},
  };
  // Each case runs twice: once as a chunk through LoadFile or LoadMemory, and once as a streamed
  // track through LoadMusicFile or LoadMusicMemory. Even a failed load returns a non-null,
  // unloaded sample that becomes the last sample.
  for (const bool streamed : {false, true}) {
    for (const Case& c : cases) {
      SOUND_SAMPLE* s = nullptr;
      if (streamed) {
        s = c.fromFile ? manager.LoadMusicFile(c.source)
                       : manager.LoadMusicMemory(std::vector<uint8_t>(c.source.begin(), c.source.end()), c.what);
      } else {
        s = c.fromFile ? manager.LoadFile(c.source) : manager.LoadMemory(c.source.data(), c.source.size());
      }
      ASSERT_NE(s, nullptr) << c.what;
      EXPECT_EQ(s->IsLoaded(), c.loaded) << c.what << " streamed " << streamed;
      // A sample counts as streamed only when a music loader actually loaded it; a failed music
      // load reports false, like any other empty sample.
      EXPECT_EQ(s->IsStreamed(), c.loaded && streamed) << c.what;
      EXPECT_EQ(manager.GetLastSample(), s) << c.what;
      // A new sample has no voice yet: its channel is -1 and its played flag is off, and a Play on
      // a failed sample returns 0 without sounding.
      EXPECT_EQ(s->GetChannel(), -1);
      EXPECT_FALSE(s->GetPlayed());
      EXPECT_EQ(s->Play(0), 0);
      s->Stop();
    }
  }
}

TEST(SoundManager, WithoutDeviceEveryLoadIsNull) {
  // The device must be closed at the start, because this test relies on the shell's own open
  // failing under the bogus driver name.
  ASSERT_FALSE(platform::AudioRunning());
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  VAK::ST_GAME shell;  // opens its sound manager in the constructor
  SOUND_MANAGER* manager = shell.GetSoundManager();
  EXPECT_FALSE(manager->IsEnabled());
  const std::string wav = soundtest::MakeWav(64);
  const std::string dir = testutil::MakeTempDir();
  testutil::WriteFile(dir + "/a.wav", wav);

  EXPECT_EQ(manager->LoadMemory(wav.data(), wav.size()), nullptr);
  EXPECT_EQ(manager->LoadFile(dir + "/a.wav"), nullptr);
  EXPECT_EQ(shell.LoadSound(dir + "/a.wav"), nullptr);
  // When the device is missing, no sample is made at all, so the last sample stays null.
  EXPECT_EQ(manager->GetLastSample(), nullptr);
  // OrSilent turns the null from LoadSound into a sample whose Play does nothing and returns 0, so
  // callers need no null check.
  EXPECT_EQ(SOUND_SAMPLE::OrSilent(shell.LoadSound(dir + "/a.wav"))->Play(0), 0);
}

TEST(SoundManager, CloseSilencesItsSamplesAndDisablesLoads) {
  SOUND_MANAGER manager;
  manager.Init();
  const std::string wav = soundtest::LongWav();
  SOUND_SAMPLE* s = manager.LoadMemory(wav.data(), wav.size());
  s->SetLoop(true);
  s->Play(0);
  ASSERT_EQ(platform::ChannelsPlaying(-1), 1);
  SOUND_SAMPLE* music = manager.LoadMusicMemory(std::vector<uint8_t>(wav.begin(), wav.end()), "music");
  music->Play(0);
  ASSERT_TRUE(platform::MusicPlaying(music->GetTrack()));

  // Close runs while a looped chunk holds a mixer channel and a music track holds the music voice.
  // Afterwards both samples are unloaded and their Play and Stop return 0, and later loads return
  // null.
  manager.Close();
  EXPECT_FALSE(manager.IsEnabled());
  EXPECT_FALSE(platform::AudioRunning());
  for (SOUND_SAMPLE* sample : {s, music}) {
    EXPECT_FALSE(sample->IsLoaded());
    EXPECT_EQ(sample->Play(0), 0);
    EXPECT_EQ(sample->Stop(), 0);
  }
  EXPECT_EQ(manager.LoadMemory(wav.data(), wav.size()), nullptr);
  manager.Close();  // a second close does nothing
}

TEST(SoundManager, TwoManagersShareTheDeviceUntilTheLastCloses) {
  SOUND_MANAGER first;
  first.Init();
  {
    SOUND_MANAGER second;
    second.Init();
    EXPECT_TRUE(second.IsEnabled());
  }
  // The second manager's destructor ran when its block ended, yet the device still runs because
  // the first manager holds it. The device stops only when first.Close releases it.
  EXPECT_TRUE(platform::AudioRunning());
  const std::string wav = soundtest::MakeWav(64);
  SOUND_SAMPLE* s = first.LoadMemory(wav.data(), wav.size());
  EXPECT_TRUE(s && s->IsLoaded());
  first.Close();
  EXPECT_FALSE(platform::AudioRunning());
}

TEST(SoundManager, ShellLoadsPlainFilesWhileNoPackIsSet) {
  VAK::ST_GAME shell;
  const std::string dir = testutil::MakeTempDir();
  testutil::WriteFile(dir + "/put.wav", soundtest::MakeWav(256));
  // With no pack path set, LoadSound reads the argument as a plain file path.
  SOUND_SAMPLE* s = shell.LoadSound(dir + "/put.wav");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IsLoaded());
  EXPECT_EQ(shell.GetSoundManager()->GetLastSample(), s);
}

// The shell reads sounds from the current pack, the way the loading thread reads the music pack.
TEST(SoundManager, ShellLoadsFromTheCurrentPackAndReportsEachFailure) {
  ST_REQUIRE_TOOL("zip");
  const std::string src = testutil::MakeTempDir("src");
  std::filesystem::create_directories(src + "/sfx");
  testutil::WriteFile(src + "/put.wav", soundtest::MakeWav(256));
  testutil::WriteFile(src + "/sfx/join.wav", soundtest::MakeWav(256));
  testutil::WriteFile(src + "/notes.txt", "not a sound");
  const std::string pack = testutil::MakeTempDir("packs") + "/music";
  // The entries are zipped with a password, and the archive is then renamed to drop its .zip
  // ending, so the pack path has no extension.
  const std::string cmd = "cd '" + src + "' && zip -q -X -P pluck.aif '" + pack + ".zip' put.wav sfx/join.wav notes.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::filesystem::rename(pack + ".zip", pack);
  // A plain file of the same name must not be read while a pack is current.
  const std::filesystem::path cwd = std::filesystem::current_path();
  // The working folder becomes a temporary one holding PUT.wav. The wrong-case case then shows
  // that a pack miss is reported and not quietly served from the plain file.
  std::filesystem::current_path(testutil::MakeTempDir("cwd"));
  testutil::WriteFile("PUT.wav", soundtest::MakeWav(256));

  struct Case {
    std::string pack;
    const char* password;
    const char* name;
    bool sample;  // a sample comes back
    bool loaded;  // and it holds sound
    std::string lines;
  };
  // The rows cover a missing pack, a name whose case differs, a wrong password, an entry that is
  // no sound (a sample comes back but holds nothing), a nested entry and a plain hit. The expected
  // text is matched as a substring, so an empty string always matches.
  const Case cases[] = {
      {pack + "-missing", "pluck.aif", "put.wav", false, false, "\n\n ZipSound error open sound\n"},
      {pack, "pluck.aif", "PUT.wav", false, false, "Zip not find PUT.wav\n\n\n ZIP ERROR FIND FILE\n"},
      {pack, "qorb7", "put.wav", false, false, "\n\n ZIP error read file\n"},
      {pack, "pluck.aif", "notes.txt", true, false, ""},
      {pack, "pluck.aif", "sfx/join.wav", true, true, ""},
      {pack, "pluck.aif", "put.wav", true, true, ""},
  };
  VAK::ST_GAME shell;
  SYS_UTILS& sys = SYS_UTILS::Get();
  for (const Case& c : cases) {
    // SYS_UTILS::Get returns the one instance the shell reads from, so setting the pair here
    // decides where shell.LoadSound looks.
    sys.SetPackPath(c.pack).SetPackPassword(c.password);
    ::testing::internal::CaptureStdout();
    SOUND_SAMPLE* s = shell.LoadSound(c.name);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(s != nullptr, c.sample) << c.name;
    if (s) {
      EXPECT_EQ(s->IsLoaded(), c.loaded) << c.name;
    }
    EXPECT_NE(out.find(c.lines), std::string::npos) << c.name << " wrote: " << out;
  }
  // Clearing both members of the pair returns LoadSound to plain files, and PUT.wav in the
  // temporary folder now loads; the old working folder is restored last.
  sys.SetPackPath(nullptr).SetPackPassword(nullptr);
  EXPECT_TRUE(shell.LoadSound("PUT.wav")->IsLoaded());
  std::filesystem::current_path(cwd);
}

// The game's sounds are OGG files: the mixer must have its OGG decoder.
TEST(SoundManager, DecodesOggFiles) {
  ST_REQUIRE_TOOL("oggenc");
  const std::string dir = testutil::MakeTempDir();
  // 2205 frames at 22050 Hz are 0.1 s of tone, which oggenc encodes; the test skips when that tool
  // is absent.
  testutil::WriteFile(dir + "/tone.wav", soundtest::MakeWav(2205));
  const std::string cmd = "oggenc -Q -o '" + dir + "/tone.ogg' '" + dir + "/tone.wav'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  SOUND_MANAGER manager;
  manager.Init();
  // The same OGG data is loaded as a file, as a chunk from memory and as a streamed track, so the
  // decoder is exercised by all three loaders.
  SOUND_SAMPLE* s = manager.LoadFile(dir + "/tone.ogg");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IsLoaded());
  const std::string ogg = testutil::ReadFile(dir + "/tone.ogg");
  SOUND_SAMPLE* m = manager.LoadMemory(ogg.data(), ogg.size());
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsLoaded());
  SOUND_SAMPLE* streamed = manager.LoadMusicMemory(std::vector<uint8_t>(ogg.begin(), ogg.end()), "tone.ogg");
  ASSERT_NE(streamed, nullptr);
  EXPECT_TRUE(streamed->IsStreamed());
  streamed->SetLoop(true);  // the tone is 0.1 s: once only, it could end before it is looked at
  streamed->Play(0);
  EXPECT_TRUE(platform::MusicPlaying(streamed->GetTrack()));
}

// The disk driver writes the mixed stream to a file, so the test sees what a speaker would get.
TEST(SoundManager, OutputCarriesChunkVolumeAndSumsOverlappingVoices) {
  // The disk driver is chosen only when the device is opened fresh, so nothing may be running yet,
  // and the three variables are set before Init.
  ASSERT_FALSE(platform::AudioRunning());
  const std::string dir = testutil::MakeTempDir();
  const std::string raw = dir + "/out.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", raw);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "5");

  const int16_t amplitude = 8000;
  const std::string wav = soundtest::MakeWav(2205, amplitude);
  {
    SOUND_MANAGER manager;
    manager.Init();
    ASSERT_TRUE(manager.IsEnabled());
    SOUND_SAMPLE* s = manager.LoadMemory(wav.data(), wav.size());
    ASSERT_TRUE(s && s->IsLoaded());

    // There are three phases, each waited out so that they do not overlap: full volume gives 8000;
    // volume 0.3 gives level 38, and 8000 * 38 / 128 = 2375; two overlapping plays at that level
    // sum to 4750.
    s->Play(0);
    ASSERT_TRUE(soundtest::WaitUntilSilent());
    s->SetVolume(0.3f);
    s->Play(0);
    ASSERT_TRUE(soundtest::WaitUntilSilent());
    s->SetOverlap(true);
    s->Play(0);
    s->Play(0);
    ASSERT_TRUE(soundtest::WaitUntilSilent());
  }

  // By now the manager's block has ended, so the device is closed before its output file is read.
  const std::string bytes = testutil::ReadFile(raw);
  ASSERT_FALSE(bytes.empty());
  std::set<int> levels;
  // The file is read as native 16-bit values. Zeros from silence are skipped, and the distinct
  // non-zero values go into the set.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t v = 0;
    std::memcpy(&v, bytes.data() + i, 2);
    if (v != 0) levels.insert(v);
  }
  const int quiet = amplitude * 38 / 128;  // 2375
  EXPECT_TRUE(levels.count(amplitude)) << "full volume missing";
  EXPECT_TRUE(levels.count(quiet)) << "volume 38 missing";
  EXPECT_TRUE(levels.count(2 * quiet)) << "two voices not summed";
  // Every non-zero level must be one of the three expected, so any other value from the mixing
  // fails the test.
  for (int v : levels) EXPECT_TRUE(v == amplitude || v == quiet || v == 2 * quiet) << "unexpected level " << v;
}

}  // namespace
