// BITMAP_FONT: loading the .fnt glyph table, placing glyphs with the one-shot alignment, measuring.
// Depends on pugixml, JSPRITE, Grafix (the sheet's real size) and UTF.
#include "ST/render/BITMAP_FONT.h"

#include "ST/files/XML_VALUE.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "ST/render/Grafix.h"
#include "ST/render/TEXTURE_STORE.h"
#include "ST/files/UTF.h"

namespace {

// Decimal as strtol reads it (leading blanks, a sign, digits up to the first other character); a
// missing attribute is 0 and values beyond int are clamped.
int ReadInt(const pugi::xml_node& node, const char* name) {
  const char* text = node.attribute(name).value();
  const long v = std::strtol(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return int(v);
}

pugi::xml_node FirstElement(const pugi::xml_node& parent) {
  for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) return n;
  }
  return {};
}

constexpr int kMaxSide = TEXTURE_STORE::MAX_SIDE;

// A float position or size as an int, saturating (NaN gives 0): scales and widths come from files.
int ToInt(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return int(v);
}

// A coordinate as a fraction of the sheet; a sheet without size gives 0 rather than a division by zero.
float Fraction(int pixels, int sheet) { return sheet > 0 ? float(pixels) / float(sheet) : 0.0f; }

}  // namespace

BITMAP_FONT::~BITMAP_FONT() = default;

bool BITMAP_FONT::Load(const std::string& path, int unused) {
  Free();
  m_spacing = 5;
  std::printf("loading font %s\n", path.c_str());

  pugi::xml_document doc;
  // Through the bounded reader: a folder or a huge file in place of the description is no font.
  const bool parsed = XML_VALUE::ParseFile(doc, path);
  if (!parsed) {
    std::printf("Cant open file %sFont not loaded \n", path.c_str());
    doc.reset();
  }
  const pugi::xml_node root = doc.document_element();

  // Nothing larger than a texture side is drawn; a negative size is no size.
  m_size = std::clamp(ReadInt(FirstElement(root), "size"), 0, kMaxSide);
  m_lineHeight = m_size;
  if (m_size == 0) std::puts("size==0!!!");
  m_spacing = m_size / 4;

  m_sprite = std::make_unique<JSPRITE>(FirstElement(root.child("pages")).attribute("file").value(), unused);
  m_sprite->SetBlend(1);
  // The sheet's own size, not the renderer's last image size: after a failed load that would be the
  // size of some earlier image.
  const VECTOR2I sheet = m_sprite->GetRenderer()->GetTextureSize(m_sprite->GetTexture());
  if (sheet.x <= 0 || sheet.y <= 0) std::printf("Font sheet without size %d x %d\n", sheet.x, sheet.y);

  // A real sheet bounds every glyph rectangle; without one (the default texture stands in) the glyphs
  // keep their sizes, bounded like any texture side, so that text is still measured.
  const bool realSheet = m_sprite->GetTexture() != m_sprite->GetRenderer()->GetDefaultTexture();
  const int sideX = realSheet ? sheet.x : kMaxSide;
  const int sideY = realSheet ? sheet.y : kMaxSide;
  const int offsetLimit = 2 * m_size;
  const pugi::xml_node chars = root.child("chars");
  for (pugi::xml_node c = chars.child("char"); c; c = c.next_sibling("char")) {
    BITMAP_FONT_CHAR g;
    g.id = ReadInt(c, "id");
    const int64_t x = ReadInt(c, "x");
    const int64_t y = ReadInt(c, "y");
    const int64_t width = ReadInt(c, "width");
    const int64_t height = ReadInt(c, "height");
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > sideX || y + height > sideY) {
      std::printf("Glyph %d lies outside its %d x %d sheet; skipped\n", g.id, sheet.x, sheet.y);
      continue;
    }
    g.width = int(width);
    g.height = int(height);
    g.xoffset = std::clamp(ReadInt(c, "xoffset"), -offsetLimit, offsetLimit);
    g.yoffset = std::clamp(ReadInt(c, "yoffset"), -offsetLimit, offsetLimit);
    g.u0 = Fraction(int(x), sheet.x);
    g.v0 = Fraction(int(y), sheet.y);
    g.u1 = Fraction(int(x + width), sheet.x);
    g.v1 = Fraction(int(y + height), sheet.y);
    m_byCode[g.id] = m_glyphs.size();  // a later glyph of the same code wins
    m_glyphs.push_back(g);
  }
  if (ReadInt(chars, "count") != int(m_glyphs.size())) {
    std::printf("Count chars %d not concide with chars count\n", int(m_glyphs.size()));
  }

  m_sprite->SetSize(m_size, m_size);
  m_sprite->SetPivot(0, 0);
  m_sprite->SetDepth(100);
  m_alignment = 1;
  std::puts("fontLoaded");
  return parsed;
}

void BITMAP_FONT::Free() {
  m_sprite.reset();
  m_glyphs.clear();
  m_byCode.clear();
}

void BITMAP_FONT::Print(int x, int y, const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (n > 0) {
    text.resize(size_t(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(size_t(n));
  }
  va_end(args);
  PrintText(x, y, text);
}

void BITMAP_FONT::PrintText(int x, int y, std::string_view text) {
  // A formatted text stops at its first zero, as the C string it stands for would.
  text = text.substr(0, text.find('\0'));
  DrawText(x, y, UTF::CutUtf8(text, TEXT_BYTES));
}

void BITMAP_FONT::DrawText(int x, int y, std::string_view utf8) { DrawTextW(x, y, UTF::ToUtf16(utf8)); }

void BITMAP_FONT::DrawTextW(int x, int y, std::u16string_view text) {
  const float sx = GetScale();
  const float sy = m_sprite ? m_sprite->scale.y : 1.0f;
  const float line = float(m_lineHeight);
  // Measured only for the codes that use the width: most text is drawn top-left, every frame.
  const auto width = [&] { return GetTextWidthW(text); };
  int ox = 0;
  int oy = 0;
  switch (m_alignment) {
    case 0:
      ox = ToInt(float(width() / 2) * sx);
      oy = ToInt(line * 0.5f * sy);
      break;
    case 2: ox = width(); break;
    case 4:
      ox = width();
      oy = ToInt(line * sy);
      break;
    case 7: oy = ToInt(line * 0.5f * sy); break;
    case 8:
      ox = width();
      oy = ToInt(line * 0.5f * sy);
      break;
    default: break;
  }
  int column = 0;
  int row = 0;
  for (char16_t c : text) {
    if (c == 0) break;
    if (c == u'\n') {
      column = 0;
      ++row;
      continue;
    }
    const int w = DrawChar(c, ToInt(float(x) + float(column) * sx - float(ox)),
                           ToInt(float(y) + line * float(row) * sy - float(oy)));
    column = int(std::clamp<int64_t>(int64_t{column} + w + m_spacing, INT_MIN, INT_MAX));
  }
  m_alignment = 1;
}

int BITMAP_FONT::DrawChar(int code, int x, int y) {
  const BITMAP_FONT_CHAR* g = FindChar(code);
  if (!g || !m_sprite) return 0;
  m_sprite->position = {float(x), float(int64_t{y} + g->yoffset)};
  m_sprite->SetUV(g->u0, g->v0, g->u1, g->v1);
  m_sprite->SetSize(g->width, g->height);
  m_sprite->DrawTransformed(m_sprite->position.x, m_sprite->position.y, m_sprite->scale.x, m_sprite->scale.y,
                            0.0f, 0, 0);
  return g->width;
}

const BITMAP_FONT_CHAR* BITMAP_FONT::FindChar(int code) const {
  const auto it = m_byCode.find(code);
  return it == m_byCode.end() ? nullptr : &m_glyphs[it->second];
}

int BITMAP_FONT::GetCharWidth(int code) const {
  const BITMAP_FONT_CHAR* g = FindChar(code);
  return g ? g->width : 0;
}

int BITMAP_FONT::GetTextWidth(std::string_view utf8) const {
  return GetTextWidthW(UTF::ToUtf16(utf8.substr(0, utf8.find('\n'))));
}

int BITMAP_FONT::GetTextWidthW(std::u16string_view text) const {
  int64_t width = 0;  // a long text of wide glyphs would overflow an int
  for (char16_t c : text) {
    if (c == 0 || c == u'\n') break;
    width += GetCharWidth(c) + m_spacing;
  }
  return int(std::clamp<int64_t>(width, INT_MIN, INT_MAX));
}

std::string BITMAP_FONT::CutToWidth(std::string_view utf8, float width) const {
  const auto fits = [&](std::string_view text) { return float(GetTextWidth(text)) * GetScale() <= width; };
  if (fits(utf8)) return std::string(utf8);
  std::string_view kept = utf8;
  while (!kept.empty()) {
    // One character fewer: the longest whole-character prefix shorter than what is kept.
    kept = UTF::CutUtf8(kept, kept.size() - 1);
    std::string candidate = std::string(kept) + "...";
    if (fits(candidate)) return candidate;
  }
  return "...";
}

int BITMAP_FONT::GetTextHeight(std::string_view utf8) const {
  int breaks = 0;
  for (char c : utf8) breaks += c == '\n' ? 1 : 0;
  return int(std::clamp<int64_t>(int64_t{breaks + 1} * m_lineHeight, INT_MIN, INT_MAX));
}

uint32_t BITMAP_FONT::GetColor() const { return m_sprite ? m_sprite->GetColor() : 0xFFFFFFFF; }

void BITMAP_FONT::SetColor(uint32_t argb) {
  if (m_sprite) m_sprite->SetColor(argb);
}

float BITMAP_FONT::GetScale() const { return m_sprite ? m_sprite->scale.x : 1.0f; }

void BITMAP_FONT::SetScale(float scale) {
  if (m_sprite) m_sprite->SetScale(scale, scale);
}
