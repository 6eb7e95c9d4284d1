/*
 * Rolls a panel open or shut by moving one number, m_position, on a timer and repainting after
 * each step. startAnimation() sets the direction through the status, animProc() advances until the
 * position leaves the range 1 to height() and then settles the status, and the painter reads both
 * to compose the picture. setOpen() reaches either end without the timer.
 */
#include "Widgets/CAnimMenu.h"

#include <QPainter>
#include <QTimer>

CAnimMenu::CAnimMenu(QWidget* parent, const char* name) : TPaintedWidget<QFrame>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  emit showMenu(false);
}

CAnimMenu::~CAnimMenu() = default;

bool CAnimMenu::animating() const
{
  return m_timer && m_timer->isActive();
}

void CAnimMenu::takeSize(const QPixmap& picture)
{
  if (!picture.isNull())
    setFixedSize(picture.size());
  updateErasePixmap(nullptr);
}

void CAnimMenu::setCloseImage(const QPixmap& picture)
{
  m_closeImage = picture;
  takeSize(picture);
}

void CAnimMenu::setMoveImage(const QPixmap& picture)
{
  m_moveImage = picture;
  takeSize(picture);
}

void CAnimMenu::setOpenImage(const QPixmap& picture)
{
  m_openImage = picture;
  takeSize(picture);
}

void CAnimMenu::setAnimStatus(AnimWindowStatus status)
{
  m_status = status;
  emit stateChanged(status);
}

void CAnimMenu::startAnimation()
{
  if (!m_timer) {
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CAnimMenu::animProc);
  }
  // The timer runs before the status is reported, so a slot on stateChanged already finds
  // animating() true.
  m_timer->start(kTickMs);
  if (m_status == AnimOpen) {
    emit showMenu(false);
    setAnimStatus(AnimClosing);
  } else if (m_status == AnimClosed) {
    setAnimStatus(AnimOpening);
  }
}

void CAnimMenu::animProc()
{
  if (!animating())
    return;
  m_position += m_status == AnimOpening ? kStep : -kStep;
  // With a height of 100, opening repaints at 2 to 100 and ends at 102; closing from there
  // repaints at 100 to 2 and ends at 0.
  if (m_position > 0 && m_position <= height()) {
    updateErasePixmap(nullptr);
    return;
  }
  m_timer->stop();
  if (m_status == AnimOpening)
    setAnimStatus(AnimOpen);
  else if (m_status == AnimClosing)
    setAnimStatus(AnimClosed);
  updateErasePixmap(nullptr);
  if (m_status == AnimOpen)
    emit showMenu(true);
}

void CAnimMenu::setOpen(bool open)
{
  setAnimStatus(open ? AnimOpen : AnimClosed);
  m_position = open ? m_closeImage.height() : 0;
  emit showMenu(open);
  // The next repaint shows the new picture.
  updateErasePixmap(nullptr);
}

void CAnimMenu::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (animating()) {
    const int p = m_position;
    // At p = 30 a move picture 100 high gives its rows 70 to 99 to the top 30 rows, so its lower
    // edge leads the way down.
    if (!m_moveImage.isNull() && p > 0)
      painter.drawPixmap(QPoint(0, 0), m_moveImage, QRect(0, m_moveImage.height() - p, m_moveImage.width(), p));
    if (!m_closeImage.isNull() && m_closeImage.height() > p)
      painter.drawPixmap(QPoint(0, p), m_closeImage, QRect(0, p, m_closeImage.width(), m_closeImage.height() - p));
    return;
  }
  const QPixmap& picture = m_status == AnimOpen ? m_openImage : m_closeImage;
  if (!picture.isNull())
    painter.drawPixmap(0, 0, picture);
}
