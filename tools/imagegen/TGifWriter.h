// Writes picture sequences as animated GIF files (the form the toolkit's movie player reads): one
// 256-colour table shared by all frames, a frame delay, endless looping.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QImage>

class TGifWriter {
public:
  // The frames (all of one size) with delayMs between them; an empty array when there are none or
  // their sizes differ.
  static QByteArray write(const QList<QImage>& frames, int delayMs);
  // The LZW code stream of one frame's colour indexes (minimum code size 8), without sub-blocks.
  static QByteArray compress(const uchar* indexes, qsizetype count);
};
