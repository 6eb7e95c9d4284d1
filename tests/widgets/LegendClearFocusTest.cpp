// The focus frame drawn clear of a key's legend: on a key whose legend fills its face up to a
// pixel from the edge, no pixel of the frame lies on the legend or beside it, and the frame still
// shows in 40 pixels or more; on a key without a legend it is the panel's whole frame.
#include "Widgets/base/LegendClearFocus.h"
#include "KernelLayer/support/PanelLook.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

const QColor kKeyFace(42, 45, 53);
const QColor kKeyRim(74, 79, 90);
const QColor kKeyInk(160, 166, 178);

// A key's picture: its face, a one-pixel rim and, when given, a legend block.
QPixmap legendKeyPicture(const QSize& size, const QRect& legend)
{
  QImage image(size, QImage::Format_RGB32);
  image.fill(kKeyFace);
  QPainter painter(&image);
  painter.setPen(kKeyRim);
  painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
  // Letters of two strokes each, a pixel apart, as thin as a legend's are against its face.
  for (int x = legend.left(); x <= legend.right(); ++x)
    if ((x - legend.left()) % 5 == 0 || (x - legend.left()) % 5 == 3 || x == legend.right())
      painter.fillRect(QRect(x, legend.top(), 1, legend.height()), kKeyInk);
  return QPixmap::fromImage(image);
}

bool isLegendPixel(const QImage& legend, const QPoint& p)
{
  return legend.rect().contains(p) && legend.constScanLine(p.y())[p.x()] != 0;
}

QImage framedKey(const QPixmap& picture)
{
  QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  NS_LegendClearFocus::drawFocusFrame(painter, image.rect(), picture);
  return image;
}

}  // namespace

TEST(LegendClearFocus, TheFrameStandsClearOfALegendThatFillsTheKey)
{
  const struct {
    QSize key;
    QRect legend;
  } keys[] = {
      {{36, 10}, QRect(2, 2, 32, 7)},  // "PHASE": seven rows from the third
      {{59, 14}, QRect(2, 3, 55, 7)},  // "PEAK HOLD": two pixels from either side
      {{36, 12}, QRect(12, 3, 12, 7)},  // "ON": room all round
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key.width());
    const QPixmap picture = legendKeyPicture(k.key, k.legend);
    const QImage legend = NS_LegendClearFocus::legendOf(picture);
    EXPECT_TRUE(isLegendPixel(legend, k.legend.topLeft()));
    EXPECT_FALSE(isLegendPixel(legend, QPoint(k.key.width() / 2, 0))) << "the rim is no legend";
    const QImage frame = framedKey(picture);
    int shown = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) {
        if (qAlpha(frame.pixel(x, y)) == 0)
          continue;
        ++shown;
        // No frame pixel on a legend pixel or side by side with one.
        for (const QPoint& step : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
          const QPoint q = QPoint(x, y) + step;
          EXPECT_FALSE(isLegendPixel(legend, q)) << "frame pixel (" << x << ", " << y << ")";
        }
      }
    EXPECT_GE(shown, 40);
  }
}

TEST(LegendClearFocus, WithoutALegendTheFrameIsWhole)
{
  const QPixmap picture = legendKeyPicture({36, 12}, QRect());
  QImage whole(picture.size(), QImage::Format_ARGB32_Premultiplied);
  whole.fill(Qt::transparent);
  {
    QPainter painter(&whole);
    NS_PanelLook::drawFocusFrame(painter, whole.rect());
  }
  EXPECT_EQ(framedKey(picture), whole);
}
