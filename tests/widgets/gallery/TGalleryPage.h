// What the gallery's pages share: the panel look of a page over its background picture, its
// sections with their amber headings and the small captions under the widgets.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

class CLabelDisplay;
class QWidget;

namespace NS_GalleryPage {

inline const QColor kPanel(0x1c, 0x1f, 0x24);
inline const QColor kText(0xd8, 0xdc, 0xe2);
inline const QColor kDimText(0x93, 0x9c, 0xa8);
inline const QColor kAccent(0xf0, 0xa0, 0x30);
inline const QColor kField(0x12, 0x14, 0x18);  // the darker ground of fields and wells on the panel

// A built-in picture by name.
QPixmap picture(const QString& name);
// Gives the page its object name, title, the panel palette and font, and the background picture
// at whose size it is fixed.
void setUp(QWidget* page, const char* objectName, const char* title, const QString& background);
// A section of the page at the geometry, headed by its title.
QWidget* section(QWidget* page, const QString& title, const QRect& geometry);
// A small caption, dim or (bright) in the text colour.
CLabelDisplay* caption(QWidget* parent, const QString& text, const QRect& geometry, bool bright = false);

}  // namespace NS_GalleryPage
