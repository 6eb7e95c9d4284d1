/*
 * Keeps a list of loaded pictures and an index into it, and shows the chosen picture either by
 * painting it or as the widget's background. Changing the names, prefix, slice count or background
 * mode reloads the whole list through adjustParams. Tab presses and toggleImage both go through
 * setCurrentImage, which resizes the widget, refreshes its look and then reports the new index.
 */
#include "Widgets/CPixmapSwitcher.h"

#include "KernelLayer/support/Utilities.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CPixmapSwitcher::CPixmapSwitcher(QWidget* parent, const char* name) : TPaintedWidget<QLabel>(parent)
{
  if (name)
    setObjectName(QString::fromLatin1(name));
  setScaledContents(false);
}

CPixmapSwitcher::~CPixmapSwitcher() = default;

QPixmap CPixmapSwitcher::imageAt(int index) const
{
  return index >= 0 && index < m_images.size() ? m_images[index] : QPixmap();
}

QPixmap CPixmapSwitcher::pictureOf(int index) const
{
  // With 6 pictures, group 1 and index 2 this is picture 3 + 2 = 5. A sum past the end gives a
  // null picture, which callers test for.
  return imageAt(int(m_images.size()) / 2 * m_group + index);
}

void CPixmapSwitcher::setImageList(const QString& text)
{
  if (text == imageList())
    return;
  m_imageNames = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  adjustParams();
}

void CPixmapSwitcher::setPathPrefix(const QString& text)
{
  if (text == m_pathPrefix)
    return;
  m_pathPrefix = text;
  adjustParams();
}

void CPixmapSwitcher::setnSubImages(int count)
{
  m_nSubImages = count;
  adjustParams();
}

void CPixmapSwitcher::setUsesPalleteBitmap(bool on)
{
  m_usesPalleteBitmap = on;
  adjustParams();
}

void CPixmapSwitcher::adjustParams()
{
  m_images.clear();
  for (QString name : m_imageNames)
    m_images.append(m_pathPrefix.isEmpty() ? NS_Utilities::loadPixmap(name)
                                           : NS_Utilities::loadPixmap(name, &m_pathPrefix));
  updateHeight();
  if (m_usesPalleteBitmap && !imageAt(m_currentIndex).isNull())
    setBackgroundPicture(this, imageAt(m_currentIndex));
  updateErasePixmap(nullptr);
}

void CPixmapSwitcher::updateHeight()
{
  const QPixmap picture = imageAt(m_currentIndex);
  // The count is stored unchecked, so a value below 1 is stopped here before the division. A
  // picture 90 high with 3 slices gives a height of 30.
  if (!picture.isNull() && m_nSubImages >= 1)
    setFixedHeight(picture.height() / m_nSubImages);
}

void CPixmapSwitcher::updateDimensions()
{
  const QPixmap picture = pictureOf(m_currentIndex);
  // The position is kept. Qt holds the new size within the widget's limits, so a height fixed by
  // updateHeight still applies.
  if (!picture.isNull())
    setGeometry(x(), y(), picture.width(), picture.height());
}

void CPixmapSwitcher::setCurrentImage(int index)
{
  if (index < 0 || index >= m_images.size() || index == m_currentIndex)
    return;
  // The index is set first because updateDimensions reads it; the signal comes last, so that
  // receivers find the widget already switched.
  m_currentIndex = index;
  updateDimensions();
  if (m_usesPalleteBitmap) {
    const QPixmap picture = pictureOf(index);
    if (!picture.isNull())
      setBackgroundPicture(this, picture);
  }
  updateErasePixmap(nullptr);
  emit indexChanged(index);
}

void CPixmapSwitcher::toggleImage()
{
  // Wraps from the last picture to the first. With one picture or none, setCurrentImage rejects
  // the 0 and nothing is emitted.
  setCurrentImage(m_currentIndex + 1 < m_images.size() ? m_currentIndex + 1 : 0);
}

void CPixmapSwitcher::toggleVisible()
{
  setVisible(!isVisible());
}

void CPixmapSwitcher::mousePressEvent(QMouseEvent* event)
{
  const QPoint at = event->position().toPoint();
  if (m_tabbed && m_tabArea.contains(at, true) && !m_images.isEmpty()) {
    // Each picture owns an equal share of the tab area: 300 pixels and 4 pictures make tabs of 75,
    // and a press 160 from the left picks index 2. Presses on the area's edge pixels do not count.
    const double width = std::max(0.1, double(m_tabArea.width()) / double(m_images.size()));
    setCurrentImage(int(std::trunc(double(at.x() - m_tabArea.x()) / width)));
  }
  // QWidget's own handler ignores the press, so it also travels on to the parent widget.
  QWidget::mousePressEvent(event);
}

void CPixmapSwitcher::repaintScreenPrimitive(QPainter& painter, const QRect*)
{
  if (m_usesPalleteBitmap) {
    // The picture is the widget's background; the widgets on it show it through.
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    return;
  }
  const QPixmap picture = pictureOf(m_currentIndex);
  if (picture.isNull())
    return;
  if (m_nSubImages <= 1)
    painter.drawPixmap(0, 0, picture);
  else
    painter.drawPixmap(QPoint(0, 0), picture, QRect(0, 0, picture.width(), picture.height() / m_nSubImages));
}
