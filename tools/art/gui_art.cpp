// Images of the gui pack: the two window sizes, their buttons, sliders and check boxes, title
// plaques, and the pictures that the dialogs show beside their texts.
#include "catalogue.h"
#include "icons.h"
#include "textures.h"
#include "widgets.h"

#include <cmath>

namespace art {
namespace {

using namespace palette;

// The player list's line pitch: the height of its selection bar's image.
constexpr int LIST_ROW = 48;

void DialogButton(Image& img, Color c, const std::string& icon)
{
    FourStates(img, [&](Image& cell, State s) {
        const double w = cell.Width() * 0.80, h = cell.Height() * 0.72;
        PillButton(cell, s, c, (cell.Width() - w) / 2, (cell.Height() - h) / 2, w, h, icon, h * 1.15);
    });
}

void FlatButton(Image& img)
{
    FourStates(img, [&](Image& cell, State s) {
        const double w = cell.Width() * 0.88, h = cell.Height() * 0.74;
        PillButton(cell, s, Hex(0xFFD38A), (cell.Width() - w) / 2, (cell.Height() - h) / 2, w, h);
    });
}

void SmallRound(Image& img, const std::string& icon)
{
    FourStates(img, [&](Image& cell, State s) { RoundButton(cell, s, ORANGE, icon, cell.Width() * 0.38); });
}

// Four cells: start cap, track, end cap, knob. The track is a groove; the knob a glossy ball.
void Slider(Image& img)
{
    cairo_t* cr = img.Cr();
    const double c = img.Height(), mid = c / 2, gh = c * 0.34;
    auto groove = [&](cairo_t* k) {
        RoundRect(k, c * 0.5 - gh / 2, mid - gh / 2, c * 2.5 - c * 0.5 + gh, gh, gh / 2);
    };
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c * 3, c);
    cairo_clip(cr);
    groove(cr);
    SetVertical(cr, mid - gh / 2, mid + gh / 2, Hex(0xB98252), Hex(0xE8C496));
    cairo_fill(cr);
    InnerShadow(img, groove, 4, 2, {0.25, 0.1, 0, 0.6});
    cairo_restore(cr);
    // keep the track cell strictly uniform along x, as it is stretched
    uint32_t* px = img.Pixels();
    const int w = img.Width();
    for (int y = 0; y < int(c); ++y)
        for (int x = int(c); x < int(2 * c); ++x) px[y * w + x] = px[y * w + int(c) + int(c / 2)];
    img.MarkDirty();
    Image knob{int(c), int(c)};
    RoundButton(knob, NORMAL, ORANGE, "", c * 0.40);
    img.Paste(knob, 3 * c, 0);
}

void CheckBox(Image& img, bool completeChecked)
{
    const double s = img.Height();
    auto box = [&](Image& target, double ox) {
        cairo_t* cr = target.Cr();
        auto shape = [&](cairo_t* k) { RoundRect(k, ox + s * 0.14, s * 0.14, s * 0.72, s * 0.72, s * 0.16); };
        DropShadow(target, shape, 3, 2, 0.3);
        shape(cr);
        SetColor(cr, Hex(0xC77F3A));
        cairo_fill(cr);
        auto inner = [&](cairo_t* k) { RoundRect(k, ox + s * 0.20, s * 0.20, s * 0.60, s * 0.60, s * 0.11); };
        inner(cr);
        SetColor(cr, Hex(0xFFFBF2));
        cairo_fill(cr);
        InnerShadow(target, inner, 4, 2, {0.3, 0.15, 0, 0.4});
    };
    box(img, 0);
    if (completeChecked) box(img, s);
    cairo_t* cr = img.Cr();
    auto tick = [&](cairo_t* k) { DrawIcon(k, "check", s * 1.55, s * 0.45, s * 0.9); };
    SoftFill(img, tick, 3, 0, 2, {0, 0.2, 0, 0.4});
    SetColor(cr, Darken(GREEN, 0.1));
    tick(cr);
}

void TitlePlaque(Image& img, double x, double w)
{
    Plaque(img, x, 8, w, img.Height() - 18, Hex(0xFFE3A6), 22);
}

void IconBadge(Image& img, Color c, const std::string& icon)
{
    RoundButton(img, NORMAL, c, icon, img.Width() * 0.40);
}

void LeaderHeader(Image& img)
{
    TitlePlaque(img, 6, 404);
    Image badge(120, 120);
    RoundButton(badge, NORMAL, GOLD, "cup", 44);
    img.Paste(badge, img.Width() - 122, (img.Height() - 120) / 2.0);
}

// A leaderboard row. The podium mark lies under the rows of ranks 1 to 3 whether a player holds them
// or not: a gold medal under the rank (printed 260 pixels left of the row's centre) and a faint warm
// wash, so that a podium place without a player reads as free, not as a row of data.
void TableRow(Image& img, bool gold)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    auto row = [&](cairo_t* k) { RoundRect(k, 3, 3, w - 6, h - 6, (h - 6) / 2); };
    if (gold) {
        row(cr);
        SetColor(cr, {1.0, 0.85, 0.45, 0.22});
        cairo_fill(cr);
        const double cx = w / 2 - 260, cy = h / 2, r = h / 2 - 5;
        auto medal = [&](cairo_t* k) { cairo_new_sub_path(k); cairo_arc(k, cx, cy, r, 0, 2 * M_PI); };
        DropShadow(img, medal, 3, 1.5, 0.3);
        medal(cr);
        SetVertical(cr, cy - r, cy + r, Lighten(GOLD, 0.1), Darken(GOLD, 0.2));
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
        cairo_set_line_width(cr, 2);
        SetColor(cr, Darken(GOLD, 0.3));
        cairo_stroke(cr);
        return;
    }
    row(cr);
    SetColor(cr, {1, 0.98, 0.92, 0.40});
    cairo_fill(cr);
    row(cr);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, {0.78, 0.5, 0.23, 0.55});
    cairo_stroke(cr);
}

// The player list prints line i's number and name centred on y = 40 + i x the bar's height, the number
// from x = 45 and the name from x = 100: ruled between the lines, with the margin between the two.
void ListPaper(Image& img)
{
    FillPaper(img, Hex(0xFFFDF6), 0.04, 91);
    cairo_t* cr = img.Cr();
    for (double y = 40 + LIST_ROW / 2.0; y < img.Height(); y += LIST_ROW) {
        cairo_rectangle(cr, 0, y - 1, img.Width(), 1.5);
        SetColor(cr, {0.55, 0.7, 0.9, 0.35});
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 86, 0, 1.5, img.Height());
    SetColor(cr, {0.9, 0.4, 0.4, 0.35});
    cairo_fill(cr);
}

// The selected line's bar. Its centre is drawn 5 pixels above the line's text, so the bar is drawn
// that much low in its image to lie centred behind the text; light, so that the selected line's
// orange-brown text reads on it.
void Highlight(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height(), bh = h - 12, top = h / 2 + 5 - bh / 2;
    auto bar = [&](cairo_t* k) { RoundRect(k, 3, top, w - 6, bh, 12); };
    DropShadow(img, bar, 3, 1.5, 0.25);
    bar(cr);
    SetVertical(cr, top, top + bh, Hex(0xFFF8E4), Hex(0xFFE7B0));
    cairo_fill(cr);
    bar(cr);
    cairo_set_line_width(cr, 2);
    SetColor(cr, WithAlpha(ORANGE, 0.9));
    cairo_stroke(cr);
}

void EditBox(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    auto field = [&](cairo_t* k) { RoundRect(k, 2, 2, w - 4, h - 4, 10); };
    field(cr);
    SetColor(cr, Hex(0xC77F3A));
    cairo_fill(cr);
    auto inner = [&](cairo_t* k) { RoundRect(k, 5, 5, w - 10, h - 10, 8); };
    inner(cr);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    InnerShadow(img, inner, 5, 2, {0.3, 0.15, 0, 0.35});
}

// The question windows put their picture a quarter of the window left of the centre and start the
// question's text at the picture's right edge. The picture is therefore wider than its badge, which sits
// at its right end, so that badge and default text stand together in the window's middle.
constexpr int QUESTION_BADGE = 200;
constexpr int QUESTION_GAP = 12;

void QuestionPicture(Image& img, const std::function<void(Image&)>& badge)
{
    Image b{QUESTION_BADGE, QUESTION_BADGE};
    badge(b);
    img.Paste(b, img.Width() - QUESTION_GAP - QUESTION_BADGE, (img.Height() - QUESTION_BADGE) / 2.0);
}

void DoorBadge(Image& img)
{
    IconBadge(img, RED, "door");
    const double s = img.Width();
    Image q{int(s * 0.45), int(s * 0.45)};
    RoundButton(q, NORMAL, GOLD, "", s * 0.17);
    cairo_t* qc = q.Cr();
    SetFace(qc, "round", s * 0.24);
    TextCentred(qc, "?", q.Width() / 2.0, q.Height() / 2.0);
    SetColor(qc, {1, 1, 1, 1});
    cairo_fill(qc);
    img.Paste(q, s * 0.58, s * 0.02);
}

// A dashed arrow from under the rotation label to the check box. The image's lower right corner
// stands a little above and left of the box's middle (the parameters panel hangs the image there), so
// the arrow runs right under the label and bends down, its head pointing into the box.
void RotationSwoosh(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    const double tipX = w - 9, tipY = h - 2;
    cairo_move_to(cr, 14, h * 0.62);
    cairo_curve_to(cr, w * 0.45, h * 0.95, w - 34, h * 0.55, tipX, tipY - 12);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    SetColor(cr, WithAlpha(ORANGE, 0.85));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX - 9, tipY - 14);
    cairo_line_to(cr, tipX + 7, tipY - 13);
    cairo_close_path(cr);
    SetColor(cr, ORANGE);
    cairo_fill(cr);
}

// Drawn additively over the window, so it is light on black. The level-complete window centres it on
// the results' table, a quarter (a third with trophies) of the window's height above the window's
// centre: a warm glow behind the count and the score, and under them soft rays fanning out from the
// play time over the window's lower part, where the trophies stand, with sparkles strewn over both.
void CompleteGlow(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height(), cy = h / 2;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    auto glow = [&](double x, double y, double rx, double ry, double r, double g, double b) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgb(p, 0, r, g, b);
        cairo_pattern_add_color_stop_rgb(p, 0.6, r * 0.45, g * 0.4, b * 0.2);
        cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    };
    glow(w / 2, cy - 16, w * 0.44, 92, 0.26, 0.17, 0.04);
    // rays from the play time (200 below the table's middle) down and out
    const double rx = w / 2, ry = cy + 200;
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI / 2 + (i - 4) * 0.30;
        cairo_move_to(cr, rx, ry);
        cairo_arc(cr, rx, ry, 280, a - 0.07, a + 0.07);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(rx, ry, 30, rx, ry, 280);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.09, 0.03);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.07, 0.05, 0.015);
        cairo_pattern_add_color_stop_rgb(p, 1, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    glow(rx, ry, 120, 60, 0.14, 0.10, 0.03);
    for (int i = 0; i < 30; ++i) {
        const double x = w * (0.08 + 0.84 * ((i * 37) % 29) / 28.0);
        const double y = cy - 60 + (h / 2 + 40) * ((i * 53) % 23) / 22.0;
        const double r = 4 + (i % 4) * 2.5;
        StarPath(cr, x, y, r, r * 0.35, 4);
        cairo_set_source_rgb(cr, 0.33, 0.27, 0.10);
        cairo_fill(cr);
    }
}

void Illustration(Image& img, const std::string& a, Color ca, const std::string& b, Color cb)
{
    const double s = std::min(img.Width(), img.Height());
    Image one{int(s * 0.8), int(s * 0.8)};
    RoundButton(one, NORMAL, ca, a, s * 0.32);
    img.Paste(one, img.Width() / 2.0 - s * 0.55, img.Height() / 2.0 - s * 0.45);
    Image two{int(s * 0.6), int(s * 0.6)};
    RoundButton(two, NORMAL, cb, b, s * 0.23);
    img.Paste(two, img.Width() / 2.0 + s * 0.02, img.Height() / 2.0 - s * 0.08);
}

// The score board's picture stands in the window's upper right corner, its right part over the
// frame's edge: the scroll badge keeps to the left, and the star badge sits below it to the right,
// beside it rather than on it, and inside the paper.
void ScoresPicture(Image& img)
{
    const double w = img.Width(), h = img.Height();
    RoundButton(img, NORMAL, PURPLE, "scroll", w * 0.31, w * 0.43, h * 0.42);
    RoundButton(img, NORMAL, GOLD, "star", w * 0.13, w * 0.77, h * 0.75);
}

// The trophy panel's decoration: a magnifying glass lying on the paper, not a button. It stands left
// of the OK button and its lower part reaches the window's frame, so the lens keeps to the image's
// upper part and the handle points away from both, to the left.
void LyingMagnifier(Image& img)
{
    cairo_t* cr = img.Cr();
    const double cx = 58, cy = 30, r = 20;
    const double hx = 12, hy = 60;
    auto handle = [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, hx, hy);
        cairo_rotate(k, std::atan2(cy - hy, cx - hx));
        RoundRect(k, -5, -6, std::hypot(cx - hx, cy - hy) - r + 3, 12, 6);
        cairo_restore(k);
    };
    auto rim = [&](cairo_t* k) { cairo_new_sub_path(k); cairo_arc(k, cx, cy, r + 4, 0, 2 * M_PI); };
    DropShadow(img, handle, 4, 3, 0.35);
    DropShadow(img, rim, 4, 3, 0.35);
    handle(cr);
    SetVertical(cr, cy, hy + 6, WOOD, WOOD_DARK);
    cairo_fill(cr);
    rim(cr);
    SetVertical(cr, cy - r - 4, cy + r + 4, Lighten(GOLD, 0.3), Darken(GOLD, 0.25));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetVertical(cr, cy - r, cy + r, {0.85, 0.95, 1.0, 0.55}, {0.55, 0.78, 0.92, 0.55});
    cairo_fill(cr);
    // the glint on the glass
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.68, M_PI * 1.1, M_PI * 1.45);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, {1, 1, 1, 0.85});
    cairo_stroke(cr);
}

// The help windows' pictures stand a quarter of the window left of its centre, with the text from an
// eighth left of it: they are kept narrow and inside their image, clear of the window's border.
void MouseIllustration(Image& img, bool rightButton)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    const double mw = 64, mh = 96, mx = 8 + mw / 2, my = h - 10 - mh / 2;
    auto body = [&](cairo_t* k) { RoundRect(k, mx - mw / 2, my - mh / 2, mw, mh, 31); };
    DropShadow(img, body, 6, 4, 0.4);
    body(cr);
    SetVertical(cr, my - mh / 2, my + mh / 2, Hex(0xFFFFFF), Hex(0xE2D6C6));
    cairo_fill(cr);
    body(cr);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, Hex(0x8C6A4A));
    cairo_stroke(cr);
    // the two buttons; the one to use is orange
    const double split = my - mh / 2 + mh * 0.36;
    for (int side : {-1, 1}) {
        cairo_save(cr);
        body(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, side < 0 ? mx - mw / 2 : mx + 1.5, my - mh / 2, mw / 2 - 1.5, mh * 0.36);
        const bool lit = (side > 0) == rightButton;
        SetColor(cr, lit ? ORANGE : Hex(0xEFE6DA));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_move_to(cr, mx, my - mh / 2);
    cairo_line_to(cr, mx, split);
    cairo_move_to(cr, mx - mw / 2, split);
    cairo_line_to(cr, mx + mw / 2, split);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x8C6A4A));
    cairo_stroke(cr);
    // what the button does, above and right of the mouse
    if (rightButton) {
        const double px = w - 46, py = 46, ps = 44;
        SetColor(cr, BLUE);
        PiecePath(cr, px - ps / 2, py - ps / 2, ps, 1, -1, 1, 0);
        cairo_fill(cr);
        SetColor(cr, ORANGE);
        DrawIcon(cr, "rotate", px, py, 84);
        return;
    }
    const double px = w - 32, py = 30, ps = 40;
    SetColor(cr, GREEN);
    PiecePath(cr, px - ps / 2, py - ps / 2, ps, 1, -1, 1, 0);
    cairo_fill(cr);
    // the way the piece is carried, from the mouse up to the piece
    cairo_move_to(cr, mx + 6, my - mh / 2 - 8);
    cairo_curve_to(cr, mx + 14, 10, px - ps / 2 - 20, 12, px - ps / 2 - 6, py + 2);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double dash[] = {0.5, 8};
    cairo_set_dash(cr, dash, 2, 0);
    SetColor(cr, ORANGE);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A small denim pocket with pieces tucked in it.
void PocketIllustration(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    const Color colours[] = {ORANGE, GOLD, GREEN};
    for (int i = 0; i < 3; ++i) {
        auto piece = [&](cairo_t* k) { PiecePath(k, 18 + i * 36, 14 + (i % 2) * 12, 34, 1, -1, 0, 1); };
        DropShadow(img, piece, 3, 2, 0.3);
        piece(cr);
        SetColor(cr, colours[i]);
        cairo_fill(cr);
    }
    auto pocket = [&](cairo_t* k) {
        const double top = h * 0.38, r = 26;
        cairo_new_sub_path(k);
        cairo_move_to(k, 6, top);
        cairo_line_to(k, w - 6, top);
        cairo_line_to(k, w - 6, h - 10 - r);
        cairo_arc(k, w - 6 - r, h - 10 - r, r, 0, M_PI / 2);
        cairo_line_to(k, 6 + r, h - 10);
        cairo_arc(k, 6 + r, h - 10 - r, r, M_PI / 2, M_PI);
        cairo_close_path(k);
    };
    DropShadow(img, pocket, 6, 4, 0.4);
    Image denim{int(w), int(h)};
    FillDenim(denim, 3);
    PaintInside(img, pocket, denim);
    cairo_save(cr);
    pocket(cr);
    cairo_clip(cr);
    // the pocket's hem along its opening, and its stitching
    cairo_rectangle(cr, 0, h * 0.38, w, 7);
    SetColor(cr, {1, 1, 1, 0.18});
    cairo_fill(cr);
    const double inset = 11;
    cairo_move_to(cr, 6 + inset, h * 0.38 + 12);
    cairo_line_to(cr, 6 + inset, h - 10 - 26);
    cairo_arc_negative(cr, 6 + 26, h - 10 - 26, 26 - inset, M_PI, M_PI / 2);
    cairo_line_to(cr, w - 6 - 26, h - 10 - inset);
    cairo_arc_negative(cr, w - 6 - 26, h - 10 - 26, 26 - inset, M_PI / 2, 0);
    cairo_line_to(cr, w - 6 - inset, h * 0.38 + 12);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0xF2C46B));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CreditsPicture(Image& img)
{
    cairo_t* cr = img.Cr();
    const double w = img.Width(), h = img.Height();
    const Color colours[] = {ORANGE, BLUE, GREEN, PURPLE, GOLD, RED};
    for (int i = 0; i < 6; ++i) {
        const double x = w * 0.5 + std::cos(i * 1.05) * w * 0.28, y = h * 0.42 + std::sin(i * 1.05) * h * 0.22;
        auto p = [&](cairo_t* k) {
            cairo_save(k);
            cairo_translate(k, x, y);
            cairo_rotate(k, i * 0.5);
            PiecePath(k, -34, -34, 68, 1, -1, 1, -1);
            cairo_restore(k);
        };
        DropShadow(img, p, 6, 4, 0.35);
        p(cr);
        SetVertical(cr, y - 50, y + 50, Lighten(colours[i], 0.3), colours[i]);
        cairo_fill(cr);
    }
    auto heart = [&](cairo_t* k) { DrawIcon(k, "heart", w / 2, h * 0.42, 110); };
    SoftFill(img, heart, 10, 0, 4, {0.4, 0, 0, 0.4});
    SetColor(cr, RED);
    heart(cr);
}

}  // namespace

void AddGuiArt(Catalogue& c)
{
    c.Add("gui", "button_ok.png", 4 * 150, 64, [](Image& i) { DialogButton(i, GREEN, "check"); });
    c.Add("gui", "button_cancel.png", 4 * 150, 64, [](Image& i) { DialogButton(i, RED, "cross"); });
    c.Add("gui", "button_replay.png", 4 * 150, 64, [](Image& i) { DialogButton(i, BLUE, "replay"); });
    c.Add("gui", "button_flat.png", 4 * 250, 60, FlatButton);
    c.Add("gui", "slider_right.png", 4 * 40, 40, [](Image& i) { SmallRound(i, "plus"); });
    c.Add("gui", "slider_left.png", 4 * 40, 40, [](Image& i) { SmallRound(i, "minus"); });
    c.Add("gui", "slider_3.png", 4 * 32, 32, Slider);
    c.Add("gui", "checkbox_button.png", 2 * 40, 40, [](Image& i) { CheckBox(i, false); });
    c.Add("gui", "check_rotate.png", 2 * 48, 48, [](Image& i) { CheckBox(i, true); });
    c.Add("gui", "window_mini.png", 600, 440, [](Image& i) { WindowPanel(i); });
    c.Add("gui", "window_standart.png", 760, 600, [](Image& i) { WindowPanel(i); });
    c.Add("gui", "trofi_fon.png", 460, 96, [](Image& i) { TitlePlaque(i, 6, 448); });
    c.Add("gui", "zoom.png", 96, 96, LyingMagnifier);
    c.Add("gui", "liderboard_fon.png", 530, 96, LeaderHeader);
    c.Add("gui", "liderboard_tablica.png", 600, 46, [](Image& i) { TableRow(i, false); });
    c.Add("gui", "under_table.png", 600, 46, [](Image& i) { TableRow(i, true); });
    c.Add("gui", "players_fon.png", 440, 84, [](Image& i) { TitlePlaque(i, 6, 428); });
    c.Add("gui", "players_stroke.png", 344, LIST_ROW, Highlight);
    c.Add("gui", "Names_back.jpg", 380, 380, ListPaper);
    c.Add("gui", "edit_name_box.png", 400, 48, EditBox);
    c.Add("gui", "violin.png", 64, 64, [](Image& i) { IconBadge(i, PURPLE, "note"); });
    c.Add("gui", "gear.png", 64, 64, [](Image& i) { IconBadge(i, Hex(0x5E9BB0), "gear"); });
    c.Add("gui", "fortepiano.png", 64, 64, [](Image& i) { IconBadge(i, BLUE, "speaker"); });
    c.Add("gui", "score_fon.png", 180, 180, ScoresPicture);
    c.Add("gui", "select_fon.png", 200, 180, [](Image& i) { Illustration(i, "monitor", BLUE, "check", GREEN); });
    // Widths for the default texts "Выйти?" and "Сохранить пазл?" (big font) to stand centred.
    c.Add("gui", "ExitQ.png", 381, 200, [](Image& i) { QuestionPicture(i, DoorBadge); });
    c.Add("gui", "window_save_fon.png", 242, 200,
          [](Image& i) { QuestionPicture(i, [](Image& b) { IconBadge(b, GREEN, "save"); }); });
    c.Add("gui", "rotation_text.png", 260, 36, RotationSwoosh);
    c.Add("gui", "window_standart_2_2.png", 128, 128, [](Image& i) { FillLinen(i, 8); });
    c.Add("gui", "complit_tablica.png", 600, 880, CompleteGlow);
    c.Add("gui", "avtor_fon.png", 300, 360, CreditsPicture);
    c.Add("gui", "windows_FAQ_fon1.png", 140, 140, PocketIllustration);
    c.Add("gui", "windows_FAQ_fon2.png", 150, 150, [](Image& i) { MouseIllustration(i, true); });
    c.Add("gui", "windows_FAQ_fon3.png", 150, 150, [](Image& i) { MouseIllustration(i, false); });
}

}  // namespace art
