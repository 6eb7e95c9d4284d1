// The one look of the editor's windows: the dark, flat studio panel of its pictures (Widgets/ and
// the image library draw theirs in the same colours), given to the toolkit's own widgets as well
// (push buttons, check and radio buttons, combo boxes, line edits, group boxes, tabs, list views,
// scroll bars, menus, tool tips, progress bars, message boxes). The colours are the image library's
// (imagelibrary/PanelColours.h), the style sheet is data/PanelLookData.cpp's; every dialog and
// message box takes them through here when it is built, every toolkit scroll area of a window its
// scroll bars, every menu its menu part.
//
// A style sheet is never set over the editor windows themselves: the toolkit's style sheet style
// resolves every child's font against its parent's again, and the panel fonts the windows set
// child by child would lose their sizes.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QAbstractScrollArea;
class QPainter;
class QRect;
class QWidget;

namespace NS_PanelLook {

struct TPanelColours {
  QRgb panel;  // the face of windows and dialogs
  QRgb raised;  // buttons, fields, wells on the face
  QRgb edge;  // one-pixel edges
  QRgb well;  // sunk fields: lists, line edits, list and value wells
  QRgb text;  // legends and values
  QRgb dimText;  // captions and disabled legends, still legible
  QRgb accent;  // what is lit, chosen or default
  QRgb onAccent;  // text on the accent
};

const TPanelColours& colours();
// The palette of a dialog or window face in the panel colours.
QPalette palette();
// The palette of a list or grid that pops up (a choice popup's grid of cells): the face's, with the
// highlight of the menus' entries, so that a cell under the pointer is edge-coloured with its legend
// lit in the accent, as a menu entry is, and the chosen cell keeps the lit legend on a darker cell.
QPalette popupPalette();
// The style sheet of the toolkit's own widgets in the panel colours.
QString styleSheet();
// The menus' part of it, for a menu that opens on its own.
QString menuStyleSheet();
// The scroll bars' part of it.
QString scrollBarStyleSheet();
// Makes the panel palette the whole application's (once; on the GUI thread), so that every window
// the editor opens is of one look: menus and popup menus, combo lists, the colour popup, the file
// dialog and a dock's title bar take the panel's face and legends.
void useForApplication();
// Gives a dialog or message box, built of the toolkit's widgets, the panel look whole, the keyboard
// focus's frame in the accent on every control of it (PanelFocusStyle.h) included.
void applyToDialog(QWidget* dialog);
// Draws the frame that shows the keyboard focus on a control: the accent, two pixels wide, of whole
// pixels just inside the rectangle. The dialogs' controls (PanelFocusStyle.h) and the windows' keys
// that the Tab key reaches draw it alike.
void drawFocusFrame(QPainter& painter, const QRect& place);
// Draws the mark of a dialog's default button, the one Return presses: a light line, one pixel
// wide, inside the button's edge, clear of the focus frame's place, so that the two read apart at
// a glance (a white line within against an orange band along the edge) and both show on a button
// that is default and holds the focus.
void drawDefaultMark(QPainter& painter, const QRect& button);
// Gives the scroll bars of a window's toolkit scroll area (a list, a scrolled view) the flat look.
void applyToScrollBars(QAbstractScrollArea* area);

}  // namespace NS_PanelLook
