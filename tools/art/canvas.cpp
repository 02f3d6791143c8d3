// Drawing helpers of the art generator (see canvas.h).
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace art {

// Splits a 0xRRGGBB value into channels in 0..1 and adds the alpha as given. For example, 0x808080
// gives 128/255 ≈ 0.502 for each of r, g and b.
Color Hex(uint32_t rgb, double alpha)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Interpolates linearly in each channel, alpha included: t 0 gives a and t 1 gives b. Nothing
// clamps t, so values outside 0..1 extrapolate past the two colours.
Color Mix(Color a, Color b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The gradient runs along y only, so every column gets the same ramp. Cairo's default padding
// holds the top colour above y0 and the bottom colour below y1. Destroying the pattern here is
// fine because the context keeps its own reference.
void SetVertical(cairo_t* cr, double y0, double y1, Color top, Color bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Owns a cairo ARGB32 surface, whose pixels are premultiplied, and a context drawing on it. The
// destructor releases them in reverse order.
Image::Image(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_cr(cairo_create(m_surface))
{
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

Image::~Image()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

// Flushes first so that pending cairo drawing is in memory before the raw pixels are read. After
// writing through the pointer, a caller must call MarkDirty before cairo draws again, as BlendOver
// and Desaturate do.
uint32_t* Image::Pixels()
{
    cairo_surface_flush(m_surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface));
}

void Image::MarkDirty() { cairo_surface_mark_dirty(m_surface); }

// A failed write ends the program with status 1 instead of returning.
void Image::Save(const std::string& path)
{
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// The save/restore pair keeps the temporary source from leaking into later drawing. The other
// image is painted with its top-left corner at (x, y).
void Image::Paste(const Image& other, double x, double y, double alpha)
{
    cairo_save(m_cr);
    cairo_set_source_surface(m_cr, other.m_surface, x, y);
    cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
}

// The radius is clamped to half the shorter side so that opposite arcs never overlap; for example,
// w 40, h 20, r 15 becomes r 10, a pill. The new sub-path keeps the shape from joining the current
// point.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

namespace {

// One side of a jigsaw piece from (x0, y0) to (x1, y1), walked clockwise; `out` 1 puts a tab
// outside the piece, -1 a hole into it, 0 leaves the side straight.
void PieceSide(cairo_t* cr, double x0, double y0, double x1, double y1, int out)
{
    if (out == 0) {
        cairo_line_to(cr, x1, y1);
        return;
    }
    const double dx = x1 - x0, dy = y1 - y0;
    // The side vector turned by a quarter turn and signed by out. For a top side walked left to
    // right (dx = s, dy = 0) with out 1, this gives (0, -s), pointing away from the piece. Scaling
    // by the side makes the tab grow with the piece.
    const double nx = dy * out, ny = -dx * out;  // outward normal, scaled like the side
    auto X = [&](double t, double n) { return x0 + dx * t + nx * n; };
    auto Y = [&](double t, double n) { return y0 + dy * t + ny * n; };
    // Each row is one cubic: two control points and an end point, each given as (fraction along
    // the side, fraction along the normal). The tab spans 0.34 to 0.66 of the side and reaches
    // 0.31 of its length outward. The table is mirror-symmetric in t, so walking a side backwards
    // traces the same outline.
    static const double c[4][6] = {{0.40, 0.00, 0.43, 0.06, 0.39, 0.12},
                                   {0.33, 0.22, 0.40, 0.31, 0.50, 0.31},
                                   {0.60, 0.31, 0.67, 0.22, 0.61, 0.12},
                                   {0.57, 0.06, 0.60, 0.00, 0.66, 0.00}};
    cairo_line_to(cr, X(0.34, 0), Y(0.34, 0));
    for (const auto& k : c)
        cairo_curve_to(cr, X(k[0], k[1]), Y(k[0], k[1]), X(k[2], k[3]), Y(k[2], k[3]), X(k[4], k[5]), Y(k[4], k[5]));
    cairo_line_to(cr, x1, y1);
}

}  // namespace

// Sides are walked clockwise in y-down coordinates. Neighbouring pieces fit when their shared side
// carries opposite values: a right side of 1 on one piece matches a left side of -1 on the next,
// because the reversed walk flips the normal.
void PiecePath(cairo_t* cr, double x, double y, double s, int top, int right, int bottom, int left)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    PieceSide(cr, x, y, x + s, y, top);
    PieceSide(cr, x + s, y, x + s, y + s, right);
    PieceSide(cr, x + s, y + s, x, y + s, bottom);
    PieceSide(cr, x, y + s, x, y, left);
    cairo_close_path(cr);
}

// Places 2 × points vertices that alternate between the outer and inner radius, pi/points apart.
// The first vertex points straight up, rotated by turn; with 5 points the vertices fall every 36°.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + turn + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
}

namespace {

// Runs three passes of a separable box blur of width 2r+1, which approaches a Gaussian. Each row
// and column uses a running sum, and samples past an edge repeat the edge value. An r of 0 or less
// leaves the data untouched.
void BoxBlurAlpha(std::vector<float>& a, int w, int h, int r)
{
    if (r <= 0) return;
    std::vector<float> tmp(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            double sum = 0;
            for (int x = -r; x <= r; ++x) sum += a[y * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[y * w + x] = float(sum / (2 * r + 1));
                // Slides the window one step: the sample entering at x+r+1 is added and the one
                // leaving at x-r is dropped, both clamped to the edge.
                sum += a[y * w + std::min(x + r + 1, w - 1)] - a[y * w + std::max(x - r, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int y = -r; y <= r; ++y) sum += tmp[std::clamp(y, 0, h - 1) * w + x];
            for (int y = 0; y < h; ++y) {
                a[y * w + x] = float(sum / (2 * r + 1));
                sum += tmp[std::min(y + r + 1, h - 1) * w + x] - tmp[std::max(y - r, 0) * w + x];
            }
        }
    }
}

// Fills the path, shifted by (dx, dy), in a scratch image and returns only its coverage as
// row-major floats in 0..1. The fill colour does not matter.
std::vector<float> MaskOf(int w, int h, const PathFn& path, double dx, double dy)
{
    Image mask(w, h);
    cairo_translate(mask.Cr(), dx, dy);
    path(mask.Cr());
    cairo_set_source_rgba(mask.Cr(), 0, 0, 0, 1);
    cairo_fill(mask.Cr());
    const uint32_t* px = mask.Pixels();
    std::vector<float> a(size_t(w) * h);
    for (size_t i = 0; i < a.size(); ++i) a[i] = float((px[i] >> 24) / 255.0);
    return a;
}

// Applies source-over in premultiplied terms with coverage k = mask × c.a, multiplied by clip when
// one is given. For example, k 0.5 over opaque white with black gives channels of 127.5, which
// round to 128.
void BlendOver(Image& img, const std::vector<float>& a, Color c, const std::vector<float>* clip = nullptr)
{
    uint32_t* px = img.Pixels();
    for (size_t i = 0; i < a.size(); ++i) {
        float k = a[i] * float(c.a);
        if (clip) k *= (*clip)[i];
        if (k <= 0) continue;
        const uint32_t p = px[i];
        double pa = (p >> 24) / 255.0, pr = ((p >> 16) & 255) / 255.0, pg = ((p >> 8) & 255) / 255.0,
               pb = (p & 255) / 255.0;
        pr = c.r * k + pr * (1 - k);
        pg = c.g * k + pg * (1 - k);
        pb = c.b * k + pb * (1 - k);
        pa = k + pa * (1 - k);
        if (clip) pa = (p >> 24) / 255.0;  // inside a shape: keep its coverage
        auto q = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        px[i] = (q(pa) << 24) | (q(pr) << 16) | (q(pg) << 8) | q(pb);
    }
    img.MarkDirty();
}

}  // namespace

// The path's coverage is blurred and then blended, giving soft shadows or glows. A radius of 10
// becomes a box radius of lround(5.88) = 6 across three passes.
void SoftFill(Image& img, const PathFn& path, double radius, double dx, double dy, Color color)
{
    std::vector<float> a = MaskOf(img.Width(), img.Height(), path, dx, dy);
    BoxBlurAlpha(a, img.Width(), img.Height(), int(std::lround(radius / 1.7)));
    BlendOver(img, a, color);
}

// Uses the area outside the shape moved down by dy, blurred, and blended only where the unshifted
// shape covers. For a positive dy, the shadow gathers along the shape's inner top edge.
void InnerShadow(Image& img, const PathFn& path, double radius, double dy, Color color)
{
    const int w = img.Width(), h = img.Height();
    std::vector<float> inside = MaskOf(w, h, path, 0, 0);
    std::vector<float> moved = MaskOf(w, h, path, 0, dy);
    for (auto& v : moved) v = 1.0f - v;
    BoxBlurAlpha(moved, w, h, int(std::lround(radius / 1.7)));
    BlendOver(img, moved, color, &inside);
}

// Mixes each channel toward a luma grey by amount: 0 changes nothing and 1 gives full grey. Alpha
// is kept. A negative w or h takes the image's full width or height, and the rectangle must lie
// inside the image.
void Desaturate(Image& img, double amount, double x0, double y0, double w, double h)
{
    if (w < 0) w = img.Width();
    if (h < 0) h = img.Height();
    uint32_t* px = img.Pixels();
    for (int y = int(y0); y < int(y0 + h); ++y)
        for (int x = int(x0); x < int(x0 + w); ++x) {
            uint32_t& p = px[y * img.Width() + x];
            const double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
            auto m = [&](double v) { return uint32_t(std::lround(v + (grey - v) * amount)); };
            p = (p & 0xFF000000u) | (m(r) << 16) | (m(g) << 8) | m(b);
        }
    img.MarkDirty();
}

namespace {
// These are set once by LoadFaces. SetFace reads them, so LoadFaces must run before any text is
// drawn.
FT_Library g_ft = nullptr;
cairo_font_face_t* g_round = nullptr;
cairo_font_face_t* g_sans = nullptr;

// A font that cannot be opened ends the program with status 1.
cairo_font_face_t* LoadFace(const std::string& path)
{
    FT_Face face;
    if (FT_New_Face(g_ft, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "artgen: cannot open %s\n", path.c_str());
        std::exit(1);
    }
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}
}  // namespace

void LoadFaces(const std::string& roundTtf, const std::string& sansTtf)
{
    FT_Init_FreeType(&g_ft);
    g_round = LoadFace(roundTtf);
    g_sans = LoadFace(sansTtf);
}

// Any name other than "round" selects the sans face.
void SetFace(cairo_t* cr, const std::string& face, double size)
{
    cairo_set_font_face(cr, face == "round" ? g_round : g_sans);
    cairo_set_font_size(cr, size);
}

// Returns the advance, not the ink extent, so trailing spaces count toward the width.
double TextWidth(cairo_t* cr, const std::string& utf8)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    return e.x_advance;
}

// Centres on the advance width and puts the baseline at cy + 0.36 × ascent. It only adds the text
// to the path; the caller fills it, as ZoomTab does.
void TextCentred(cairo_t* cr, const std::string& utf8, double cx, double cy)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_move_to(cr, cx - e.x_advance / 2, cy + fe.ascent * 0.36);
    cairo_text_path(cr, utf8.c_str());
}

namespace {
// Hashes the wrapped integer cell into 0..1 using unsigned arithmetic that wraps modulo 2^32. The
// positive modulo maps x = -1 with period 4 to 3, which makes the noise repeat every period cells.
double Lattice(int x, int y, int period, unsigned seed)
{
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}
// This smoothstep maps 0 to 0 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

// Value noise: x and y in 0..1 span period cells, and the four corner values are blended
// bilinearly with smoothstep weights. Because the lattice wraps, the result tiles over the unit
// square. For example, period 4 and x 0.3 give fx 1.2, ix 1 and tx = Smooth(0.2) = 0.104.
double Noise(double x, double y, int period, unsigned seed)
{
    const double fx = x * period, fy = y * period;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    const double a = Lattice(ix, iy, period, seed), b = Lattice(ix + 1, iy, period, seed);
    const double c = Lattice(ix, iy + 1, period, seed), d = Lattice(ix + 1, iy + 1, period, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Each octave doubles the period, halves the amplitude and shifts the seed. Dividing by the
// amplitude sum keeps the result in 0..1; 3 octaves give 0.5 + 0.25 + 0.125 = 0.875. Periods stay
// multiples of the first, so the sum still tiles, and octaves must be at least 1.
double Fbm(double x, double y, int period, int octaves, unsigned seed)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(x, y, period << o, seed + unsigned(o) * 17u);
        norm += amp;
        amp *= 0.5;
    }
    return sum / norm;
}

}  // namespace art
