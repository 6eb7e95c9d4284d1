// Draws one picture of the manifest in the studio panel style: flat, dark, legible.
//
// Kinds and their options (every kind takes label="TEXT", and scale=N, the largest size of its
// pixel letters):
//   panel   a window or section background; header=yes adds a title band; captions="cx,cy,TEXT[,a[,S]]|..."
//           prints centred captions (a: accent colour, S: scale); wells="x,y,w,h|..." sunken fields;
//           tracks="x,y,w,h|..." fader tracks with their scales; meters="x,y,w,h[,N[,COLOUR]]|..." the
//           meters that stand on it, unlit (as a meter picture of that size with N segments draws
//           them at rest); narrow=yes sets the captions narrow (a scale's numbers in a small slot);
//           well=yes draws it as standing in a well of the picture behind it: the well's face, no
//           edge lines (a scale's numbers printed beside faders)
//   about   the about box: title="...", label (subtitle), line1="...", line2="..."
//   knob    a rotary knob; value=0..1 sets the pointer (0.5), color=... its colour (amber); with alpha its corners are
//   clear;
//           rows=R columns=C draw a strip of R x C cells: the rows turn the pointer from the left
//           stop to the right one, the columns colour it (the looks a knob chooses from);
//           state=disabled draws one sunk, dim face without pointer (a disabled knob's picture)
//   button  a push button; state=on|off|pressed|disabled (pressed: the tracking picture; disabled: a
//           flat face with a faint legend, a key that cannot be pressed), color=... (amber);
//           legend=tight gives the legend the whole face (keys too small for a margin round it); inset=N keeps N
//           pixels of panel at the left and right; narrow=yes sets the legend narrow (a legend the
//           even setting would run up to the key's rim)
//   led     a lamp; state=on|off, color=green|red|amber|blue|white
//   meter   a bar meter, vertical when taller than wide; state=on|off (lit or unlit segments: an
//           unlit segment shows its colour faintly); segments=N lays N slots of length / N pixels
//           (counted from the bottom or the left), else slots of slot=N pixels (a third of the
//           thickness without) spread over the whole length;
//           color=... lights every segment in that colour (green, amber, red by height without)
//           frames=N a strip of N meters (row=yes side by side), frame k lit to k / (N - 1);
//           reduction=yes (a gain-reduction meter) frame k lit to 1 - k / (N - 1)
//           style=needle draws needle meters (a VU face); inset=N keeps N pixels of panel at both sides;
//           bar=N a bar N pixels high across the middle of each frame; well=yes shows a well's colour
//           round the bar (a meter standing in a panel's well)
//   fader   a fader cap
//   icon    an application icon with the label's initials
//   ball    a patch ball; color=...
//   label   a text plate; cells="A|B|..." stacks one plate per text, top to bottom
//   strip   a channel-strip background; track="x,y,w,h" draws a fader's track with its scale there;
//           sends="x,y,w,h,step,count" draws count send slots of that size, step pixels apart
//   send    the thumb of a send bar, lit segments; color=... (amber)
//   marker  a graph's value marker: frames=2|3 stacked (white with a red point, the edit colour,
//           grey), a bracketed value box at textx, texty, textw wide and 9 high
//   tabs    a tab strip: tabs=N in the area x=, y=, w=, h=, selected=K lit, labels="A|B|..."
//   surround  a room with the speakers of mode=st|31|51|61 around the listener
//   pad     a surround pad: a dark display square tinted in color=... with grid and centre cross;
//           speakers=yes adds the marks of the five speakers around the listener
//   puck    a surround puck: a dark dot on white (drawn ANDed onto its pad)
//   display a backlit display strip in color=...
//   points  the points of a graph's bands: colors="RRGGBB|..." one cell each, stacked, then the same
//           cells again with a light ring (the selected points), on the colour of a well
//   sequence  a picture sequence (an animated GIF, whatever the name's ending): frames=N (1..120),
//           delay=MS between frames (80), motif=reels|sweep (turning tape reels, a running light)
#pragma once

#include "TManifest.h"

#include <QtGui/QImage>

class TImagePainter {
public:
  // The picture in Format_ARGB32 (opaque unless the manifest entry has alpha); a null image and
  // `error` set when the kind or an option is unknown.
  static QImage paint(const TImageSpec& spec, QString* error);
  static bool knownKind(const QString& kind);

  // A picture sequence: its frames (opaque Format_ARGB32) and the delay between them; an empty
  // list and `error` set when the entry is not a valid sequence.
  static bool isSequence(const TImageSpec& spec) { return spec.kind == QLatin1String("sequence"); }
  static QList<QImage> paintFrames(const TImageSpec& spec, int* delayMs, QString* error);
};
