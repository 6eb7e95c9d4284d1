#include "Widgets/base/CWidgetPaintBase.h"

#include "KernelLayer/support/Utilities.h"

#include <QBrush>
#include <QEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace {

// The dynamic property under which a widget keeps its background picture.
constexpr const char* kBackgroundPictureProperty = "tovraBackgroundPicture";
// What the widget had before it got its picture: its background brush and its own filling.
constexpr const char* kBackgroundBrushProperty = "tovraBackgroundBrush";
constexpr const char* kAutoFillProperty = "tovraBackgroundAutoFill";

}  // namespace

CWidgetPaintBase::CWidgetPaintBase(QWidget* self) : m_self(self)
{
  // The look is drawn whole into the erase picture: the toolkit need not clear the widget first.
  m_self->setAttribute(Qt::WA_OpaquePaintEvent, true);
}

CWidgetPaintBase::~CWidgetPaintBase() = default;

QPixmap CWidgetPaintBase::lookupPixmapInCache() const
{
  return QPixmap();
}

QPixmap CWidgetPaintBase::cachedLook(const QString& key, TLookGround ground) const
{
  QPixmap look;
  if (!key.isEmpty() && NS_Utilities::getPixmapRef(look, key))
    return look;
  if (ground == TLookGround::NotDrawn || m_self->size().isEmpty())
    return QPixmap();
  look = QPixmap(m_self->size());
  if (ground == TLookGround::Transparent)
    look.fill(Qt::transparent);
  QPainter painter(&look);
  if (ground == TLookGround::Background)
    drawAncestorBackground(painter, m_self, m_self->rect());
  const_cast<CWidgetPaintBase*>(this)->repaintScreenPrimitive(painter, nullptr);
  return look;
}

void CWidgetPaintBase::setErasePixmap(const QPixmap& picture, bool drawn)
{
  m_erase = picture;
  m_drawn = drawn;
  m_self->update();
}

void CWidgetPaintBase::updateErasePixmap(const QPixmap* picture)
{
  if (picture == lookMarker()) {
    useLookPixmap();
    return;
  }
  if (picture) {
    setErasePixmap(*picture, false);
    return;
  }
  drawLook();
  m_self->update();
}

void CWidgetPaintBase::drawLook()
{
  const QSize size = m_self->size();
  if (size.isEmpty())
    return;
  if (m_erase.isNull() || m_erase.size() != size) {
    QPixmap look = lookupPixmapInCache();
    if (look.isNull() || look.size() != size)
      look = QPixmap(size);
    m_erase = look;
  }
  m_drawn = true;
  m_drawnOver = backdropOf(m_self);
  {
    QPainter painter(&m_erase);
    painter.setFont(m_self->font());
    painter.setPen(m_self->palette().color(m_self->foregroundRole()));
    drawAncestorBackground(painter, m_self, QRect(QPoint(0, 0), size));
    repaintScreenPrimitive(painter, nullptr);
  }
}

void CWidgetPaintBase::useLookPixmap()
{
  setErasePixmap(lookupPixmapInCache(), false);
}

CWidgetPaintBase::TBackdrop CWidgetPaintBase::backdropOf(const QWidget* widget)
{
  TBackdrop backdrop;
  QPoint offset(0, 0);
  if (widget->isWindow())
    return backdrop;
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    offset += widget->pos();
    widget = w;
    if (!backgroundPicture(w).isNull()) {
      backdrop.ancestor = w;
      backdrop.offset = offset;
      break;
    }
    if (w->isWindow())
      break;
  }
  return backdrop;
}

void CWidgetPaintBase::drawAncestorBackground(QPainter& painter, const QWidget* widget, const QRect& rect)
{
  const TBackdrop backdrop = backdropOf(widget);
  if (!backdrop.ancestor) {
    painter.fillRect(rect, widget->palette().brush(widget->backgroundRole()));
    return;
  }
  // The picture is laid from the ancestor's origin, so the widget shows it at its own offset.
  const QPixmap picture = backgroundPicture(backdrop.ancestor);
  painter.drawTiledPixmap(rect, picture, rect.topLeft() + backdrop.offset);
}

void CWidgetPaintBase::setBackgroundPicture(QWidget* widget, const QPixmap& picture)
{
  if (!widget)
    return;
  QPalette palette = widget->palette();
  const QPalette::ColorRole role = widget->backgroundRole();
  const bool had = widget->property(kBackgroundPictureProperty).isValid();
  if (picture.isNull()) {
    if (!had)
      return;
    // The brush the widget had before its picture comes back.
    palette.setBrush(role, widget->property(kBackgroundBrushProperty).value<QBrush>());
    widget->setProperty(kBackgroundPictureProperty, QVariant());
    widget->setProperty(kBackgroundBrushProperty, QVariant());
    widget->setAutoFillBackground(widget->property(kAutoFillProperty).toBool());
  } else {
    if (!had) {
      widget->setProperty(kBackgroundBrushProperty, QVariant::fromValue(palette.brush(role)));
      widget->setProperty(kAutoFillProperty, widget->autoFillBackground());
    }
    widget->setProperty(kBackgroundPictureProperty, QVariant::fromValue(picture));
    palette.setBrush(role, QBrush(picture));
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
  widget->update();
}

QPixmap CWidgetPaintBase::backgroundPicture(const QWidget* widget)
{
  const QVariant value = widget ? widget->property(kBackgroundPictureProperty) : QVariant();
  return value.isValid() ? value.value<QPixmap>() : QPixmap();
}

QString CWidgetPaintBase::lookCacheKey(const QObject* widget, const QString& state)
{
  return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('/') + widget->objectName() +
         QLatin1Char('/') + state;
}

void CWidgetPaintBase::paintLook()
{
  if (m_erase.isNull() || (m_drawn && (m_erase.size() != m_self->size() || backdropOf(m_self) != m_drawnOver))) {
    // Drawn here: follow the widget's size and the background under it. A picture given to the
    // widget is shown as it is.
    if (m_erase.isNull() || m_drawn)
      drawLook();
  }
  QPainter painter(m_self);
  // A given picture that does not cover the widget, or lets it show through, goes over the
  // background under the widget.
  if (m_erase.size() != m_self->size() || (!m_drawn && m_erase.hasAlphaChannel()))
    drawAncestorBackground(painter, m_self, m_self->rect());
  if (!m_erase.isNull())
    painter.drawPixmap(0, 0, m_erase);
}

bool CWidgetPaintBase::lookChangeEvent(QEvent* event)
{
  switch (event->type()) {
  case QEvent::ActivationChange:
    return true;
  case QEvent::FontChange:
  case QEvent::PaletteChange:
  case QEvent::EnabledChange:
  case QEvent::StyleChange:
    if (m_drawn || m_erase.isNull())
      updateErasePixmap(nullptr);
    return false;
  default:
    return false;
  }
}
