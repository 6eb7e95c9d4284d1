/*
 * Builds a router of eight children in two columns and gives it the input routing address. When
 * pictures are wanted, a helper wraps each part name in a prefix and suffix and joins the results
 * with semicolons, once for the bus numbers and once for the surround names, each with off, on and
 * tracking lists.
 */
#include "TBusAssignStrip.h"

#include "Widgets/CCompositeRouter.h"

#include <QStringList>

namespace NS_GalleryPage {

namespace {

// The picture names prefix + part + suffix of every part, as a picture list.
QString pictureList(const QString& prefix, const QStringList& parts, const QString& suffix)
{
  QStringList out;
  for (const QString& p : parts)
    out << prefix + p + suffix;
  return out.join(';');
}

}  // namespace

CCompositeRouter* busAssignStrip(QWidget* parent, const char* name, bool pictures)
{
  // Both lists hold eight names to match setNumChildren(8); the first off list begins
  // GalleryBus1_Off.png;GalleryBus2_Off.png.
  const QStringList buses = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const QStringList surround = {"L", "R", "Ls", "Rs", "C", "Bs", "LFE", "S"};
  auto* strip = new CCompositeRouter(parent, name);
  strip->setNumChildren(8);
  strip->setNumColumns(2);
  strip->setHeaderSpace(1);
  strip->setMargin(5);
  strip->setPaddingH(9);
  strip->setPaddingV(1);
  if (pictures) {
    strip->setOffImageList(pictureList("GalleryBus", buses, "_Off.png"));
    strip->setOnImageList(pictureList("GalleryBus", buses, "_On.png"));
    strip->setTrackingImageList(pictureList("GalleryBus", buses, "_tracking.png"));
    strip->setOffImageList2(pictureList("GallerySurr", surround, "_Off.png"));
    strip->setOnImageList2(pictureList("GallerySurr", surround, "_On.png"));
    strip->setTrackingImageList2(pictureList("GallerySurr", surround, "_tracking.png"));
  }
  strip->setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
  strip->setNamedAddress(QStringLiteral("FEkInputRouting/"));
  return strip;
}

}  // namespace NS_GalleryPage
