// The picture pull-down: the entry of the model's value checked and shown without a write, a chosen
// entry written, stepping without wrap, the strip mode, more entries than pictures, a default reset,
// the menu that stays open when the opening click ends, and its legends in one column.
#include "Widgets/CMenuObject.h"
#include "Widgets/CPullDownMenu.h"

#include "BoundWidgetFixtures.h"
#include "TestPictures.h"
#include "memAPI2/MemElementNumbers.h"

#include <QAction>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace TestAddress;

namespace {

class PullDownMenuTest : public BoundWidgetTest {
protected:
  // A pull-down of kGateKeyIn on channel 0 with three entries and three pictures of 30 x 12.
  CPullDownMenu* makeBound(const QString& entries = "x1;x2;x4", int pictureCount = 3)
  {
    auto* m = new CPullDownMenu(&window, "zoom");
    m->setPathPrefix(pictures.prefix());
    m->setImageList(pictures.plainList("zoom", QSize(30, 12), pictureCount));
    m->setMenuItemList(entries);
    m->setNamedAddress(kGateKeyIn);
    bind(m, 0);
    return m;
  }
  // The entries checked in the menu.
  QList<bool> checks(const CPullDownMenu& m) const
  {
    QList<bool> out;
    for (int id : m.idList())
      out << m.menu()->isItemChecked(id);
    return out;
  }
  int messages() { return fixture.transport->count(); }
  long keyIn() { return value(Elem::kInputGate, kGateKeyInParam, 0); }
  // A change of the model that comes from the device: stored, not sent back.
  void fromDevice(long v)
  {
    server().setIndParam(Elem::kInputGate, kGateKeyInParam, 0, v, TServerValues::dirtyAllFlags(), kPostNone);
  }

  TestPictures pictures;
};

}  // namespace

TEST_F(PullDownMenuTest, AValueFromTheDeviceIsCheckedAndShownAndNotWrittenBack)
{
  CPullDownMenu* m = makeBound();
  EXPECT_EQ(m->menu()->objectName(), "popup");
  ASSERT_TRUE(fixture.settle());
  const int before = messages();
  QSignalSpy changed(m, &CPullDownMenu::valueChanged);
  fromDevice(2);
  ASSERT_TRUE(pumpUntil([&] { return m->currentIndex() == 2; }));
  EXPECT_EQ(checks(*m), (QList<bool>{false, false, true}));
  EXPECT_EQ(m->size(), QSize(30, 12)) << "the picture's size once the entry changes";
  EXPECT_EQ(shownColour(*m), TestPictures::frameColour(2));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().at(0).toInt(), 2);
  ASSERT_TRUE(fixture.settle());
  EXPECT_EQ(messages(), before) << "nothing written back";
  // A value of no entry changes nothing.
  fromDevice(7);
  ASSERT_TRUE(fixture.settle());
  QCoreApplication::processEvents();
  EXPECT_EQ(m->currentIndex(), 2);
}

TEST_F(PullDownMenuTest, ChoosingAnEntryWritesItAndTheMenuStaysOpenUntilAClickInside)
{
  CPullDownMenu* m = makeBound();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy changed(m, &CPullDownMenu::valueChanged);
  CMenuObject* menu = m->menu();
  QTest::mousePress(m, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->owner(), m);
  // At the label's bottom-left corner (the platform may add its frame).
  EXPECT_LE((menu->pos() - m->mapToGlobal(m->rect().bottomLeft())).manhattanLength(), 4);
  // The release of the opening click, outside the menu, leaves it open.
  QTest::mouseRelease(menu, Qt::LeftButton, {}, QPoint(-4, -20));
  EXPECT_TRUE(menu->isVisible());
  EventCounter releases(m, QEvent::MouseButtonRelease);
  const QPoint entry1 = menu->actionGeometry(menu->actionOf(m->idList()[1])).center();
  QTest::mouseMove(menu, entry1);
  QTest::mouseClick(menu, Qt::LeftButton, {}, entry1);
  ASSERT_TRUE(pumpUntil([&] { return !menu->isVisible(); }));
  EXPECT_EQ(m->currentIndex(), 1);
  EXPECT_EQ(keyIn(), 1);
  EXPECT_EQ(checks(*m), (QList<bool>{false, true, false}));
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.last().at(0).toInt(), 1);
  EXPECT_GE(releases.count(), 1) << "the owner gets the release of its click";
}

TEST_F(PullDownMenuTest, SteppingStopsAtBothEndsAndToggleWraps)
{
  CPullDownMenu* m = makeBound();
  m->decMenu();
  EXPECT_EQ(m->currentIndex(), 0);
  m->incMenu();
  m->incMenu();
  EXPECT_EQ(m->currentIndex(), 2);
  EXPECT_EQ(keyIn(), 2);
  EXPECT_EQ(checks(*m), (QList<bool>{false, false, true}));
  QSignalSpy changed(m, &CPullDownMenu::valueChanged);
  m->incMenu();
  EXPECT_EQ(m->currentIndex(), 2);
  EXPECT_TRUE(changed.isEmpty());
  m->toggleImage();
  EXPECT_EQ(m->currentIndex(), 0);
  m->indexChanged(1);
  EXPECT_EQ(checks(*m), (QList<bool>{false, true, false}));
  m->indexChanged(5);
  EXPECT_EQ(m->currentIndex(), 1);
}

TEST_F(PullDownMenuTest, ADefaultResetChecksAndWritesEntryZero)
{
  CPullDownMenu* m = makeBound();
  m->indexChanged(2);
  ASSERT_EQ(keyIn(), 2);
  m->reset2defaults(0);
  EXPECT_EQ(m->currentIndex(), 0);
  EXPECT_EQ(checks(*m), (QList<bool>{true, false, false}));
  EXPECT_EQ(keyIn(), 0);
}

TEST_F(PullDownMenuTest, MoreEntriesThanPicturesReportsAndChangesNothing)
{
  CPullDownMenu* m = makeBound("a;b;c;d", 3);
  WarningCatcher warnings;
  m->indexChanged(3);
  EXPECT_TRUE(warnings.saw("ASSERT: \"id >= 0 && id < imgCount\" in Widgets/CPullDownMenu (182)"));
  EXPECT_EQ(m->currentIndex(), 0);
  EXPECT_EQ(keyIn(), 0);
  EXPECT_EQ(shownColour(*m), TestPictures::frameColour(0));
}

TEST(PullDownMenu, StripModeShowsSlicesAndOutOfRangeIndicesChangeNothing)
{
  TestPictures pictures;
  CPullDownMenu m;
  m.setPathPrefix(pictures.prefix());
  m.setImageList(pictures.strip("strip.png", QSize(40, 80), 4));
  m.setnSubImages(4);
  EXPECT_EQ(m.size(), QSize(40, 20));
  m.setMenuItemList("1;2;3;4");
  m.setCurrentImage(3);
  EXPECT_EQ(shownColour(m, QPoint(3, 0)), TestPictures::frameColour(3));
  EXPECT_EQ(shownColour(m, QPoint(39, 19)), TestPictures::frameColour(3));
  // In strip mode one image is loaded: toggling always gives entry 0.
  m.toggleImage();
  EXPECT_EQ(m.currentIndex(), 0);

  CPullDownMenu three;
  three.setPathPrefix(pictures.prefix());
  three.setImageList(pictures.plainList("p", QSize(10, 10), 3));
  WarningCatcher warnings;
  three.setCurrentImage(7);
  EXPECT_EQ(warnings.messages(), QStringList{"ASSERT: \"id >= 0 && id < imgCount\" in Widgets/CPullDownMenu (182)"});
  EXPECT_EQ(three.currentIndex(), 0);
}

TEST(PullDownMenu, AMenuWithoutEntriesOrPicturesIsSafe)
{
  CPullDownMenu m;
  WarningCatcher warnings;
  m.setMenuItemList(";;");
  EXPECT_TRUE(m.idList().isEmpty());
  m.incMenu();
  m.decMenu();
  EXPECT_EQ(m.currentIndex(), 0);
  EXPECT_TRUE(warnings.messages().isEmpty());
  m.setMenuItemList("a;b");
  // An empty list keeps the old entries.
  m.setMenuItemList("");
  EXPECT_EQ(m.menuItemList(), "a;b");
  EXPECT_EQ(m.menu()->count(), 2);
}

// The legends of the menu's entries, the checked one among them, start in one column: the checked
// entry's mark takes no room the others lack.
TEST_F(PullDownMenuTest, TheCheckedEntrysLegendStandsWhereTheOthersStand)
{
  CPullDownMenu* m = makeBound("500ms;1s;2s;3s;4s");
  window.show();
  fromDevice(2);
  ASSERT_TRUE(fixture.settle());
  CMenuObject* menu = m->menu();
  QTest::mousePress(m, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(menu->isVisible());
  ASSERT_EQ(checks(*m), (QList<bool>{false, false, true, false, false}));
  const QImage drawn = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The left edge of each legend: its first column lit like the text, right of the check mark's place.
  const QColor text = menu->palette().color(QPalette::Active, QPalette::Text);
  QList<int> lefts;
  for (int id : m->idList()) {
    const QRect entry = menu->actionGeometry(menu->actionOf(id));
    int left = -1;
    for (int x = entry.left() + 20; x <= entry.right() && left < 0; ++x)
      for (int y = entry.top(); y <= entry.bottom(); ++y)
        if (qGray(drawn.pixel(x, y)) > (qGray(text.rgb()) + qGray(drawn.pixel(entry.right() - 1, y))) / 2) {
          left = x;
          break;
        }
    lefts << left;
  }
  ASSERT_GT(lefts.front(), 0);
  for (int i = 1; i < lefts.size(); ++i)
    EXPECT_EQ(lefts[i], lefts.front()) << "entry " << i;
  menu->hide();
}
