#!/usr/bin/env python3
"""Writes the editor windows' three panel fonts from the pixel font's glyphs.

    make_panel_fonts.py <glyphs.txt> <output folder>

glyphs.txt is what `tovra-imagegen glyphs` writes: one glyph a line, the character's code and its
seven rows ('#' lit, '.' dark). Each lit pixel becomes a square of the outline; the fonts differ in
how wide the glyphs are, how large a pixel is and how much of it is drawn.

Every pixel of a glyph lands on whole screen pixels: the fonts ask to be drawn at a whole number of
pixels per em (the head table's flag, which the toolkit's FreeType honours, so 10 points on a 96
dpi screen are drawn at 13 pixels, not 13 1/3), the em is a whole number of pixels of the font and
a pixel's units map onto whole 1/64 screen pixels (FreeType's fixed-point scale is exact), and
advances and outlines are whole pixels of the font. A part of a pixel would fall between screen
pixels and come out grey and blurred.

- "Mixorra Dot Font 1", the window font: the glyphs condensed to four columns (the few that need
  five keep them), spaced by their own width; the em is 13 pixels, so that at 13 pixels per em (10
  points on a 96 dpi screen) and at every multiple of 13 a pixel is whole screen pixels, and eight
  characters fit the 44-pixel value fields.
- "Mixorra Dot Font 3", the title and value font: the same glyphs, metrics and pixels (its strokes
  were once heavier by a part of a pixel, which no screen pixel can show).
- "Mixorra Big Font", the scene display's font: the full five-column glyphs as separate dots, the
  em 9 pixels, so that at 27 pixels per em (20 points) a pixel is three screen pixels, its dot the
  lower left two by two of them, and four characters fit the 58-pixel scene display.
"""
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

ROWS = 7
# Glyphs whose shape needs all five columns.
FIVE_COLUMNS = set("MWmw%&#@$*~Q\u221e\u00b1")
DIGITS = set("0123456789")
# Condensed forms of the glyphs that merging their middle columns draws badly, and the minus three
# columns wide, so that the eight characters of a level ("-10.05dB", "-138.0dB") light no more than
# the 36 pixels of the mixer's value displays.
CONDENSED = {
    "3": ["####", "...#", "..#.", ".##.", "...#", "#..#", ".##."],
    "-": ["...", "...", "...", "###", "...", "...", "..."],
}
# The letters with tails, drawn as the text reads: their bodies as high as the other small letters
# and their tails one row below the baseline, in the font's descent (the pixel font keeps the tails
# in its seven rows, where "p" reads as "r" and "g" as "9").
DESCENDERS = {
    "g": [".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."],
    "j": ["...#.", ".....", "..##.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "p": [".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."],
    "q": [".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "....#"],
    "y": [".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
}


def read_glyphs(path):
    glyphs = {}
    for line in Path(path).read_text().splitlines():
        parts = line.split()
        if len(parts) != ROWS + 1:
            continue
        glyphs[chr(int(parts[0]))] = parts[1:]
    return glyphs


def columns(rows):
    return [[row[c] == '#' for row in rows] for c in range(len(rows[0]))]


def condensed(ch, rows):
    """The glyph's columns, four wide where it can be: the middle column merges with the one on
    its right."""
    if ch in CONDENSED:
        return columns(CONDENSED[ch])
    cols = columns(rows)
    if ch in FIVE_COLUMNS or len(cols) < 5 or lit_span(cols)[1] - lit_span(cols)[0] < 3:
        return cols
    merged = [a or b for a, b in zip(cols[2], cols[3])]
    return [cols[0], cols[1], merged, cols[4]]


def lit_span(cols):
    lit = [i for i, c in enumerate(cols) if any(c)]
    return (lit[0], lit[-1]) if lit else (0, -1)


class Style:
    def __init__(self, family, file_name, pixel, em_pixels, condense, dot, cell):
        self.family = family
        self.file_name = file_name
        self.pixel = pixel        # font units a pixel, chosen so that FreeType's fixed-point scale
                                  # (1/64 screen pixels a unit) is exact at the sizes the windows use
        self.units_per_em = pixel * em_pixels  # the em is a whole number of pixels
        self.condense = condense  # four-column glyphs
        self.dot = dot            # font units of a drawn pixel, from its lower left corner
        self.cell = cell          # the width in columns that digits and blanks keep


STYLES = [
    Style("Mixorra Dot Font 1", "MixorraDotFont1.ttf", 128, 13, True, 128, 4),
    Style("Mixorra Dot Font 3", "MixorraDotFont3.ttf", 128, 13, True, 128, 4),
    # A pixel of three screen pixels at 27 pixels per em, drawn as two of them.
    Style("Mixorra Big Font", "MixorraBigFont.ttf", 192, 9, False, 128, 5),
]


def glyph_name(ch):
    return ".notdef" if ch is None else "uni%04X" % ord(ch)


def outline(style, cols):
    """The glyph's outline, its advance and its columns, shifted to start at the left edge."""
    first, last = lit_span(cols)
    pen = TTGlyphPen(None)
    p = style.pixel
    for c in range(first, last + 1):
        for r in range(len(cols[c])):
            if not cols[c][r]:
                continue
            x0 = (c - first) * p
            x1 = x0 + style.dot
            y0 = (ROWS - r - 1) * p
            y1 = y0 + style.dot
            pen.moveTo((x0, y0))
            pen.lineTo((x0, y1))
            pen.lineTo((x1, y1))
            pen.lineTo((x1, y0))
            pen.closePath()
    width = last - first + 1
    return pen.glyph(), width


def build(style, glyphs, out_dir):
    p = style.pixel
    names = [".notdef"]
    outlines = {}
    metrics = {}
    cmap = {}
    empty = TTGlyphPen(None).glyph()
    outlines[".notdef"] = empty
    metrics[".notdef"] = (style.cell * p + p, 0)
    for ch, rows in sorted(glyphs.items()):
        rows = DESCENDERS.get(ch, rows)
        cols = condensed(ch, rows) if style.condense else columns(rows)
        glyph, width = outline(style, cols)
        lsb = 0
        if ch in DIGITS and width < style.cell:
            # Digits keep one width, so that a changing number does not move; a narrow one is centred.
            lsb = (style.cell - width) // 2 * p
            glyph = shifted(style, cols, lsb)
            width = style.cell
        if width <= 0:
            width = style.cell - 1  # the blank
        name = glyph_name(ch)
        names.append(name)
        outlines[name] = glyph
        metrics[name] = ((width + 1) * p, lsb)
        cmap[ord(ch)] = name
    # The glyphs stand on the baseline: the one row below it holds the tails of g, j, p, q and y and
    # keeps lines apart, none above the capitals keeps a line as low as the fields.
    ascent = ROWS * p
    descent = p
    fb = FontBuilder(style.units_per_em, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(outlines)
    # The left side bearings follow the outlines.
    glyf = fb.font["glyf"]
    hmtx = {}
    for name in names:
        g = glyf[name]
        g.recalcBounds(glyf)
        hmtx[name] = (metrics[name][0], getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(hmtx)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    fb.setupNameTable({"familyName": style.family, "styleName": "Regular",
                       "uniqueFontIdentifier": style.family + " Regular",
                       "fullName": style.family, "psName": style.family.replace(" ", "") + "-Regular",
                       "version": "Version 1.000"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                usWinAscent=ascent, usWinDescent=descent, fsSelection=0x40 | 0x80, version=4,
                achVendID="TOVR", xAvgCharWidth=(style.cell + 1) * p)
    fb.setupPost(isFixedPitch=0)
    fb.font["head"].flags |= 1 << 3  # whole-pixel advances at every size
    fb.save(str(Path(out_dir) / style.file_name))


def shifted(style, cols, lsb):
    glyph, _ = outline(style, cols)
    for i, (x, y) in enumerate(glyph.coordinates):
        glyph.coordinates[i] = (x + lsb, y)
    return glyph


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: make_panel_fonts.py <glyphs.txt> <output folder>\n")
        return 2
    glyphs = read_glyphs(argv[1])
    if not glyphs:
        sys.stderr.write("%s: error: no glyphs\n" % argv[1])
        return 1
    out_dir = Path(argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    for style in STYLES:
        build(style, glyphs, out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
