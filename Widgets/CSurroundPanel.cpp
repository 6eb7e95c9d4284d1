/*
 * Keeps four pictures and a mode number and draws the picture the mode selects. The setters only
 * store and ask for a repaint through updateErasePixmap(); pictureOf() makes the choice at paint
 * time, and paintEvent() then announces the mode through is61CH.
 */
#include "Widgets/CSurroundPanel.h"

#include <QPainter>

CSurroundPanel::CSurroundPanel(QWidget* parent, const char* name) : TPaintedWidget<QWidget>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setMinimumSize(kWidth, kHeight);
  setMaximumSize(kWidth, kHeight);
  setFocusPolicy(Qt::ClickFocus);
}

CSurroundPanel::~CSurroundPanel() = default;

const QPixmap* CSurroundPanel::pictureOf(int mode) const
{
  switch (mode) {
  case TStereo:
    return &m_imageSt;
  case T3_1Channel:
    return &m_image31;
  case T5_1Channel:
    return &m_image51;
  case T6_1Channel:
    return &m_image61;
  // setSorroundMode() stores its value unchecked, so a mode such as 7 can arrive here; the null
  // result makes both the drawing and the signal skip.
  default:
    return nullptr;
  }
}

void CSurroundPanel::setSorroundMode(TSorroundMode mode)
{
  m_mode = mode;
  updateErasePixmap(nullptr);
}

void CSurroundPanel::changeSurroundMode(int mode)
{
  if (mode < TStereo || mode > T6_1Channel)
    return;
  m_mode = TSorroundMode(mode);
  updateErasePixmap(nullptr);
}

void CSurroundPanel::setPicture(QPixmap& field, QPixmap picture, TSorroundMode mode)
{
  field = picture;
  if (m_mode == mode)
    updateErasePixmap(nullptr);
}

void CSurroundPanel::setImageSt(QPixmap picture)
{
  setPicture(m_imageSt, picture, TStereo);
}

void CSurroundPanel::setImage31(QPixmap picture)
{
  setPicture(m_image31, picture, T3_1Channel);
}

void CSurroundPanel::setImage51(QPixmap picture)
{
  setPicture(m_image51, picture, T5_1Channel);
}

void CSurroundPanel::setImage61(QPixmap picture)
{
  setPicture(m_image61, picture, T6_1Channel);
}

void CSurroundPanel::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  const QPixmap* picture = pictureOf(m_mode);
  if (picture && !picture->isNull())
    painter.drawPixmap(0, 0, *picture);
}

void CSurroundPanel::paintEvent(QPaintEvent*)
{
  // Where the picture is missing or smaller, the background under the panel shows.
  paintLook();
  // Tests for a known mode, not for a loaded picture: pictureOf() gives a member's address, so
  // mode 3 with an empty pixmap draws nothing yet still emits true.
  if (pictureOf(m_mode))
    emit is61CH(m_mode == T6_1Channel);
}
