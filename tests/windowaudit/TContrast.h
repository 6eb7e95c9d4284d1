// How far apart a text's colour and the colour round it read: the contrast ratio of their relative
// luminances (each channel linearised from sRGB, weighted 0.2126, 0.7152 and 0.0722; the ratio
// (L1 + 0.05) / (L2 + 0.05), from 1:1 for one colour to 21:1 for white on black). Small text reads
// at 4.5:1 or more.
#pragma once

#include <QRgb>
#include <QString>

namespace NS_WindowAudit {

constexpr double kLeastContrast = 4.5;

double relativeLuminance(QRgb colour);
double contrastRatio(QRgb a, QRgb b);
// A colour as a report names it: "#RRGGBB".
QString colourText(QRgb colour);

}  // namespace NS_WindowAudit
