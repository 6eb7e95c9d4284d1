#include "TPixelFont.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QPainter>

#include <algorithm>

namespace TPixelFont {
namespace {
const Glyph* find(QChar c)
{
  const char ch = c.toUpper().toLatin1();
  for (const Glyph* g = kGlyphs; g->ch; ++g) {
    if (g->ch == ch)
      return g;
  }
  return nullptr;
}
}  // namespace

int textWidth(const QString& text)
{
  return text.isEmpty() ? 0 : int(text.size()) * kAdvance - 1;
}

int fitScale(const QString& text, int boxWidth, int boxHeight, int maxScale)
{
  const int w = std::max(1, textWidth(text));
  const int scale = std::min({maxScale, boxWidth / w, boxHeight / kGlyphHeight});
  return std::max(1, scale);
}

void draw(QPainter& painter, int x, int y, const QString& text, int scale, const QColor& color)
{
  for (int i = 0; i < text.size(); ++i) {
    const Glyph* g = find(text[i]);
    if (!g)
      continue;
    const int gx = x + i * kAdvance * scale;
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        if (g->rows[row][col] == '#')
          painter.fillRect(gx + col * scale, y + row * scale, scale, scale, color);
      }
    }
  }
}

void drawCentred(QPainter& painter, int cx, int cy, const QString& text, int scale, const QColor& color)
{
  const int w = textWidth(text) * scale;
  const int h = kGlyphHeight * scale;
  draw(painter, cx - w / 2, cy - h / 2, text, scale, color);
}
namespace {
// The columns of a glyph in the narrow setting: [first, last] of its lit columns.
void narrowColumns(QChar c, const Glyph* g, int* first, int* last)
{
  *first = 0;
  *last = 2;
  if (c == QLatin1Char('-')) {
    *first = 1;
    *last = 3;
    return;
  }
  if (!g)
    return;
  int lo = kGlyphWidth, hi = -1;
  for (int row = 0; row < kGlyphHeight; ++row)
    for (int col = 0; col < kGlyphWidth; ++col)
      if (g->rows[row][col] == '#') {
        lo = std::min(lo, col);
        hi = std::max(hi, col);
      }
  if (hi >= lo) {
    *first = lo;
    *last = hi;
  }
}
}  // namespace

namespace {
// Whether the glyph lights its first narrow column next to a minus (rows 2 to 4).
bool touchesMinus(const Glyph* g, int first)
{
  if (!g)
    return false;
  for (int row = 2; row <= 4; ++row)
    if (g->rows[row][first] == '#')
      return true;
  return false;
}

// Where each glyph of the text starts in the narrow setting, and the width of the whole: one
// column between glyphs, none after a minus where the next glyph would not touch it.
int narrowLayout(const QString& text, QList<int>* starts)
{
  int x = 0;
  for (int i = 0; i < text.size(); ++i) {
    int first = 0, last = 0;
    const Glyph* g = find(text[i]);
    narrowColumns(text[i], g, &first, &last);
    if (i > 0 && !(text[i - 1] == QLatin1Char('-') && !touchesMinus(g, first)))
      x += 1;
    if (starts)
      starts->append(x);
    x += last - first + 1;
  }
  return x;
}
}  // namespace

int narrowWidth(const QString& text)
{
  return narrowLayout(text, nullptr);
}

void drawNarrowCentred(QPainter& painter, int cx, int cy, const QString& text, const QColor& color)
{
  QList<int> starts;
  const int x0 = cx - narrowLayout(text, &starts) / 2;
  const int y = cy - kGlyphHeight / 2;
  for (int i = 0; i < text.size(); ++i) {
    const Glyph* g = find(text[i]);
    if (!g)
      continue;
    int first = 0, last = 0;
    narrowColumns(text[i], g, &first, &last);
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = first; col <= last; ++col)
        if (g->rows[row][col] == '#')
          painter.fillRect(x0 + starts[i] + col - first, y + row, 1, 1, color);
  }
}
}  // namespace TPixelFont
