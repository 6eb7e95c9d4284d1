// The colours of the studio panel: the image generator draws every built-in picture in them, and
// the editor gives them to the toolkit's own widgets, so that both read as one panel.
#pragma once

#include <QtGui/QRgb>

namespace NS_PanelColours {

inline constexpr QRgb kPanel = 0x1c1f24;  // the face of windows and dialogs
inline constexpr QRgb kRaised = 0x2a2e35;  // buttons, fields, wells on the face
inline constexpr QRgb kEdge = 0x3c424b;  // one-pixel edges
inline constexpr QRgb kWell = 0x111317;  // sunk fields: lists, line edits, value wells
inline constexpr QRgb kText = 0xd8dce2;  // legends and values
inline constexpr QRgb kDimText = 0x939ca8;  // captions and unlit legends, still legible
inline constexpr QRgb kAccent = 0xf0a030;  // what is lit, chosen or default

}  // namespace NS_PanelColours
