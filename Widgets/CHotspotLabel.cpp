/*
 * Rounds each press to whole pixels before the strict test: a rectangle spanning 0 to 9 accepts 1
 * to 8.
 */
#include "Widgets/CHotspotLabel.h"

#include <QMouseEvent>

CHotspotLabel::CHotspotLabel(QWidget* parent, const char* name) : QLabel(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
}

void CHotspotLabel::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton && m_hotSpot.contains(event->position().toPoint(), true))
    emit hotspotClicked();
}
