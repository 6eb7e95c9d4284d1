// The shared paint base: the look drawn into the erase picture over the background of the nearest
// pictured ancestor, pictures given as they are, the events that redraw and the one that does not,
// and the 16-bit field helper.
#include "Widgets/base/CWidgetPaintBase.h"
#include "Widgets/base/ChangeValueHelper.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A look that leaves a border of 4 pixels free, so that the background shows there.
class TestLook : public QWidget, public CWidgetPaintBase {
public:
  explicit TestLook(QWidget* parent) : QWidget(parent), CWidgetPaintBase(this) {}
  void repaintScreenPrimitive(QPainter& painter, const QRect*) override
  {
    ++drawn;
    painter.fillRect(rect().adjusted(4, 4, -4, -4), kFace);
  }
  QPixmap lookupPixmapInCache() const override { return cached; }
  using CWidgetPaintBase::lookChangeEvent;
  static constexpr QRgb kFace = 0xff102030u;
  int drawn = 0;
  QPixmap cached;

protected:
  void paintEvent(QPaintEvent*) override { paintLook(); }
};

// A picture whose every pixel tells where it is.
QPixmap coordinatePicture(int w, int h)
{
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgb(x, y, 0x55));
  return QPixmap::fromImage(image);
}

QRgb pixelOf(const QPixmap& pixmap, int x, int y)
{
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32).pixel(x, y) | 0xff000000u;
}

}  // namespace

TEST(PaintBase, AWidgetTwoLevelsBelowAPicturedAncestorShowsThatPictureAtItsOffset)
{
  QWidget root;
  root.resize(200, 200);
  CWidgetPaintBase::setBackgroundPicture(&root, coordinatePicture(200, 200));
  QWidget section(&root);
  section.setGeometry(30, 40, 120, 120);
  TestLook look(&section);
  look.setGeometry(10, 5, 20, 20);

  look.updateErasePixmap(nullptr);
  ASSERT_TRUE(look.hasErasePixmap());
  EXPECT_EQ(look.erasePixmap().size(), QSize(20, 20));
  // The free border shows the root's picture at (30 + 10, 40 + 5) onwards; the face is the look.
  EXPECT_EQ(pixelOf(look.erasePixmap(), 0, 0), qRgb(40, 45, 0x55));
  EXPECT_EQ(pixelOf(look.erasePixmap(), 19, 2), qRgb(59, 47, 0x55));
  EXPECT_EQ(pixelOf(look.erasePixmap(), 10, 10), TestLook::kFace);
  // The paint handler draws the same picture.
  const QPixmap shown = look.grab();
  EXPECT_EQ(pixelOf(shown, 1, 1), qRgb(41, 46, 0x55));
  EXPECT_EQ(pixelOf(shown, 10, 10), TestLook::kFace);

  // Moved, the widget shows the picture under its new place at the next paint.
  look.move(50, 60);
  EXPECT_EQ(pixelOf(look.grab(), 0, 0), qRgb(80, 100, 0x55));
}

TEST(PaintBase, WithoutAPicturedAncestorThePaletteBackgroundShows)
{
  QWidget root;
  root.resize(60, 60);
  QPalette palette = root.palette();
  palette.setColor(QPalette::Window, QColor(0x22, 0x33, 0x44));
  root.setPalette(palette);
  TestLook look(&root);
  look.setGeometry(5, 5, 20, 20);
  look.updateErasePixmap(nullptr);
  EXPECT_EQ(pixelOf(look.erasePixmap(), 0, 0), qRgb(0x22, 0x33, 0x44));

  // The nearest pictured ancestor counts; taking the picture away brings the palette back.
  CWidgetPaintBase::setBackgroundPicture(&root, coordinatePicture(60, 60));
  look.updateErasePixmap(nullptr);
  EXPECT_EQ(pixelOf(look.erasePixmap(), 0, 0), qRgb(5, 5, 0x55));
  CWidgetPaintBase::setBackgroundPicture(&root, QPixmap());
  EXPECT_TRUE(CWidgetPaintBase::backgroundPicture(&root).isNull());
  look.updateErasePixmap(nullptr);
  EXPECT_EQ(pixelOf(look.erasePixmap(), 0, 0), qRgb(0x22, 0x33, 0x44));
}

TEST(PaintBase, AGivenPictureOrTheLookedUpOneBecomesTheErasePictureWithoutDrawing)
{
  QWidget root;
  root.resize(40, 40);
  TestLook look(&root);
  look.setGeometry(0, 0, 10, 10);
  QPixmap given(10, 10);
  given.fill(QColor(0x77, 0x11, 0x11));
  look.updateErasePixmap(&given);
  EXPECT_EQ(look.drawn, 0);
  EXPECT_EQ(look.erasePixmap().cacheKey(), given.cacheKey());

  look.cached = QPixmap(10, 10);
  look.cached.fill(QColor(0x11, 0x77, 0x11));
  look.useLookPixmap();
  EXPECT_EQ(look.drawn, 0);
  EXPECT_EQ(pixelOf(look.erasePixmap(), 3, 3), qRgb(0x11, 0x77, 0x11));
  // A given picture is shown as it is, not redrawn by a paint.
  look.grab();
  EXPECT_EQ(look.drawn, 0);

  // Drawing starts from the looked-up picture; a second call draws over the same picture.
  look.updateErasePixmap(nullptr);
  EXPECT_EQ(look.drawn, 1);
  look.updateErasePixmap(nullptr);
  EXPECT_EQ(look.drawn, 2);
  EXPECT_EQ(look.erasePixmap().size(), QSize(10, 10));
}

TEST(PaintBase, WindowActivationNeverRedrawsButFontPaletteAndEnabledChangesDo)
{
  QWidget root;
  TestLook look(&root);
  look.setGeometry(0, 0, 12, 12);
  look.updateErasePixmap(nullptr);
  const int before = look.drawn;
  QEvent activation(QEvent::ActivationChange);
  EXPECT_TRUE(look.lookChangeEvent(&activation)) << "taken here: the toolkit does not repaint";
  EXPECT_EQ(look.drawn, before);
  for (QEvent::Type type : {QEvent::FontChange, QEvent::PaletteChange, QEvent::EnabledChange}) {
    QEvent change(type);
    EXPECT_FALSE(look.lookChangeEvent(&change)) << "the toolkit's own handling still runs";
  }
  EXPECT_EQ(look.drawn, before + 3);
}

TEST(PaintBase, CacheKeysJoinClassObjectNameAndState)
{
  QWidget root;
  TestLook look(&root);
  look.setObjectName("mute");
  EXPECT_EQ(CWidgetPaintBase::lookCacheKey(&look, "on"), QString("QWidget/mute/on"));
}

TEST(ChangeValueHelper, StoresLow16BitsAndTellsAChange)
{
  struct Case {
    short start;
    long value;
    bool changed;
    short after;
  };
  // clang-format off
  const Case cases[] = {
      {5, 5, false, 5}, {5, 6, true, 6}, {-1, -1, false, -1}, {0, 70000, true, 4464}, {4464, 70000, true, 4464},
      {0, -32768, true, -32768}, {0, 65535, true, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    short field = c.start;
    EXPECT_EQ(changeValueHelper(field, c.value), c.changed) << c.start << " " << c.value;
    EXPECT_EQ(field, c.after);
  }
}
