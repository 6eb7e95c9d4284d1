// The keyboard focus's frame on a key drawn from a picture: the panel's frame (NS_PanelLook::
// drawFocusFrame) with every pixel of it left out that lies on the picture's legend or beside it,
// so that on a key whose legend reaches near its edge (a 10-pixel key's "PHASE", "PEAK HOLD") the
// frame stands a pixel clear of the letters and still runs round the key elsewhere. Beside means
// by a side or a corner; on a key whose legend leaves too little of the frame that way (the
// 18-pixel "DIR"), by a side only: the frame then meets a letter at most corner to corner.
#pragma once

#include <QImage>

class QPainter;
class QPixmap;
class QRect;

namespace NS_LegendClearFocus {

// The legend of a key's picture: the pixels inside its outer rim, off its rounded corners, whose
// colour stands apart from the key's face (the commonest colour there). One byte a pixel, 1 for
// the legend.
QImage legendOf(const QPixmap& picture);

// Draws the focus frame inside place over the picture drawn at place's top left.
void drawFocusFrame(QPainter& painter, const QRect& place, const QPixmap& picture);

}  // namespace NS_LegendClearFocus
