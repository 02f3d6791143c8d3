// Writes the game's music and its tuned sound cues as Standard MIDI files, which the data build
// renders with a General MIDI sound font. The two music tracks are written three times over so that
// the renderer's reverb and release tails wrap around: cutting out the middle repetition gives a
// loop without a seam. Usage: musicgen OUT_DIR; writes NAME.mid and, for loops, NAME.loop (seconds).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int TICKS = 480;  // per quarter note

struct Event {
    uint32_t tick;
    int order;  // note-offs before note-ons at the same tick
    std::vector<uint8_t> bytes;
};

class Track {
public:
    Track(int channel, int program, int volume = 100, int pan = 64) : m_channel(channel)
    {
        Add(0, -1, {uint8_t(0xC0 | channel), uint8_t(program)});
        Add(0, -1, {uint8_t(0xB0 | channel), 7, uint8_t(volume)});
        Add(0, -1, {uint8_t(0xB0 | channel), 10, uint8_t(pan)});
        Add(0, -1, {uint8_t(0xB0 | channel), 91, 50});  // reverb send
    }
    // start and length in quarter notes
    void Note(double start, double length, int key, int velocity)
    {
        const auto on = uint32_t(start * TICKS + 0.5);
        const auto off = uint32_t((start + length) * TICKS + 0.5);
        Add(on, 1, {uint8_t(0x90 | m_channel), uint8_t(key), uint8_t(velocity)});
        Add(off > on ? off - 1 : on, 0, {uint8_t(0x80 | m_channel), uint8_t(key), 0});
    }
    void Chord(double start, double length, const std::vector<int>& keys, int velocity)
    {
        for (int k : keys) Note(start, length, k, velocity);
    }
    std::vector<uint8_t> Bytes() const
    {
        auto events = m_events;
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> out;
        uint32_t last = 0;
        for (const Event& e : events) {
            PutVarLen(out, e.tick - last);
            last = e.tick;
            out.insert(out.end(), e.bytes.begin(), e.bytes.end());
        }
        PutVarLen(out, 0);
        out.insert(out.end(), {0xFF, 0x2F, 0x00});
        return out;
    }

private:
    void Add(uint32_t tick, int order, std::vector<uint8_t> bytes) { m_events.push_back({tick, order, std::move(bytes)}); }
    static void PutVarLen(std::vector<uint8_t>& out, uint32_t v)
    {
        uint8_t buf[5];
        int n = 0;
        buf[n++] = v & 0x7F;
        while ((v >>= 7) != 0) buf[n++] = uint8_t(0x80 | (v & 0x7F));
        while (n > 0) out.push_back(buf[--n]);
    }
    int m_channel;
    std::vector<Event> m_events;
};

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void WriteMidi(const std::string& path, int bpm, const std::vector<Track>& tracks)
{
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(uint8_t((tracks.size() + 1) >> 8));
    out.push_back(uint8_t(tracks.size() + 1));
    out.push_back(TICKS >> 8);
    out.push_back(TICKS & 0xFF);
    const uint32_t usPerQuarter = 60000000u / uint32_t(bpm);
    std::vector<uint8_t> tempo = {0x00, 0xFF, 0x51, 0x03, uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8),
                                  uint8_t(usPerQuarter), 0x00, 0xFF, 0x2F, 0x00};
    auto chunk = [&out](const std::vector<uint8_t>& body) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        Put32(out, uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    };
    chunk(tempo);
    for (const Track& t : tracks) chunk(t.Bytes());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

void WriteLoopLength(const std::string& path, double seconds)
{
    std::ofstream(path) << seconds << "\n";
}

// General MIDI programs used below.
enum Program {
    PIANO = 0, CELESTA = 8, GLOCKENSPIEL = 9, MUSIC_BOX = 10, VIBRAPHONE = 11, MARIMBA = 12, XYLOPHONE = 13,
    NYLON_GUITAR = 24, ACOUSTIC_BASS = 32, STRINGS = 48, SLOW_STRINGS = 49, TRUMPET = 56, FRENCH_HORN = 60,
    FLUTE = 73, WARM_PAD = 89, TIMPANI = 47, PIZZICATO = 45
};
constexpr int DRUMS = 9;

// Note numbers: C4 = 60.
constexpr int C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, Bb3 = 58, B3 = 59;
constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81;
constexpr int C6 = 84;

// Menu music: a light, walking piece in F major for piano, pizzicato strings and a soft pad.
void MenuMusic(const std::string& dir)
{
    constexpr int bpm = 104;
    constexpr int bars = 16;
    Track melody(0, PIANO, 96, 60), pad(1, SLOW_STRINGS, 58, 70), bass(2, ACOUSTIC_BASS, 90, 64),
        pluck(3, PIZZICATO, 72, 80), bells(4, GLOCKENSPIEL, 44, 50);
    // chord roots per bar: F C Dm Bb | F C Bb C | Dm Bb F C | Bb C F F
    const int roots[bars] = {F3, C3, D3, Bb3 - 12, F3, C3, Bb3 - 12, C3, D3, Bb3 - 12, F3, C3, Bb3 - 12, C3, F3, F3};
    const std::vector<std::vector<int>> chords = {
        {F4, A4, C5}, {E4, G4, C5}, {D4, F4, A4}, {D4, F4, Bb4}, {F4, A4, C5}, {E4, G4, C5}, {D4, F4, Bb4}, {E4, G4, C5},
        {D4, F4, A4}, {D4, F4, Bb4}, {C4, F4, A4}, {E4, G4, C5}, {D4, F4, Bb4}, {E4, G4, Bb4}, {F4, A4, C5}, {F4, A4, C5}};
    // melody: (beat offset within bar, length, key)
    struct N { double at, len; int key; };
    const std::vector<std::vector<N>> tune = {
        {{0, 1, C5}, {1, 0.5, A4}, {1.5, 0.5, C5}, {2, 1, F5}, {3, 1, E5}},
        {{0, 1.5, D5}, {1.5, 0.5, C5}, {2, 2, G4}},
        {{0, 1, A4}, {1, 0.5, F4}, {1.5, 0.5, A4}, {2, 1, D5}, {3, 1, C5}},
        {{0, 1.5, Bb4}, {1.5, 0.5, A4}, {2, 1, G4}, {3, 1, F4}},
        {{0, 1, C5}, {1, 0.5, A4}, {1.5, 0.5, C5}, {2, 1, F5}, {3, 0.5, G5}, {3.5, 0.5, F5}},
        {{0, 1.5, E5}, {1.5, 0.5, D5}, {2, 2, C5}},
        {{0, 1, D5}, {1, 1, Bb4}, {2, 1, G4}, {3, 1, Bb4}},
        {{0, 3, C5}, {3, 0.5, D5}, {3.5, 0.5, E5}},
        {{0, 1, F5}, {1, 0.5, E5}, {1.5, 0.5, D5}, {2, 2, A4}},
        {{0, 1, D5}, {1, 0.5, C5}, {1.5, 0.5, Bb4}, {2, 2, F4}},
        {{0, 1, A4}, {1, 1, C5}, {2, 1, F5}, {3, 1, A5}},
        {{0, 2, G5}, {2, 1, E5}, {3, 1, C5}},
        {{0, 1, D5}, {1, 0.5, F5}, {1.5, 0.5, D5}, {2, 1, Bb4}, {3, 1, D5}},
        {{0, 1, C5}, {1, 1, E5}, {2, 1, G5}, {3, 1, Bb4}},
        {{0, 2, A4}, {2, 1, C5}, {3, 1, G4}},
        {{0, 3, F4}, {3, 1, C5}}};
    const int repeats = 3;
    for (int rep = 0; rep < repeats; ++rep)
        for (int b = 0; b < bars; ++b) {
            const double t = (rep * bars + b) * 4.0;
            for (const N& n : tune[b]) melody.Note(t + n.at, n.len * 0.95, n.key, n.at == 0 ? 88 : 74);
            pad.Chord(t, 4.0, chords[b], 50);
            bass.Note(t, 1.8, roots[b], 86);
            bass.Note(t + 2, 1.8, roots[b] + 7, 74);
            for (int q = 0; q < 4; ++q) pluck.Note(t + q + 0.5, 0.4, chords[b][q % 3], q % 2 == 0 ? 66 : 56);
            if (b % 4 == 3) bells.Note(t + 3.5, 0.5, chords[b][2] + 12, 48);
        }
    WriteMidi(dir + "/game_01.mid", bpm, {melody, pad, bass, pluck, bells});
    WriteLoopLength(dir + "/game_01.loop", bars * 4 * 60.0 / bpm);
}

// Playing music: slow and spacious, vibraphone arpeggios over a warm pad, so it stays in the back.
void PlayMusic(const std::string& dir)
{
    constexpr int bpm = 76;
    constexpr int bars = 12;
    Track arp(0, VIBRAPHONE, 78, 54), pad(1, WARM_PAD, 56, 74), bass(2, ACOUSTIC_BASS, 76, 64),
        flute(3, FLUTE, 54, 70);
    // Cmaj7 Am7 Fmaj7 G | Em7 Am7 Dm7 G | Cmaj7 Fmaj7 Dm7 G
    const std::vector<std::vector<int>> chords = {
        {C4, E4, G4, 71}, {A3, C4, E4, G4}, {F3, A3, C4, E4}, {G3, B3, D4, F4},
        {E3 + 12, G4, B3 + 12, D5}, {A3, C4, E4, G4}, {D4, F4, A4, C5}, {G3, B3, D4, F4},
        {C4, E4, G4, 71}, {F3, A3, C4, E4}, {D4, F4, A4, C5}, {G3, B3, D4, F4}};
    const int roots[bars] = {C3, A3 - 12, F3 - 12, G3 - 12, E3, A3 - 12, D3, G3 - 12, C3, F3 - 12, D3, G3 - 12};
    struct N { int bar; double at, len; int key; };
    const std::vector<N> line = {
        {1, 0, 2, E5}, {1, 2, 1, D5}, {1, 3, 1, C5}, {2, 0, 3, A4}, {3, 0, 1.5, B3 + 24}, {3, 1.5, 0.5, C5},
        {3, 2, 2, D5}, {5, 0, 2, G5}, {5, 2, 2, E5}, {6, 0, 3, F5}, {6, 3, 1, E5}, {7, 0, 4, D5},
        {9, 0, 2, C5}, {9, 2, 2, E5}, {10, 0, 2, D5}, {10, 2, 1, C5}, {10, 3, 1, B3 + 12}, {11, 0, 4, G4}};
    const int repeats = 3;
    for (int rep = 0; rep < repeats; ++rep) {
        for (int b = 0; b < bars; ++b) {
            const double t = (rep * bars + b) * 4.0;
            const auto& c = chords[b];
            const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
            for (int i = 0; i < 8; ++i) arp.Note(t + i * 0.5, 0.9, c[pattern[i]] + 12, i % 4 == 0 ? 70 : 54);
            pad.Chord(t, 4.0, c, 44);
            bass.Note(t, 3.5, roots[b], 70);
        }
        for (const N& n : line) flute.Note((rep * bars + n.bar) * 4.0 + n.at, n.len * 0.95, n.key, 64);
    }
    WriteMidi(dir + "/game_02.mid", bpm, {arp, pad, bass, flute});
    WriteLoopLength(dir + "/game_02.loop", bars * 4 * 60.0 / bpm);
}

void Cue(const std::string& dir, const std::string& name, int bpm, const std::vector<Track>& tracks)
{
    WriteMidi(dir + "/" + name + ".mid", bpm, tracks);
}

// Short tuned cues; the rest of the sounds come from the free desktop sound themes.
void Cues(const std::string& dir)
{
    {   // a join: two rising music-box notes, higher for quicker joins
        const int base[3] = {G5, E5, C5};
        const char* names[3] = {"element_connection_high", "element_connection_med", "element_connection_low"};
        for (int i = 0; i < 3; ++i) {
            Track t(0, MUSIC_BOX, 110);
            t.Note(0, 0.5, base[i], 96);
            t.Note(0.25, 1.5, base[i] + 5, 110);
            Track glint(1, CELESTA, 60);
            glint.Note(0.25, 1.0, base[i] + 17, 60);
            Cue(dir, names[i], 240, {t, glint});
        }
    }
    {   // the picture is scored: a short brass fanfare
        Track horn(0, TRUMPET, 100), low(1, FRENCH_HORN, 90), timp(2, TIMPANI, 100), str(3, STRINGS, 80);
        horn.Note(0, 0.45, G4, 100); horn.Note(0.5, 0.45, G4, 96); horn.Note(1, 0.45, G4, 100);
        horn.Note(1.5, 2.5, C5, 118);
        low.Chord(1.5, 2.5, {E4, G4}, 96);
        low.Note(0, 1.4, E4, 80);
        timp.Note(0, 0.5, C3, 100); timp.Note(1.5, 1.0, C3, 120); timp.Note(1.75, 1.0, G3 - 12, 96);
        str.Chord(1.5, 2.5, {C4, E4, G4, C5}, 84);
        Cue(dir, "level_win", 150, {horn, low, timp, str});
    }
    {   // a hint: a sparkling celesta run
        Track t(0, CELESTA, 100);
        const int run[6] = {C5, E5, G5, C6, E5 + 12, G5 + 12};
        for (int i = 0; i < 6; ++i) t.Note(i * 0.25, 1.0, run[i], 70 + i * 6);
        Cue(dir, "tools_hint", 200, {t});
    }
    {   // play: a bright marimba flourish
        Track t(0, MARIMBA, 110);
        const int run[4] = {C5, E5, G5, C6};
        for (int i = 0; i < 4; ++i) t.Note(i * 0.25, i == 3 ? 1.5 : 0.4, run[i], 90 + i * 8);
        Cue(dir, "button_play_press", 220, {t});
    }
    {   // a picture chosen in the gallery: one soft xylophone note
        Track t(0, XYLOPHONE, 90);
        t.Note(0, 0.6, G5, 80);
        Cue(dir, "puzzle_selection", 120, {t});
    }
    {   // a disabled button: a muted low marimba knock
        Track t(0, MARIMBA, 100);
        t.Note(0, 0.3, C4, 70);
        t.Note(0.3, 0.5, C4 - 1, 60);
        Cue(dir, "button_disabled", 240, {t});
    }
    {   // a turn that is not allowed: two descending wood knocks
        Track t(0, MARIMBA, 100);
        t.Note(0, 0.25, E4, 80);
        t.Note(0.5, 0.6, C4 - 1, 76);
        Cue(dir, "element_rotation_wrong", 240, {t});
    }
    {   // a piece put down: a soft low wood block
        Track t(DRUMS, 0, 110);
        t.Note(0, 0.25, 77, 90);
        Cue(dir, "element_put", 120, {t});
    }
    {   // a piece picked up: a high wood block, quieter
        Track t(DRUMS, 0, 90);
        t.Note(0, 0.25, 76, 70);
        Cue(dir, "element_pickup", 120, {t});
    }
    {   // a piece turned: a short shaker
        Track t(DRUMS, 0, 100);
        t.Note(0, 0.25, 70, 90);
        Cue(dir, "element_rotation", 120, {t});
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: musicgen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    MenuMusic(dir);
    PlayMusic(dir);
    Cues(dir);
    return 0;
}
