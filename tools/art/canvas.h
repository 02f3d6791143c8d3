// Drawing helpers of the art generator: images on cairo surfaces, colours, rounded shapes, soft
// shadows and glows (a box blur over an alpha mask), text in the game's TrueType faces, and
// periodic noise for textures that tile without a seam. Depends on cairo and FreeType.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

Color Hex(uint32_t rgb, double alpha = 1.0);
Color Mix(Color a, Color b, double t);
inline Color Lighten(Color c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }
inline Color Darken(Color c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
inline Color WithAlpha(Color c, double a) { return {c.r, c.g, c.b, a}; }
void SetColor(cairo_t* cr, Color c);

// A vertical two-stop gradient from y0 to y1 as the current source.
void SetVertical(cairo_t* cr, double y0, double y1, Color top, Color bottom);

class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    cairo_t* Cr() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Pixels as premultiplied BGRA words (cairo's ARGB32), after flushing.
    uint32_t* Pixels();
    void MarkDirty();
    void Save(const std::string& path);
    // Draws another image with its top-left corner at (x, y).
    void Paste(const Image& other, double x, double y, double alpha = 1.0);

private:
    int m_width, m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

using PathFn = std::function<void(cairo_t*)>;

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A jigsaw piece in the square (x, y, s, s); each side: 1 tab out, -1 hole in, 0 straight
// (top, right, bottom, left).
void PiecePath(cairo_t* cr, double x, double y, double s, int top, int right, int bottom, int left);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// Fills the path blurred by `radius` pixels in `color`, moved by (dx, dy): drop shadows and glows.
void SoftFill(Image& img, const PathFn& path, double radius, double dx, double dy, Color color);
// Darkens the inside of the path along its edges (an inner shadow from above).
void InnerShadow(Image& img, const PathFn& path, double radius, double dy, Color color);

// Mixes every pixel towards its grey value by `amount` (0..1).
void Desaturate(Image& img, double amount, double x = 0, double y = 0, double w = -1, double h = -1);

// Text in the game's faces: "round" is the friendly rounded face, "sans" the plain bold one.
void SetFace(cairo_t* cr, const std::string& face, double size);
double TextWidth(cairo_t* cr, const std::string& utf8);
// Draws the text centred on (cx, cy) (vertically on the cap height).
void TextCentred(cairo_t* cr, const std::string& utf8, double cx, double cy);
void LoadFaces(const std::string& roundTtf, const std::string& sansTtf);

// Periodic value noise in 0..1 with `period` lattice cells across one tile, `octaves` of fbm.
double Noise(double x, double y, int period, unsigned seed);
double Fbm(double x, double y, int period, int octaves, unsigned seed);

}  // namespace art
