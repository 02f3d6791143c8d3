// Procedural surfaces (see textures.h). All noise is periodic over the whole image.
#include "textures.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

uint32_t Pack(Color c)
{
    auto q = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    const double a = std::clamp(c.a, 0.0, 1.0);
    return (q(a) << 24) | (q(c.r * a) << 16) | (q(c.g * a) << 8) | q(c.b * a);
}

template <typename F>
void ForEachPixel(Image& img, F f)
{
    uint32_t* px = img.Pixels();
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * w + x] = Pack(f(double(x) / w, double(y) / h, x, y));
    img.MarkDirty();
}

// A repeatable pseudo-random value in 0..1 for a seed.
double Lattice01(unsigned seed)
{
    uint32_t h = seed * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xFFFF) / 65535.0;
}

}  // namespace

void FillWood(Image& img, int planks, unsigned seed)
{
    const Color light = Hex(0xDDA56B), dark = Hex(0xA9693B);
    ForEachPixel(img, [&](double u, double v, int, int) {
        const int plank = int(v * planks);
        const double within = v * planks - plank;
        const unsigned ps = seed + unsigned(plank) * 31u;
        // gentle growth lines along the plank, bent by a slow warp, and fine fibre streaks;
        // every noise is periodic over the image (integer multipliers keep it so)
        const double warp = Fbm(u, v * planks, 2, 3, ps);
        const double rings = 0.5 + 0.5 * std::sin((v * planks * 7 + warp * 2.2) * M_PI);
        const double streak = Fbm(u * 2, v * planks * 6, 12, 2, ps + 5);
        // each plank is two boards of half the tile's width, butted at places of its own; every
        // board has its own tone (the board across the tile's edge continues on the other side)
        const double joint = std::fmod(0.13 + plank * 0.37, 0.5);
        const double along = std::fmod(u - joint + 1.0, 1.0);
        const int board = plank * 2 + (along >= 0.5 ? 1 : 0);
        const unsigned bs = seed + unsigned(board % (planks * 2)) * 7919u;
        const double tone = 0.5 + (Lattice01(bs) - 0.5) * 0.5;
        const double t = std::clamp(tone + (rings - 0.5) * 0.30 + (streak - 0.5) * 0.45, 0.0, 1.0);
        Color c = Mix(dark, light, t);
        // seams between planks and boards, with a soft bevel
        const double edge = std::min(within, 1 - within) * img.Height() / planks;
        const double dj = std::min({along, std::fabs(along - 0.5), 1 - along}) * img.Width();
        if (edge < 1.0 || dj < 0.8) c = Darken(c, 0.45);
        else if (edge < 3.0) c = within < 0.5 ? Lighten(c, 0.10) : Darken(c, 0.12);
        else if (dj < 2.5) c = Darken(c, 0.10);
        return c;
    });
}

void FillPaper(Image& img, Color base, double grain, unsigned seed)
{
    ForEachPixel(img, [&](double u, double v, int, int) {
        const double n = Fbm(u, v, 8, 4, seed) - 0.5;
        const double fibre = Noise(u, v, 64, seed + 5) - 0.5;
        return Darken(Lighten(base, 0), std::clamp(0.03 + n * grain + fibre * grain * 0.4, 0.0, 1.0));
    });
}

void FillLinen(Image& img, unsigned seed)
{
    const Color base = Hex(0xF4F1EA);
    ForEachPixel(img, [&](double u, double v, int x, int y) {
        const double warp = 0.5 + 0.5 * std::sin(x * M_PI / 2.0);
        const double weft = 0.5 + 0.5 * std::sin(y * M_PI / 2.0);
        const double n = Fbm(u, v, 8, 3, seed) - 0.5;
        const double slub = Noise(u * 1, v, 32, seed + 9) - 0.5;
        const double d = 0.05 + 0.025 * (warp * 0.6 + weft * 0.4) + n * 0.05 + slub * 0.03;
        return Darken(base, d);
    });
}

void FillDenim(Image& img, unsigned seed)
{
    const Color base = Hex(0x46689A), light = Hex(0x7FA0CC);
    ForEachPixel(img, [&](double u, double v, int x, int y) {
        const double twill = 0.5 + 0.5 * std::sin((x + y) * M_PI / 2.0);
        const double n = Fbm(u, v, 8, 3, seed) - 0.5;
        const double thread = Noise(u, v, 64, seed + 4) - 0.5;
        return Mix(base, light, std::clamp(0.25 + twill * 0.22 + n * 0.3 + thread * 0.15, 0.0, 1.0));
    });
}

void FillLeather(Image& img, Color tone, unsigned seed)
{
    ForEachPixel(img, [&](double u, double v, int, int) {
        const double cells = Noise(u, v, 24, seed) - 0.5;
        const double big = Fbm(u, v, 4, 3, seed + 2) - 0.5;
        return Mix(Darken(tone, 0.25), Lighten(tone, 0.12), std::clamp(0.5 + cells * 0.5 + big * 0.6, 0.0, 1.0));
    });
}

}  // namespace art
