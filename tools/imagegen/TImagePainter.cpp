#include "TImagePainter.h"

#include "TPixelFont.h"

#include "imagelibrary/PanelColours.h"

#include <QtCore/QStringList>
#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {

// The studio palette.
const QColor kBackground(NS_PanelColours::kPanel);
const QColor kRaised(NS_PanelColours::kRaised);
const QColor kEdge(NS_PanelColours::kEdge);
const QColor kText(NS_PanelColours::kText);
const QColor kDimText(NS_PanelColours::kDimText);
const QColor kAccent(NS_PanelColours::kAccent);
// The legend of a key that cannot be pressed: readable, but below every legend that can.
const QColor kDisabledText(0x5c636d);

bool namedColour(const QString& name, QColor* colour)
{
  static const struct {
    const char* name;
    QRgb rgb;
    // clang-format off
    } colours[] = {
        {"amber", 0xf0a030}, {"green", 0x40c070}, {"red", 0xe04848},
        {"blue", 0x4090e0}, {"white", 0xe8ecf0}, {"grey", 0x7c848f},
    };
  // clang-format on
  // A colour may also be given as six hex digits RRGGBB.
  if (name.size() == 6) {
    bool ok = false;
    const uint rgb = name.toUInt(&ok, 16);
    if (ok) {
      *colour = QColor::fromRgb(rgb);
      return true;
    }
  }
  for (const auto& c : colours) {
    if (name == QLatin1String(c.name)) {
      *colour = QColor::fromRgb(c.rgb);
      return true;
    }
  }
  return false;
}

struct Context {
  const TImageSpec& spec;
  QPainter& p;
  int w;
  int h;
  QString label() const { return spec.option("label"); }
  bool on() const { return spec.option("state", "off") == "on"; }
};

void drawLabel(Context& c, const QRect& box, const QColor& colour, int maxScale = 3)
{
  const QString text = c.label();
  if (text.isEmpty() || box.width() < 5 || box.height() < 7)
    return;
  // scale=N keeps the legends of a family of pictures at one size.
  bool given = false;
  const int limit = c.spec.option("scale").toInt(&given);
  if (given && limit >= 1)
    maxScale = std::min(maxScale, limit);
  const int scale = TPixelFont::fitScale(text, box.width() - 2, box.height() - 2, maxScale);
  if (TPixelFont::textWidth(text) * scale > box.width())
    return;  // too small to be legible: leave it out rather than clip it
  TPixelFont::drawCentred(c.p, box.center().x() + 1, box.center().y() + 1, text, scale, colour);
}

void paintTrack(Context& c, const QRect& area);
void paintMeterCell(Context& c, const QRect& cell, double lit, const QColor* colour, int segments);

// A segment that is not lit: its colour faintly, so that a meter at silence still shows its slots.
QColor unlitColour(const QColor& lit)
{
  const double share = 0.3;
  return QColor::fromRgbF(float(kBackground.redF() * (1 - share) + lit.redF() * share),
                          float(kBackground.greenF() * (1 - share) + lit.greenF() * share),
                          float(kBackground.blueF() * (1 - share) + lit.blueF() * share));
}

void paintPanel(Context& c)
{
  // well=yes: the panel stands in a well of the picture behind it (a scale's numbers printed in the
  // well beside its faders, a slot too narrow for them and a line either side): the well's face,
  // without edge lines.
  const bool inWell = c.spec.option("well") == QLatin1String("yes");
  c.p.fillRect(0, 0, c.w, c.h, inWell ? kRaised : kBackground);
  if (!inWell) {
    c.p.setPen(kEdge);
    c.p.drawRect(0, 0, c.w - 1, c.h - 1);
  }
  if (c.spec.option("header") == "yes") {
    const int band = std::clamp(c.h / 10, 12, 40);
    c.p.fillRect(1, 1, c.w - 2, band, kRaised);
    c.p.fillRect(1, band + 1, c.w - 2, 1, kAccent);
    drawLabel(c, QRect(1, 1, c.w - 2, band), kText);
  } else if (!c.label().isEmpty()) {
    bool given = false;
    const int limit = c.spec.option("scale").toInt(&given);
    const int scale = std::max(1, std::min(given ? limit : 3, c.h / 40));
    TPixelFont::draw(c.p, 6, 6, c.label(), scale, kDimText);
  }
  // Sunken wells behind controls: "x,y,w,h|...".
  for (const QString& well : c.spec.option("wells").split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QStringList f = well.split(QLatin1Char(','));
    if (f.size() != 4)
      continue;
    const QRect r(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
    c.p.fillRect(r, kRaised);
    c.p.setPen(kEdge);
    c.p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  // The meters that stand on the panel, unlit: "x,y,w,h[,N[,COLOUR]]|...", each as a meter
  // picture of that size with N segments (N 0 or left out: the meter's own slots) draws it at rest,
  // so that a meter widget, which lights its segments over the panel, shows them dark at silence.
  for (const QString& meter : c.spec.option("meters").split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QStringList f = meter.split(QLatin1Char(','));
    if (f.size() < 4)
      continue;
    QColor colour;
    const bool coloured = f.size() > 5 && namedColour(f[5], &colour);
    paintMeterCell(c, QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()), 0.0, coloured ? &colour : nullptr,
                   f.size() > 4 ? f[4].toInt() : 0);
  }
  // Captions printed on the panel: "cx,cy,TEXT|...", each centred on its point; a fourth field
  // "a" prints it in the accent colour, a fifth the scale. narrow=yes sets them narrow (a scale's
  // numbers in a slot too small for the even setting).
  const bool narrow = c.spec.option("narrow") == QLatin1String("yes");
  for (const QString& caption : c.spec.option("captions").split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QStringList f = caption.split(QLatin1Char(','));
    if (f.size() < 3)
      continue;
    const QColor colour = f.size() > 3 && f[3] == QLatin1String("a") ? kAccent : kDimText;
    const int scale = f.size() > 4 ? std::clamp(f[4].toInt(), 1, 4) : 1;
    if (narrow)
      TPixelFont::drawNarrowCentred(c.p, f[0].toInt(), f[1].toInt(), f[2], colour);
    else
      TPixelFont::drawCentred(c.p, f[0].toInt(), f[1].toInt(), f[2], scale, colour);
  }
  // Fader tracks: "x,y,w,h|...", each where a fader lies on the panel.
  for (const QString& track : c.spec.option("tracks").split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QStringList f = track.split(QLatin1Char(','));
    if (f.size() == 4)
      paintTrack(c, QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt()));
  }
}

void paintAbout(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setPen(kEdge);
  c.p.drawRect(0, 0, c.w - 1, c.h - 1);
  const QString title = c.spec.option("title", "TOVRA4000");
  const int titleScale = TPixelFont::fitScale(title, c.w * 3 / 4, c.h / 4, 8);
  const int titleY = c.h / 4;
  TPixelFont::drawCentred(c.p, c.w / 2, titleY, title, titleScale, kText);
  const int lineY = titleY + TPixelFont::kGlyphHeight * titleScale / 2 + 10;
  c.p.fillRect(c.w / 8, lineY, c.w * 3 / 4, 3, kAccent);
  if (!c.label().isEmpty()) {
    const int s = TPixelFont::fitScale(c.label(), c.w * 3 / 4, c.h / 10, 3);
    TPixelFont::drawCentred(c.p, c.w / 2, lineY + 24, c.label(), s, kAccent);
  }
  int y = lineY + 60;
  for (const char* key : {"line1", "line2", "line3"}) {
    const QString text = c.spec.option(key);
    if (text.isEmpty())
      continue;
    const int s = TPixelFont::fitScale(text, c.w - 24, 14, 2);
    TPixelFont::drawCentred(c.p, c.w / 2, y, text, s, kDimText);
    y += TPixelFont::kGlyphHeight * s + 10;
  }
}

// One knob face in the cell, its pointer at value (0..1) in the colour; a disabled knob is a sunk,
// dim face with faint ticks and no pointer.
void paintKnobCell(Context& c, const QRectF& cell, double value, const QColor& pointer, bool disabled = false)
{
  const QPointF centre = cell.center();
  const double radius = std::min(cell.width(), cell.height()) / 2.0 - 1.0;
  // Scale ticks from -135 to +135 degrees around the top.
  c.p.setPen(QPen(disabled ? kEdge : kDimText, std::max(1.0, radius / 16.0)));
  for (int i = 0; i <= 10; ++i) {
    const double a = qDegreesToRadians(-135.0 + 27.0 * i);
    const QPointF dir(std::sin(a), -std::cos(a));
    c.p.drawLine(centre + dir * radius * 0.86, centre + dir * radius * 0.98);
  }
  const double body = radius * 0.76;
  c.p.setPen(QPen(kEdge, std::max(1.0, radius / 12.0)));
  c.p.setBrush(disabled ? kBackground : kRaised);
  c.p.drawEllipse(centre, body, body);
  if (disabled)
    return;
  value = std::clamp(value, 0.0, 1.0);
  const double a = qDegreesToRadians(-135.0 + 270.0 * value);
  const QPointF dir(std::sin(a), -std::cos(a));
  c.p.setPen(QPen(pointer, std::max(1.5, radius / 8.0), Qt::SolidLine, Qt::RoundCap));
  c.p.drawLine(centre + dir * body * 0.25, centre + dir * body * 0.9);
}

void paintKnob(Context& c, const QColor& colour)
{
  if (c.spec.alpha)
    c.p.fillRect(0, 0, c.w, c.h, Qt::transparent);
  else
    c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  // A strip: rows of positions (the pointer from the left stop down to the right stop) by
  // columns of looks (the pointer's colour: amber, green, blue, red, white, grey, ...).
  const int rows = std::max(1, c.spec.option("rows", "1").toInt());
  const int columns = std::max(1, c.spec.option("columns", "1").toInt());
  if (rows == 1 && columns == 1) {
    paintKnobCell(c, QRectF(0, 0, c.w, c.h), c.spec.option("value", "0.5").toDouble(), colour,
                  c.spec.option("state") == QLatin1String("disabled"));
    return;
  }
  static const QRgb looks[] = {0xf0a030, 0x40c070, 0x4090e0, 0xe04848, 0xe8ecf0, 0x7c848f, 0xc080e0, 0x60d0d0};
  const double cw = double(c.w / columns);
  const double ch = double(c.h / rows);
  for (int col = 0; col < columns; ++col)
    for (int row = 0; row < rows; ++row)
      paintKnobCell(c, QRectF(col * cw, row * ch, cw, ch), rows > 1 ? double(row) / (rows - 1) : 0.5,
                    QColor::fromRgb(looks[col % 8]));
}

// The thumb of a send bar: lit segments across the whole picture (the bar reveals them up to the
// value).
void paintSend(Context& c, const QColor& colour)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  const int segment = std::max(2, c.h);
  for (int x = 1; x < c.w - 1; x += segment + 1) {
    const double share = double(x) / c.w;
    const QColor lit = share < 0.8 ? colour : colour.lighter(140);
    c.p.fillRect(x, 1, std::min(segment, c.w - 1 - x), c.h - 2, lit);
  }
}

void paintButton(Context& c, const QColor& colour)
{
  // off: dark face; on: the colour lit; pressed (the tracking picture): sunk face, colour rim;
  // disabled: a flat face, no lighter than the panel, with a faint legend.
  const QString state = c.spec.option("state", "off");
  const bool lit = state == "on";
  const bool pressed = state == "pressed";
  const bool disabled = state == "disabled";
  // inset=N keeps N pixels of panel at the left and right (a key that fills a column of the
  // window up to its edge stands clear of it).
  const int inset = std::clamp(c.spec.option("inset", "0").toInt(), 0, c.w / 4);
  const int w = c.w - 2 * inset;
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF r(inset + 0.5, 0.5, w - 1.0, c.h - 1.0);
  const double round = std::min(w, c.h) / 6.0;
  c.p.setPen(lit || pressed ? colour : kEdge);
  c.p.setBrush(lit ? colour.darker(260) : pressed || disabled ? kBackground.darker(130) : kRaised);
  c.p.drawRoundedRect(r, round, round);
  c.p.setRenderHint(QPainter::Antialiasing, false);
  // The legend stands in the middle of the face, lit or not: a lit key shows it by its face.
  // A key of 11 pixels or less, or one marked legend=tight, gives it the whole face.
  const bool tight = c.h <= 11 || c.spec.option("legend") == "tight";
  const QRect legend = tight ? QRect(inset, 0, w, c.h) : QRect(inset + 2, 2, w - 4, c.h - 4);
  const QColor ink = lit ? colour.lighter(140) : pressed ? colour : disabled ? kDisabledText : kDimText;
  // narrow=yes sets the legend narrow, for a key whose legend would reach its rim in the even
  // setting (and so into the key beside it).
  if (c.spec.option("narrow") == QLatin1String("yes") && !c.label().isEmpty()) {
    // Centred on the face's middle pixel (of an odd height the one row between the rims).
    TPixelFont::drawNarrowCentred(c.p, legend.left() + legend.width() / 2, legend.top() + legend.height() / 2,
                                  c.label(), ink);
    return;
  }
  drawLabel(c, legend, ink, 2);
}

void paintLed(Context& c, const QColor& colour)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(c.w / 2.0, c.h / 2.0);
  const double radius = std::min(c.w, c.h) / 2.0 - 1.0;
  c.p.setPen(kEdge);
  c.p.setBrush(c.on() ? colour : colour.darker(400));
  c.p.drawEllipse(centre, radius, radius);
  if (c.on()) {
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(colour.lighter(150));
    c.p.drawEllipse(centre - QPointF(radius / 3, radius / 3), radius / 3, radius / 3);
  }
}

// One bar meter in the cell: its segments up to `lit` (0..1 of the bar) lit, the rest unlit.
// segments=N (here or in the entry's options) lays N slots of length / N pixels each (the slots a
// bar meter lights, so that they meet its segment size), else slots of slot=N pixels (about a third
// of the meter's thickness without) spread over its whole length; a colour lights every segment in it (a
// gain-reduction meter), else green, amber and red by height.
void paintMeterCell(Context& c, const QRect& cell, double lit, const QColor* colour, int segments)
{
  c.p.fillRect(cell, kBackground);
  const bool vertical = cell.height() >= cell.width();
  const int length = vertical ? cell.height() : cell.width();
  const int thickness = vertical ? cell.width() : cell.height();
  if (segments <= 0)
    segments = c.spec.option("segments").toInt();
  // The places as [offset, offset + size) along the meter, counted from its bottom or left;
  // each slot's last pixel is its gap.
  QList<QPair<int, int>> places;
  if (segments >= 1 && length / segments >= 2) {
    const int slot = length / segments;
    for (int i = 0; i < segments; ++i)
      places.append({i * slot, slot});
  } else {
    // slot=N sets the slot's length; a third of the thickness (and its gap) without.
    bool given = false;
    const int asked = c.spec.option("slot").toInt(&given);
    const int slot = given && asked >= 2 ? asked : std::max(2, thickness / 3) + 1;
    const int count = std::max(1, (length - 1) / slot);
    // Spread evenly from the first pixel to the last but one: the meter fills its frame.
    for (int i = 0; i < count; ++i) {
      const int from = 1 + (length - 1) * i / count;
      const int to = 1 + (length - 1) * (i + 1) / count;
      places.append({from, to - from});
    }
  }
  const int count = int(places.size());
  const int litCount = int(std::lround(lit * count));
  for (int i = 0; i < count; ++i) {
    const double share = double(i) / count;
    QColor segmentColour = colour        ? *colour
                           : share < 0.7 ? QColor(0x40, 0xc0, 0x70)
                           : share < 0.9 ? kAccent
                                         : QColor(0xe0, 0x48, 0x48);
    if (i >= litCount)
      segmentColour = unlitColour(segmentColour);
    const int offset = places[i].first;
    const int size = std::max(1, places[i].second - 1);
    // A slot's gap is at its top (vertical) or its right (horizontal).
    if (vertical)
      c.p.fillRect(cell.x() + 1, cell.bottom() - offset - size + 1, cell.width() - 2, size, segmentColour);
    else
      c.p.fillRect(cell.x() + offset, cell.y() + 1, size, cell.height() - 2, segmentColour);
  }
}

// A needle meter in the cell: a face with its scale arc (the last quarter in red), the needle at
// lit (0..1) turning about a pivot below the face, and "VU" under the arc.
void paintNeedleCell(Context& c, const QRect& cell, double lit, const QColor* colour)
{
  c.p.fillRect(cell, kBackground);
  const QRect face = cell.adjusted(1, 1, -1, -1);
  c.p.fillRect(face, kRaised);
  c.p.save();
  c.p.setClipRect(face);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF pivot(face.center().x() + 0.5, face.bottom() + face.height() * 0.45);
  const double radius = face.height() * 1.15;
  const double sweep = 46.0;  // degrees either side of upright
  const auto point = [&](double share, double r) {
    const double a = qDegreesToRadians(-sweep + 2.0 * sweep * share);
    return pivot + QPointF(std::sin(a), -std::cos(a)) * r;
  };
  const QColor scale = colour ? colour->lighter(110) : kText;
  for (int i = 0; i <= 10; ++i) {
    const double share = i / 10.0;
    c.p.setPen(QPen(share > 0.75 ? QColor(0xe0, 0x48, 0x48) : scale, i % 5 == 0 ? 1.6 : 1.0));
    c.p.drawLine(point(share, radius * 0.86), point(share, radius * (i % 5 == 0 ? 0.97 : 0.93)));
  }
  c.p.setPen(QPen(kDimText, 1.0));
  c.p.drawArc(QRectF(pivot.x() - radius * 0.86, pivot.y() - radius * 0.86, radius * 1.72, radius * 1.72),
              int((90 - sweep) * 16), int(2 * sweep * 16));
  if (face.height() >= 20)
    TPixelFont::drawCentred(c.p, face.center().x() + 1, int(face.bottom() - face.height() * 0.28), QStringLiteral("VU"),
                            1, kDimText);
  c.p.setPen(QPen(kText, 1.4, Qt::SolidLine, Qt::RoundCap));
  c.p.drawLine(point(std::clamp(lit, 0.0, 1.0), radius * 0.30), point(std::clamp(lit, 0.0, 1.0), radius * 0.98));
  c.p.restore();
}

// frames=N draws a strip of N meters, stacked top to bottom (row=yes: side by side), frame k lit
// to k / (N - 1): the frames an image-strip meter shows. reduction=yes (a gain-reduction meter)
// lights them the other way, frame k to 1 - k / (N - 1): its highest frame belongs to the highest
// raw level, which is no reduction (the meter at rest, empty), its frame 0 to the deepest.
// style=needle draws needle meters; inset=N keeps N pixels of panel on the left and right of every
// frame (a meter wider than its row); bar=N draws a horizontal bar N pixels high across the middle
// of each frame; well=yes shows the colour of a panel's well round the bar instead of the panel's.
void paintMeter(Context& c, const QColor* colour)
{
  const int frames = std::clamp(c.spec.option("frames", "1").toInt(), 1, 256);
  const bool needle = c.spec.option("style") == QLatin1String("needle");
  const int inset = std::clamp(c.spec.option("inset", "0").toInt(), 0, c.w / 4);
  const int bar = std::max(0, c.spec.option("bar", "0").toInt());
  // well=yes: the meter stands in a panel's well, which shows round its bar.
  const QColor ground = c.spec.option("well") == QLatin1String("yes") ? kRaised : kBackground;
  const auto cell = [&](const QRect& r, double lit) {
    QRect inner = r.adjusted(inset, 0, -inset, 0);
    if (bar > 0 && bar < inner.height())
      inner = QRect(inner.x(), inner.y() + (inner.height() - bar) / 2, inner.width(), bar);
    if (inset > 0 || bar > 0)
      c.p.fillRect(r, ground);
    if (needle)
      paintNeedleCell(c, inner, lit, colour);
    else
      paintMeterCell(c, inner, lit, colour, 0);
  };
  if (frames == 1) {
    cell(QRect(0, 0, c.w, c.h), c.on() ? 1.0 : 0.0);
    return;
  }
  const bool row = c.spec.option("row") == "yes";
  const int fw = row ? c.w / frames : c.w;
  const int fh = row ? c.h : c.h / frames;
  c.p.fillRect(0, 0, c.w, c.h, ground);
  const bool reduction = c.spec.option("reduction") == "yes";
  for (int k = 0; k < frames; ++k) {
    const double share = double(k) / (frames - 1);
    cell(QRect(row ? k * fw : 0, row ? 0 : k * fh, fw, fh), reduction ? 1.0 - share : share);
  }
}

// A strip of tabs=N tabs in the area x, y, w, h (the rest a panel with the label at the left);
// the tab `selected` lit, each named by its entry of labels="A|B|...".
void paintTabs(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setPen(kEdge);
  c.p.drawRect(0, 0, c.w - 1, c.h - 1);
  const int tabs = std::clamp(c.spec.option("tabs", "1").toInt(), 1, 32);
  const int selected = c.spec.option("selected", "0").toInt();
  const QRect area(c.spec.option("x", "0").toInt(), c.spec.option("y", "0").toInt(),
                   c.spec.option("w", QString::number(c.w)).toInt(), c.spec.option("h", QString::number(c.h)).toInt());
  const QStringList names = c.spec.option("labels").split('|');
  if (!c.label().isEmpty() && area.y() > 9)
    TPixelFont::draw(c.p, area.x(), std::max(2, (area.y() - TPixelFont::kGlyphHeight) / 2), c.label(), 1, kDimText);
  for (int i = 0; i < tabs; ++i) {
    const int x0 = area.x() + area.width() * i / tabs;
    const int x1 = area.x() + area.width() * (i + 1) / tabs;
    const QRect tab(x0 + 1, area.y(), x1 - x0 - 2, area.height());
    const bool lit = i == selected;
    c.p.fillRect(tab, lit ? kAccent.darker(260) : kRaised);
    c.p.fillRect(tab.x(), tab.y(), tab.width(), 1, lit ? kAccent : kEdge);
    const QString name = i < names.size() ? names[i] : QString();
    if (!name.isEmpty() && TPixelFont::textWidth(name) <= tab.width())
      TPixelFont::drawCentred(c.p, tab.center().x() + 1, tab.center().y() + 1, name, 1,
                              lit ? kAccent.lighter(140) : kDimText);
  }
}

// A surround room seen from above for mode=st|31|51|61: the listener in the middle and a lamp with
// its name for every speaker of the mode.
void paintSurround(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF room(c.w * 0.1, c.h * 0.12, c.w * 0.8, c.h * 0.76);
  c.p.setPen(QPen(kEdge, 2));
  c.p.setBrush(kRaised);
  c.p.drawRoundedRect(room, 10, 10);
  const QPointF centre = room.center();
  c.p.setPen(QPen(kDimText, 1, Qt::DashLine));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawEllipse(centre, room.width() * 0.3, room.width() * 0.3);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(kDimText);
  c.p.drawEllipse(centre, 8, 8);
  struct Speaker {
    const char* name;
    double angle;  // degrees clockwise from the front
    bool sub;
  };
  const QString mode = c.spec.option("mode", "st");
  QList<Speaker> speakers = {{"L", -30, false}, {"R", 30, false}};
  if (mode != "st")
    speakers << Speaker{"C", 0, false} << Speaker{"LFE", 0, true};
  if (mode == "31")
    speakers << Speaker{"S", 180, false};
  if (mode == "51" || mode == "61")
    speakers << Speaker{"LS", -110, false} << Speaker{"RS", 110, false};
  if (mode == "61")
    speakers << Speaker{"CS", 180, false};
  const double radius = room.width() * 0.3;
  for (const Speaker& s : speakers) {
    const double a = qDegreesToRadians(s.angle);
    QPointF at = centre + QPointF(std::sin(a), -std::cos(a)) * radius;
    if (s.sub)
      at = QPointF(room.right() - 34, room.top() + 30);
    const QRectF box(at.x() - 16, at.y() - 11, 32, 22);
    c.p.setPen(QPen(kAccent, 1.5));
    c.p.setBrush(kAccent.darker(300));
    c.p.drawRoundedRect(box, 3, 3);
    c.p.setRenderHint(QPainter::Antialiasing, false);
    TPixelFont::drawCentred(c.p, int(box.center().x()) + 1, int(box.center().y()) + 1, QString::fromLatin1(s.name), 1,
                            kText);
    c.p.setRenderHint(QPainter::Antialiasing, true);
  }
  c.p.setRenderHint(QPainter::Antialiasing, false);
  drawLabel(c, QRect(0, 4, c.w, int(c.h * 0.1)), kText, 2);
}

void paintFader(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kRaised);
  c.p.setPen(kEdge);
  c.p.drawRect(0, 0, c.w - 1, c.h - 1);
  for (int y = 3; y < c.h - 3; y += 3)
    c.p.fillRect(2, y, c.w - 4, 1, kBackground);
  c.p.fillRect(1, c.h / 2, c.w - 2, 1, kAccent);
}

void paintIcon(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const double round = c.w / 5.0;
  c.p.setPen(QPen(kAccent, std::max(1.0, c.w / 32.0)));
  c.p.setBrush(kRaised);
  c.p.drawRoundedRect(QRectF(0.5, 0.5, c.w - 1.0, c.h - 1.0), round, round);
  c.p.setRenderHint(QPainter::Antialiasing, false);
  drawLabel(c, QRect(c.w / 8, c.h / 4, c.w * 3 / 4, c.h / 2), kText, 16);
}

void paintBall(Context& c, const QColor& colour)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(c.w / 2.0, c.h / 2.0);
  const double radius = std::min(c.w, c.h) / 2.0 - 0.5;
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(colour.darker(140));
  c.p.drawEllipse(centre, radius, radius);
  c.p.setBrush(colour);
  c.p.drawEllipse(centre - QPointF(radius / 6, radius / 6), radius * 0.7, radius * 0.7);
}

void paintLabelPlate(Context& c)
{
  // cells="A|B|..." stacks one plate per text, top to bottom (the pictures of a pull-down menu).
  const QStringList cells = c.spec.option("cells").split(QLatin1Char('|'), Qt::SkipEmptyParts);
  if (!cells.isEmpty()) {
    const int ch = c.h / int(cells.size());
    for (int i = 0; i < cells.size(); ++i) {
      TImageSpec one = c.spec;
      one.options.insert(QStringLiteral("label"), cells.at(i));
      Context cell{one, c.p, c.w, ch};
      c.p.save();
      c.p.translate(0, i * ch);
      c.p.fillRect(0, 0, c.w, ch, kRaised);
      c.p.setPen(kEdge);
      c.p.drawRect(0, 0, c.w - 1, ch - 1);
      drawLabel(cell, QRect(1, 1, c.w - 2, ch - 2), kText, 3);
      c.p.restore();
    }
    return;
  }
  c.p.fillRect(0, 0, c.w, c.h, kRaised);
  c.p.setPen(kEdge);
  c.p.drawRect(0, 0, c.w - 1, c.h - 1);
  drawLabel(c, QRect(1, 1, c.w - 2, c.h - 2), kText, 3);
}

// A fader's track in the area (where the fader lies): a sunk slot down the middle, with scale
// marks on both sides every tenth of the travel (longer at the ends and the middle).
void paintTrack(Context& c, const QRect& area)
{
  const int slot = std::max(3, area.width() / 6);
  const int x = area.left() + (area.width() - slot) / 2;
  c.p.fillRect(x - 1, area.top() + 2, slot + 2, area.height() - 4, kEdge);
  c.p.fillRect(x, area.top() + 3, slot, area.height() - 6, QColor(0x08, 0x09, 0x0b));
  const int marks = 10;
  const int inner = area.height() - 8;
  for (int i = 0; i <= marks; ++i) {
    const int y = area.top() + 4 + inner * i / marks;
    const int length = i % 5 == 0 ? 4 : 2;
    c.p.fillRect(x - 3 - length, y, length, 1, kDimText);
    c.p.fillRect(x + slot + 3, y, length, 1, kDimText);
  }
}

// The send slots of a strip's send block: `count` sunk slots the size of the first, `step` pixels
// apart downwards, where the send bars light up to their levels (a send at its lowest level lights
// nothing, so the slot shows where it lies), each with the mark of its on/off zone at its left.
void paintSendSlots(Context& c, const QRect& first, int step, int count)
{
  for (int k = 0; k < count; ++k) {
    const QRect slot = first.translated(0, k * step);
    c.p.fillRect(slot, kEdge);
    c.p.fillRect(slot.adjusted(1, 1, -1, -1), QColor(0x08, 0x09, 0x0b));
    c.p.fillRect(slot.left() - 6, slot.top() + 1, 3, slot.height() - 2, kDimText);
  }
}

void paintStrip(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.fillRect(0, 0, 1, c.h, kEdge);
  c.p.fillRect(c.w - 1, 0, 1, c.h, kEdge);
  // The label's box lies inside the picture, so that its lowest row of dots is drawn.
  drawLabel(c, QRect(1, 1, c.w - 2, std::min(c.h - 2, 16)), kDimText, 2);
  const QStringList track = c.spec.option("track").split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (track.size() == 4)
    paintTrack(c, QRect(track[0].toInt(), track[1].toInt(), track[2].toInt(), track[3].toInt()));
  const QStringList sends = c.spec.option("sends").split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (sends.size() == 6)
    paintSendSlots(c, QRect(sends[0].toInt(), sends[1].toInt(), sends[2].toInt(), sends[3].toInt()), sends[4].toInt(),
                   sends[5].toInt());
}

// Two tape reels turning by `turn` (0..1 of a third of a revolution: the reels look the same
// after a third), the tape running between them.
void paintReels(Context& c, double turn)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  c.p.setPen(kEdge);
  c.p.drawRect(0, 0, c.w - 1, c.h - 1);
  // Without smoothing: a sequence keeps to the few colours of the panel (it is stored with 256).
  c.p.setRenderHint(QPainter::Antialiasing, false);
  const double radius = std::max(3.0, c.h / 2.0 - 3.0);
  const double left = std::max(radius + 4.0, c.w * 0.18);
  const QPointF centres[2] = {QPointF(left, c.h / 2.0), QPointF(c.w - left, c.h / 2.0)};
  c.p.setPen(QPen(kDimText, 1.0));
  c.p.drawLine(QPointF(centres[0].x(), c.h / 2.0 + radius), QPointF(centres[1].x(), c.h / 2.0 + radius));
  for (const QPointF& centre : centres) {
    c.p.setPen(QPen(kEdge, 1.0));
    c.p.setBrush(kRaised);
    c.p.drawEllipse(centre, radius, radius);
    c.p.setBrush(kBackground);
    c.p.drawEllipse(centre, radius * 0.28, radius * 0.28);
    c.p.setPen(QPen(kAccent, std::max(1.5, radius / 7.0), Qt::SolidLine, Qt::RoundCap));
    for (int spoke = 0; spoke < 3; ++spoke) {
      const double a = 2.0 * M_PI * (turn / 3.0 + spoke / 3.0);
      const QPointF dir(std::sin(a), -std::cos(a));
      c.p.drawLine(centre + dir * radius * 0.35, centre + dir * radius * 0.85);
    }
  }
  const int gap = int(2 * (left + radius)) + 8;
  if (c.w - gap > 10)
    drawLabel(c, QRect(int(left + radius) + 4, 2, c.w - gap, c.h - 4), kDimText, 2);
}

// A row of lamps with one lit, moving from left to right over the frames.
void paintSweep(Context& c, int frame, int frames)
{
  c.p.fillRect(0, 0, c.w, c.h, kBackground);
  const int count = std::max(1, frames);
  const int cell = std::max(2, (c.w - 2) / count);
  const int top = c.h / 4;
  for (int i = 0; i < count; ++i) {
    const QColor colour = i == frame ? kAccent : kAccent.darker(450);
    c.p.fillRect(1 + i * cell + 1, top, cell - 2, c.h - 2 * top, colour);
  }
}

// A value marker of a graph: frames stacked vertically (frames=2 or 3: normal, pressed, disabled),
// each a triangle pointing at the marked place, the label and a bracketed box for the value text
// at textx, texty, textw wide and 9 high (the program writes the value into it).
void paintMarker(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, Qt::transparent);
  const int frames = std::clamp(c.spec.option("frames", "2").toInt(), 1, 3);
  const int fh = c.h / frames;
  const int tx = c.spec.option("textx", "0").toInt();
  const int ty = c.spec.option("texty", "0").toInt();
  const int tw = c.spec.option("textw", "12").toInt();
  const QColor ink[3] = {QColor(255, 255, 255), QColor(204, 255, 0), QColor(90, 96, 102)};
  const QColor point[3] = {QColor(224, 48, 48), QColor(204, 255, 0), QColor(90, 96, 102)};
  for (int f = 0; f < frames; ++f) {
    const int top = f * fh;
    // The triangle near the top-left corner (left clear): the knob's place on its track.
    QPolygon tri;
    tri << QPoint(1, top + 1) << QPoint(7, top + 1) << QPoint(1, top + 7);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(point[f]);
    c.p.drawPolygon(tri);
    // The bracketed value box.
    c.p.setPen(QPen(ink[f], 1));
    c.p.setBrush(Qt::NoBrush);
    const int bx0 = std::max(0, tx - 2), bx1 = std::min(c.w - 1, tx + tw + 1);
    const int by0 = top + ty, by1 = std::min(top + fh - 2, top + ty + 8);
    c.p.drawLine(bx0, by0, bx0, by1);
    c.p.drawLine(bx0, by0, bx0 + 1, by0);
    c.p.drawLine(bx0, by1, bx0 + 1, by1);
    c.p.drawLine(bx1, by0, bx1, by1);
    c.p.drawLine(bx1 - 1, by0, bx1, by0);
    c.p.drawLine(bx1 - 1, by1, bx1, by1);
    // The label: beside the box on its row when there is room, else on the row above.
    const QString text = c.label();
    const int width = TPixelFont::textWidth(text);
    if (ty >= 8)
      TPixelFont::draw(c.p, std::min(8, std::max(0, c.w - width)), top + 1, text, 1, ink[f]);
    else if (width <= bx0 - 9)
      TPixelFont::draw(c.p, bx0 - 1 - width, top + ty + 1, text, 1, ink[f]);
    else
      TPixelFont::draw(c.p, std::min(bx1 + 3, std::max(0, c.w - width)), top + ty + 1, text, 1, ink[f]);
  }
}

// The points of a graph's bands: one cell per colour of colors="RRGGBB|...", stacked from the top,
// then the same points again while selected (a light ring round them); the corners take the colour
// of a sunken well, on which a graph draws them.
void paintPoints(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, kRaised);
  QList<QColor> colours;
  for (const QString& name : c.spec.option("colors").split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    QColor colour;
    if (namedColour(name, &colour))
      colours.append(colour);
  }
  if (colours.isEmpty())
    colours.append(kAccent);
  const int cells = int(colours.size()) * 2;
  const int ch = c.h / cells;
  c.p.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 0; i < cells; ++i) {
    const bool selected = i >= colours.size();
    const QColor colour = colours[i % colours.size()];
    const QPointF centre(c.w / 2.0, i * ch + ch / 2.0);
    const double radius = std::min(c.w, ch) / 2.0 - 0.5;
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(selected ? kText : kBackground);
    c.p.drawEllipse(centre, radius, radius);
    c.p.setBrush(colour);
    c.p.drawEllipse(centre, radius - 1.5, radius - 1.5);
  }
}

// A surround pad: a lit display square with its grid and centre cross (the puck is ANDed onto it).
// A surround pad: a dark display tinted in the colour, a grid of quarters with the centre cross,
// and with speakers=yes the marks of the five speakers around the listener's ring (front L C R at
// the top, Ls Rs at the bottom). The puck is ANDed onto it, so the display stays light enough for a
// dark puck to show.
void paintPad(Context& c, const QColor& colour)
{
  const auto mix = [](const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
  };
  const QColor screen = mix(kRaised, colour, 0.28);
  c.p.fillRect(0, 0, c.w, c.h, kEdge);
  c.p.fillRect(1, 1, c.w - 2, c.h - 2, screen);
  const QColor grid = mix(screen, colour, 0.22);
  for (int i = 1; i < 4; ++i) {
    c.p.fillRect(1 + (c.w - 2) * i / 4, 1, 1, c.h - 2, grid);
    c.p.fillRect(1, 1 + (c.h - 2) * i / 4, c.w - 2, 1, grid);
  }
  const QColor cross = mix(screen, colour, 0.5);
  c.p.fillRect(c.w / 2, 1, 1, c.h - 2, cross);
  c.p.fillRect(1, c.h / 2, c.w - 2, 1, cross);
  if (c.spec.option("speakers") != QLatin1String("yes"))
    return;
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QColor mark = mix(colour, kText, 0.5);
  const double unit = std::max(3.0, std::min(c.w, c.h) / 22.0);
  const double inset = unit * 1.6;
  // Each speaker a small box with its cone facing the centre.
  const QPointF centre(c.w / 2.0, c.h / 2.0);
  const QPointF places[] = {
      {inset, inset}, {c.w / 2.0, inset}, {c.w - inset, inset}, {inset, c.h - inset}, {c.w - inset, c.h - inset}};
  c.p.setPen(Qt::NoPen);
  for (const QPointF& at : places) {
    const QLineF towards(at, centre);
    c.p.save();
    c.p.translate(at);
    c.p.rotate(-towards.angle() - 90.0);
    c.p.setBrush(mark);
    c.p.drawRect(QRectF(-unit * 0.6, -unit * 0.9, unit * 1.2, unit * 0.9));
    QPolygonF cone;
    cone << QPointF(-unit * 0.6, 0) << QPointF(unit * 0.6, 0) << QPointF(unit * 1.1, unit * 0.8)
         << QPointF(-unit * 1.1, unit * 0.8);
    c.p.drawPolygon(cone);
    c.p.restore();
  }
  // The listener's ring at the centre.
  c.p.setBrush(Qt::NoBrush);
  c.p.setPen(QPen(mark, std::max(1.0, unit / 3.0)));
  c.p.drawEllipse(centre, unit * 1.4, unit * 1.4);
}

// A surround puck: a dark dot with a rim on white, so that ANDing it onto a pad leaves the pad
// as it is around the dot.
void paintPuck(Context& c)
{
  c.p.fillRect(0, 0, c.w, c.h, Qt::white);
  c.p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre(c.w / 2.0, c.h / 2.0);
  const double radius = std::min(c.w, c.h) / 2.0 - 0.5;
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(QColor(0x50, 0x50, 0x50));
  c.p.drawEllipse(centre, radius, radius);
  c.p.setBrush(QColor(0x10, 0x10, 0x10));
  c.p.drawEllipse(centre, radius * 0.55, radius * 0.55);
}

// A display strip lit in its colour (a title display's backlight).
void paintDisplay(Context& c, const QColor& colour)
{
  c.p.fillRect(0, 0, c.w, c.h, kEdge);
  if (c.spec.option("lit") == QLatin1String("yes")) {  // a colour swatch: the colour itself
    c.p.fillRect(1, 1, c.w - 2, c.h - 2, colour);
    return;
  }
  c.p.fillRect(1, 1, c.w - 2, c.h - 2, colour.darker(260));
  c.p.fillRect(2, c.h - 3, c.w - 4, 1, colour);
  drawLabel(c, QRect(1, 1, c.w - 2, c.h - 2), colour.lighter(130), 1);
}

const QStringList& kinds()
{
  static const QStringList list = {"panel", "about",    "knob",  "button", "led",      "meter", "fader",
                                   "icon",  "ball",     "label", "strip",  "sequence", "send",  "marker",
                                   "tabs",  "surround", "pad",   "puck",   "display",  "points"};
  return list;
}

}  // namespace

bool TImagePainter::knownKind(const QString& kind)
{
  return kinds().contains(kind);
}

QImage TImagePainter::paint(const TImageSpec& spec, QString* error)
{
  if (isSequence(spec)) {
    // A still of a sequence: its first frame.
    int delay = 0;
    const QList<QImage> frames = paintFrames(spec, &delay, error);
    return frames.isEmpty() ? QImage() : frames.first();
  }
  if (!knownKind(spec.kind)) {
    *error = "unknown kind \"" + spec.kind + "\" (known: " + kinds().join(", ") + ")";
    return QImage();
  }
  QColor colour = kAccent;
  if (spec.options.contains("color") && !namedColour(spec.option("color"), &colour)) {
    *error = "unknown color \"" + spec.option("color") + "\"";
    return QImage();
  }
  const QString state = spec.option("state", "off");
  if (state != "on" && state != "off" && !(state == "pressed" && spec.kind == "button") &&
      !(state == "disabled" && (spec.kind == "knob" || spec.kind == "button"))) {
    *error = spec.kind == "button" ? "state must be on, off, pressed or disabled"
             : spec.kind == "knob" ? "state must be on, off or disabled"
                                   : "state must be on or off";
    return QImage();
  }

  QImage image(spec.width, spec.height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    Context c{spec, painter, spec.width, spec.height};
    if (spec.kind == "panel")
      paintPanel(c);
    else if (spec.kind == "about")
      paintAbout(c);
    else if (spec.kind == "knob")
      paintKnob(c, colour);
    else if (spec.kind == "button")
      paintButton(c, colour);
    else if (spec.kind == "led")
      paintLed(c, colour);
    else if (spec.kind == "meter")
      paintMeter(c, spec.options.contains("color") ? &colour : nullptr);
    else if (spec.kind == "fader")
      paintFader(c);
    else if (spec.kind == "send")
      paintSend(c, colour);
    else if (spec.kind == "icon")
      paintIcon(c);
    else if (spec.kind == "ball")
      paintBall(c, colour);
    else if (spec.kind == "label")
      paintLabelPlate(c);
    else if (spec.kind == "marker")
      paintMarker(c);
    else if (spec.kind == "points")
      paintPoints(c);
    else if (spec.kind == "tabs")
      paintTabs(c);
    else if (spec.kind == "surround")
      paintSurround(c);
    else if (spec.kind == "pad")
      paintPad(c, colour);
    else if (spec.kind == "puck")
      paintPuck(c);
    else if (spec.kind == "display")
      paintDisplay(c, colour);
    else
      paintStrip(c);
  }
  image = image.convertToFormat(QImage::Format_ARGB32);
  if (!spec.alpha) {
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        line[x] |= 0xff000000u;
    }
  }
  return image;
}

QList<QImage> TImagePainter::paintFrames(const TImageSpec& spec, int* delayMs, QString* error)
{
  if (!isSequence(spec)) {
    *error = "not a picture sequence";
    return {};
  }
  bool ok = false;
  const int frames = spec.option("frames").toInt(&ok);
  if (!ok || frames < 1 || frames > 120) {
    *error = "a sequence needs frames=1..120";
    return {};
  }
  *delayMs = spec.option("delay", "80").toInt(&ok);
  if (!ok || *delayMs < 10 || *delayMs > 10000) {
    *error = "delay must be 10..10000 ms";
    return {};
  }
  const QString motif = spec.option("motif", "reels");
  if (motif != "reels" && motif != "sweep") {
    *error = "motif must be reels or sweep";
    return {};
  }
  QList<QImage> out;
  for (int f = 0; f < frames; ++f) {
    QImage image(spec.width, spec.height, QImage::Format_ARGB32);
    image.fill(kBackground);
    {
      QPainter painter(&image);
      Context c{spec, painter, spec.width, spec.height};
      if (motif == "reels")
        paintReels(c, double(f) / frames);
      else
        paintSweep(c, f, frames);
    }
    out.append(image);
  }
  return out;
}
