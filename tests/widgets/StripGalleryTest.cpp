// The strips-and-curves gallery page bound to a device server: every widget shows the values the
// page gave its parameters.
#include "gallery/TStripGallery.h"
#include "support/BuiltInPicture.h"

#include "KernelLayer/support/Utilities.h"
#include "WidgetFixtures.h"
#include "Widgets/CAuxChild.h"
#include "Widgets/CCompCurve.h"
#include "Widgets/CCompositeAux.h"
#include "Widgets/CCompositeRouter.h"
#include "Widgets/CEqCurve.h"
#include "Widgets/CRouterChild.h"
#include "proxies/ProxyFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(StripGallery, EveryWidgetShowsItsValues)
{
  ProxyFixture f;
  TStripGallery page(f.s());
  page.show();
  const QList<CAuxChild*> bars = page.auxLow->bars() + page.auxHigh->bars();
  ASSERT_EQ(bars.size(), 8);
  EXPECT_TRUE(runUntil([&] { return bars[7]->state() >= 0 && bars[0]->value() == TStripGallery::kSends[0].level; }));
  for (int n = 0; n < 8; ++n) {
    const TStripGallery::TSend& s = TStripGallery::kSends[n];
    EXPECT_EQ(bars[n]->value(), s.level) << n;
    EXPECT_EQ(bars[n]->state(), 2 * s.on + s.pre) << n;
  }
  // Stereo: every button its own plain picture; 5.1: the first six by their bus assignment.
  const char* stereo[8] = {"GalleryBus1_On.png",  "GalleryBus2_Off.png", "GalleryBus3_On.png",  "GalleryBus4_On.png",
                           "GalleryBus5_Off.png", "GalleryBus6_On.png",  "GalleryBus7_Off.png", "GalleryBus8_Off.png"};
  const char* surround[8] = {"GallerySurrL_On.png",   "GallerySurrR_Off.png",  "GallerySurrC_On.png",
                             "GallerySurrLFE_On.png", "GallerySurrLs_Off.png", "GallerySurrRs_On.png",
                             "GalleryBus7_Off.png",   "GalleryBus8_Off.png"};
  EXPECT_TRUE(runUntil([&] { return page.router51->buttons()[5]->isOn(); }));
  for (int k = 0; k < 8; ++k) {
    CRouterChild* s = page.routerStereo->buttons()[k];
    CRouterChild* r = page.router51->buttons()[k];
    EXPECT_EQ(s->isOn(), ((TStripGallery::kBuses >> k) & 1) != 0) << k;
    EXPECT_EQ(page.routerStereo->erasePixmap().toImage().copy(s->getRect()), builtInPicture(stereo[k])) << k;
    EXPECT_EQ(page.router51->erasePixmap().toImage().copy(r->getRect()), builtInPicture(surround[k])) << k;
  }
  // The curves: compressor, expander and compander of their channels; the EQ curve is not flat.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(page.curves[i]->compType, i);
  EXPECT_TRUE(runUntil([&] { return !page.eq->updatePosted(); }));
  EXPECT_EQ(page.eq->bandType[0], 41);
  EXPECT_LT(page.eq->curve()[127], 0) << "the low-pass is on";
  EXPECT_GT(page.eq->curve()[10], 0) << "the low shelf lifts";
}
