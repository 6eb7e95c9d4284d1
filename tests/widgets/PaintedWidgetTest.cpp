// The cached look every widget of the paint base shares: the paint and change handlers of
// TPaintedWidget, and the look taken from the pixmap cache or drawn fresh over its ground.
#include "Widgets/base/TPaintedWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kFace = 0xff102030u;
constexpr QRgb kGround = 0xff405060u;

// A label whose look is a face with a free border of 4 pixels; its looked-up picture is the
// cached look under a key of its own.
class TestPainted : public TPaintedWidget<QLabel> {
public:
  TestPainted(QWidget* parent, TLookGround ground) : TPaintedWidget<QLabel>(parent), m_ground(ground) {}
  void repaintScreenPrimitive(QPainter& painter, const QRect*) override
  {
    ++drawn;
    painter.fillRect(rect().adjusted(4, 4, -4, -4), kFace);
  }
  QPixmap lookupPixmapInCache() const override { return cachedLook(key, m_ground); }
  QString key;
  int drawn = 0;

private:
  TLookGround m_ground;
};

QRgb argbOf(const QPixmap& pixmap, int x, int y)
{
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

}  // namespace

TEST(PaintedWidget, TheLookIsTakenFromTheCacheOrDrawnOverItsGround)
{
  QWidget root;
  root.resize(100, 100);
  QPixmap background(100, 100);
  background.fill(QColor::fromRgba(kGround));
  CWidgetPaintBase::setBackgroundPicture(&root, background);
  QPixmap stored(20, 10);
  stored.fill(Qt::red);
  QPixmapCache::insert(QStringLiteral("PaintedWidgetTest/stored"), stored);

  struct Case {
    CWidgetPaintBase::TLookGround ground;
    bool drawn;  // drawn fresh without a stored picture
    QRgb corner;  // then the pixel the look leaves free
  };
  const Case cases[] = {
      {CWidgetPaintBase::TLookGround::NotDrawn, false, 0},
      {CWidgetPaintBase::TLookGround::Transparent, true, 0x00000000u},
      {CWidgetPaintBase::TLookGround::Background, true, kGround},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ground));
    TestPainted w(&root, c.ground);
    w.setGeometry(10, 10, 20, 10);

    w.key = QStringLiteral("PaintedWidgetTest/stored");
    EXPECT_EQ(w.lookupPixmapInCache().cacheKey(), stored.cacheKey()) << "a stored look is taken as it is";
    EXPECT_EQ(w.drawn, 0);

    for (const QString& key : {QStringLiteral("PaintedWidgetTest/missing"), QString()}) {
      w.key = key;
      const QPixmap look = w.lookupPixmapInCache();
      ASSERT_EQ(look.isNull(), !c.drawn);
      if (!c.drawn)
        continue;
      EXPECT_EQ(look.size(), QSize(20, 10));
      EXPECT_EQ(argbOf(look, 10, 5), kFace);
      EXPECT_EQ(argbOf(look, 1, 1), c.corner);
    }

    // Without a size nothing is drawn.
    w.resize(0, 0);
    w.key = QStringLiteral("PaintedWidgetTest/missing");
    const int drawn = w.drawn;
    EXPECT_TRUE(w.lookupPixmapInCache().isNull());
    EXPECT_EQ(w.drawn, drawn);
  }
  QPixmapCache::remove(QStringLiteral("PaintedWidgetTest/stored"));
}

TEST(PaintedWidget, PaintDrawsTheLookAndOnlyLookChangesRedrawIt)
{
  QWidget root;
  root.resize(60, 40);
  TestPainted w(&root, CWidgetPaintBase::TLookGround::NotDrawn);
  w.setGeometry(0, 0, 30, 20);
  const QPixmap shown = w.grab();
  EXPECT_EQ(argbOf(shown, 15, 10), kFace) << "the paint handler draws the look";
  ASSERT_TRUE(w.hasErasePixmap());

  const int drawn = w.drawn;
  QEvent activation(QEvent::ActivationChange);
  QCoreApplication::sendEvent(&w, &activation);
  EXPECT_EQ(w.drawn, drawn) << "window activation never redraws";
  QPalette palette = w.palette();
  palette.setColor(QPalette::WindowText, Qt::yellow);
  w.setPalette(palette);
  EXPECT_EQ(w.drawn, drawn + 1) << "a palette change redraws the look";
  w.setEnabled(false);
  EXPECT_EQ(w.drawn, drawn + 2) << "so does an enabled change";
  EXPECT_FALSE(w.isEnabled());
}
