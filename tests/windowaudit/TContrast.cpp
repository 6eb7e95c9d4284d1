/*
 * Computes the relative luminance of sRGB colours and a contrast ratio that does not depend on
 * argument order.
 */
#include "TContrast.h"

#include <algorithm>
#include <cmath>

namespace NS_WindowAudit {
namespace {

double linear(int channel)
{
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(QRgb colour)
{
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrastRatio(QRgb a, QRgb b)
{
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString colourText(QRgb colour)
{
  // The mask drops the alpha byte, and zero padding keeps six digits: 0xFF00000A gives "#00000A".
  return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace NS_WindowAudit
