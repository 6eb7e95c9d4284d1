#include "TPixelFont.h"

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
} // namespace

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
} // namespace TPixelFont
