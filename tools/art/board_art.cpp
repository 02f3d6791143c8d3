// Images of the playing screen: the tool panel and its buttons, the preview's zoom buttons, the
// score panel (level pack); the pocket (pocket pack); the particle images (effects pack).
#include "catalogue.h"
#include "icons.h"
#include "textures.h"
#include "widgets.h"

#include <cmath>

namespace art {
namespace {

using namespace palette;

void ToolPanel(Image& img)
{
    WoodenBoard(img, {16, 22, 46, 3, 55, 12, -3, 0.35});
}

// Tool buttons: the cell is taller than the button, which sits in its upper part, because the
// panel stands at the bottom edge and the lower part of each cell falls off the screen.
void ToolButton(Image& img, Color c, const std::string& icon)
{
    FourStates(img, [&](Image& cell, State s) {
        RoundButton(cell, s, c, icon, cell.Width() * 0.39, cell.Width() / 2.0, cell.Width() * 0.5, 0.9);
    });
}

// The preview's zoom tabs hang in a row from the top edge of the picture, which at the smallest zoom is
// only about 170 to 310 pixels wide: small tabs, a little translucent at rest, so that the picture
// still shows along its top edge.
void ZoomTab(Image& img, int zoom)
{
    FourStates(img, [&](Image& cell, State s) {
        cairo_t* cr = cell.Cr();
        const double w = cell.Width(), h = cell.Height();
        auto tab = [&](cairo_t* k) { HangingPath(k, w, h, 3, 4, 9, 0); };
        const Color fills[4] = {BLUE, Lighten(BLUE, 0.2), Darken(BLUE, 0.15), ORANGE};
        DropShadow(cell, tab, 2, 1, 0.35);
        tab(cr);
        SetVertical(cr, 0, h, Lighten(fills[s], 0.25), fills[s]);
        cairo_fill(cr);
        SetFace(cr, "sans", h * 0.58);
        TextCentred(cr, std::string("×") + std::to_string(zoom), w / 2, h * 0.45 + (s == PRESSED ? 1 : 0));
        SetColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        if (s == NORMAL) {
            // premultiplied pixels: every channel scales with the opacity
            uint32_t* px = cell.Pixels();
            for (int i = 0; i < cell.Width() * cell.Height(); ++i) {
                uint32_t v = 0;
                for (int shift = 0; shift < 32; shift += 8) v |= uint32_t(((px[i] >> shift) & 0xFF) * 0.8) << shift;
                px[i] = v;
            }
            cell.MarkDirty();
        }
    });
}

void ScorePanel(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    auto shape = [&](cairo_t* k) { HangingPath(k, w, h, 14, 12, 30); };
    DropShadow(img, shape, 8, 4, 0.45);
    Image wood(img.Width(), img.Height());
    FillWood(wood, 2, 61);
    PaintInside(img, shape, wood);
    auto inner = [&](cairo_t* k) { HangingPath(k, w, h, 26, 24, 20); };
    inner(cr);
    SetVertical(cr, 0, h, Hex(0xFFFBF0), Hex(0xFFE9C2));
    cairo_fill(cr);
    InnerShadow(img, inner, 8, 3, {0.35, 0.2, 0.05, 0.45});
}

// The body's tile; the game lays the body so that a whole tile ends where the edges begin.
constexpr int POCKET_TILE = 128;

void PocketBody(Image& img) { FillDenim(img, 17); }

// The cloth of an edge or the corner: the body's tile from its first row and column on, so the
// denim runs on across the joins without a seam.
void PocketCloth(Image& target)
{
    Image tile{POCKET_TILE, POCKET_TILE};
    FillDenim(tile, 17);
    target.Paste(tile, 0, 0);
}

// Edges and corner of the pocket: denim with a stitched seam and a rounded, shaded rim.
// `horizontal` edge tiles along x (below the body), otherwise along y (right of the body).
void PocketEdge(Image& img, bool horizontal)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    const double depth = horizontal ? h : w;
    Image denim{int(w), int(h)};
    PocketCloth(denim);
    cairo_save(cr);
    if (horizontal) cairo_rectangle(cr, 0, 0, w, depth - 8);
    else cairo_rectangle(cr, 0, 0, depth - 8, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, denim.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_pattern_t* p = horizontal ? cairo_pattern_create_linear(0, 0, 0, depth - 8)
                                    : cairo_pattern_create_linear(0, 0, depth - 8, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // soft shadow the pocket throws past its rim
    cairo_pattern_t* s = horizontal ? cairo_pattern_create_linear(0, depth - 8, 0, depth)
                                    : cairo_pattern_create_linear(depth - 8, 0, depth, 0);
    cairo_pattern_add_color_stop_rgba(s, 0, 0.1, 0.05, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(s, 1, 0.1, 0.05, 0, 0.0);
    cairo_set_source(cr, s);
    if (horizontal) cairo_rectangle(cr, 0, depth - 8, w, 8);
    else cairo_rectangle(cr, depth - 8, 0, 8, h);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
    // the seam: dashes that repeat every 16 pixels, so the tile repeats
    const double pos = depth - 18;
    for (double t = 2; t < (horizontal ? w : h); t += 16) {
        if (horizontal) cairo_rectangle(cr, t, pos - 1, 9, 2.5);
        else cairo_rectangle(cr, pos - 1, t, 2.5, 9);
    }
    SetColor(cr, Hex(0xF2C46B));
    cairo_fill(cr);
}

void PocketCorner(Image& img)
{
    cairo_t* cr = img.Cr();
    const double s = img.Width();
    Image denim{int(s), int(s)};
    PocketCloth(denim);
    const double r = s - 8;
    cairo_save(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, r);
    cairo_arc_negative(cr, 0, 0, r, M_PI / 2, 0);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, denim.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    cairo_pattern_t* sh = cairo_pattern_create_radial(0, 0, r, 0, 0, s);
    cairo_pattern_add_color_stop_rgba(sh, 0, 0.1, 0.05, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0.1, 0.05, 0, 0.0);
    cairo_set_source(cr, sh);
    cairo_move_to(cr, 0, r);
    cairo_arc_negative(cr, 0, 0, r, M_PI / 2, 0);
    cairo_line_to(cr, s, 0);
    cairo_arc(cr, 0, 0, s, 0, M_PI / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
    cairo_arc(cr, 0, 0, r - 10, 0, M_PI / 2);
    const double dash[] = {9, 7};
    cairo_set_dash(cr, dash, 2, 2);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, Hex(0xF2C46B));
    cairo_stroke(cr);
}

// Particles are drawn additively: bright shapes on black.
void Sparkle(Image& img, Color c, int rays, double core)
{
    cairo_t* cr = img.Cr();
    const double s = img.Width(), m = s / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(m, m, 0, m, m, m);
    cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, core, c.r * 0.45, c.g * 0.45, c.b * 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    if (rays > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        StarPath(cr, m, m, m * 0.95, m * 0.12, rays);
        cairo_pattern_t* q = cairo_pattern_create_radial(m, m, 0, m, m, m);
        cairo_pattern_add_color_stop_rgb(q, 0, c.r * 0.9, c.g * 0.9, c.b * 0.9);
        cairo_pattern_add_color_stop_rgb(q, 1, 0, 0, 0);
        cairo_set_source(cr, q);
        cairo_fill(cr);
        cairo_pattern_destroy(q);
    }
}

void BonusStar(Image& img)
{
    cairo_t* cr = img.Cr();
    const double s = img.Width(), m = s / 2;
    auto star = [&](cairo_t* k) { StarPath(k, m, m + 3, m * 0.86, m * 0.40, 5); };
    SoftFill(img, star, 10, 0, 0, {1, 0.85, 0.3, 0.8});
    star(cr);
    SetColor(cr, Darken(GOLD, 0.3));
    cairo_fill(cr);
    StarPath(cr, m, m + 3, m * 0.78, m * 0.36, 5);
    SetVertical(cr, 0, s, Hex(0xFFF2A0), GOLD);
    cairo_fill(cr);
    StarPath(cr, m - 4, m - 2, m * 0.38, m * 0.18, 5);
    SetColor(cr, {1, 1, 1, 0.45});
    cairo_fill(cr);
}

}  // namespace

void AddBoardArt(Catalogue& c)
{
    c.Add("level", "PlayPanel.png", 820, 160, ToolPanel);
    c.Add("level", "exit_button.png", 4 * 80, 104, [](Image& i) { ToolButton(i, RED, "door"); });
    c.Add("level", "button_ghost.png", 4 * 80, 104, [](Image& i) { ToolButton(i, PURPLE, "ghost"); });
    c.Add("level", "button_hint.png", 4 * 80, 104, [](Image& i) { ToolButton(i, GOLD, "bulb"); });
    c.Add("level", "button_image.png", 4 * 80, 104, [](Image& i) { ToolButton(i, BLUE, "picture"); });
    c.Add("level", "button_sort.png", 4 * 80, 104, [](Image& i) { ToolButton(i, GREEN, "sort"); });
    c.Add("level", "button_magnifier.png", 4 * 80, 104, [](Image& i) { ToolButton(i, BLUE, "magnifier"); });
    c.Add("level", "button_border.png", 4 * 80, 104, [](Image& i) { ToolButton(i, ORANGE, "frame"); });
    c.Add("level", "settings_button.png", 4 * 80, 104, [](Image& i) { ToolButton(i, Hex(0x5E9BB0), "gear"); });
    for (int z = 1; z <= 3; ++z)
        c.Add("level", "x" + std::to_string(z) + "_button.png", 4 * 36, 28, [z](Image& i) { ZoomTab(i, z); });
    c.Add("level", "close_button.png", 4 * 40, 40, [](Image& i) {
        FourStates(i, [](Image& cell, State s) { RoundButton(cell, s, RED, "cross", 15); });
    });
    c.Add("level", "score_panel.png", 300, 78, ScorePanel);

    c.Add("pocket", "button_pocket.png", 4 * 64, 64, [](Image& i) {
        FourStates(i, [](Image& cell, State s) { RoundButton(cell, s, Hex(0x4F74A8), "pouch", 26); });
    });
    c.Add("pocket", "pocket1-1.png", POCKET_TILE, POCKET_TILE, PocketBody);
    c.Add("pocket", "pocket1-2.png", POCKET_TILE, 32, [](Image& i) { PocketEdge(i, true); });
    c.Add("pocket", "pocket2-1.png", 32, POCKET_TILE, [](Image& i) { PocketEdge(i, false); });
    c.Add("pocket", "pocket2-2.png", 32, 32, PocketCorner);

    c.Add("effects", "1trackbar_but.png", 60, 60, [](Image& i) { Sparkle(i, {1, 1, 1}, 4, 0.25); });
    c.Add("effects", "cursor_stars1.png", 60, 60, [](Image& i) { Sparkle(i, {1, 0.85, 0.4}, 5, 0.3); });
    c.Add("effects", "ice_piece.png", 60, 60, [](Image& i) { Sparkle(i, {0.75, 0.92, 1}, 4, 0.35); });
    c.Add("effects", "bonus.png", 128, 128, BonusStar);
}

}  // namespace art
