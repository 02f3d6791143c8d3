// The trophy icons: a medal per level of each of the six trophies, its metal getting richer with
// the level and one small star per level, plus the crown of the lord trophy.
#include "catalogue.h"
#include "icons.h"
#include "widgets.h"

#include <cmath>

namespace art {
namespace {

using namespace palette;

// One trophy family: the name that prefixes its file names, how many levels get a medal, the
// pictogram drawn on the disc and the ribbon colour.
struct Stem {
    const char* name;
    int levels;
    const char* icon;
    Color ribbon;
};

// Six families; AddTrophyArt makes one medal per level, so 5 + 3 + 4 + 4 + 4 + 6 = 26 medal
// images.
const Stem STEMS[] = {
    {"trofi_sobiratel", 5, "piece", ORANGE}, {"trofi_master", 3, "star", PURPLE},
    {"trofi_terpenie", 4, "mountain", GREEN}, {"trofi_meditaciya", 4, "hourglass", BLUE},
    {"trofi_nepostoyanstvo", 4, "pictures", RED}, {"trofi_mudrec", 6, "bolt", Hex(0x3BB3A6)},
};

// Metals from bronze to ruby by level.
Color Metal(int level)
{
    const Color metals[] = {Hex(0xCD8B4E), Hex(0xC9CED6), Hex(0xF2C23A), Hex(0x8FD3E8), Hex(0xE06BA8), Hex(0xE84848)};
    // Levels count from 1, so level 1 takes the first metal; any level above 6 is capped and
    // shares the sixth.
    return metals[std::min(level, 6) - 1];
}

// Layers are painted back to front, each covering the last: ribbons, shadow, toothed rim, two
// gradient discs, pictogram, stars and gloss.
void Medal(Image& img, const Stem& stem, int level)
{
    cairo_t* cr = img.Cr();
    const double s = img.Width(), c = s / 2;
    // ribbons behind the medal
    for (int side : {-1, 1}) {
        cairo_move_to(cr, c + side * 12, c + 10);
        cairo_line_to(cr, c + side * 30, s - 6);
        cairo_line_to(cr, c + side * 20, s - 14);
        cairo_line_to(cr, c + side * 10, s - 4);
        cairo_line_to(cr, c - side * 4, c + 14);
        cairo_close_path(cr);
        SetColor(cr, Darken(stem.ribbon, side < 0 ? 0.05 : 0.2));
        cairo_fill(cr);
    }
    const Color metal = Metal(level);
    // On a 110-pixel image r is about 39.6; the disc sits 6 pixels above centre so the ribbon
    // tails show below it.
    const double r = s * 0.36, cy = c - 6;
    auto disc = [&](cairo_t* k) { cairo_new_sub_path(k); cairo_arc(k, c, cy, r, 0, 2 * M_PI); };
    DropShadow(img, disc, 5, 3, 0.45);
    // a toothed rim
    cairo_new_sub_path(cr);
    // 48 vertices spaced pi/24 apart; even ones stand 3 pixels out, so the rim gets 24 teeth.
    for (int i = 0; i < 48; ++i) {
        const double a = i * M_PI / 24;
        const double rr = i % 2 == 0 ? r + 3 : r;
        cairo_line_to(cr, c + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    SetColor(cr, Darken(metal, 0.35));
    cairo_fill(cr);
    cairo_arc(cr, c, cy, r - 2, 0, 2 * M_PI);
    SetVertical(cr, cy - r, cy + r, Lighten(metal, 0.45), Darken(metal, 0.12));
    cairo_fill(cr);
    // The inner disc, 9 pixels smaller, has the gradient reversed (dark on top), which makes the
    // outer ring read as a raised rim.
    cairo_arc(cr, c, cy, r - 9, 0, 2 * M_PI);
    SetVertical(cr, cy - r, cy + r, Darken(metal, 0.10), Lighten(metal, 0.30));
    cairo_fill(cr);
    // the trophy's sign
    SoftFill(img, [&](cairo_t* k) { DrawIcon(k, stem.icon, c, cy, r * 1.05); }, 3, 0, 2, {0.2, 0.1, 0, 0.5});
    SetColor(cr, {1, 1, 1, 1});
    DrawIcon(cr, stem.icon, c, cy, r * 1.05);
    // one star per level along the lower rim
    for (int i = 0; i < level; ++i) {
        // Stars sit 0.36 rad apart, centred on pi/2, the bottom of the disc since y grows
        // downwards; for level 3 the offsets are -0.36, 0 and +0.36.
        const double a = M_PI / 2 + (i - (level - 1) / 2.0) * 0.36;
        const double sx = c + std::cos(a) * (r - 4), sy = cy + std::sin(a) * (r - 4);
        StarPath(cr, sx, sy, 7, 3, 5);
        SetColor(cr, Darken(GOLD, 0.45));
        cairo_set_line_width(cr, 2);
        // Preserving the path lets the fill reuse the star just outlined.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xFFF1A8));
        cairo_fill(cr);
    }
    // gloss
    cairo_save(cr);
    cairo_arc(cr, c, cy, r - 2, 0, 2 * M_PI);
    // The outer save scopes this clip; the inner save only undoes the scale, and the ellipse
    // already added keeps its squashed shape.
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, c - r * 0.2, cy - r * 0.55);
    cairo_scale(cr, r * 0.8, r * 0.45);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, {1, 1, 1, 0.22});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Twelve 15-degree wedges every 30 degrees share one radial gradient that fades to clear at the
// edge; the crown then gets a shadow, a dark outline at 0.76 and a lighter fill at 0.70.
void Lord(Image& img)
{
    cairo_t* cr = img.Cr();
    const double s = img.Width(), c = s / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c - 2, a, a + M_PI / 12);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    auto crown = [&](cairo_t* k) { DrawIcon(k, "crown", c, c + 4, s * 0.72); };
    SoftFill(img, crown, 6, 0, 4, {0.3, 0.15, 0, 0.5});
    SetColor(cr, Darken(GOLD, 0.35));
    DrawIcon(cr, "crown", c, c + 4, s * 0.76);
    cairo_save(cr);
    // The white crown drawn into the group becomes a mask, so the gradient is painted only inside
    // the smaller crown and the dark larger one shows as a rim.
    cairo_push_group(cr);
    SetColor(cr, {1, 1, 1, 1});
    DrawIcon(cr, "crown", c, c + 4, s * 0.70);
    cairo_pattern_t* mask = cairo_pop_group(cr);
    SetVertical(cr, c - s * 0.3, c + s * 0.3, Hex(0xFFF1A0), GOLD);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
    const Color gems[] = {RED, BLUE, GREEN};
    // Gems sit at -0.16, 0 and +0.16 of the width; gems[i + 1] maps i = -1..1 to indices 0..2.
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, c + i * s * 0.16, c + s * 0.15, 4.5, 0, 2 * M_PI);
        SetColor(cr, gems[i + 1]);
        cairo_fill(cr);
    }
}

}  // namespace

void AddTrophyArt(Catalogue& c)
{
    // Files are named stem plus level, e.g. trofi_master1.png to trofi_master3.png; the lambda
    // captures the stem by reference into STEMS, which lives for the whole program, and the level
    // by value.
    for (const Stem& stem : STEMS)
        for (int level = 1; level <= stem.levels; ++level)
            c.Add("trofei", std::string(stem.name) + std::to_string(level) + ".png", 110, 110,
                  [&stem, level](Image& i) { Medal(i, stem, level); });
    c.Add("trofei", "trofi_povelitel.png", 110, 110, Lord);
}

}  // namespace art
