#include "TTextRecorder.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QScreen>
#include <QTextItem>
#include <QTransform>

#include <cmath>

namespace {

// A pixel the text covers by at least a quarter counts as lit: less shows as a faint seam, not as
// part of a letter.
constexpr int kLitAlpha = 64;

int screenDpi()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

QImage imageAt(const QSize& size, int dpi)
{
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

class TTextRecorderEngine : public QPaintEngine {
public:
  explicit TTextRecorderEngine(int dpi) : QPaintEngine(QPaintEngine::AllFeatures), m_dpi(dpi) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override
  {
    if (state.state() & QPaintEngine::DirtyTransform)
      m_transform = state.transform();
    if (state.state() & QPaintEngine::DirtyBrush)
      m_brush = state.brush();
    if (state.state() & QPaintEngine::DirtyBrushOrigin)
      m_brushOrigin = state.brushOrigin();
    if (state.state() & QPaintEngine::DirtyPen)
      m_pen = state.pen();
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
  {
    if (pm.isNull() || sr.isEmpty() || r.isEmpty())
      return;
    const QTransform toArea = QTransform::fromTranslate(-sr.x(), -sr.y()) *
                              QTransform::fromScale(r.width() / sr.width(), r.height() / sr.height()) *
                              QTransform::fromTranslate(r.x(), r.y());
    add(pm, toArea, r);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
  {
    addTiles(pm, r.topLeft() - s, r);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
  {
    drawPixmap(r, QPixmap::fromImage(image), sr);
  }
  // Shapes draw nothing here but a picture they are filled with and the outlines of their pen.
  void drawRects(const QRectF* rects, int count) override
  {
    for (int i = 0; i < count; ++i) {
      fill(rects[i]);
      outline(rects[i]);
    }
  }
  void drawRects(const QRect* rects, int count) override
  {
    for (int i = 0; i < count; ++i) {
      fill(QRectF(rects[i]));
      outline(QRectF(rects[i]));
    }
  }
  void drawLines(const QLineF* lines, int count) override
  {
    for (int i = 0; i < count; ++i)
      stroke(QRectF(lines[i].p1(), lines[i].p2()).normalized());
  }
  void drawLines(const QLine* lines, int count) override
  {
    for (int i = 0; i < count; ++i)
      stroke(QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized());
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
  {
    if (mode != PolylineMode)
      fill(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
  }
  void drawPath(const QPainterPath& path) override { fill(path.boundingRect()); }
  void drawTextItem(const QPointF& p, const QTextItem& item) override
  {
    QImage coverage;
    const QRectF ink = TTextRecorder::litPixels(item.text(), item.font(), p, m_transform, m_dpi, &coverage);
    m_texts.append({item.text(), item.font(), ink, coverage, clip(), m_drawn++});
  }
  Type type() const override { return QPaintEngine::User; }

  QList<TTextRecorder::TText> m_texts;
  QList<TTextRecorder::TPicture> m_pictures;
  QList<TTextRecorder::TStroke> m_strokes;

private:
  // Where the painter lets it draw, in the device's coordinates; null: anywhere.
  QRectF clip() const
  {
    if (painter() && painter()->hasClipping())
      return painter()->transform().mapRect(painter()->clipBoundingRect());
    return {};
  }
  void add(const QPixmap& pm, const QTransform& toArea, const QRectF& area)
  {
    QRectF shown = m_transform.mapRect(area);
    if (const QRectF c = clip(); !c.isNull())
      shown = shown.intersected(c);
    if (!shown.isEmpty())
      m_pictures.append({pm, toArea * m_transform, shown, m_drawn++});
  }
  // The picture laid from the origin over and over, each copy that meets the area.
  void addTiles(const QPixmap& pm, const QPointF& origin, const QRectF& area)
  {
    if (pm.isNull() || area.isEmpty())
      return;
    const qreal w = pm.width(), h = pm.height();
    const int firstX = int(std::floor((area.left() - origin.x()) / w));
    const int firstY = int(std::floor((area.top() - origin.y()) / h));
    for (int ky = firstY; origin.y() + ky * h < area.bottom(); ++ky)
      for (int kx = firstX; origin.x() + kx * w < area.right(); ++kx) {
        const QRectF tile(origin.x() + kx * w, origin.y() + ky * h, w, h);
        add(pm, QTransform::fromTranslate(tile.x(), tile.y()), tile.intersected(area));
      }
  }
  void fill(const QRectF& area)
  {
    if (m_brush.style() == Qt::TexturePattern)
      addTiles(m_brush.texture(), m_brushOrigin, area);
  }
  // The four edges of a rectangle the pen outlines (a cosmetic pen covers the pixels from each
  // corner to the next, the last one included).
  void outline(const QRectF& r)
  {
    stroke(QRectF(r.left(), r.top(), r.width(), 0));
    stroke(QRectF(r.left(), r.bottom(), r.width(), 0));
    stroke(QRectF(r.left(), r.top(), 0, r.height()));
    stroke(QRectF(r.right(), r.top(), 0, r.height()));
  }
  // A line from corner to corner of the span: it covers one pixel across.
  void stroke(const QRectF& span)
  {
    if (m_pen.style() == Qt::NoPen)
      return;
    const QRectF covered = m_transform.mapRect(QRectF(span.left(), span.top(), span.width() + 1, span.height() + 1));
    m_strokes.append({covered, m_drawn++});
  }

  QTransform m_transform;
  QBrush m_brush;
  QPen m_pen;
  QPointF m_brushOrigin;
  int m_dpi;
  int m_drawn = 0;
};

TTextRecorder::TTextRecorder(const QSize& size)
    : m_size(size), m_engine(std::make_unique<TTextRecorderEngine>(screenDpi()))
{
}

TTextRecorder::~TTextRecorder() = default;

QPaintEngine* TTextRecorder::paintEngine() const
{
  return m_engine.get();
}

const QList<TTextRecorder::TText>& TTextRecorder::texts() const
{
  return m_engine->m_texts;
}

const QList<TTextRecorder::TPicture>& TTextRecorder::pictures() const
{
  return m_engine->m_pictures;
}

const QList<TTextRecorder::TStroke>& TTextRecorder::strokes() const
{
  return m_engine->m_strokes;
}

QRectF TTextRecorder::litPixels(const QString& text, const QFont& font, const QPointF& baseline,
                                const QTransform& transform, int dpi, QImage* coverage)
{
  // The text is drawn alone on an image round its outline, with room for letters that reach past
  // the outline, as the raster engine draws it on the screen: the pixels it lights are what the
  // user sees of it, whatever the font's metrics say.
  const QImage resolution = imageAt(QSize(1, 1), dpi);
  const QFontMetricsF metrics(font, &resolution);
  const int margin = int(std::ceil(metrics.height())) + 2;
  const QRect area = transform.mapRect(metrics.boundingRect(text).translated(baseline))
                         .toAlignedRect()
                         .adjusted(-margin, -margin, margin, margin);
  QImage image = imageAt(area.size(), dpi);
  {
    QPainter painter(&image);
    painter.setTransform(transform * QTransform::fromTranslate(-area.left(), -area.top()));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(baseline, text);
  }
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) < kLitAlpha)
        continue;
      left = qMin(left, x);
      right = qMax(right, x);
      top = qMin(top, y);
      bottom = qMax(bottom, y);
    }
  }
  if (right < 0)
    return {};
  if (coverage)
    *coverage = image.copy(left, top, right - left + 1, bottom - top + 1).convertToFormat(QImage::Format_Alpha8);
  return QRectF(area.left() + left, area.top() + top, right - left + 1, bottom - top + 1);
}

int TTextRecorder::metric(PaintDeviceMetric metric) const
{
  // The screen's resolution, so that a font is as large here as in the window.
  const int dpi = screenDpi();
  switch (metric) {
  case PdmWidth:
    return m_size.width();
  case PdmHeight:
    return m_size.height();
  case PdmWidthMM:
    return m_size.width() * 254 / (dpi * 10);
  case PdmHeightMM:
    return m_size.height() * 254 / (dpi * 10);
  case PdmNumColors:
    return INT_MAX;
  case PdmDepth:
    return 32;
  case PdmDpiX:
  case PdmDpiY:
  case PdmPhysicalDpiX:
  case PdmPhysicalDpiY:
    return dpi;
  case PdmDevicePixelRatio:
    return 1;
  case PdmDevicePixelRatioScaled:
    return int(QPaintDevice::devicePixelRatioFScale());
  }
  return 0;
}
