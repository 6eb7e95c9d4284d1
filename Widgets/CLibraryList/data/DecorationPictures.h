// The pixel rows of the decoration panel's edge pictures and of its switch frame.
#pragma once

#include <QtGlobal>

namespace NS_DecorationPictures {

// One picture: rows of colours, one entry per pixel, top to bottom and left to right.
struct TPicture {
  int width;
  int height;
  const quint32* pixels;  // width * height RGB values
};

extern const TPicture kUpperEdge;  // 8 x 8
extern const TPicture kLowerEdge;  // 8 x 9
extern const TPicture kUpperStripEdge;  // 3 x 8
extern const TPicture kLowerStripEdge;  // 3 x 9

// The switch frame (53 x 21): its rows are generated from these shades. The margin columns at both
// sides are left clear, so that the strip shows round the frame and the frame keeps off the
// window's edge.
struct TSwitchFrame {
  int width;
  int height;
  int margin;
  quint32 topLine;
  quint32 secondLine;
  quint32 bottomLine;
  quint32 inner;
  int bevel;  // width of each side bevel
  quint32 bevelDark;  // outermost bevel column
  quint32 bevelLight;  // innermost bevel column
};
extern const TSwitchFrame kSwitchFrame;

}  // namespace NS_DecorationPictures
