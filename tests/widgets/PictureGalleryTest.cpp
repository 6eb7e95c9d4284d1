// The picture widgets' gallery page bound to a device server: the pull-downs show their
// parameters' values and drive the panel and the switcher, the meters show their levels' frames.
#include "gallery/TPictureGallery.h"

#include "Widgets/CAnimMenu.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CSurroundPanel.h"
#include "proxies/ProxyFixtures.h"
#include "server/ServerFixtures.h"

#include <gtest/gtest.h>

TEST(PictureGallery, EveryWidgetShowsItsState)
{
  ProxyFixture f;
  TPictureGallery page(f.s());
  page.show();
  ASSERT_TRUE(pumpUntil([&] { return page.mode->currentIndex() == TPictureGallery::kMode.value; }));
  EXPECT_EQ(page.surround->sorroundMode(), CSurroundPanel::T5_1Channel);
  ASSERT_TRUE(pumpUntil([&] { return page.zoom->currentIndex() == TPictureGallery::kZoom.value; }));
  EXPECT_EQ(page.graph->getCurrentImageID(), TPictureGallery::kZoom.value);
  EXPECT_EQ(page.tabs->getCurrentImageID(), TPictureGallery::kTab);
  EXPECT_EQ(page.tabs->size(), QSize(422, 41));
  const int frames[4] = {1, 5, 8, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(page.meters[i]->size(), QSize(12, 100)) << i;
    EXPECT_EQ(page.meters[i]->subImage(), frames[i]) << i;
  }
  EXPECT_EQ(page.rowMeter->size(), QSize(100, 8));
  EXPECT_EQ(page.rowMeter->subImage(), 7);
  EXPECT_FALSE(page.closedPanel->getOpen());
  EXPECT_TRUE(page.openPanel->getOpen());
}
