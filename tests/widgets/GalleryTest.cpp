// The widget gallery bound to a device server online with the device simulator: every widget shows
// its state, and values changed in the gallery reach the device.
#include "gallery/TWidgetGallery.h"

#include "KernelLayer/support/Utilities.h"
#include "WidgetFixtures.h"
#include "Widgets/CLabelDisplay.h"
#include "Widgets/CMovieWidget.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/StateDisplayWidget.h"
#include "support/HostWithSimulator.h"

#include <QMovie>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TovraSimulator::Address deviceAddress(const TWidgetGallery::TBinding& b)
{
  // Library base 1: the element index is the element number.
  return TovraSimulator::Address{1, quint16(b.element), quint8(b.param), quint8(b.channel)};
}

class GalleryTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(host.connected());
    ASSERT_TRUE(runUntil([&] { return host.server()->isOnlineState(); }));
    gallery = std::make_unique<TWidgetGallery>(*host.server());
    gallery->show();
  }
  void TearDown() override { gallery.reset(); }

  HostWithSimulator host{50};
  std::unique_ptr<TWidgetGallery> gallery;
};

}  // namespace

TEST_F(GalleryTest, EveryWidgetShowsItsState)
{
  TWidgetGallery& g = *gallery;
  EXPECT_FALSE(g.muteOff->isOn());
  EXPECT_TRUE(g.muteOn->isOn());
  EXPECT_TRUE(g.muteTracking->tracking());
  EXPECT_EQ(g.muteTracking->erasePixmap().cacheKey(), g.muteTracking->trackingState().cacheKey());
  EXPECT_TRUE(g.bypassInverted->isOn());
  EXPECT_TRUE(g.linkMask->isOn());
  EXPECT_TRUE(g.selectOn->isOn());
  EXPECT_TRUE(g.selectBlinking->blinking());
  EXPECT_FALSE(g.selectOn->blinking());
  EXPECT_EQ(QList<bool>({g.radios[0]->isChecked(), g.radios[1]->isChecked(), g.radios[2]->isChecked()}),
            QList<bool>({false, true, false}));
  EXPECT_EQ(g.radioState->value(), 3);
  EXPECT_EQ(g.labelNormal->mode(), 0);
  EXPECT_EQ(g.labelAlternate->mode(), 1);
  EXPECT_EQ(g.labelAlternate->text(), QStringLiteral("-\u221E dB"));
  EXPECT_EQ(g.labelAlternate->modeText(0), "GAIN");
  ASSERT_EQ(g.states.size(), 9);
  for (int v = 0; v <= 8; ++v)
    EXPECT_EQ(g.states[v]->value(), v);
  const QImage placeholder = g.placeholderOnly->pixmapObject(0).toImage();
  EXPECT_EQ(g.states[8]->pixmapObject(8).toImage(), placeholder) << "the ninth state has no picture";
  EXPECT_NE(g.states[3]->pixmapObject(3).toImage(), placeholder);
  EXPECT_EQ(g.nameEditor->text(), "Hall 2");
  EXPECT_EQ(g.movie->currentMovie(), 0);
  EXPECT_EQ(g.movie->movie()->state(), QMovie::Running);

  // The blinking key follows the server's blink clock.
  const qint64 before = g.selectBlinking->erasePixmap().cacheKey();
  ASSERT_TRUE(runUntil([&] { return g.selectBlinking->erasePixmap().cacheKey() != before; }));
  // The window's picture shows through the sections and around the texts of the labels in them.
  QString backName = "GalleryBack.png";
  const QImage back = NS_Utilities::loadPixmap(backName).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shot = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), back.size());
  for (const QPoint& p : {QPoint(16, 104), QPoint(700, 480), QPoint(720, 60)})
    EXPECT_EQ(shot.pixel(p), back.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(GalleryTest, ValuesSetInTheGalleryReachTheDevice)
{
  TWidgetGallery& g = *gallery;
  // The gallery's own values went to the device (those that differ from the model's defaults).
  ASSERT_TRUE(runUntil([&] { return host.device().value(deviceAddress(TWidgetGallery::kChoice)) == 3; }));
  ASSERT_TRUE(runUntil([&] { return host.device().value(deviceAddress(TWidgetGallery::kLink)) == 0x0D; }));

  QTest::mouseClick(g.muteOff, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(g.muteOff->isOn());
  ASSERT_TRUE(runUntil([&] { return host.device().value(deviceAddress(TWidgetGallery::kMuteOff)) == 1; }));

  QTest::mouseClick(g.radios[2], Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_TRUE(runUntil([&] { return host.device().value(deviceAddress(TWidgetGallery::kChoice)) == 4; }));
  EXPECT_EQ(g.radioState->value(), 4);

  // A value changed at the device reaches the gallery's widgets.
  host.simulator().changeValue(deviceAddress(TWidgetGallery::kMuteOn), 0);
  ASSERT_TRUE(runUntil([&] { return !g.muteOn->isOn(); }));
  host.simulator().changeValue(deviceAddress(TWidgetGallery::kChoice), 2);
  ASSERT_TRUE(runUntil([&] { return g.radios[0]->isChecked() && g.radioState->value() == 2; }));
}
