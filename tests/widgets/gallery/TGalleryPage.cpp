/*
 * Gives the gallery's pages their common look. setUp dresses the page itself; section and caption
 * then put child widgets on it, and section gets its heading from caption before recolouring it.
 * What they return is owned by its Qt parent.
 */
#include "TGalleryPage.h"

#include "KernelLayer/support/Utilities.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/base/CWidgetPaintBase.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace NS_GalleryPage {

QPixmap picture(const QString& name)
{
  QString n = name;
  return NS_Utilities::loadPixmap(n);
}

void setUp(QWidget* page, const char* objectName, const char* title, const QString& background)
{
  page->setObjectName(QString::fromLatin1(objectName));
  page->setWindowTitle(QString::fromLatin1(title));
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, kPanel);
  palette.setColor(QPalette::WindowText, kText);
  page->setPalette(palette);
  QFont font(QStringLiteral("DejaVu Sans"), 8);
  font.setBold(true);
  page->setFont(font);
  // The picture is loaded before the size is set, because its pixel size becomes the page's fixed
  // size; a null picture would fix the page at 0 by 0.
  const QPixmap back = picture(background);
  page->setFixedSize(back.size());
  CWidgetPaintBase::setBackgroundPicture(page, back);
}

QWidget* section(QWidget* page, const QString& title, const QRect& geometry)
{
  auto* s = new QWidget(page);
  s->setGeometry(geometry);
  CLabelDisplay* heading = caption(s, title, QRect(0, 0, geometry.width(), 14));
  heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // palette() returns a copy, so the accent colour takes effect only through setPalette; it
  // replaces the dim colour caption has just set.
  QPalette p = heading->palette();
  p.setColor(QPalette::WindowText, kAccent);
  heading->setPalette(p);
  return s;
}

CLabelDisplay* caption(QWidget* parent, const QString& text, const QRect& geometry, bool bright)
{
  auto* label = new CLabelDisplay(parent);
  label->setGeometry(geometry);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, bright ? kText : kDimText);
  label->setPalette(p);
  QFont small = label->font();
  small.setPointSize(7);
  label->setFont(small);
  label->setText(text);
  return label;
}

}  // namespace NS_GalleryPage
