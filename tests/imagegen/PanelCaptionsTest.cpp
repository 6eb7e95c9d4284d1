// The captions the built-in panel pictures print (a section's legends, a scale's numbers) stand
// inside the picture's frame, clear of its edge lines, as the manifest draws them; a panel that
// stands in a well has none, and the well's face.
#include "TImagePainter.h"
#include "TManifest.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace {

// The caption item of the list blanked: the same place, no letters.
TImageSpec withoutCaption(const TImageSpec& spec, int item)
{
  QStringList items = spec.option("captions").split(QLatin1Char('|'));
  QStringList fields = items[item].split(QLatin1Char(','));
  fields[2] = QString(fields[2].size(), QLatin1Char(' '));
  items[item] = fields.join(QLatin1Char(','));
  TImageSpec without = spec;
  without.options["captions"] = items.join(QLatin1Char('|'));
  return without;
}

// The pixels in which the two pictures differ.
QRect differing(const QImage& a, const QImage& b)
{
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        box = box.united(QRect(x, y, 1, 1));
  return box;
}

}  // namespace

TEST(PanelCaptions, EveryCaptionStandsClearOfItsPicturesFrame)
{
  TManifest manifest;
  QString error;
  ASSERT_TRUE(manifest.load(qEnvironmentVariable("TOVRA_SOURCE_DIR") + "/imagelibrary/images.manifest", &error))
      << error.toStdString();
  int captions = 0;
  for (const TImageSpec& spec : manifest.images()) {
    if (spec.kind != QLatin1String("panel") || spec.duplicate || spec.option("captions").isEmpty())
      continue;
    const QImage whole = TImagePainter::paint(spec, &error);
    ASSERT_FALSE(whole.isNull()) << spec.name.toStdString();
    // Inside the edge lines with a pixel of the face between; a picture drawn without them (a
    // scale's numbers printed in a well) holds its captions whole.
    const bool edged = spec.option("well") != QLatin1String("yes");
    const QRect clear =
        QRect(0, 0, spec.width, spec.height).adjusted(edged ? 2 : 0, edged ? 2 : 0, edged ? -2 : 0, edged ? -2 : 0);
    const QStringList items = spec.option("captions").split(QLatin1Char('|'));
    for (int i = 0; i < items.size(); ++i) {
      const QRect ink = differing(whole, TImagePainter::paint(withoutCaption(spec, i), &error));
      if (ink.isNull())
        continue;
      ++captions;
      EXPECT_TRUE(clear.contains(ink)) << spec.name.toStdString() << ": \"" << items[i].section(',', 2, 2).toStdString()
                                       << "\" lights (" << ink.x() << ", " << ink.y() << ", " << ink.width() << " x "
                                       << ink.height() << ") of " << spec.width << " x " << spec.height;
    }
  }
  EXPECT_GT(captions, 0);
}

TEST(PanelCaptions, APanelInAWellIsTheWellsFaceToTheBorder)
{
  QString error;
  TImageSpec spec;
  spec.name = "Scale.png";
  spec.width = 14;
  spec.height = 20;
  spec.kind = "panel";
  const QImage edged = TImagePainter::paint(spec, &error);
  spec.options["well"] = "yes";
  const QImage inWell = TImagePainter::paint(spec, &error);
  ASSERT_FALSE(edged.isNull());
  ASSERT_FALSE(inWell.isNull());
  EXPECT_NE(edged.pixel(0, 10), edged.pixel(7, 10)) << "an edge line on the border";
  EXPECT_NE(inWell.pixel(7, 10), edged.pixel(7, 10)) << "the well's face, not the panel's";
  for (const QPoint& p : {QPoint(0, 0), QPoint(13, 10), QPoint(7, 19)})
    EXPECT_EQ(inWell.pixel(p), inWell.pixel(7, 10)) << p.x() << ", " << p.y();
}
