// Pictograms (see icons.h). Each one fills or strokes with whatever source the caller has set, so
// the same drawing serves for the white face, the dark drop shadow and a glow.
#include "icons.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <functional>

namespace art {
namespace {

using IconFn = std::function<void(cairo_t*, double, double, double)>;

// Strokes the current path with round caps and joins, which gives every line icon its soft ends.
// It consumes the path but leaves width, cap and join set; DrawIcon's restore discards them
// afterwards.
void Stroke(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A rounded triangle. Stroking with round joins before filling pushes the outline 0.06 s outward
// and rounds the three corners, so the fill alone would look sharper and smaller.
void Play(cairo_t* cr, double x, double y, double s)
{
    const double r = s * 0.42;
    cairo_move_to(cr, x - r * 0.55, y - r);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x - r * 0.55, y + r);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// Each handle is a ring: an outer circle of radius 0.20 s and an inner one of 0.11 s. The even-odd
// rule makes the inner circle a hole.
void Scissors(cairo_t* cr, double x, double y, double s)
{
    const double r = s * 0.13;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (int side : {-1, 1}) {
        const double hx = x + side * s * 0.22, hy = y + s * 0.28;
        cairo_new_sub_path(cr);
        cairo_arc(cr, hx, hy, r + s * 0.07, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, hx, hy, r - s * 0.02, 0, 2 * M_PI);
        cairo_fill(cr);
        // Each blade runs from its handle to the opposite side's top, 0.44 s across, so the two
        // blades cross over the pivot.
        cairo_move_to(cr, hx - side * s * 0.06, hy - s * 0.14);
        cairo_line_to(cr, x - side * s * 0.22, y - s * 0.42);
        Stroke(cr, s * 0.11);
    }
    // The pivot dot is a single circle and needs the winding rule back. The fill rule persists in
    // the context and would otherwise still be even-odd here.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, x, y - s * 0.02, s * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
}

// A bowl narrowing to a stem, a foot and a base, filled as one outline.
void Cup(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.30, y - s * 0.40);
    cairo_line_to(cr, x + s * 0.30, y - s * 0.40);
    cairo_curve_to(cr, x + s * 0.30, y + s * 0.02, x + s * 0.14, y + s * 0.12, x + s * 0.06, y + s * 0.14);
    cairo_line_to(cr, x + s * 0.06, y + s * 0.26);
    cairo_line_to(cr, x + s * 0.22, y + s * 0.34);
    cairo_line_to(cr, x + s * 0.22, y + s * 0.44);
    cairo_line_to(cr, x - s * 0.22, y + s * 0.44);
    cairo_line_to(cr, x - s * 0.22, y + s * 0.34);
    cairo_line_to(cr, x - s * 0.06, y + s * 0.26);
    cairo_line_to(cr, x - s * 0.06, y + s * 0.14);
    cairo_curve_to(cr, x - s * 0.14, y + s * 0.12, x - s * 0.30, y + s * 0.02, x - s * 0.30, y - s * 0.40);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The handles are half circles on the bowl's sides: the left one spans π/2 to 3π/2 and the
    // right one −π/2 to π/2, so both bulge outward.
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + side * s * 0.30, y - s * 0.22, s * 0.13, side < 0 ? M_PI / 2 : -M_PI / 2,
                  side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        Stroke(cr, s * 0.07);
    }
}

// Three blocks share the base line y + 0.42 s. Their tops at y − 0.14 s, y + 0.05 s and y + 0.15 s
// make the middle one the tallest, then left, then right. The star floats over the middle block.
void Podium(cairo_t* cr, double x, double y, double s)
{
    const double w = s * 0.27, base = y + s * 0.42;
    RoundRect(cr, x - w / 2, y - s * 0.14, w, base - (y - s * 0.14), s * 0.03);
    RoundRect(cr, x - w * 1.5 - s * 0.03, y + s * 0.05, w, base - (y + s * 0.05), s * 0.03);
    RoundRect(cr, x + w / 2 + s * 0.03, y + s * 0.15, w, base - (y + s * 0.15), s * 0.03);
    cairo_fill(cr);
    StarPath(cr, x, y - s * 0.32, s * 0.15, s * 0.065, 5);
    cairo_fill(cr);
}

void Scroll(cairo_t* cr, double x, double y, double s)
{
    RoundRect(cr, x - s * 0.30, y - s * 0.42, s * 0.60, s * 0.84, s * 0.08);
    cairo_fill(cr);
    cairo_save(cr);
    // CLEAR erases the four text lines out of the filled sheet. The last line stops at x + 0.02 s,
    // like a short final line of writing.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = 0; i < 4; ++i) {
        const double ly = y - s * 0.24 + i * s * 0.15;
        cairo_move_to(cr, x - s * 0.17, ly);
        cairo_line_to(cr, x + (i == 3 ? s * 0.02 : s * 0.17), ly);
    }
    Stroke(cr, s * 0.07);
    cairo_restore(cr);
    // The star is drawn after the restore, so it is filled normally, overlapping the sheet's lower
    // right corner.
    StarPath(cr, x + s * 0.26, y + s * 0.30, s * 0.17, s * 0.075, 5);
    cairo_fill(cr);
}

// A door frame open on its right side, with an arrow leaving through the opening. The two strokes
// use slightly different widths.
void Door(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x + s * 0.02, y - s * 0.42);
    cairo_line_to(cr, x - s * 0.36, y - s * 0.42);
    cairo_line_to(cr, x - s * 0.36, y + s * 0.42);
    cairo_line_to(cr, x + s * 0.02, y + s * 0.42);
    Stroke(cr, s * 0.10);
    cairo_move_to(cr, x - s * 0.14, y);
    cairo_line_to(cr, x + s * 0.40, y);
    cairo_move_to(cr, x + s * 0.22, y - s * 0.18);
    cairo_line_to(cr, x + s * 0.40, y);
    cairo_line_to(cr, x + s * 0.22, y + s * 0.18);
    Stroke(cr, s * 0.11);
}

void Gear(cairo_t* cr, double x, double y, double s)
{
    const int teeth = 8;
    cairo_new_sub_path(cr);
    // 32 vertices, four per tooth: i % 4 of 0 and 1 sit on the outer radius 0.46 s, and 2 and 3 on
    // the root radius 0.34 s. Every vertex is turned by half a step, π/32.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * M_PI * 2 / (teeth * 4);
        const double r = (i % 4 < 2) ? s * 0.46 : s * 0.34;
        cairo_line_to(cr, x + std::cos(a + M_PI / (teeth * 4)) * r, y + std::sin(a + M_PI / (teeth * 4)) * r);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // arc_negative runs the hub circle against the direction of the teeth outline, so under the
    // default winding rule the two cancel and the hub becomes a hole.
    cairo_arc_negative(cr, x, y, s * 0.15, 2 * M_PI, 0);
    cairo_fill(cr);
}

// A chevron whose point lies at x + dir·0.20 s: dir −1 points left, +1 points right.
void Arrow(cairo_t* cr, double x, double y, double s, int dir)
{
    cairo_move_to(cr, x - dir * s * 0.12, y - s * 0.30);
    cairo_line_to(cr, x + dir * s * 0.20, y);
    cairo_line_to(cr, x - dir * s * 0.12, y + s * 0.30);
    Stroke(cr, s * 0.16);
}

void Trash(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.28, y - s * 0.22);
    cairo_line_to(cr, x + s * 0.28, y - s * 0.22);
    cairo_line_to(cr, x + s * 0.22, y + s * 0.42);
    cairo_line_to(cr, x - s * 0.22, y + s * 0.42);
    cairo_close_path(cr);
    cairo_fill(cr);
    RoundRect(cr, x - s * 0.36, y - s * 0.36, s * 0.72, s * 0.09, s * 0.03);
    RoundRect(cr, x - s * 0.10, y - s * 0.44, s * 0.20, s * 0.10, s * 0.03);
    cairo_fill(cr);
    cairo_save(cr);
    // Cuts three grooves down the bin's body. Their lower ends close in from ±0.12 s to ±0.10 s,
    // following the body's taper.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * s * 0.12, y - s * 0.10);
        cairo_line_to(cr, x + i * s * 0.10, y + s * 0.30);
    }
    Stroke(cr, s * 0.05);
    cairo_restore(cr);
}

void Check(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.34, y + s * 0.02);
    cairo_line_to(cr, x - s * 0.10, y + s * 0.28);
    cairo_line_to(cr, x + s * 0.36, y - s * 0.28);
    Stroke(cr, s * 0.17);
}

void Cross(cairo_t* cr, double x, double y, double s)
{
    const double r = s * 0.28;
    cairo_move_to(cr, x - r, y - r);
    cairo_line_to(cr, x + r, y + r);
    cairo_move_to(cr, x + r, y - r);
    cairo_line_to(cr, x - r, y + r);
    Stroke(cr, s * 0.16);
}

void Plus(cairo_t* cr, double x, double y, double s, bool vertical)
{
    const double r = s * 0.30;
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    if (vertical) {
        cairo_move_to(cr, x, y - r);
        cairo_line_to(cr, x, y + r);
    }
    Stroke(cr, s * 0.16);
}

void Ghost(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.32, y + s * 0.40);
    cairo_line_to(cr, x - s * 0.32, y - s * 0.08);
    cairo_arc(cr, x, y - s * 0.08, s * 0.32, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + s * 0.32, y + s * 0.40);
    for (int i = 0; i < 4; ++i) {
        const double x0 = x + s * 0.32 - i * s * 0.16;
        cairo_curve_to(cr, x0 - s * 0.04, y + s * 0.30, x0 - s * 0.12, y + s * 0.30, x0 - s * 0.16, y + s * 0.40);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x - s * 0.12, y - s * 0.08, s * 0.07, 2 * M_PI, 0);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x + s * 0.12, y - s * 0.08, s * 0.07, 2 * M_PI, 0);
    cairo_fill(cr);
}

void Bulb(cairo_t* cr, double x, double y, double s)
{
    cairo_arc(cr, x, y - s * 0.12, s * 0.27, M_PI * 0.78, M_PI * 2.22);
    cairo_line_to(cr, x + s * 0.12, y + s * 0.22);
    cairo_line_to(cr, x - s * 0.12, y + s * 0.22);
    cairo_close_path(cr);
    cairo_fill(cr);
    RoundRect(cr, x - s * 0.13, y + s * 0.26, s * 0.26, s * 0.07, s * 0.03);
    RoundRect(cr, x - s * 0.10, y + s * 0.36, s * 0.20, s * 0.07, s * 0.03);
    cairo_fill(cr);
}

void Picture(cairo_t* cr, double x, double y, double s)
{
    RoundRect(cr, x - s * 0.42, y - s * 0.32, s * 0.84, s * 0.64, s * 0.07);
    cairo_new_sub_path(cr);
    // The negative width makes cairo trace this rectangle leftward, in the opposite sense to a
    // plain one. Its winding then cancels the frame's and leaves a window, in which the hills and
    // the sun are drawn.
    cairo_rectangle(cr, x + s * 0.34, y - s * 0.24, -s * 0.68, s * 0.48);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.34, y + s * 0.24);
    cairo_line_to(cr, x - s * 0.10, y - s * 0.06);
    cairo_line_to(cr, x + s * 0.06, y + s * 0.10);
    cairo_line_to(cr, x + s * 0.16, y + s * 0.02);
    cairo_line_to(cr, x + s * 0.34, y + s * 0.24);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, x + s * 0.18, y - s * 0.12, s * 0.06, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Sort(cairo_t* cr, double x, double y, double s)
{
    // Four squares of 0.30 s in a 2×2 grid. Their centres are at ±0.20 s: i % 2 picks the column,
    // and i < 2 picks the row.
    const double c = s * 0.30;
    for (int i = 0; i < 4; ++i) {
        const double px = x + (i % 2 == 0 ? -1 : 1) * s * 0.20 - c / 2;
        const double py = y + (i < 2 ? -1 : 1) * s * 0.20 - c / 2;
        RoundRect(cr, px, py, c, c, s * 0.06);
    }
    cairo_fill(cr);
}

// The lens is a ring offset up and left, and the handle runs to the lower right. The handle's
// heavier stroke, 0.16 s against 0.10 s, makes it read as solid.
void Magnifier(cairo_t* cr, double x, double y, double s)
{
    cairo_arc(cr, x - s * 0.08, y - s * 0.08, s * 0.24, 0, 2 * M_PI);
    Stroke(cr, s * 0.10);
    cairo_move_to(cr, x + s * 0.10, y + s * 0.10);
    cairo_line_to(cr, x + s * 0.34, y + s * 0.34);
    Stroke(cr, s * 0.16);
}

// A frame with a 0.16 s square centred on each corner. The squares are placed by the same i % 2
// and i < 2 scheme as Sort.
void Frame(cairo_t* cr, double x, double y, double s)
{
    RoundRect(cr, x - s * 0.38, y - s * 0.38, s * 0.76, s * 0.76, s * 0.06);
    Stroke(cr, s * 0.10);
    const double c = s * 0.16;
    for (int i = 0; i < 4; ++i) {
        const double px = x + (i % 2 == 0 ? -1 : 1) * s * 0.38 - c / 2;
        const double py = y + (i < 2 ? -1 : 1) * s * 0.38 - c / 2;
        RoundRect(cr, px, py, c, c, s * 0.03);
    }
    cairo_fill(cr);
}

// A jeans pocket with a puzzle piece peeking out of it.
void Pouch(cairo_t* cr, double x, double y, double s)
{
    auto pocket = [&](double grow) {
        cairo_move_to(cr, x - s * 0.38 - grow, y - s * 0.16 - grow);
        cairo_line_to(cr, x + s * 0.38 + grow, y - s * 0.16 - grow);
        cairo_line_to(cr, x + s * 0.35 + grow, y + s * 0.22 + grow * 0.5);
        cairo_line_to(cr, x, y + s * 0.44 + grow);
        cairo_line_to(cr, x - s * 0.35 - grow, y + s * 0.22 + grow * 0.5);
        cairo_close_path(cr);
    };
    // The piece is built under a translation and a 0.25 rad tilt. Cairo keeps the path in device
    // space when the state is restored, so the fill after cairo_restore still draws it tilted.
    cairo_save(cr);
    cairo_translate(cr, x + s * 0.02, y - s * 0.26);
    cairo_rotate(cr, 0.25);
    PiecePath(cr, -s * 0.17, -s * 0.17, s * 0.34, 1, 1, 0, -1);
    cairo_restore(cr);
    cairo_fill(cr);
    // Clears a copy of the pocket grown by 0.06 s before the pocket itself is filled. This leaves
    // a thin gap where the piece goes behind the pocket. Filling the pocket first would make the
    // clear erase the pocket too.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    pocket(s * 0.06);
    cairo_fill(cr);
    cairo_restore(cr);
    pocket(0);
    cairo_fill(cr);
    cairo_save(cr);
    // The stitching is a dashed outline cleared out of the pocket, about 0.10 s inside its edge.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, x - s * 0.28, y - s * 0.08);
    cairo_line_to(cr, x + s * 0.28, y - s * 0.08);
    cairo_line_to(cr, x + s * 0.26, y + s * 0.17);
    cairo_line_to(cr, x, y + s * 0.33);
    cairo_line_to(cr, x - s * 0.26, y + s * 0.17);
    cairo_close_path(cr);
    const double dash[] = {s * 0.06, s * 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A head circle over rounded shoulders, filled as two shapes.
void Person(cairo_t* cr, double x, double y, double s)
{
    cairo_arc(cr, x, y - s * 0.18, s * 0.17, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.32, y + s * 0.40);
    cairo_curve_to(cr, x - s * 0.32, y + s * 0.08, x - s * 0.18, y + s * 0.04, x, y + s * 0.04);
    cairo_curve_to(cr, x + s * 0.18, y + s * 0.04, x + s * 0.32, y + s * 0.08, x + s * 0.32, y + s * 0.40);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void People(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    // The back person is drawn into a group and painted at 70 % alpha, so it looks fainter in any
    // colour the caller picks. The front person, drawn last at full strength, covers it where they
    // overlap.
    cairo_push_group(cr);
    Person(cr, x + s * 0.16, y - s * 0.04, s * 0.8);
    cairo_pattern_t* back = cairo_pop_group(cr);
    cairo_set_source(cr, back);
    cairo_paint_with_alpha(cr, 0.7);
    cairo_pattern_destroy(back);
    cairo_restore(cr);
    Person(cr, x - s * 0.12, y + s * 0.04, s * 0.86);
}

void Note(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    cairo_translate(cr, x - s * 0.16, y + s * 0.28);
    // Scaling x by 1.3 turns the circle into a flat note head. The restore comes before the fill,
    // so only the path is scaled, not the line widths used later.
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, s * 0.11, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + s * 0.24, y + s * 0.18);
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, s * 0.11, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.04, y + s * 0.28);
    cairo_line_to(cr, x - s * 0.04, y - s * 0.34);
    cairo_line_to(cr, x + s * 0.36, y - s * 0.44);
    cairo_line_to(cr, x + s * 0.36, y + s * 0.18);
    Stroke(cr, s * 0.07);
    // The beam is the same top edge as the stems but thicker, 0.12 s against 0.07 s, so it reads
    // as a bar joining the two stems.
    cairo_move_to(cr, x - s * 0.04, y - s * 0.20);
    cairo_line_to(cr, x + s * 0.36, y - s * 0.30);
    Stroke(cr, s * 0.12);
}

void Speaker(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.38, y - s * 0.12);
    cairo_line_to(cr, x - s * 0.20, y - s * 0.12);
    cairo_line_to(cr, x + s * 0.02, y - s * 0.34);
    cairo_line_to(cr, x + s * 0.02, y + s * 0.34);
    cairo_line_to(cr, x - s * 0.20, y + s * 0.12);
    cairo_line_to(cr, x - s * 0.38, y + s * 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int i = 1; i <= 2; ++i) {
        // Two sound waves of radius 0.16 s and 0.30 s, each spanning ±π/3.2 to the right of the
        // cone. Stroke clears the path each time, so no line joins the two arcs.
        cairo_arc(cr, x + s * 0.04, y, s * 0.14 * i + s * 0.02, -M_PI / 3.2, M_PI / 3.2);
        Stroke(cr, s * 0.07);
    }
}

void Monitor(cairo_t* cr, double x, double y, double s)
{
    RoundRect(cr, x - s * 0.42, y - s * 0.34, s * 0.84, s * 0.54, s * 0.06);
    cairo_new_sub_path(cr);
    // Traced leftward by its negative width, the screen is a hole in the bezel, as in Picture.
    cairo_rectangle(cr, x + s * 0.35, y - s * 0.27, -s * 0.70, s * 0.40);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.08, y + s * 0.20);
    cairo_line_to(cr, x - s * 0.12, y + s * 0.36);
    cairo_line_to(cr, x + s * 0.12, y + s * 0.36);
    cairo_line_to(cr, x + s * 0.08, y + s * 0.20);
    cairo_close_path(cr);
    cairo_fill(cr);
    RoundRect(cr, x - s * 0.24, y + s * 0.34, s * 0.48, s * 0.07, s * 0.03);
    cairo_fill(cr);
}

void Star(cairo_t* cr, double x, double y, double s)
{
    // Filled over a round-joined stroke of 0.06 s, which blunts the five points. The star sits
    // 0.03 s low so that it looks centred.
    StarPath(cr, x, y + s * 0.03, s * 0.46, s * 0.20, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Heart(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x, y + s * 0.40);
    cairo_curve_to(cr, x - s * 0.55, y + s * 0.02, x - s * 0.36, y - s * 0.46, x, y - s * 0.18);
    cairo_curve_to(cr, x + s * 0.36, y - s * 0.46, x + s * 0.55, y + s * 0.02, x, y + s * 0.40);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Crown(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.40, y + s * 0.26);
    cairo_line_to(cr, x - s * 0.44, y - s * 0.22);
    cairo_line_to(cr, x - s * 0.20, y + s * 0.02);
    cairo_line_to(cr, x, y - s * 0.34);
    cairo_line_to(cr, x + s * 0.20, y + s * 0.02);
    cairo_line_to(cr, x + s * 0.44, y - s * 0.22);
    cairo_line_to(cr, x + s * 0.40, y + s * 0.26);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    RoundRect(cr, x - s * 0.40, y + s * 0.30, s * 0.80, s * 0.10, s * 0.03);
    cairo_fill(cr);
    // Balls on the three peaks: the side ones at y − 0.26 s and the middle one at y − 0.38 s. Each
    // is 0.04 s above its tip, so it sits on the point.
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, x + i * s * 0.44, y - s * (i == 0 ? 0.38 : 0.26), s * 0.06, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Hourglass(cairo_t* cr, double x, double y, double s)
{
    RoundRect(cr, x - s * 0.30, y - s * 0.44, s * 0.60, s * 0.08, s * 0.03);
    RoundRect(cr, x - s * 0.30, y + s * 0.36, s * 0.60, s * 0.08, s * 0.03);
    cairo_fill(cr);
    cairo_move_to(cr, x - s * 0.22, y - s * 0.36);
    cairo_line_to(cr, x + s * 0.22, y - s * 0.36);
    cairo_curve_to(cr, x + s * 0.22, y - s * 0.10, x + s * 0.05, y - s * 0.06, x + s * 0.05, y);
    cairo_curve_to(cr, x + s * 0.05, y + s * 0.06, x + s * 0.22, y + s * 0.10, x + s * 0.22, y + s * 0.36);
    cairo_line_to(cr, x - s * 0.22, y + s * 0.36);
    cairo_curve_to(cr, x - s * 0.22, y + s * 0.10, x - s * 0.05, y + s * 0.06, x - s * 0.05, y);
    cairo_curve_to(cr, x - s * 0.05, y - s * 0.06, x - s * 0.22, y - s * 0.10, x - s * 0.22, y - s * 0.36);
    cairo_close_path(cr);
    // Only the glass is stroked, as an outline. The sand below is filled as two triangles: a heap
    // at the bottom and what is left at the top.
    Stroke(cr, s * 0.06);
    cairo_move_to(cr, x - s * 0.14, y + s * 0.34);
    cairo_line_to(cr, x, y + s * 0.14);
    cairo_line_to(cr, x + s * 0.14, y + s * 0.34);
    cairo_close_path(cr);
    cairo_move_to(cr, x - s * 0.12, y - s * 0.22);
    cairo_line_to(cr, x + s * 0.12, y - s * 0.22);
    cairo_line_to(cr, x, y - s * 0.08);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Mountain(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - s * 0.46, y + s * 0.34);
    cairo_line_to(cr, x - s * 0.12, y - s * 0.30);
    cairo_line_to(cr, x + s * 0.04, y - s * 0.02);
    cairo_line_to(cr, x + s * 0.16, y - s * 0.16);
    cairo_line_to(cr, x + s * 0.46, y + s * 0.34);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // A flagpole from y − 0.46 s down to the main peak at y − 0.30 s; it stops at y − 0.28 s,
    // inside the stroked outline. A triangular pennant hangs from its top.
    cairo_move_to(cr, x - s * 0.12, y - s * 0.46);
    cairo_line_to(cr, x - s * 0.12, y - s * 0.28);
    Stroke(cr, s * 0.04);
    cairo_move_to(cr, x - s * 0.12, y - s * 0.46);
    cairo_line_to(cr, x + s * 0.06, y - s * 0.41);
    cairo_line_to(cr, x - s * 0.12, y - s * 0.36);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Pictures(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    cairo_push_group(cr);
    // As in People, the back picture is painted at 65 % alpha through a group, and the front one
    // goes over it at full strength.
    Picture(cr, x + s * 0.10, y - s * 0.10, s * 0.80);
    cairo_pattern_t* back = cairo_pop_group(cr);
    cairo_set_source(cr, back);
    cairo_paint_with_alpha(cr, 0.65);
    cairo_pattern_destroy(back);
    cairo_restore(cr);
    Picture(cr, x - s * 0.08, y + s * 0.10, s * 0.80);
}

void Bolt(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x + s * 0.08, y - s * 0.46);
    cairo_line_to(cr, x - s * 0.28, y + s * 0.06);
    cairo_line_to(cr, x - s * 0.02, y + s * 0.06);
    cairo_line_to(cr, x - s * 0.10, y + s * 0.46);
    cairo_line_to(cr, x + s * 0.28, y - s * 0.08);
    cairo_line_to(cr, x + s * 0.02, y - s * 0.08);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Piece(cairo_t* cr, double x, double y, double s)
{
    // A piece of 0.62 s with tabs out on the top and right and holes on the bottom and left. It is
    // set 0.04 s low, since the top tab makes it look taller above its centre.
    const double q = s * 0.62;
    PiecePath(cr, x - q / 2, y - q / 2 + s * 0.04, q, 1, 1, -1, -1);
    cairo_fill(cr);
}

void Rotate(cairo_t* cr, double x, double y, double s, bool allowed)
{
    for (int half = 0; half < 2; ++half) {
        // Two arcs of 0.62π each, half a turn apart, both starting 0.45π before the axis. Half 0
        // runs from −0.45π to 0.17π, and half 1 from 0.55π to 1.17π.
        const double a0 = half * M_PI - M_PI * 0.45, a1 = a0 + M_PI * 0.62;
        cairo_arc(cr, x, y, s * 0.28, a0, a1);
        Stroke(cr, s * 0.10);
        const double ax = x + std::cos(a1) * s * 0.28, ay = y + std::sin(a1) * s * 0.28;
        // cairo_arc runs toward increasing angles, whose tangent is (−sin, cos). The head's tip is
        // placed 0.16 s ahead along it, with a base 0.26 s wide across the radius and set back
        // 0.02 s.
        const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
        const double nx = std::cos(a1), ny = std::sin(a1);
        cairo_move_to(cr, ax + tx * s * 0.16, ay + ty * s * 0.16);
        cairo_line_to(cr, ax + nx * s * 0.13 - tx * s * 0.02, ay + ny * s * 0.13 - ty * s * 0.02);
        cairo_line_to(cr, ax - nx * s * 0.13 - tx * s * 0.02, ay - ny * s * 0.13 - ty * s * 0.02);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // "norotate" adds a slash from lower left to upper right across both arrows.
    if (!allowed) {
        cairo_move_to(cr, x - s * 0.36, y + s * 0.36);
        cairo_line_to(cr, x + s * 0.36, y - s * 0.36);
        Stroke(cr, s * 0.10);
    }
}

void Replay(cairo_t* cr, double x, double y, double s)
{
    // The arc runs from −0.2π for 1.65π, leaving a gap at the upper right. The arrowhead is drawn
    // at the arc's start, a = −0.2π, rather than at its end.
    cairo_arc(cr, x, y, s * 0.30, -M_PI * 0.2, M_PI * 1.45);
    Stroke(cr, s * 0.11);
    const double a = -M_PI * 0.2;
    const double ax = x + std::cos(a) * s * 0.30, ay = y + std::sin(a) * s * 0.30;
    cairo_move_to(cr, ax + s * 0.14, ay - s * 0.10);
    cairo_line_to(cr, ax + s * 0.02, ay + s * 0.16);
    cairo_line_to(cr, ax - s * 0.16, ay - s * 0.06);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A floppy disk: "keep it for later".
void Save(cairo_t* cr, double x, double y, double s)
{
    // l and t are the disk's top-left corner and w its side of 0.76 s. The top right is cut at 45°
    // over 0.14 s, and the other three corners are rounded with radius 0.06 s.
    const double l = x - s * 0.38, t = y - s * 0.38, w = s * 0.76;
    cairo_move_to(cr, l + s * 0.06, t);
    cairo_line_to(cr, l + w - s * 0.14, t);
    cairo_line_to(cr, l + w, t + s * 0.14);
    cairo_line_to(cr, l + w, t + w - s * 0.06);
    cairo_arc(cr, l + w - s * 0.06, t + w - s * 0.06, s * 0.06, 0, M_PI / 2);
    cairo_arc(cr, l + s * 0.06, t + w - s * 0.06, s * 0.06, M_PI / 2, M_PI);
    cairo_arc(cr, l + s * 0.06, t + s * 0.06, s * 0.06, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    // Clears the label at the bottom and the shutter opening at the top. The small rectangle drawn
    // afterwards, outside the clear, puts the shutter's slot back inside that opening.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    RoundRect(cr, l + s * 0.14, t + s * 0.40, w - s * 0.28, s * 0.30, s * 0.04);
    RoundRect(cr, l + s * 0.18, t + s * 0.06, s * 0.34, s * 0.20, s * 0.03);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, l + s * 0.40, t + s * 0.09, s * 0.08, s * 0.14);
    cairo_fill(cr);
}

const std::map<std::string, IconFn>& Table()
{
    // A function-local static, so the table is built once, on the first lookup. The lambdas adapt
    // the drawers that take an extra argument (an arrow's direction, the plus's bar, rotate's
    // permission) to the common four-argument form.
    static const std::map<std::string, IconFn> table = {
        {"play", Play}, {"scissors", Scissors}, {"cup", Cup}, {"podium", Podium}, {"scroll", Scroll},
        {"door", Door}, {"gear", Gear},
        {"left", [](cairo_t* c, double x, double y, double s) { Arrow(c, x, y, s, -1); }},
        {"right", [](cairo_t* c, double x, double y, double s) { Arrow(c, x, y, s, 1); }},
        {"trash", Trash}, {"check", Check}, {"cross", Cross},
        {"plus", [](cairo_t* c, double x, double y, double s) { Plus(c, x, y, s, true); }},
        {"minus", [](cairo_t* c, double x, double y, double s) { Plus(c, x, y, s, false); }},
        {"ghost", Ghost}, {"bulb", Bulb}, {"picture", Picture}, {"sort", Sort}, {"magnifier", Magnifier},
        {"frame", Frame}, {"pouch", Pouch}, {"person", Person}, {"people", People}, {"note", Note},
        {"speaker", Speaker}, {"monitor", Monitor}, {"star", Star}, {"heart", Heart}, {"crown", Crown},
        {"hourglass", Hourglass}, {"mountain", Mountain}, {"pictures", Pictures}, {"bolt", Bolt},
        {"piece", Piece},
        {"rotate", [](cairo_t* c, double x, double y, double s) { Rotate(c, x, y, s, true); }},
        {"norotate", [](cairo_t* c, double x, double y, double s) { Rotate(c, x, y, s, false); }},
        {"replay", Replay}, {"save", Save},
    };
    return table;
}

}  // namespace

// Draws the named pictogram centred on (cx, cy) at size s, in whatever source the caller has set.
// Each drawer lays out its shapes in a box of about s across around the centre: most coordinates
// stay within ±0.46 s. The callers here pass names such as "check", "cup" or "door".
void DrawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s)
{
    const auto& table = Table();
    // Names are matched exactly, so a misspelt name is not a near miss: it takes the branch below
    // and ends the program with status 1 instead of drawing nothing.
    const auto it = table.find(name);
    if (it == table.end()) {
        std::fprintf(stderr, "artgen: no icon %s\n", name.c_str());
        std::exit(1);
    }
    // Drawn in a group of its own, so that the cut-outs of an icon do not cut into what lies below.
    cairo_save(cr);
    // Drops any path the caller left open, so that it is not filled or stroked together with the
    // icon's first shape.
    cairo_new_path(cr);
    // cairo_push_group saves the state itself, so the caller's source stays current inside the
    // group. Every CLEAR used by Scroll, Trash, Pouch and Save therefore erases only the icon's
    // own pixels, never the button beneath it.
    cairo_push_group(cr);
    it->second(cr, cx, cy, s);
    // The path is not part of the saved state, so a drawer that ended with an unconsumed path
    // would otherwise hand it back to the caller.
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Restores the caller's source, operator, line width, caps and fill rule, so the settings that
    // the drawers change do not leak out of the call.
    cairo_restore(cr);
}

}  // namespace art
