// The composite bus-assign strip: the grid layout and the strip's size, the buttons' addresses, a
// press writing at once with the tracking picture for the click delay, inverted logic, the surround
// pictures by mode and assignment, the picture-list rules, and copy and paste per button.
#include "Widgets/CCompositeRouter.h"
#include "Widgets/CRouterChild.h"
#include "support/BuiltInPicture.h"
#include "support/SendMouse.h"

#include "KernelLayer/proxies/ParamInfo.h"
#include "KernelLayer/support/Utilities.h"
#include "WidgetFixtures.h"
#include "gallery/TBusAssignStrip.h"
#include "proxies/ProxyFixtures.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kRouting = 33;
constexpr int kBus1 = 3;  // kRoutingBus1..8: parameters 3..10
constexpr int kSurroundMode = 19;
// The parameter is the mode less 1 and the channel is the button: the 5.1 assignment of button 2
// is parameter 1 on channel 2.
constexpr int kSurroundAssign = 219;

class CompositeRouterTest : public ::testing::Test {
protected:
  static constexpr int kChannel = 3;

  // Eight bus buttons in two columns, as the channel strip has them.
  CCompositeRouter* makeStrip(bool pictures = true)
  {
    // The strip comes from the gallery page, so the margins, gaps and picture names expected below
    // are the ones set there. Without pictures a test can choose the button size itself.
    return NS_GalleryPage::busAssignStrip(&window, "router", pictures);
  }
  void write(int element, int param, int channel, long v)
  {
    // The element and channel are arguments here, because the surround settings lie outside the
    // routing element and are not stored on kChannel.
    f.s().setIndParam(element, param, channel, v, TServerValues::dirtyAllFlags(), kPostToDevice);
  }
  long read(int param) { return f.s().getIndParam(kRouting, param, kChannel, 0); }

  // Members are destroyed in reverse order: the window takes its strips with it before the server
  // goes.
  ProxyFixture f;
  QWidget window;
};

}  // namespace

TEST_F(CompositeRouterTest, GridLayoutAndFixedSize)
{
  WarningCatcher warnings;
  CCompositeRouter* strip = makeStrip(false);
  strip->setChildSize(QSize(20, 12));
  strip->layout();
  const QList<CRouterChild*> buttons = strip->buttons();
  ASSERT_EQ(buttons.size(), 8);
  // Buttons fill the grid row by row. A column step is 20 + 9 and a row step 12 + 1, so button 3,
  // in column 1 and row 1, lies at (34, 14).
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(buttons[k]->getRect(), QRect(5 + 29 * (k % 2), 1 + 13 * (k / 2), 20, 12)) << k;
  // The width is 5 + 20 + 9 + 20 + 5 = 59, with the margin on both sides. The height is 1 + 4 x 12
  // + 3 x 1 = 52, with the offset at the top only.
  EXPECT_EQ(strip->size(), QSize(59, 52));

  // Seven buttons in three columns: three rows, three columns wide.
  auto* seven = new CCompositeRouter(&window, "seven");
  seven->setNumChildren(7);
  seven->setChildSize(QSize(20, 12));
  seven->setNumColumns(3);
  // This strip sets no spacing, so the defaults show: gaps and side margins of 2 and nothing above
  // or below, which makes 68 x 40.
  EXPECT_EQ(seven->size(), QSize(20 * 3 + 2 * 2 + 2 * 2, 12 * 3 + 2 * 2 + 0));
  // Button 6 stands alone in the third row: 2 x (12 + 2) = 28.
  EXPECT_EQ(seven->buttons()[6]->getRect().topLeft(), QPoint(2, 28));
}

TEST_F(CompositeRouterTest, PictureListRules)
{
  CCompositeRouter* strip = makeStrip(false);
  const QSize before = strip->childSize();
  strip->setOnImageList(QString());
  EXPECT_EQ(strip->childSize(), before) << "an empty list changes nothing";
  strip->setOnImageList(QStringLiteral("NoSuchPicture.png;GalleryBus2_On.png"));
  EXPECT_EQ(strip->childSize(), before) << "a first picture that cannot be loaded keeps the size";
  // The list is stored as given although its first picture gave no size.
  EXPECT_EQ(strip->onImageList(), QStringLiteral("NoSuchPicture.png;GalleryBus2_On.png"));
  strip->setOnImageList(QStringLiteral("GalleryBus1_On.png;;GalleryBus2_On.png"));
  // The first picture of the list sets the size of all the buttons.
  EXPECT_EQ(strip->childSize(), QSize(24, 14));
  EXPECT_EQ(strip->onImageList(), QStringLiteral("GalleryBus1_On.png;GalleryBus2_On.png")) << "empty names dropped";
  // The grid follows the new size without a call of layout().
  EXPECT_EQ(strip->buttons()[1]->getRect(), QRect(5 + 24 + 9, 1, 24, 14));
  // The surround pictures change neither size nor layout.
  strip->setOnImageList2(QStringLiteral("GallerySurrLFE_On.png"));
  EXPECT_EQ(strip->childSize(), QSize(24, 14));
}

TEST_F(CompositeRouterTest, ButtonsAreBoundToTheBusesOfTheChannel)
{
  CCompositeRouter* strip = makeStrip();
  f.s().assignServerChannel(&window, kChannel);
  EXPECT_FALSE(strip->isHidden());
  const QList<CRouterChild*> buttons = strip->buttons();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(buttons[k]->namedAddress(), QStringLiteral("FEkInputRouting/kRoutingBus%1").arg(k + 1));
    EXPECT_TRUE(buttons[k]->connected()) << k;
    EXPECT_EQ(buttons[k]->mem_element(), kRouting);
    // Button k carries bus k + 1: button 5 is kRoutingBus6, parameter 8.
    EXPECT_EQ(buttons[k]->mem_index(), kBus1 + k);
    EXPECT_EQ(buttons[k]->mem_channel(), kChannel);
  }
  // The model's state reaches its button.
  write(kRouting, kBus1 + 5, kChannel, 1);
  // Switching on and then off makes sure that at least one of the two writes is a real change,
  // however the bus stood before.
  EXPECT_TRUE(pumpUntil([&] { return buttons[5]->isOn(); }));
  write(kRouting, kBus1 + 5, kChannel, 0);
  EXPECT_TRUE(pumpUntil([&] { return !buttons[5]->isOn(); }));
}

TEST_F(CompositeRouterTest, APressWritesAtOnceAndTheTrackingPictureStaysForTheDelay)
{
  CCompositeRouter* strip = makeStrip();
  strip->setClickDelay(20);
  f.s().assignServerChannel(&window, kChannel);
  CRouterChild* button = strip->buttons()[2];
  const QPoint at = button->getRect().center();
  // The state at the start is not fixed, so the values and the final picture are worked out from
  // this reading.
  const long before = read(kBus1 + 2);
  sendMouse(*strip, QEvent::MouseButtonPress, at);
  EXPECT_EQ(read(kBus1 + 2), long(before == 0)) << "written on the press";
  EXPECT_TRUE(button->tracking());
  // The buttons are drawn into the strip's own pixmap, so a button's look is cut out of it by its
  // rectangle.
  EXPECT_EQ(strip->erasePixmap().toImage().copy(button->getRect()), builtInPicture("GalleryBus3_tracking.png"));
  sendMouse(*strip, QEvent::MouseButtonRelease, at);
  EXPECT_TRUE(button->tracking()) << "the tracking picture stays for the delay";
  // A second press meanwhile is ignored.
  sendMouse(*strip, QEvent::MouseButtonPress, at);
  sendMouse(*strip, QEvent::MouseButtonRelease, at);
  // Had the second press counted, it would have toggled the bus back to its old state.
  EXPECT_EQ(read(kBus1 + 2), long(before == 0));
  EXPECT_TRUE(runUntil([&] { return !button->tracking(); }));
  EXPECT_EQ(strip->erasePixmap().toImage().copy(button->getRect()),
            builtInPicture(before == 0 ? "GalleryBus3_On.png" : "GalleryBus3_Off.png"));

  // Without pictures the button shows its outline, and the release ends the tracking at once.
  CCompositeRouter* bare = makeStrip(false);
  f.s().assignServerChannel(bare, kChannel);
  CRouterChild* b = bare->buttons()[0];
  sendMouse(*bare, QEvent::MouseButtonPress, b->getRect().center());
  EXPECT_TRUE(b->tracking());
  // The corner pixel belongs to the outline, which is black while the button is tracking.
  EXPECT_EQ(bare->erasePixmap().toImage().pixelColor(b->getRect().topLeft()), QColor(Qt::black));
  sendMouse(*bare, QEvent::MouseButtonRelease, b->getRect().center());
  EXPECT_FALSE(b->tracking());
}

TEST_F(CompositeRouterTest, InvertedLogicAndClipValue)
{
  CCompositeRouter* strip = makeStrip();
  strip->setInvertedLogic(true);
  // Written before the binding, so the button has to take its state from the value it finds.
  write(kRouting, kBus1, kChannel, 0);
  f.s().assignServerChannel(&window, kChannel);
  CRouterChild* button = strip->buttons()[0];
  EXPECT_TRUE(pumpUntil([&] { return button->isOn(); })) << "a value of 0 shows it on";
  sendMouse(*strip, QEvent::MouseButtonPress, button->getRect().center());
  EXPECT_FALSE(button->isOn());
  EXPECT_EQ(read(kBus1), 1);
  sendMouse(*strip, QEvent::MouseButtonRelease, button->getRect().center());
  // The next press has to wait for the end of the tracking, as a press during the delay is ignored
  // and the checks below would fail.
  EXPECT_TRUE(runUntil([&] { return !button->tracking(); }));
  sendMouse(*strip, QEvent::MouseButtonPress, button->getRect().center());
  EXPECT_TRUE(button->isOn());
  EXPECT_EQ(read(kBus1), 0) << "a button that is on writes 0";
}

TEST_F(CompositeRouterTest, SurroundPicturesByModeAndAssignment)
{
  CCompositeRouter* strip = makeStrip();
  f.s().assignServerChannel(&window, kChannel);
  // The same assignment can mean different channels: 3 is S in 3.1 but Rs in 5.1. A button beyond
  // those of the mode falls back to its own picture.
  const struct {
    int mode, button, assignment;
    const char* expected;  // the picture shown on
    // clang-format off
  } cases[] = {
      {0, 2, 3, "GalleryBus3_On.png"},    // stereo: the button's own picture
      {1, 2, 2, "GallerySurrC_On.png"},   // 3.1: assignment 2 carries C
      {1, 3, 3, "GallerySurrS_On.png"},
      {1, 4, 0, "GalleryBus5_On.png"},    // beyond the 3.1 buttons
      {2, 2, 3, "GallerySurrRs_On.png"},  // 5.1
      {2, 4, 5, "GallerySurrLFE_On.png"}, // 5.1's sixth channel is the LFE
      {2, 6, 0, "GalleryBus7_On.png"},    // beyond the 5.1 buttons, whatever the value
      {3, 6, 6, "GallerySurrLFE_On.png"}, // 6.1
      {3, 5, 5, "GallerySurrBs_On.png"},
      {3, 7, 0, "GalleryBus8_On.png"},
  };
  // clang-format on
  for (const auto& c : cases) {
    write(kSurroundMode, 0, 0, c.mode);
    // Stereo has no assignments: the parameter would be -1.
    if (c.mode > 0) {
      write(kSurroundAssign, c.mode - 1, c.button, c.assignment);
      // Shows that the model took the assignment unchanged, so that a wrong picture below can only
      // come from the strip's choice.
      ASSERT_EQ(f.s().getIndParam(kSurroundAssign, c.mode - 1, c.button, 0), c.assignment);
    }
    // The picture is asked for directly, which needs no repaint and does not depend on the bus
    // being on.
    EXPECT_EQ(strip->getImage(true, false, c.button).toImage(), builtInPicture(c.expected))
        << c.mode << " " << c.button << " " << c.assignment;
  }
  // A change of the mode repaints the strip through its notifiers.
  write(kSurroundMode, 0, 0, 2);
  // In 5.1 the C channel is assignment 4, not 2 as in 3.1, so the picture waited for needs both
  // this write and the change of mode.
  write(kSurroundAssign, 1, 0, 4);
  CRouterChild* first = strip->buttons()[0];
  const QImage off = builtInPicture("GallerySurrC_Off.png");
  EXPECT_TRUE(pumpUntil([&] { return strip->erasePixmap().toImage().copy(first->getRect()) == off; }));
  // The mode belongs to the model, not to the strip, so it is put back to stereo.
  write(kSurroundMode, 0, 0, 0);
}

TEST_F(CompositeRouterTest, CopyWritesARecordPerButtonAndPasteKeepsToItsElement)
{
  CCompositeRouter* strip = makeStrip();
  f.s().assignServerChannel(&window, kChannel);
  for (int k = 0; k < 8; ++k)
    write(kRouting, kBus1 + k, kChannel, k % 2);
  // Odd buttons are on and even ones off. Button 7 is written last, so its state is the one waited
  // for.
  EXPECT_TRUE(pumpUntil([&] { return strip->buttons()[7]->isOn(); }));
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  QDataStream out(&buffer);
  for (CRouterChild* b : strip->buttons())
    b->copyParameters(out, 0);
  EXPECT_EQ(buffer.size(), 8 * TParamInfo::kStreamSize);
  buffer.seek(0);
  QDataStream in(&buffer);
  for (int k = 0; k < 8; ++k) {
    TParamInfo record;
    // Stops at a record that cannot be read, since its fields would mean nothing in the checks
    // below.
    ASSERT_TRUE(record.read(in));
    EXPECT_EQ(record.paramIndex, kBus1 + k);
    EXPECT_EQ(record.value, k % 2);
  }
  // The cast gives both pairs the same type, which the braced list needs. The fader record comes
  // first, while bus 1 is still 0 from the loop above; the routing record then sets it to 1.
  for (const auto& [element, expected] : {std::pair{int(kElInputFader), 0L}, std::pair{kRouting, 1L}}) {
    QBuffer paste;
    paste.open(QIODevice::ReadWrite);
    QDataStream w(&paste);
    TParamInfo record;
    record.elementIndex = qint16(element);
    record.paramIndex = quint8(kBus1);
    record.libraryBase = 1;
    record.channel = kChannel;
    record.value = 1;
    record.write(w);
    paste.seek(0);
    QDataStream r(&paste);
    strip->buttons()[0]->pasteParameters(r, 0);
    EXPECT_EQ(read(kBus1), expected) << element;
  }
  // A second count replaces the buttons.
  WarningCatcher warnings;
  QPointer<CRouterChild> old = strip->buttons()[0];
  strip->setNumChildren(4);
  EXPECT_TRUE(warnings.saw("m_numChildren == 0"));
  // The old buttons are destroyed within the call, so a list taken from buttons() earlier holds
  // dangling pointers afterwards.
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(strip->buttons().size(), 4);
}
