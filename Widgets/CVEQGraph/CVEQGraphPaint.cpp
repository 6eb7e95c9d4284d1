// The response graph's visible half: conversions, scales, curves, band points, zoom and dragging.

#include "Widgets/CVEQGraph/CVEQGraph.h"

#include "KernelLayer/support/PanelFonts.h"
#include "Widgets/CVEQGraph/CVEQ.h"
#include "Widgets/CVEQGraph/data/VEQGraphData.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <cstdio>

namespace {

// The integer of a value: the truncation of the value + 0.5.
long integerOf(double v)
{
  // This rounds to nearest only for values that are not negative, which holds for the frequencies
  // and logarithms passed in.
  return long(v + 0.5);
}

QPen scalePen()
{
  return QPen(kVEQScaleColour, 1, Qt::SolidLine);
}

QFont scaleFont()
{
  return NS_PanelFonts::panelFont(kVEQScaleFontFamily, QFont(QString(), kVEQScaleFontPoints, QFont::Light, false));
}

QString levelText(double v, bool decimals)
{
  char text[32];
  if (decimals) {
    if (v <= -0.05)
      std::snprintf(text, sizeof text, "%2.1f", v);
    else if (v >= 0.05)
      std::snprintf(text, sizeof text, "+%2.1f", v);
    else
      return QStringLiteral("0dB");
  } else {
    if (v <= -0.5)
      std::snprintf(text, sizeof text, "%d", int(v - 0.5));
    else if (v >= 0.5)
      std::snprintf(text, sizeof text, "+%d", int(v + 0.5));
    else
      return QStringLiteral("0dB");
  }
  return QString::fromLatin1(text);
}

}  // namespace

// The step is the part of a decade that one pixel covers. For 20 to 20000 Hz over 474 pixels it is
// 3/474, so 1000 Hz lies at log10(50) * 158 = 268.4, pixel 268. Frequencies below low give
// negative pixels; zero is not allowed.
short CVEQGraph::FreqToBin(double frequency, double low, double high, short n)
{
  const double step = (std::log(high / low) / std::log(10.0)) / n;
  return short(std::log10(frequency / low) / step);
}

// Inverse of FreqToBin() up to the lost fraction of a pixel: bin 0 gives low and bin n gives high.
// Bins outside that range simply continue the scale.
double CVEQGraph::BinToFreq(short bin, double low, double high, short n)
{
  const double step = (std::log(high / low) / std::log(10.0)) / n;
  return low * std::pow(10.0, bin * step);
}

// Pixels count downwards from the top level. With 18 to -18 dB over 140 pixels, 6 dB gives 140 *
// 12 / 36 = 46.7, pixel 46.
short CVEQGraph::LevToBin(double level, double top, double bottom, short n)
{
  return short((n * (top - level)) / (top - bottom));
}

double CVEQGraph::BinToLev(short bin, double top, double bottom, short n)
{
  return top - (double(bin) / n) * (top - bottom);
}

void CVEQGraph::ZoomIn()
{
  // Halving both edges scales the window about 0 dB. From 36 dB the span goes 18, 9, 4.5, 2.25 and
  // stops there, so it never reaches the zero that LevToBin() could not divide by.
  if ((m_topLevel - m_bottomLevel) / 2 > 2.0) {
    m_topLevel /= 2;
    m_bottomLevel /= 2;
  }
}

void CVEQGraph::ZoomOut()
{
  // From 36 dB the span grows to 72 and 144; the next doubling, 288, is refused.
  if (2 * (m_topLevel - m_bottomLevel) < 200.0) {
    m_topLevel *= 2;
    m_bottomLevel *= 2;
  }
}

void CVEQGraph::ShiftUp()
{
  // Lowering both edges moves the curves up. Four steps take 18/-18 to 0/-36, where the guard
  // stops them. Since zooming keeps the proportions, the 0 dB line cannot leave the window.
  if (m_topLevel > 0) {
    const double d = (m_topLevel - m_bottomLevel) / 8;
    m_topLevel -= d;
    m_bottomLevel -= d;
  }
}

void CVEQGraph::ShiftDown()
{
  if (m_bottomLevel < 0) {
    const double d = (m_topLevel - m_bottomLevel) / 8;
    m_topLevel += d;
    m_bottomLevel += d;
  }
}

void CVEQGraph::doZoomIn()
{
  ZoomIn();
  refreshLook();
}

void CVEQGraph::doZoomOut()
{
  ZoomOut();
  refreshLook();
}

void CVEQGraph::ChangeHighFreq()
{
  // The edge must stay within the 0.48 fs that filterPower() accepts: 20000 is below 21168 at 44.1
  // kHz, and 40000 is below 42336 at 88.2 kHz.
  m_highFreq = m_model->GetSampleRate() < 88200.0 ? 20000.0 : 40000.0;
}

QSize CVEQGraph::sizeHint() const
{
  const QPixmap background = backgroundPicture(this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

QList<CVEQGraph::TScaleMark> CVEQGraph::levelScale() const
{
  QList<TScaleMark> marks;
  const int h = m_graphArea.height() - 2;
  const int y0 = m_graphArea.y() + 1;
  // Nine marks share the span, so a narrow window needs a decimal: at 9/-9 they lie 2.25 dB apart.
  const bool decimals = m_bottomLevel > -10.0 && m_topLevel < 10.0;
  for (int i = 0; i <= 8; ++i) {
    const int y = qBound(0, int((h / 8.0) * i), h);
    marks.append({y0 + y, 3, levelText(BinToLev(short(i), m_topLevel, m_bottomLevel, 8), decimals)});
  }
  return marks;
}

QList<CVEQGraph::TScaleMark> CVEQGraph::frequencyScale() const
{
  QList<TScaleMark> marks;
  const int w = m_graphArea.width() - 2;
  const int x0 = m_graphArea.x() + 1;
  long f = integerOf(m_lowFreq);
  // The step starts at the power of ten nearest on the log scale: 20 Hz gives 10. Marks run 20, 30
  // and so on to 100, where the step becomes 100, and so forth. Labels fall on 20, 50, 100, 200,
  // 500, 1k and so on, plus the right edge itself.
  long step = integerOf(std::pow(10.0, double(integerOf(std::log10(double(f))))));
  const long highest = integerOf(m_highFreq);
  while (f <= highest && step > 0) {
    const int x = qBound(0, int(FreqToBin(double(f), m_lowFreq, m_highFreq, short(w))), w);
    const long q = f / step;
    if (q == 1 || q == 2 || q == 5 || q == 10 || f == highest) {
      char text[32];
      if (f <= 999)
        std::snprintf(text, sizeof text, "%ld", f);
      else
        std::snprintf(text, sizeof text, "%ldk", f / 1000);
      marks.append({x0 + x, 4, QString::fromLatin1(text)});
    } else {
      marks.append({x0 + x, 2, QString()});
    }
    if (f >= 10 * step)
      step *= 10;
    f += step;
  }
  return marks;
}

QPolygon CVEQGraph::curvePoints(short band) const
{
  QPolygon points;
  const short w = short(m_graphArea.width() - 1);
  const short h = short(m_graphArea.height() - 1);
  points.reserve(w);
  for (short i = 0; i < w; ++i) {
    const double f = BinToFreq(i, m_lowFreq, m_highFreq, w);
    const double p = m_model->filterPower(f, band);
    // Levels outside the window are not clamped; the clip in drawGraph() cuts them off.
    points.append(QPoint(i, LevToBin(p, m_topLevel, m_bottomLevel, h)));
  }
  return points;
}

// Several refreshes before the next paint cost one redraw, since update() merges requests and the
// flag is merely set again.
void CVEQGraph::refreshLook()
{
  m_lookStale = true;
  update();
}

void CVEQGraph::paintEvent(QPaintEvent*)
{
  // Everything is drawn into the look picture, which is then copied onto the widget in one step.
  if (m_lookStale) {
    // Cleared before drawing, so that a refresh asked for meanwhile is not lost.
    m_lookStale = false;
    updateErasePixmap(nullptr);
  }
  paintLook();
}

void CVEQGraph::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  // The look begins as the background under the widget; without a picture of its own nothing more.
  const QPixmap background = pixmap();
  if (background.isNull())
    return;
  painter.drawPixmap(0, 0, background);
  painter.setFont(scaleFont());
  painter.setPen(scalePen());
  painter.setBrush(Qt::NoBrush);
  QRect area = m_graphArea;
  // A one-pixel outline covers one pixel more than the size given, hence the - 1.
  painter.drawRect(area.x(), area.y(), area.width() - 1, area.height() - 1);
  drawVerticalScale(&painter, area);
  drawHorizontalScale(&painter, area);
  drawGraph(&painter, area);
}

void CVEQGraph::drawVerticalScale(QPainter* painter, QRect& area)
{
  const int x0 = area.x() + 1;
  for (const TScaleMark& mark : levelScale()) {
    painter->drawLine(x0 - mark.length, mark.position, x0, mark.position);
    painter->drawText(QRect(x0 - 27, mark.position - 5, 20, 10), Qt::AlignRight | Qt::AlignVCenter, mark.text);
  }
}

void CVEQGraph::drawHorizontalScale(QPainter* painter, QRect& area)
{
  const int base = area.y() + 1 + (area.height() - 2);
  for (const TScaleMark& mark : frequencyScale()) {
    if (!mark.text.isEmpty())
      painter->drawText(QRect(mark.position - 10, base + 6, 20, 10), Qt::AlignHCenter, mark.text);
    painter->drawLine(mark.position, base, mark.position, base + mark.length);
  }
}

void CVEQGraph::drawCurve(QPainter* painter, short band)
{
  // Band 0 has no switch and answers -1, so the sum is drawn even when every band is off.
  if (m_model->GetEqSwValue(band) == 0)
    return;
  painter->drawPolyline(curvePoints(band));
}

void CVEQGraph::drawGraph(QPainter* painter, QRect& area)
{
  painter->save();
  painter->setClipRect(area);
  const short W = short(area.width() - 1);
  const short H = short(area.height() - 1);
  painter->translate(area.x() + 1, area.y() + 1);
  const short zero = LevToBin(0.0, m_topLevel, m_bottomLevel, H);
  painter->drawLine(0, zero, W, zero);

  QPen pen = painter->pen();
  // Counting down puts the sum over the single bands; the selected band is held back and drawn
  // last, on top of all.
  for (short b = kVEQGraphBands; b >= 0; --b) {
    if (b != 0 && b == m_selectedBand)
      continue;
    // Entry 0 colours the sum; band b uses entry 2b + 1, or 2b when selected, so band 3 has 7 and
    // 6.
    pen.setColor(kEqColor[2 * b + (b == 0 ? 0 : 1)]);
    painter->setPen(pen);
    drawCurve(painter, b);
  }
  if (m_selectedBand >= 1 && m_selectedBand <= kVEQGraphBands && m_model->GetEqSwValue(short(m_selectedBand)) != 0) {
    pen.setColor(kEqColor[2 * m_selectedBand]);
    painter->setPen(pen);
    drawCurve(painter, short(m_selectedBand));
  }

  // The picture stacks twelve cells, six normal and then six selected: band 2 takes cell 1, or
  // cell 7 while selected.
  const int cell = m_pointer.height() / 12;
  for (short b = 1; b <= kVEQGraphBands; ++b) {
    if (m_model->GetEqSwValue(b) <= 0)
      continue;
    const float f = float(m_model->GetEqFreqValue(b));
    float g = float(m_model->GetEqLevValue(b));
    if ((b == 1 && m_g1Status == 0) || (b == 6 && m_g6Status == 0))
      g = 0.0f;
    const int x = FreqToBin(f, m_lowFreq, m_highFreq, W);
    const int y = LevToBin(g, m_topLevel, m_bottomLevel, H);
    const int sourceY = cell * (b - 1) + (b == m_selectedBand ? 6 * cell : 0);
    painter->drawPixmap(x - m_pointer.width() / 2, y - cell / 2, m_pointer, 0, sourceY, m_pointer.width(), cell);
  }
  painter->restore();
}

void CVEQGraph::mousePressEvent(QMouseEvent* event)
{
  const QPoint pos = event->position().toPoint();
  if (!m_graphArea.contains(pos, false))
    return;
  m_dragging = 1;
  m_pressPos = pos;
  SetVolatileData(-1, 0.0f);
  m_selectedBand = 0;
  m_candFreqTag = m_candLevTag = m_candQTag = -1;
  // There is no distance limit: the nearest switched-on band is taken, however far the press is
  // from its point.
  for (short b = 1; b <= kVEQGraphBands; ++b)
    SearchPoint(pos, b);
  if (m_candFreqTag == -1)
    return;
  m_levelDragAllowed = !((m_selectedBand == 1 && m_g1Status == 0) || (m_selectedBand == 6 && m_g6Status == 0));
  SetVolatileData(m_candFreqTag, m_candFreq);
  // The drag starts from the point's own values, not the mouse position, so a point grabbed off
  // centre does not jump.
  m_pressFreq = m_candFreq;
  m_pressLev = m_candLev;
  m_pressQ = m_candQ;
  if (m_graphArea.contains(pos, true)) {
    m_lookStale = true;
    repaint();
  }
}

void CVEQGraph::SearchPoint(const QPoint& position, short band)
{
  if (m_model->GetEqSwValue(band) == 0)
    return;
  const float f = float(m_model->GetEqFreqValue(band));
  const float g = float(m_model->GetEqLevValue(band));
  const float q = float(m_model->GetEqQValue(band));
  const short width = short(m_graphArea.width());
  const short height = short(m_graphArea.height());
  auto distance = [&](float freq, float lev) {
    const short dx = short((position.x() - m_graphArea.x()) - FreqToBin(freq, m_lowFreq, m_highFreq, width));
    const short dy = short((position.y() - m_graphArea.y()) - LevToBin(lev, m_topLevel, m_bottomLevel, height));
    return short(std::sqrt(double(dx * dx + dy * dy)));
  };
  const short d = distance(f, g);
  // With no candidate yet, d + 1 lets the first switched-on band win. On equal distances the
  // earlier band stays.
  const short best = m_candFreqTag == -1 ? short(d + 1) : distance(m_candFreq, m_candLev);
  if (d < best) {
    m_candFreqTag = GetFreqTag(band);
    m_candLevTag = GetLevTag(band);
    m_candQTag = GetQTag(band);
    m_candFreq = f;
    m_candLev = g;
    m_candQ = q;
    m_selectedBand = quint16(band);
  }
}

void CVEQGraph::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_dragging)
    return;
  const QPoint pos = event->position().toPoint();
  const short width = short(m_graphArea.width());
  const short height = short(m_graphArea.height());
  if (m_levelDragAllowed) {
    // Counting the whole movement from the press keeps truncation from adding up over many events.
    // In an 18/-18 window, 6 dB at pixel 46 dragged up 10 pixels becomes 36, or 8.74 dB.
    const short bin = short(LevToBin(m_pressLev, m_topLevel, m_bottomLevel, height) + (pos.y() - m_pressPos.y()));
    m_candLev = float(BinToLev(bin, m_topLevel, m_bottomLevel, height));
    SetVolatileData(m_candLevTag, m_candLev);
    // The level must be written before the frequency replaces it, as the tag and value hold one
    // parameter at a time.
    valueChanged();
  }
  const short bin = short(FreqToBin(m_pressFreq, m_lowFreq, m_highFreq, width) + (pos.x() - m_pressPos.x()));
  m_candFreq = float(BinToFreq(bin, m_lowFreq, m_highFreq, width));
  SetVolatileData(m_candFreqTag, m_candFreq);
  valueChanged();
}

void CVEQGraph::mouseReleaseEvent(QMouseEvent*)
{
  // Nothing is written here, since each move has already sent its values; the redraw returns the
  // point to its normal look.
  m_dragging = 0;
  m_selectedBand = 0;
  SetVolatileData(-1, 0.0f);
  refreshLook();
}
