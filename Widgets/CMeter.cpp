#include "CMeter.h"

#include <QPainter>

CMeter::CMeter(QWidget* parent, const char* name) : QWidget(parent), CWidgetPaintBase(this)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
}

CMeter::~CMeter()
{
  unbindFromServer();
}

void CMeter::setMeterImage(const QPixmap& picture)
{
  m_meterImage = picture;
  if (!picture.isNull()) {
    setFixedSize(picture.size());
    m_vertical = picture.height() > picture.width();
  }
  updateErasePixmap(nullptr);
}

void CMeter::process(const UINT8*, int, UInt32) {}

void CMeter::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (!m_meterImage.isNull())
    painter.drawPixmap(0, 0, m_meterImage);
}
