// The choice popups' gallery page bound to a device server: every popup shows the entry of the
// value the page gave its parameter, and the key-in grid opens on that entry.
#include "gallery/TPopupGallery.h"

#include "WidgetFixtures.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CPopup.h"
#include "Widgets/CPopupItem.h"
#include "Widgets/CPopupLabel.h"
#include "proxies/ProxyFixtures.h"

#include <gtest/gtest.h>

TEST(PopupGallery, EveryPopupShowsItsValueAndTheGridOpensOnIt)
{
  ProxyFixture f;
  TPopupGallery page(f.s());
  page.show();
  EXPECT_EQ(page.insertPoint->text(), QStringLiteral("PRE FADER"));
  EXPECT_EQ(page.keyIn->text(), QStringLiteral("CH13"));
  EXPECT_EQ(page.patch->text(), QStringLiteral("AD5"));
  EXPECT_EQ(page.patch->count(), 7);
  EXPECT_EQ(page.disabled->text(), QStringLiteral("---"));
  EXPECT_EQ(page.channel->text(), QStringLiteral("CH7"));
  EXPECT_EQ(page.valueTexts[1]->text(), QStringLiteral("VALUE 12"));
  page.openKeyInGrid();
  CPopupItem* grid = page.keyIn->PopupItem();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->cells().size(), 58);
  EXPECT_EQ(grid->selectedItem(), 12);
  EXPECT_EQ(grid->cells().at(12)->currentPalette(), &grid->cells().at(12)->selectedPalette());
  grid->cancelClose();
}
