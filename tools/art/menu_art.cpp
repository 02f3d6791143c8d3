// Images of the loading screen, the main menu and the picture book, the two splash images and the
// window icon.
#include "catalogue.h"
#include "icons.h"
#include "textures.h"
#include "widgets.h"

#include <cmath>

namespace art {
namespace {

using namespace palette;

// The game's name in its rounded face, one warm colour per letter, with a white rim.
void Logo(Image& img, double cx, double cy, double size)
{
    cairo_t* cr = img.Cr();
    const std::string letters[] = {"M", "o", "z", "Z", "l", "e"};
    const Color colours[] = {ORANGE, RED, GOLD, GREEN, BLUE, PURPLE};
    SetFace(cr, "round", size);
    double total = 0;
    for (const auto& l : letters) total += TextWidth(cr, l) + size * 0.02;
    double x = cx - total / 2;
    for (int i = 0; i < 6; ++i) {
        const double w = TextWidth(cr, letters[i]);
        const double lift = (i % 2 == 0 ? -1 : 1) * size * 0.04;
        // The outline is built on whatever context it is handed and sets the face there itself, so
        // SoftFill can replay the same letter path on a context of its own. It captures `x` and
        // `i` by reference, so it must be used before `x` advances at the end of the step.
        auto path = [&](cairo_t* c) {
            SetFace(c, "round", size);
            TextCentred(c, letters[i], x + w / 2, cy + lift);
        };
        // The soft shadow is laid down before the letter, so the rim strokes and the fill cover
        // it.
        SoftFill(img, path, size * 0.08, 0, size * 0.05, {0.25, 0.1, 0.0, 0.5});
        path(cr);
        // Both strokes are centred on the outline and the fill covers their inner halves. At size
        // 120 the dark stroke is 24 px wide and the white one 15.6 px, leaving a dark ring of 4.2
        // px outside a white band of 7.8 px.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, size * 0.20);
        SetColor(cr, Darken(colours[i], 0.45));
        // stroke_preserve keeps the letter path, so the second stroke and the final fill reuse it
        // without rebuilding the text.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, size * 0.13);
        SetColor(cr, {1, 1, 1, 1});
        cairo_stroke_preserve(cr);
        // The gradient runs from half a size above the baseline point to 0.4 below it, lighter on
        // top.
        SetVertical(cr, cy - size * 0.5, cy + size * 0.4, Lighten(colours[i], 0.3), Darken(colours[i], 0.1));
        cairo_fill(cr);
        // The step equals the one summed into `total`, so the letters land exactly over the
        // measured width.
        x += w + size * 0.02;
    }
}

// A jigsaw piece with a soft shadow, gloss and a coloured face, turned by `angle`.
void ColourPiece(Image& img, double cx, double cy, double s, double angle, Color c, int t, int r, int b, int l)
{
    cairo_t* cr = img.Cr();
    // The save/restore wraps only the transform. Cairo keeps a built path in device space, so the
    // rotated outline survives the restore and the caller's matrix stays untouched.
    auto path = [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, cx, cy);
        cairo_rotate(k, angle);
        PiecePath(k, -s / 2, -s / 2, s, t, r, b, l);
        cairo_restore(k);
    };
    // The shadow is drawn first so the piece covers it. The three fills below reuse the same
    // outline through `path`.
    DropShadow(img, path, s * 0.08, s * 0.05, 0.35);
    path(cr);
    // The gradient spans 1.4 s, wider than the square body, so parts of the outline outside the
    // square still get a smooth shade.
    SetVertical(cr, cy - s * 0.7, cy + s * 0.7, Lighten(c, 0.3), Darken(c, 0.12));
    cairo_fill(cr);
    InnerShadow(img, path, s * 0.10, -s * 0.05, WithAlpha(Darken(c, 0.5), 0.4));
    // The sheen is a white disc up and to the left at 18% alpha. It is clipped to the piece
    // outline, so it never spills onto the background.
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    cairo_arc(cr, cx - s * 0.15, cy - s * 0.25, s * 0.45, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1, 0.18});
    cairo_fill(cr);
    cairo_restore(cr);
}

void SunBackground(Image& img, Color inner, Color outer)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    // The radial gradient is centred at 42% of the height, from radius 10 to three quarters of the
    // width.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.42, 10, w / 2, h * 0.42, w * 0.75);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // There are 24 wedges, each π/24 (7.5°) wide and starting every π/12 (15°), so rays and gaps
    // alternate evenly around the full circle. The radius `w` reaches past every corner: for
    // 1024×768 the farthest corner is about 679 px from the centre.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        cairo_move_to(cr, w / 2, h * 0.42);
        cairo_arc(cr, w / 2, h * 0.42, w, a, a + M_PI / 24);
        cairo_close_path(cr);
    }
    SetColor(cr, {1, 1, 1, 0.07});
    // All wedges are filled at once, so they share one 7% white wash.
    cairo_fill(cr);
}

void Splash1(Image& img)
{
    SunBackground(img, Hex(0xFFE2A8), Hex(0xE98A3C));
    const double w = img.Width(), h = img.Height();
    // four pieces that fit together, the last one still on its way in
    const double s = 120, gap = 4, x0 = w / 2 - s / 2 - gap / 2, y0 = h * 0.30;
    // Adjoining sides carry opposite side values, for example the first piece's right is 1 and the
    // second's left is -1.
    ColourPiece(img, x0, y0, s, 0, ORANGE, 0, 1, -1, 0);
    ColourPiece(img, x0 + s + gap, y0, s, 0, BLUE, 0, 0, 1, -1);
    ColourPiece(img, x0, y0 + s + gap, s, 0, GREEN, 1, -1, 0, 0);
    // The last piece's grid slot would be (574, 354.4). It is drawn 36 px right and 26 px lower
    // than that slot, turned 0.22 rad.
    ColourPiece(img, x0 + s + 40, y0 + s + 30, s, 0.22, GOLD, -1, 0, 0, 1);
    Logo(img, w / 2, h * 0.74, 120);
    cairo_t* cr = img.Cr();
    SetFace(cr, "round", 28);
    TextCentred(cr, "пазлы для всей семьи", w / 2, h * 0.87);
    SetColor(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
}

void Splash2(Image& img)
{
    SunBackground(img, Hex(0xCDEBFF), Hex(0x4F8FCB));
    const double w = img.Width(), h = img.Height();
    const Color colours[] = {ORANGE, GREEN, GOLD, RED, PURPLE, BLUE};
    for (int i = 0; i < 6; ++i) {
        // Six pieces sit every π/3 from an offset of 0.3 rad, on an ellipse of radii 200 by 150
        // around (w/2, 0.40 h). Each piece is tilted by 0.4·a, which grows from 0.12 rad to about
        // 2.21 rad.
        const double a = i * M_PI / 3 + 0.3;
        ColourPiece(img, w / 2 + std::cos(a) * 200, h * 0.40 + std::sin(a) * 150, 96, a * 0.4, colours[i], 1, -1, 1,
                    -1);
    }
    cairo_t* cr = img.Cr();
    auto heart = [&](cairo_t* c) { DrawIcon(c, "heart", w / 2, h * 0.40, 150); };
    // A white glow is made from a heart of side 150; the solid red heart of side 140 drawn next
    // leaves it as a halo about 5 px wide on each side.
    SoftFill(img, heart, 20, 0, 0, {1, 1, 1, 0.8});
    SetColor(cr, RED);
    DrawIcon(cr, "heart", w / 2, h * 0.40, 140);
    SetFace(cr, "round", 44);
    auto text = [&](cairo_t* c) { SetFace(c, "round", 44); TextCentred(c, "Собери свою картинку!", w / 2, h * 0.78); };
    SoftFill(img, text, 6, 0, 3, {0.1, 0.2, 0.4, 0.5});
    text(cr);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

// The window icon: the two pieces of the loading screen's logo, fitted together, on a clear ground.
void WindowIcon(Image& img)
{
    const double w = img.Width(), h = img.Height();
    // With a 64-px image, s is 25.6. The two centres lie 1.04 s apart, and each piece is tilted
    // slightly the opposite way.
    const double s = w * 0.40;
    ColourPiece(img, w / 2 - s * 0.52, h / 2 + s * 0.03, s, -0.1, ORANGE, 0, 1, 0, 0);
    ColourPiece(img, w / 2 + s * 0.52, h / 2 - s * 0.03, s, 0.08, BLUE, 0, 0, 0, -1);
}

void LoadWindow(Image& img)
{
    // The panel is painted first; every element below is drawn on top of it.
    WindowPanel(img);
    const double w = img.Width(), h = img.Height();
    const double cy = h / 2;
    ColourPiece(img, w / 2 - 34, cy - 112, 56, -0.25, ORANGE, 0, 1, 0, 0);
    ColourPiece(img, w / 2 + 26, cy - 116, 56, 0.2, BLUE, 0, 0, 0, -1);
    Logo(img, w / 2, cy - 30, 70);
    cairo_t* cr = img.Cr();
    SetFace(cr, "round", 20);
    TextCentred(cr, "Загрузка…", w / 2, cy + 45);
    SetColor(cr, WithAlpha(NAVY, 0.8));
    cairo_fill(cr);
    // the slot in which the percentage is printed in white
    auto slot = [&](cairo_t* c) { RoundRect(c, w / 2 - 100, cy + 104, 200, 52, 26); };
    slot(cr);
    SetVertical(cr, cy + 104, cy + 156, Hex(0x7A4422), Hex(0x9C5A2E));
    cairo_fill(cr);
    // The inner shadow comes after the fill so it darkens the slot's inside edge.
    InnerShadow(img, slot, 8, 3, {0.1, 0.03, 0, 0.6});
}

void Tabletop(Image& img) { FillWood(img, 4, 3); }

void TopPanel(Image& img)
{
    const double w = img.Width(), h = img.Height();
    // There are two outlines: the outer one takes wood and a smaller inner one takes paper.
    // PaintInside copies a texture image through a shape.
    auto shape = [&](cairo_t* c) { HangingPath(c, w, h, 12, 14, 30); };
    DropShadow(img, shape, 8, 4, 0.45);
    // Each texture image is made at the panel's own size, so its pixels line up one to one with
    // `img`.
    Image wood(img.Width(), img.Height());
    FillWood(wood, 2, 9);
    PaintInside(img, shape, wood);
    auto inner = [&](cairo_t* c) { HangingPath(c, w, h, 24, 26, 22); };
    Image paper(img.Width(), img.Height());
    FillPaper(paper, PAPER, 0.05, 12);
    PaintInside(img, inner, paper);
    InnerShadow(img, inner, 8, 3, {0.35, 0.2, 0.05, 0.45});
}

void MenuShelf(Image& img)
{
    WoodenBoard(img, {14, 16, 40, 2, 21, 10, -2, 0.3});
}

void MenuButton(Image& img, Color c, const std::string& icon)
{
    // Each strip is registered four cells wide, and FourStates hands each state its own cell. For
    // example, 416×104 gives four 104×104 cells, and the icon is 40% of the cell width, 41.6 px.
    FourStates(img, [&](Image& cell, State s) {
        RoundButton(cell, s, c, icon, cell.Width() * 0.40, -1, -1, 0.95);
    });
}

// The frame along the screen edges: a soft darkening towards the edge (left half of the image).
void Border(Image& img)
{
    cairo_t* cr = img.Cr();
    // Only the left half is painted, fading from 35% alpha at x 0 to clear at the middle. The
    // right half stays transparent.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, img.Width() / 2.0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.15, 0.07, 0.02, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.07, 0.02, 0.0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, img.Width() / 2.0, img.Height());
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Pencil(Image& img, double x, double y, double len, double angle, Color c)
{
    cairo_t* cr = img.Cr();
    const double wdt = 26;
    // This silhouette of shaft plus a 44-px tip serves only for the shadow. The visible parts are
    // drawn separately below in the same rotated frame.
    auto body = [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, x, y);
        cairo_rotate(k, angle);
        cairo_rectangle(k, 0, -wdt / 2, len, wdt);
        cairo_move_to(k, len, -wdt / 2);
        cairo_line_to(k, len + 44, 0);
        cairo_line_to(k, len, wdt / 2);
        cairo_close_path(k);
        cairo_restore(k);
    };
    DropShadow(img, body, 8, 6, 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // A vertical gradient across the 26-px width goes light, base, then dark, giving the shaft a
    // rounded look.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -wdt / 2, 0, wdt / 2);
    const Color a = Lighten(c, 0.35), b = Darken(c, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_rectangle(cr, 0, -wdt / 2, len, wdt);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_move_to(cr, len, -wdt / 2);
    cairo_line_to(cr, len + 44, 0);
    cairo_line_to(cr, len, wdt / 2);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xF2CF9C));
    cairo_fill(cr);
    // The wood tip's half-height 30 px past the shaft is 13·14/44 ≈ 4.14 px. The lead's half-base
    // of 0.16·26 ≈ 4.16 px therefore meets the wood's slanted edges.
    cairo_move_to(cr, len + 30, -wdt * 0.16);
    cairo_line_to(cr, len + 44, 0);
    cairo_line_to(cr, len + 30, wdt * 0.16);
    cairo_close_path(cr);
    SetColor(cr, Darken(c, 0.1));
    cairo_fill(cr);
    // The eraser runs from x -18 to 0, behind the shaft's start. The metal band from -4 to 4
    // overlaps both and stands 1 px proud above and below.
    cairo_rectangle(cr, -18, -wdt / 2, 18, wdt);
    SetColor(cr, Hex(0xF29CB0));
    cairo_fill(cr);
    cairo_rectangle(cr, -4, -wdt / 2 - 1, 8, wdt + 2);
    SetColor(cr, Hex(0xC9C9C9));
    cairo_fill(cr);
    cairo_restore(cr);
}

void PencilCorner(Image& img)
{
    const double h = img.Height();
    // Negative angles turn the pencils upward from the lower left. They are drawn in order, so
    // each later pencil covers the earlier ones where they cross.
    Pencil(img, 20, h - 40, 230, -1.05, BLUE);
    Pencil(img, 40, h - 30, 250, -0.80, RED);
    Pencil(img, 70, h - 20, 220, -0.55, GREEN);
    Pencil(img, 90, h - 14, 200, -0.30, GOLD);
}

void MugCorner(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    // These pieces are drawn first so the mug overlaps them.
    ColourPiece(img, w - 200, h - 60, 70, 0.5, GREEN, 1, -1, 0, 1);
    ColourPiece(img, w - 230, h - 130, 60, -0.4, PURPLE, 0, 1, -1, 1);
    // In the 300-px image the body spans x 120 to 240 and y 80 to 220.
    const double mx = w - 120, my = h - 150, mw = 120, mh = 140;
    auto mug = [&](cairo_t* c) { RoundRect(c, mx - mw / 2, my - mh / 2, mw, mh, 18); };
    DropShadow(img, mug, 12, 10, 0.5);
    // The handle is a right half-circle centred on the body's right edge. It is stroked before the
    // body, so the body hides its inner half.
    cairo_arc(cr, mx + mw / 2, my, 34, -M_PI / 2, M_PI / 2);
    cairo_set_line_width(cr, 16);
    SetColor(cr, Darken(RED, 0.1));
    cairo_stroke(cr);
    mug(cr);
    // Horizontally the body is dark at both sides with the light band at 35%, giving a cylinder
    // look.
    cairo_pattern_t* p = cairo_pattern_create_linear(mx - mw / 2, 0, mx + mw / 2, 0);
    const Color a = Lighten(RED, 0.3), b = Darken(RED, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // A unit circle is scaled to radii of 56 by 12 to make the drink's surface, 6 px below the
    // rim. The restore comes before the fill, so only the path is scaled, not the fill.
    cairo_translate(cr, mx, my - mh / 2 + 6);
    cairo_scale(cr, mw / 2 - 4, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x6B3A1E));
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1, 0.9});
    DrawIcon(cr, "heart", mx, my + 10, 56);
    // There are three steam curves 30 px apart, each rising 58 px from 14 px above the rim. They
    // are stroked together below.
    for (int i = 0; i < 3; ++i) {
        const double sx = mx - 30 + i * 30;
        cairo_move_to(cr, sx, my - mh / 2 - 14);
        cairo_curve_to(cr, sx - 14, my - mh / 2 - 34, sx + 14, my - mh / 2 - 50, sx, my - mh / 2 - 72);
    }
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, {1, 1, 1, 0.5});
    cairo_stroke(cr);
}

void WhitePlane(Image& img)
{
    cairo_t* cr = img.Cr();
    RoundRect(cr, 0, 0, img.Width(), img.Height(), 6);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

void ShadowPlane(Image& img)
{
    // The shape is inset 22 px on each side, leaving an 84-px square in the 128-px image, so its
    // soft edge has room to fade.
    const double m = 22;
    SoftFill(img, [&](cairo_t* c) { RoundRect(c, m, m, img.Width() - 2 * m, img.Height() - 2 * m, 8); }, 26, 0, 0,
             {0.1, 0.05, 0.0, 0.7});
}

// A bookmark tab of the book; the current category (disabled look) stands out in white and orange.
// The game prints the category's title centred 5 pixels above the cell's centre: the tab is centred
// on that line, and its eyelet sits in the pointed end, left of the room the title is fitted to.
void GalleryTab(Image& img)
{
    FourStates(img, [&](Image& cell, State s) {
        cairo_t* cr = cell.Cr();
        const double w = cell.Width(), h = cell.Height();
        // In a 184×58 cell, th 44 gives y = 29 - 5 - 22 = 2, so the tab spans y 2 to 46 and is
        // centred 5 px above the middle. A pressed tab also shifts 2 px right.
        const double th = 44, x = 4 + (s == PRESSED ? 2 : 0), y = h / 2 - 5 - th / 2, tw = w - 10;
        const double point = th * 0.45;
        auto shape = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x + point, y);
            cairo_line_to(c, x + tw - 10, y);
            cairo_arc(c, x + tw - 10, y + 10, 10, -M_PI / 2, 0);
            cairo_arc(c, x + tw - 10, y + th - 10, 10, 0, M_PI / 2);
            cairo_line_to(c, x + point, y + th);
            cairo_line_to(c, x, y + th / 2);
            cairo_close_path(c);
        };
        // The tab colour is picked as `fills[s]`, so the state values must fall in 0 to 3.
        const Color fills[4] = {Hex(0xFFE3A6), Hex(0xFFEFC9), Hex(0xF5CC82), Hex(0xFFFFFF)};
        DropShadow(cell, shape, 5, s == PRESSED ? 1 : 3, 0.4);
        shape(cr);
        SetColor(cr, s == DISABLED ? ORANGE : Hex(0xC77F3A));
        cairo_fill(cr);
        cairo_save(cr);
        // Scaling the same outline about the tab's centre by (tw-6)/tw and (th-6)/th draws it 3 px
        // in on every side: 168 by 38 here. The darker fill below it shows as a 3-px border.
        cairo_translate(cr, x + tw / 2, y + th / 2);
        cairo_scale(cr, (tw - 6) / tw, (th - 6) / th);
        cairo_translate(cr, -(x + tw / 2), -(y + th / 2));
        shape(cr);
        cairo_restore(cr);
        SetVertical(cr, y, y + th, Lighten(fills[s], 0.4), fills[s]);
        cairo_fill(cr);
        // The eyelet sits at 0.68 of the point's depth, about 13.5 px from the tip.
        cairo_arc(cr, x + point * 0.68, y + th / 2, 4.5, 0, 2 * M_PI);
        SetColor(cr, Hex(0xB86B2C));
        cairo_fill(cr);
        // The hover glow is laid over the finished tab.
        if (s == HOVER) SoftFill(cell, shape, 8, 0, 0, {1, 1, 0.8, 0.35});
    });
}

void CursorImage(Image& img)
{
    cairo_t* cr = img.Cr();
    auto arrow = [](cairo_t* c) {
        cairo_move_to(c, 1.5, 1.5);
        cairo_line_to(c, 1.5, 24);
        cairo_line_to(c, 7.5, 18.5);
        cairo_line_to(c, 12, 28);
        cairo_line_to(c, 16, 26);
        cairo_line_to(c, 11.5, 17);
        cairo_line_to(c, 19.5, 17);
        cairo_close_path(c);
    };
    // The shadow is offset 1.5 right and 2 down. The arrow is then filled and outlined on the same
    // path thanks to fill_preserve.
    SoftFill(img, arrow, 2.5, 1.5, 2, {0, 0, 0, 0.45});
    arrow(cr);
    SetVertical(cr, 0, 28, Hex(0xFFD48A), ORANGE);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Hex(0x5A2E10));
    cairo_stroke(cr);
}

void RotationBadge(Image& img, bool on)
{
    cairo_t* cr = img.Cr();
    // For a 48-px badge, c is 24 and r is 21. The dark disc is overlaid by one 2 px smaller,
    // leaving a 2-px rim, and the icon side is 1.5 r, or 31.5.
    const double c = img.Width() / 2.0, r = c - 3;
    const Color base = on ? GREEN : Hex(0x9C8F84);
    auto disc = [&](cairo_t* k) { cairo_arc(k, c, c, r, 0, 2 * M_PI); };
    disc(cr);
    SetColor(cr, Darken(base, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, c, c, r - 2, 0, 2 * M_PI);
    SetVertical(cr, 0, img.Height(), Lighten(base, 0.3), base);
    cairo_fill(cr);
    SetColor(cr, {1, 1, 1, 1});
    DrawIcon(cr, on ? "rotate" : "norotate", c, c, r * 1.5);
}

// The game prints the "change player" text from 43 pixels left of this image's centre and 16 below
// it, so the tag reaches far to the right and is centred on that line, and the avatar badge sits at
// the left end, clear of the text. The text is fitted to the tag's room right of that point.
void PlayerLabel(Image& img)
{
    cairo_t* cr = img.Cr();
    // For the 84-px height the text line is y 58. The tag spans x 40 to 296 and y 41 to 75, and
    // its radius 17 is half its height, so the ends are round.
    const double w = img.Width(), line = img.Height() / 2.0 + 16;
    auto tag = [&](cairo_t* c) { RoundRect(c, 40, line - 17, w - 44, 34, 17); };
    DropShadow(img, tag, 5, 3, 0.4);
    tag(cr);
    SetVertical(cr, line - 17, line + 17, Hex(0xFFF6E4), Hex(0xFFE2B0));
    cairo_fill(cr);
    tag(cr);
    SetColor(cr, Hex(0xC77F3A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundButton(img, NORMAL, PURPLE, "people", 26, 35, line - 4);
}

// The book: leather covers around cream pages, cut into five columns and three rows.
struct BookTile {
    int column, row;  // 1-based, as in the file names
};

// These are indexed by the 1-based column or row, so element 0 is never used. The tiles add up to
// 272 by 156.
constexpr int BOOK_COL_W[6] = {0, 44, 64, 56, 64, 44};
constexpr int BOOK_ROW_H[4] = {0, 40, 64, 52};

void BookTileImage(Image& img, BookTile t)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    const Color leather = Hex(0x9B4A2C);
    const Color page = Hex(0xFFF8EA);
    // The whole open book in tile coordinates: where this tile lies in an imaginary book that has
    // one tile per column and row, so the edges line up across tiles.
    const double edge = 14;         // visible cover around the paper
    const bool left = t.column == 1, right = t.column == 5, top = t.row == 1, bottom = t.row == 3;
    Image leatherImg{int(w), int(h)};
    // The seed 5 + 3·column + row gives each of the 15 tiles a different value, from 9 to 23.
    FillLeather(leatherImg, leather, 5 + unsigned(t.column * 3 + t.row));
    // paper area in this tile
    double px0 = left ? edge + 6 : 0, px1 = right ? w - edge - 6 : w;
    double py0 = top ? edge + 4 : 0, py1 = bottom ? h - edge - 14 : h;
    // cover
    cairo_save(cr);
    // The tiles (2,2), (3,2) and (4,2) touch no outer side, so they get paper only and no cover.
    if (left || right || top || bottom) {
        const double r = 16;
        // A side that is not on the book's border pushes the rounded rectangle 32 px past the
        // tile. Its corners then fall outside, and that edge runs straight across, meeting the
        // next tile.
        const double cx0 = left ? 2 : -r * 2, cx1 = right ? w - 2 : w + r * 2;
        const double cy0 = top ? 2 : -r * 2, cy1 = bottom ? h - 4 : h + r * 2;
        RoundRect(cr, cx0, cy0, cx1 - cx0, cy1 - cy0, r);
        cairo_clip(cr);
        cairo_set_source_surface(cr, leatherImg.Surface(), 0, 0);
        cairo_paint(cr);
        // a thin gold line along the cover's rim
        RoundRect(cr, cx0 + 5, cy0 + 5, cx1 - cx0 - 10, cy1 - cy0 - 10, r - 4);
        cairo_set_line_width(cr, 1.5);
        SetColor(cr, WithAlpha(GOLD, 0.7));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // page stack lines along the outer edges
    if (bottom) {
        for (int i = 0; i < 4; ++i) {
            // Four 2-px stripes 3 px apart start 3 px under the paper, alternating two shades.
            const double y = py1 + 3 + i * 3;
            // only the outer ends step in; inner tiles repeat, so their lines run edge to edge
            const double x0 = px0 + (left ? 4 + i : 0), x1 = px1 - (right ? 4 + i : 0);
            cairo_rectangle(cr, x0, y, x1 - x0, 2);
            SetColor(cr, i % 2 == 0 ? Hex(0xEADBC0) : Hex(0xFFF4E0));
            cairo_fill(cr);
        }
    }
    // the paper
    Image paper{int(w), int(h)};
    FillPaper(paper, page, 0.04, 31);
    cairo_save(cr);
    // The clip bounds the paper and both shadings below until the restore.
    cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
    cairo_clip(cr);
    cairo_set_source_surface(cr, paper.Surface(), 0, 0);
    cairo_paint(cr);
    // the fold: shade towards the spine, lighter towards the outer edge
    if (t.column == 3) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.0, 0.4, 0.25, 0.1, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 0.40, 0.4, 0.25, 0.1, 0.28);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 0.3, 0.15, 0.05, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0.60, 0.4, 0.25, 0.1, 0.28);
        cairo_pattern_add_color_stop_rgba(p, 1.0, 0.4, 0.25, 0.1, 0.0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    if (left || right) {
        // The shade is 20 px wide, running from the paper's outer edge inward.
        cairo_pattern_t* p = cairo_pattern_create_linear(left ? px0 : px1, 0, left ? px0 + 20 : px1 - 20, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.5, 0.3, 0.1, 0.18);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.3, 0.1, 0.0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
    if (top) {
        cairo_rectangle(cr, px0, py0, px1 - px0, 3);
        SetColor(cr, {0.5, 0.3, 0.1, 0.15});
        cairo_fill(cr);
    }
}

}  // namespace

void AddMenuArt(Catalogue& c)
{
    // Each entry gives a pack, a file name, a size and a draw function. The generator writes it to
    // OUT_DIR/<pack>/<name>.
    c.Add("plain", "logo1.png", 1024, 768, Splash1);
    c.Add("plain", "logo2.png", 1024, 768, Splash2);
    c.Add("plain", "icon.png", 64, 64, WindowIcon);
    c.Add("loading", "loadwin.png", 540, 380, LoadWindow);
    // The gear fills 60 px of the 64-px image, in the source colour set just before it.
    c.Add("loading", "Loading.png", 64, 64, [](Image& i) { SetColor(i.Cr(), ORANGE); DrawIcon(i.Cr(), "gear", 32, 32, 60); });

    // The name ends in .jpg, so the generator saves this one as PNG with ".png" appended.
    c.Add("menu", "lenolium.jpg", 1024, 512, Tabletop);
    c.Add("menu", "up_panel.png", 640, 90, TopPanel);
    c.Add("menu", "menu_panel.png", 800, 118, MenuShelf);
    // Every button strip is four cells wide, one cell per state, as FourStates expects.
    c.Add("menu", "top_button.png", 4 * 104, 104, [](Image& i) { MenuButton(i, BLUE, "podium"); });
    c.Add("menu", "trophy_button.png", 4 * 104, 104, [](Image& i) { MenuButton(i, GOLD, "cup"); });
    c.Add("menu", "compleate_button.png", 4 * 104, 104, [](Image& i) { MenuButton(i, PURPLE, "scroll"); });
    c.Add("menu", "play_button.png", 4 * 128, 128, [](Image& i) { MenuButton(i, GREEN, "play"); });
    c.Add("menu", "cut_button.png", 4 * 104, 104, [](Image& i) { MenuButton(i, ORANGE, "scissors"); });
    c.Add("menu", "exit_button.png", 4 * 104, 104, [](Image& i) { MenuButton(i, RED, "door"); });
    c.Add("menu", "settings_button.png", 4 * 104, 104, [](Image& i) { MenuButton(i, Hex(0x5E9BB0), "gear"); });
    c.Add("menu", "Border.png", 32, 256, Border);
    c.Add("menu", "left_corner.png", 300, 330, PencilCorner);
    c.Add("menu", "right_corner.png", 300, 300, MugCorner);
    c.Add("menu", "white_plain.png", 128, 128, WhitePlane);
    c.Add("menu", "QSadow.png", 128, 128, ShadowPlane);
    c.Add("menu", "button_trash.png", 4 * 72, 72, [](Image& i) {
        FourStates(i, [](Image& cell, State s) { RoundButton(cell, s, RED, "trash", 27); });
    });
    c.Add("menu", "button_right.png", 4 * 72, 72, [](Image& i) {
        FourStates(i, [](Image& cell, State s) { RoundButton(cell, s, ORANGE, "right", 27); });
    });
    c.Add("menu", "button_left.png", 4 * 72, 72, [](Image& i) {
        FourStates(i, [](Image& cell, State s) { RoundButton(cell, s, ORANGE, "left", 27); });
    });
    c.Add("menu", "gallery_button.png", 4 * 184, 58, GalleryTab);
    c.Add("menu", "Cursor.png", 32, 32, CursorImage);
    c.Add("menu", "complit_rotation.png", 48, 48, [](Image& i) { RotationBadge(i, true); });
    c.Add("menu", "complit_no_rotation.png", 48, 48, [](Image& i) { RotationBadge(i, false); });
    c.Add("menu", "change_player.png", 300, 84, PlayerLabel);

    // Fifteen tiles are named "column-row.png". Each takes its size from the tables, and the
    // lambda captures its own column and row.
    for (int col = 1; col <= 5; ++col)
        for (int row = 1; row <= 3; ++row)
            c.Add("book", std::to_string(col) + "-" + std::to_string(row) + ".png", BOOK_COL_W[col], BOOK_ROW_H[row],
                  [col, row](Image& i) { BookTileImage(i, {col, row}); });
}

}  // namespace art
