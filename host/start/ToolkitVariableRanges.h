// What the toolkit can draw the host's and the editor's windows at. Past these a run crashes in the
// toolkit's drawing (a scale factor of 50, or below 0) or its text layout takes longer than a quit
// may wait (a font resolution of a few thousand dots an inch, the scale factor's share in it).
#pragma once

namespace ToolkitVariableRanges {

// QT_SCALE_FACTOR: how many times their size the windows are drawn.
inline constexpr double kScaleFactorLeast = 0.25;
inline constexpr double kScaleFactorMost = 8.0;
// QT_FONT_DPI: the resolution the text is laid out at, in dots an inch (96 without it).
inline constexpr int kFontDpiLeast = 24;
inline constexpr int kFontDpiMost = 960;
inline constexpr int kFontDpiPlain = 96;
// The two together: the text's resolution on screen, the font resolution times the scale factor.
inline constexpr double kScreenFontDpiMost = 960.0;

}  // namespace ToolkitVariableRanges
