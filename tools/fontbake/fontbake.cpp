// Bakes one TrueType face into a glyph sheet (PNG) and its .fnt description, the XML glyph table the
// game's bitmap font reads: white glyphs on transparent, one box per character.
// The game advances by box width plus a (negative) configured spacing and reads no advance of its
// own, so every box carries the glyph's advance plus that many pixels of empty right padding.
// Depends on FreeType and stb_image_write.
#include <ft2build.h>
#include FT_FREETYPE_H

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Glyph {
    unsigned code = 0;
    int boxW = 0, boxH = 0;     // box in the sheet
    int yOffset = 0;            // from the top of the line
    std::vector<unsigned char> alpha;   // glyph coverage, boxW x boxH
    std::vector<unsigned char> shade;   // outline coverage (dark), boxW x boxH, may be empty
    int x = 0, y = 0;           // place in the sheet
};

// ASCII, Russian and the numero sign for every font; the Latin-1 letters (with the no-break space and
// the signs among them) for the fonts that draw player names, which are typed in any Latin script.
std::vector<unsigned> CharacterSet(bool latin1)
{
    std::vector<unsigned> codes;
    for (unsigned c = 32; c <= 126; ++c) codes.push_back(c);
    if (latin1)
        for (unsigned c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
    codes.push_back(0x401);
    for (unsigned c = 0x410; c <= 0x44F; ++c) codes.push_back(c);
    codes.push_back(0x451);
    codes.push_back(0x2116);
    return codes;
}

// Grows a coverage map by r pixels (a round brush), for the dark outline of the number font.
std::vector<unsigned char> Dilate(const std::vector<unsigned char>& a, int w, int h, int r)
{
    std::vector<unsigned char> out(a.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    const float d = std::sqrt(float(dx * dx + dy * dy));
                    if (d > r + 0.5f) continue;
                    const float weight = std::min(1.0f, r + 0.5f - d + 0.5f);
                    best = std::max(best, int(a[sy * w + sx] * weight));
                }
            out[y * w + x] = static_cast<unsigned char>(best);
        }
    return out;
}

bool Bake(FT_Face face, unsigned code, int spacing, int outline, int ascender, Glyph& g)
{
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int pad = 1 + outline;
    const int advance = int(std::lround(slot->advance.x / 64.0)) + 2 * outline;
    const int inkLeft = std::max(0, pad + slot->bitmap_left);
    g.code = code;
    g.boxW = std::max(advance + spacing, inkLeft + int(bm.width) + pad);
    g.boxH = int(bm.rows) + 2 * pad;
    g.yOffset = ascender - slot->bitmap_top - pad;
    g.alpha.assign(size_t(g.boxW) * g.boxH, 0);
    for (unsigned r = 0; r < bm.rows; ++r)
        for (unsigned c = 0; c < bm.width; ++c)
            g.alpha[(r + pad) * g.boxW + inkLeft + c] = bm.buffer[r * bm.pitch + c];
    if (outline > 0) g.shade = Dilate(g.alpha, g.boxW, g.boxH, outline);
    return true;
}

// Shelf packing, tallest first, with a 2-pixel gutter so filtering never reaches a neighbour.
int Pack(std::vector<Glyph>& glyphs, int sheetW)
{
    std::vector<Glyph*> order;
    for (auto& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->boxH > b->boxH; });
    int x = 2, y = 2, shelf = 0;
    for (Glyph* g : order) {
        if (x + g->boxW + 2 > sheetW) { x = 2; y += shelf + 2; shelf = 0; }
        g->x = x; g->y = y;
        x += g->boxW + 2;
        shelf = std::max(shelf, g->boxH);
    }
    return (y + shelf + 2 + 3) / 4 * 4;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: fontbake FONT.ttf PIXEL_SIZE SPACING SHEET_NAME OUT.png OUT.fnt [OUTLINE] [--latin1]\n");
        return 2;
    }
    const char* ttf = argv[1];
    const int pixels = std::atoi(argv[2]);
    const int spacing = std::abs(std::atoi(argv[3]));
    const std::string sheetName = argv[4];
    const char* pngPath = argv[5];
    const char* fntPath = argv[6];
    int outline = 0;
    bool latin1 = false;
    for (int i = 7; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--latin1") {
            latin1 = true;
        } else if (arg.rfind("--", 0) == 0) {
            std::fprintf(stderr, "fontbake: unknown option %s\n", arg.c_str());
            return 2;
        } else {
            outline = std::atoi(arg.c_str());
        }
    }

    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, ttf, 0, &face) != 0) {
        std::fprintf(stderr, "fontbake: cannot open %s\n", ttf);
        return 1;
    }
    FT_Set_Pixel_Sizes(face, 0, pixels);
    const int ascender = int(face->size->metrics.ascender >> 6) + outline;
    const int descender = int(-(face->size->metrics.descender >> 6)) + outline;
    const int lineHeight = ascender + descender;

    std::vector<Glyph> glyphs;
    for (unsigned code : CharacterSet(latin1)) {
        Glyph g;
        if (FT_Get_Char_Index(face, code) == 0 && code != 32) {
            std::fprintf(stderr, "fontbake: %s lacks U+%04X\n", ttf, code);
            return 1;
        }
        if (!Bake(face, code, spacing, outline, ascender, g)) return 1;
        glyphs.push_back(std::move(g));
    }

    const int sheetW = lineHeight > 40 ? 1024 : 512;
    const int sheetH = Pack(glyphs, sheetW);
    // White everywhere, coverage in alpha: filtering then never darkens the edges.
    std::vector<unsigned char> rgba(size_t(sheetW) * sheetH * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const Glyph& g : glyphs)
        for (int r = 0; r < g.boxH; ++r)
            for (int c = 0; c < g.boxW; ++c) {
                const float a = g.alpha[r * g.boxW + c] / 255.0f;
                const float s = g.shade.empty() ? 0.0f : g.shade[r * g.boxW + c] / 255.0f * 0.75f;
                const float outA = a + s * (1.0f - a);
                unsigned char* p = &rgba[(size_t(g.y + r) * sheetW + g.x + c) * 4];
                const float grey = outA > 0.0f ? a / outA : 1.0f;  // white glyph over a dark rim
                p[0] = p[1] = p[2] = static_cast<unsigned char>(std::lround(255.0f * grey));
                p[3] = static_cast<unsigned char>(std::lround(255.0f * outA));
            }
    if (stbi_write_png(pngPath, sheetW, sheetH, 4, rgba.data(), sheetW * 4) == 0) {
        std::fprintf(stderr, "fontbake: cannot write %s\n", pngPath);
        return 1;
    }

    FILE* f = std::fopen(fntPath, "w");
    if (f == nullptr) {
        std::fprintf(stderr, "fontbake: cannot write %s\n", fntPath);
        return 1;
    }
    std::fprintf(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n");
    std::fprintf(f, "  <info face=\"%s %s\" size=\"%d\" />\n", face->family_name, face->style_name, lineHeight);
    std::fprintf(f, "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"1\" />\n",
                 lineHeight, ascender, sheetW, sheetH);
    std::fprintf(f, "  <pages>\n    <page id=\"0\" file=\"%s\" />\n  </pages>\n", sheetName.c_str());
    std::fprintf(f, "  <chars count=\"%zu\">\n", glyphs.size());
    for (const Glyph& g : glyphs)
        std::fprintf(f, "    <char id=\"%u\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"0\" yoffset=\"%d\" "
                        "xadvance=\"%d\" page=\"0\" />\n",
                     g.code, g.x, g.y, g.boxW, g.boxH, g.yOffset, g.boxW - spacing);
    std::fprintf(f, "  </chars>\n</font>\n");
    if (std::ferror(f) != 0 || std::fclose(f) != 0) {
        std::fprintf(stderr, "fontbake: cannot write %s\n", fntPath);
        std::remove(fntPath);
        return 1;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return 0;
}
