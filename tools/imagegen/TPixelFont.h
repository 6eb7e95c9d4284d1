// A small 5 x 7 pixel font, so that the drawn pictures look the same on every build machine
// whatever fonts it has.
#pragma once

#include <QtCore/QString>

class QPainter;
class QColor;

namespace TPixelFont {
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kAdvance = 6;  // glyph plus one column of spacing

struct Glyph {
  char ch;
  const char* rows[kGlyphHeight];  // '#' lit, '.' dark
};

// The glyph table (PixelFontGlyphs.cpp), terminated by a row with ch == 0.
extern const Glyph kGlyphs[];

// Signs outside ASCII that the windows show (the panel fonts only), terminated by code 0.
struct SignGlyph {
  char16_t code;
  const char* rows[kGlyphHeight];
};
extern const SignGlyph kSignGlyphs[];

// Pixels of `text` at scale 1.
int textWidth(const QString& text);
// The largest whole scale (at most maxScale, at least 1) at which the text fits the box.
int fitScale(const QString& text, int boxWidth, int boxHeight, int maxScale);
// Draws the text with its top-left corner at (x, y); lower case is drawn as upper case and
// characters without a glyph as blanks.
void draw(QPainter& painter, int x, int y, const QString& text, int scale, const QColor& color);
// Draws the text centred on (cx, cy).
void drawCentred(QPainter& painter, int cx, int cy, const QString& text, int scale, const QColor& color);

// The narrow setting of the same glyphs, for a scale's numbers in a slot too small for the even
// setting: each glyph takes only its lit columns (a blank three), a minus three, one column
// between glyphs (none after a minus that the next glyph would not touch). Pixels of `text` at scale 1, and the text
// drawn centred on (cx, cy) at scale 1.
int narrowWidth(const QString& text);
void drawNarrowCentred(QPainter& painter, int cx, int cy, const QString& text, const QColor& color);
}  // namespace TPixelFont
