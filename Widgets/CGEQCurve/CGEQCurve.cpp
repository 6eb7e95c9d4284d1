/*
 * Paints the summed response of one module's 31 band gains and repaints when the server reports a
 * change. Notifications enter through process(), which applies the operation and asks for a new
 * picture through repaintCurve(). Painting holds no gains of its own: it reads them from the
 * server each time, sums them into m_curve and turns that into bars. Only the server therefore has
 * to be current before a repaint.
 */
#include "Widgets/CGEQCurve/CGEQCurve.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CGEQCurve/GEQShapes.h"

#include <QDataStream>
#include <QEvent>
#include <QPainter>

using namespace NS_GEQCurveTables;

CGEQCurve::CGEQCurve(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  setObjectName(QString::fromLatin1(name));
  setNumDefaultKind(0);
  setUndoEnable(false);
}

CGEQCurve::~CGEQCurve()
{
  // Unbinding belongs in this destructor because virtual calls made from it still reach this
  // class's overrides.
  unbindFromServer();
}

QSize CGEQCurve::sizeHint() const
{
  const QPixmap background = backgroundPicture(this);
  return background.isNull() ? QSize(40, 30) : background.size();
}

void CGEQCurve::connectMemAPI()
{
  m_reload = true;
  observeParamSet(kFirstGain, kLastGain);
}

void CGEQCurve::disconnectMemAPI()
{
  if (connected())
    unobserveParamSet(kFirstGain, kLastGain);
  clrConnected();
}

void CGEQCurve::process(const UINT8* data, int operation, UInt32)
{
  if (!enterProcess())
    return;
  clrReloadRequested();
  const TMemOperation op(data, operation);
  paramSetOperation(op, kFirstGain, kLastGain);
  // A copy changes nothing.
  if (op.is(ECopyCase))
    return;
  repaintCurve();
}

void CGEQCurve::repaintCurve()
{
  updateErasePixmap(nullptr);
}

void CGEQCurve::lcd_GEQGrfGainDataAdd(short upper, short lower)
{
  TServerValues* s = server();
  // The gains stay 0 without a ready server, and geqAddBands() skips zero gains, so the curve is
  // then left as it was.
  qint16 gains[kBands] = {};
  if (memAPIReady() && serverValid(s)) {
    const quint32 e = quint32(elementNumber());
    for (int band = 0; band < kBands; ++band)
      gains[band] = qint16(s->getIndParam(e, quint32(kFirstGain + band), mem_channel(), 0));
  }
  geqAddBands(m_curve.data(), gains, upper, lower);
}

void CGEQCurve::lcd_GEQGraphDraw(unsigned short limitType, QPainter& painter)
{
  for (const TGEQBar& bar : geqBars(m_curve.data(), width(), height(), limitType))
    painter.drawLine(bar.x, bar.top, bar.x, bar.bottom);
}

void CGEQCurve::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  const QPixmap background = backgroundPicture(this);
  if (background.isNull()) {
    painter.fillRect(rect(), palette().color(backgroundRole()));
    return;
  }
  painter.drawPixmap(0, 0, background);
  // The bands are added onto what m_curve already holds, so it must be cleared before each sum.
  // Clearing it ahead of the server check also leaves curve() flat when there is nothing to read.
  m_curve.fill(0);
  TServerValues* s = server();
  if (!memAPIReady() || !serverValid(s))
    return;
  const unsigned short limitType = quint16(s->getIndParam(quint32(elementNumber()), kLimitType, mem_channel(), 0));
  const TCurveLimits& limits = geqCurveLimits(limitType);
  lcd_GEQGrfGainDataAdd(limits.upper, limits.lower);
  painter.setPen(QPen(palette().color(foregroundRole()), 0));
  lcd_GEQGraphDraw(limitType, painter);
}
