#include "TTextRecorder.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTextItem>
#include <QTransform>

class TTextRecorderEngine : public QPaintEngine {
public:
  TTextRecorderEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override
  {
    if (state.state() & QPaintEngine::DirtyTransform)
      m_transform = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override
  {
    const QRectF local = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(p);
    QRectF clip;
    if (painter() && painter()->hasClipping())
      clip = painter()->transform().mapRect(painter()->clipBoundingRect());
    m_texts.append({item.text(), item.font(), m_transform.mapRect(local), clip});
  }
  Type type() const override { return QPaintEngine::User; }

  QList<TTextRecorder::TText> m_texts;

private:
  QTransform m_transform;
};

TTextRecorder::TTextRecorder(const QSize& size) : m_size(size), m_engine(std::make_unique<TTextRecorderEngine>()) {}

TTextRecorder::~TTextRecorder() = default;

QPaintEngine* TTextRecorder::paintEngine() const
{
  return m_engine.get();
}

const QList<TTextRecorder::TText>& TTextRecorder::texts() const
{
  return m_engine->m_texts;
}

int TTextRecorder::metric(PaintDeviceMetric metric) const
{
  // The screen's resolution, so that a font is as large here as in the window.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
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
