// The shared look of controls and windows (see widgets.h).
#include "widgets.h"

#include "icons.h"
#include "textures.h"

#include <cmath>

namespace art {

void FourStates(Image& img, const std::function<void(Image&, State)>& cell)
{
    // Integer division gives equal cells: a 400-wide image gets cells at x 0, 100, 200 and 300,
    // drawn in state order NORMAL, HOVER, PRESSED, DISABLED; leftover columns are left as they
    // are.
    const int cw = img.Width() / 4, ch = img.Height();
    for (int s = 0; s < 4; ++s) {
        Image c(cw, ch);
        cell(c, State(s));
        img.Paste(c, s * cw, 0);
    }
}

void HangingPath(cairo_t* c, double w, double h, double inset, double bottom, double radius, double top)
{
    cairo_new_sub_path(c);
    // The right side is the implicit line from the top-right point to the first arc's start, and
    // close_path draws the left side back up.
    cairo_move_to(c, inset, top);
    cairo_line_to(c, w - inset, top);
    cairo_arc(c, w - inset - radius, h - bottom - radius, radius, 0, M_PI / 2);
    cairo_arc(c, inset + radius, h - bottom - radius, radius, M_PI / 2, M_PI);
    cairo_close_path(c);
}

void PaintInside(Image& img, const PathFn& path, const Image& texture)
{
    cairo_t* cr = img.Cr();
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // The texture is placed at the origin, so it only lines up with the path when it matches the
    // image's coordinates.
    cairo_set_source_surface(cr, texture.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void DropShadow(Image& img, const PathFn& path, double blur, double dy, double alpha)
{
    // The shadow is a warm dark brown rather than black, with no sideways offset.
    SoftFill(img, path, blur, 0, dy, {0.18, 0.10, 0.04, alpha});
}

void WhiteIcon(Image& img, const std::string& icon, double cx, double cy, double s, double alpha)
{
    cairo_t* cr = img.Cr();
    // Blur and drop scale with the icon: s = 40 gives blur 2.4 and drop 1.6, and the shadow fades
    // along with alpha.
    SoftFill(img, [&](cairo_t* c) { DrawIcon(c, icon, cx, cy, s); }, s * 0.06, 0, s * 0.04,
             {0.15, 0.08, 0.02, 0.45 * alpha});
    SetColor(cr, {1, 1, 1, alpha});
    DrawIcon(cr, icon, cx, cy, s);
}

namespace {

// Per-state settings: body colour, downward shift dy, shadow alpha and whether a glow is drawn.
struct Look {
    Color body;
    double dy;
    double shadow;
    bool glow;
};

Look LookOf(State state, Color base)
{
    switch (state) {
    // Hover lightens and glows; pressed and disabled sink 2 pixels with fainter shadows; NORMAL
    // falls to the default.
    case HOVER: return {Lighten(base, 0.16), 0, 0.40, true};
    case PRESSED: return {Darken(base, 0.12), 2, 0.22, false};
    case DISABLED: return {Darken(base, 0.06), 2, 0.18, false};
    default: return {base, 0, 0.38, false};
    }
}

// Body, rim, gloss and inner shade of a button whose outline is `path`, spanning y0..y1.
void ButtonBody(Image& img, const PathFn& path, const Look& look, double y0, double y1)
{
    cairo_t* cr = img.Cr();
    // The glow goes first so every later layer sits on top of it.
    if (look.glow) SoftFill(img, path, 10, 0, 0, {1.0, 0.86, 0.45, 0.75});
    // The shadow drop shrinks as the button sinks: 3 - 2 × 0.8 = 1.4 for a pressed button.
    DropShadow(img, path, 5, 3 - look.dy * 0.8, look.shadow);
    const Color rim = Darken(look.body, 0.38);
    path(cr);
    SetColor(cr, rim);
    cairo_fill(cr);
    // At least 2 pixels, otherwise 4.5% of the height; a 60-pixel button gets 2.7.
    const double inset = std::max(2.0, (y1 - y0) * 0.045);
    cairo_save(cr);
    cairo_translate(cr, 0, 0);
    path(cr);
    cairo_clip(cr);
    // body, a notch smaller than the rim
    cairo_save(cr);
    cairo_new_path(cr);
    const double cx = img.Width() / 2.0, cy = (y0 + y1) / 2.0;
    // The body path is built under a scale about the centre, then the transform is restored; the
    // path keeps its shrunken shape while the gradient uses normal coordinates.
    const double sx = 1 - 2 * inset / img.Width(), sy = 1 - 2 * inset / (y1 - y0);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -cx, -cy);
    path(cr);
    cairo_restore(cr);
    SetVertical(cr, y0, y1, Lighten(look.body, 0.28), Darken(look.body, 0.10));
    cairo_fill(cr);
    cairo_restore(cr);
    // The inner shade is shifted up by 6% of the height with a blur of 12% of it.
    InnerShadow(img, path, (y1 - y0) * 0.12, -(y1 - y0) * 0.06, WithAlpha(Darken(look.body, 0.45), 0.35));
    // gloss on the upper half
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    const double h = y1 - y0;
    cairo_save(cr);
    // The gloss is an ellipse 30% of the way down, half as wide as 0.84 of the image, fading from
    // white to clear by 56% of the height.
    cairo_translate(cr, cx, y0 + h * 0.30);
    cairo_scale(cr, img.Width() * 0.42, h * 0.26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetVertical(cr, y0, y0 + h * 0.56, {1, 1, 1, 0.55}, {1, 1, 1, 0.0});
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void RoundButton(Image& cell, State state, Color base, const std::string& icon, double r, double cx, double cy,
                 double iconScale)
{
    // Negative cx or cy (the defaults) centre the button in the cell.
    if (cx < 0) cx = cell.Width() / 2.0;
    if (cy < 0) cy = cell.Height() / 2.0;
    const Look look = LookOf(state, base);
    const double y = cy + look.dy;
    // draw in a square sub-image so the gloss scales with the circle
    Image sub{int(2 * r + 24), int(2 * r + 24)};
    const double c = sub.Width() / 2.0;
    ButtonBody(sub, [&](cairo_t* cr) { cairo_new_sub_path(cr); cairo_arc(cr, c, c, r, 0, 2 * M_PI); }, look, c - r, c + r);
    if (!icon.empty()) WhiteIcon(sub, icon, c, c, r * 1.05 * iconScale);
    // Desaturating after the icon dims the pictogram too.
    if (state == DISABLED) Desaturate(sub, 0.55);
    cell.Paste(sub, cx - c, y - c);
}

void PillButton(Image& cell, State state, Color base, double x, double y, double w, double h, const std::string& icon,
                double iconSize)
{
    const Look look = LookOf(state, base);
    Image sub{int(w + 24), int(h + 24)};
    const double ox = 12, oy = 12;
    // A corner radius of h / 2 makes the ends full half-circles; the same 12-pixel padding is
    // removed again when pasting.
    ButtonBody(sub, [&](cairo_t* cr) { RoundRect(cr, ox, oy, w, h, h / 2); }, look, oy, oy + h);
    if (!icon.empty()) WhiteIcon(sub, icon, ox + w / 2, oy + h / 2, iconSize > 0 ? iconSize : h * 0.8);
    if (state == DISABLED) Desaturate(sub, 0.55);
    cell.Paste(sub, x - ox, y - oy + look.dy);
}

void WindowPanel(Image& img, double margin, double frame, double radius)
{
    cairo_t* cr = img.Cr();
    // The panel starts 0.7 × margin from the top and ends margin from the bottom; the defaults
    // give y from 8.4 to height - 12.
    const double x = margin, y = margin * 0.7, w = img.Width() - 2 * margin, h = img.Height() - margin * 1.7;
    auto outer = [&](cairo_t* c) { RoundRect(c, x, y, w, h, radius); };
    DropShadow(img, outer, margin * 0.8, margin * 0.35, 0.5);
    // wooden frame
    Image wood(img.Width(), img.Height());
    // A fixed seed gives every panel the same grain.
    FillWood(wood, 6, 41);
    cairo_save(cr);
    outer(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, wood.Surface(), 0, 0);
    cairo_paint(cr);
    // The second paint is still clipped: a warm top and a dark bottom over the wood.
    SetVertical(cr, y, y + h, {1, 0.85, 0.6, 0.18}, {0.3, 0.12, 0.0, 0.22});
    cairo_paint(cr);
    cairo_restore(cr);
    InnerShadow(img, outer, 6, 2, {1, 0.95, 0.8, 0.5});
    // the cream sheet
    const double ix = x + frame, iy = y + frame, iw = w - 2 * frame, ih = h - 2 * frame;
    // The sheet's corners shrink by 0.6 × frame: 26 - 6 = 20 with the defaults.
    auto inner = [&](cairo_t* c) { RoundRect(c, ix, iy, iw, ih, radius - frame * 0.6); };
    Image paper(img.Width(), img.Height());
    FillPaper(paper, palette::PAPER, 0.05, 77);
    PaintInside(img, inner, paper);
    InnerShadow(img, inner, 10, 4, {0.35, 0.2, 0.05, 0.45});
    // a stitched seam along the sheet's edge
    cairo_save(cr);
    // The seam runs 4 pixels inside the sheet with a radius 3 smaller, so it follows the corners.
    RoundRect(cr, ix + 4, iy + 4, iw - 8, ih - 8, radius - frame * 0.6 - 3);
    const double dash[] = {7, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.6);
    SetColor(cr, {0.80, 0.55, 0.30, 0.55});
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Plaque(Image& img, double x, double y, double w, double h, Color fill, double radius)
{
    cairo_t* cr = img.Cr();
    auto outer = [&](cairo_t* c) { RoundRect(c, x, y, w, h, radius); };
    DropShadow(img, outer, 6, 3, 0.35);
    outer(cr);
    // Both gradients span the full y..y + h, so the inner fill, inset 5 pixels, starts slightly
    // past its lightest tone.
    SetVertical(cr, y, y + h, Lighten(palette::WOOD, 0.2), palette::WOOD_DARK);
    cairo_fill(cr);
    auto inner = [&](cairo_t* c) { RoundRect(c, x + 5, y + 5, w - 10, h - 10, radius - 4); };
    inner(cr);
    SetVertical(cr, y, y + h, Lighten(fill, 0.35), fill);
    cairo_fill(cr);
    InnerShadow(img, inner, 6, 2, {0.4, 0.2, 0.05, 0.35});
}

void Ribbon(Image& img, double x, double y, double w, double h, Color fill)
{
    cairo_t* cr = img.Cr();
    const double tail = h * 0.55, drop = h * 0.28;
    // For the left side a tail runs from 0.2 × tail outside x to 1.1 × tail inside, with a notch
    // at 0.25 × tail; the band, inset by half a tail, hides the inner part, so tails must be drawn
    // first.
    for (int side : {-1, 1}) {
        const double ex = side < 0 ? x : x + w;
        cairo_move_to(cr, ex - side * tail * 1.1, y + drop);
        cairo_line_to(cr, ex + side * tail * 0.2, y + drop);
        cairo_line_to(cr, ex - side * tail * 0.25, y + drop + h / 2);
        cairo_line_to(cr, ex + side * tail * 0.2, y + drop + h);
        cairo_line_to(cr, ex - side * tail * 1.1, y + drop + h);
        cairo_close_path(cr);
        SetColor(cr, Darken(fill, 0.25));
        cairo_fill(cr);
    }
    auto band = [&](cairo_t* c) { RoundRect(c, x + tail * 0.5, y, w - tail, h, 6); };
    DropShadow(img, band, 5, 3, 0.3);
    band(cr);
    SetVertical(cr, y, y + h, Lighten(fill, 0.25), fill);
    cairo_fill(cr);
    cairo_save(cr);
    RoundRect(cr, x + tail * 0.5 + 5, y + 5, w - tail - 10, h - 10, 4);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.4);
    SetColor(cr, {1, 1, 1, 0.55});
    cairo_stroke(cr);
    cairo_restore(cr);
}

void WoodenBoard(Image& img, const WOODEN_BOARD& b)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    auto shape = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, b.inset + b.radius, b.top + b.radius, b.radius, M_PI, 1.5 * M_PI);
        cairo_arc(c, w - b.inset - b.radius, b.top + b.radius, b.radius, 1.5 * M_PI, 2 * M_PI);
        // The sides run 40 pixels past the image's bottom so no lower edge, corner or shadow
        // shows.
        cairo_line_to(c, w - b.inset, h + 40);
        cairo_line_to(c, b.inset, h + 40);
        cairo_close_path(c);
    };
    DropShadow(img, shape, b.shadowBlur, b.shadowDy, 0.5);
    Image wood(img.Width(), img.Height());
    FillWood(wood, b.planks, b.seed);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, wood.Surface(), 0, 0);
    cairo_paint(cr);
    // Lit from the top, darkening towards the bottom to bottomShade alpha.
    SetVertical(cr, b.top, h, {1, 0.9, 0.7, 0.25}, {0.2, 0.08, 0, b.bottomShade});
    cairo_paint(cr);
    cairo_restore(cr);
    InnerShadow(img, shape, 6, 2, {1, 0.95, 0.8, 0.6});
}

}  // namespace art
