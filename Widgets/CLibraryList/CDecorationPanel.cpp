/*
 * Paints a two-part background from small pictures that are built on demand. The setters for
 * colours and visibility store their value and call redraw, a resize ends there too, and
 * repaintScreenPrimitive draws from the stored state. TParentEater sits on the parent as an event
 * filter and hands its resizes to the panel while alignClient is on. The pictures depend on
 * neither size nor colours, so they are kept once built.
 */
#include "Widgets/CLibraryList/CDecorationPanel.h"

#include "KernelLayer/support/PanelLook.h"

#include "Widgets/CLibraryList/data/DecorationPictures.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

using namespace NS_DecorationPictures;

namespace {

// The pixels are stored row by row: in a picture 8 wide, x 3 of row 2 is entry 2 * 8 + 3 = 19.
QPixmap fromRows(const TPicture& p)
{
  QImage image(p.width, p.height, QImage::Format_RGB32);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      image.setPixel(x, y, 0xFF000000u | p.pixels[y * p.width + x]);
  return QPixmap::fromImage(image);
}

// Blends each colour channel in whole numbers: step 0 gives a, step equal to steps gives b. Steps
// must not be 0.
QRgb mix(quint32 a, quint32 b, int step, int steps)
{
  auto ch = [&](int shift) {
    return ((int(a >> shift) & 0xFF) * (steps - step) + (int(b >> shift) & 0xFF) * step) / steps;
  };
  return qRgb(ch(16), ch(8), ch(0));
}

// The margin columns at both sides stay transparent, so the strip's colour shows beside the frame.
QPixmap switchFrame(const TSwitchFrame& f)
{
  QImage image(f.width, f.height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const int left = f.margin;
  const int right = f.width - 1 - f.margin;
  for (int y = 0; y < f.height; ++y)
    for (int x = left; x <= right; ++x)
      image.setPixel(x, y, 0xFF000000u | f.inner);
  for (int y = 0; y < f.height; ++y)
    for (int i = 0; i < f.bevel; ++i) {
      // The shade runs from dark outside to light inside: with a bevel of 4, a channel going from
      // 0 to 90 takes 0, 30, 60, 90. The qMax keeps a bevel of 1 from dividing by zero.
      const QRgb shade = mix(f.bevelDark, f.bevelLight, i, qMax(1, f.bevel - 1));
      image.setPixel(left + i, y, shade);
      image.setPixel(right - i, y, shade);
    }
  // Drawn last, so that these lines run across the ends of the bevel columns.
  for (int x = left; x <= right; ++x) {
    image.setPixel(x, 0, 0xFF000000u | f.topLine);
    image.setPixel(x, 1, 0xFF000000u | f.secondLine);
    image.setPixel(x, f.height - 1, 0xFF000000u | f.bottomLine);
  }
  return QPixmap::fromImage(image);
}

}  // namespace

bool TParentEater::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::Resize && m_panel->alignClient()) {
    if (auto* parent = qobject_cast<QWidget*>(watched))
      m_panel->resize(parent->width(), parent->height());
  }
  // False lets the parent handle its own resize as usual.
  return false;
}

CDecorationPanel::CDecorationPanel(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setUndoSwVisible(true);
  m_eater = new TParentEater(this);
  if (parent)
    parent->installEventFilter(m_eater);
  setFocusPolicy(Qt::NoFocus);
}

CDecorationPanel::~CDecorationPanel()
{
  // The eater has no QObject parent, so the panel must delete it; Qt then also drops it from the
  // parent's filters.
  delete m_eater;
}

void CDecorationPanel::redraw()
{
  updateErasePixmap(nullptr);
}

void CDecorationPanel::setArea1BGColor(QColor colour)
{
  m_area1 = colour;
  redraw();
}

void CDecorationPanel::setArea2BGColor(QColor colour)
{
  m_area2 = colour;
  redraw();
}

void CDecorationPanel::setArea2visible(bool visible)
{
  m_area2Visible = visible;
  redraw();
}

void CDecorationPanel::setAlignClient(bool align)
{
  m_alignClient = align;
  // Fills the parent at once, since the filter acts only on its next resize. Switching off keeps
  // the present geometry.
  if (align && parentWidget())
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
}

void CDecorationPanel::setStoreSwVisible(bool visible)
{
  m_storeSwVisible = visible;
  redraw();
}

void CDecorationPanel::setStoreSwHidden(bool hidden)
{
  setStoreSwVisible(!hidden);
}

void CDecorationPanel::setUndoSwVisible(bool visible)
{
  m_undoSwVisible = visible;
  redraw();
}

void CDecorationPanel::setUndoSwHidden(bool hidden)
{
  setUndoSwVisible(!hidden);
}

const QPixmap& CDecorationPanel::upperPix()
{
  if (m_upper.isNull())
    m_upper = fromRows(kUpperEdge);
  return m_upper;
}

const QPixmap& CDecorationPanel::lowerPix()
{
  if (m_lower.isNull())
    m_lower = fromRows(kLowerEdge);
  return m_lower;
}

const QPixmap& CDecorationPanel::decPix()
{
  if (m_frame.isNull())
    m_frame = switchFrame(kSwitchFrame);
  return m_frame;
}

const QPixmap& CDecorationPanel::upperBound()
{
  if (m_upperStrip.isNull())
    m_upperStrip = fromRows(kUpperStripEdge);
  return m_upperStrip;
}

const QPixmap& CDecorationPanel::lowerBound()
{
  if (m_lowerStrip.isNull())
    m_lowerStrip = fromRows(kLowerStripEdge);
  return m_lowerStrip;
}

void CDecorationPanel::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  redraw();
}

void CDecorationPanel::mousePressEvent(QMouseEvent* event)
{
  // The base class is not called, so a press of any button ends here instead of going on to the
  // parent.
  if (event->button() == Qt::LeftButton)
    emit mousePressed();
}

// The order matters: later fills and pictures cover earlier ones. With W = 300 the strip starts at
// s = 244, the main area's border is column 243 and the switch frames start at x = 246.
void CDecorationPanel::repaintScreenPrimitive(QPainter& p, const QRect*)
{
  const int W = width();
  const int H = height();
  const int uh = 8;
  const int lh = 9;
  const int s = W - kStripWidth;
  // The 8 rows above and 9 below are left to the edge pictures.
  if (m_area2Visible)
    p.fillRect(0, uh, W - kStripWidth, H - uh - lh, m_area1);
  else
    p.fillRect(0, 0, W, H, m_area1);
  p.drawTiledPixmap(0, 0, W, uh, upperPix());
  p.drawTiledPixmap(QRect(0, H - lh, W, lh), lowerPix(), QPoint(0, 0));
  const QColor edge = QColor::fromRgb(NS_PanelLook::colours().edge);
  p.setPen(edge);
  p.drawLine(0, 0, 0, H);
  const int border = m_area2Visible ? s - 1 : W - 1;
  p.drawLine(border, 0, border, H);
  if (!m_area2Visible)
    return;
  p.fillRect(s, uh, kStripWidth, H - uh - lh, m_area2);
  // These cover the right end of the main edges, which were tiled over the full width.
  p.drawPixmap(s, 0, upperBound());
  p.drawPixmap(s, H - lh, lowerBound());
  p.setPen(edge);
  p.drawLine(s, uh, s, H - lh);
  p.drawLine(W - 1, 0, W - 1, H);
  // The two right corner pixels take the parent's window colour, which makes the corners look
  // rounded. This must follow the right border line, which runs through them.
  const QColor corner =
      parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
  p.setPen(corner);
  p.drawPoint(W - 1, 0);
  p.drawPoint(W - 1, H - 1);
  const int fx = W - 54;
  p.drawPixmap(fx, kClearFrameY, decPix());
  if (m_undoSwVisible)
    p.drawPixmap(fx, kUndoFrameY, decPix());
  p.drawPixmap(fx, kColourFrameY, decPix());
  // One flag governs both the recall and the store frame.
  if (m_storeSwVisible) {
    p.drawPixmap(fx, kRecallFrameY, decPix());
    p.drawPixmap(fx, kStoreFrameY, decPix());
  }
}
