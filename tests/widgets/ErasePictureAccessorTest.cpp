// The erase picture shared by the widgets (null draws the look into it, the marker takes the
// looked-up picture without drawing) and the property accessors the forms use by name.
#include "Widgets/CAux.h"
#include "Widgets/CDial.h"
#include "Widgets/CFader.h"
#include "Widgets/CNameEditor.h"
#include "Widgets/COnOffButton.h"
#include "Widgets/CPixmapMeter.h"
#include "Widgets/CPixmapSwitcher.h"
#include "Widgets/CPullDownMenu.h"
#include "Widgets/CRadioButton.h"
#include "Widgets/CTextSlider.h"
#include "Widgets/StateDisplayWidget.h"
#include "Widgets/base/MeterLevelIndex.h"

#include <QPixmapCache>
#include <QVariant>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

TEST(ErasePicture, NullDrawsTheLookIntoAFreshPictureOfTheWidgetsSize)
{
  CTextSlider slider(nullptr, "erasing");
  slider.resize(66, 18);
  // Before the first draw the slider has no picture of its size.
  slider.updateErasePixmap(nullptr);
  ASSERT_TRUE(slider.hasErasePixmap());
  EXPECT_EQ(slider.erasePixmap().size(), QSize(66, 18));
  const QImage first = slider.erasePixmap().toImage();
  slider.updateErasePixmap(nullptr);
  EXPECT_EQ(slider.erasePixmap().size(), QSize(66, 18));
  // A look that added to what was already in the picture, such as a translucent edge growing
  // denser, would differ here.
  EXPECT_EQ(slider.erasePixmap().toImage(), first) << "the same look drawn over the same picture";
}

TEST(ErasePicture, TheMarkerTakesTheCachedLookWithoutDrawing)
{
  // The pixmap cache is shared by the whole process, so entries left by other tests must not
  // answer the lookup, nor may this one's stay behind.
  QPixmapCache::clear();
  CFader fader(nullptr, "cachedFader");
  fader.resize(24, 120);
  QPixmap cached(24, 120);
  cached.fill(QColor(0x12, 0x34, 0x56));
  // classifyState() gives the key the fader looks its picture up by, so the fader's state must not
  // change between here and the update. The insert can fail, and the test would mean nothing then.
  ASSERT_TRUE(QPixmapCache::insert(fader.classifyState(), cached));
  fader.updateErasePixmap(CWidgetPaintBase::lookMarker());
  // Equal cache keys mean the very same pixmap data. A picture drawn afresh would have another key
  // even if its pixels were alike.
  EXPECT_EQ(fader.erasePixmap().cacheKey(), cached.cacheKey());
  QPixmapCache::clear();

  // The meter's look of its strip is looked up under its own key, the same way.
  CPixmapMeter meter(nullptr, "m");
  meter.resize(8, 8);
  QPixmap strip(8, 8);
  strip.fill(Qt::red);
  // The key is spelled out here and contains the name given to the meter, so it has to change
  // along with that name.
  ASSERT_TRUE(QPixmapCache::insert(QStringLiteral("CPixmapMeter/m/0"), strip));
  meter.updateErasePixmap(CWidgetPaintBase::lookMarker());
  EXPECT_EQ(meter.erasePixmap().cacheKey(), strip.cacheKey());
  QPixmapCache::clear();
}

namespace {

// One property checked by name. The factory makes a new object for each row, so no row sees a
// value set by another.
struct TRoundTrip {
  const char* className;
  std::function<QObject*()> make;
  const char* property;
  QVariant written;
  QVariant read;  // what the getter answers (the written value unless the member is narrower)
};

}  // namespace

TEST(Accessors, PropertiesRoundTripByName)
{
  auto button = [] { return static_cast<QObject*>(new COnOffButton); };
  auto dial = [] { return static_cast<QObject*>(new CDial); };
  // clang-format off
  const TRoundTrip cases[] = {
      {"COnOffButton", button, "onStateTrigger", int(COnOffButton::buttonPush), int(COnOffButton::buttonPush)},
      {"COnOffButton", button, "offStateTrigger", int(COnOffButton::buttonPush), int(COnOffButton::buttonPush)},
      {"COnOffButton", button, "bitMask", 0x0C, 0x0C},
      {"COnOffButton", button, "boolClipValue", 3, 3},
      {"COnOffButton", button, "clickDelay", 250, 250},
      {"COnOffButton", button, "invertedLogic", true, true},
      {"COnOffButton", button, "disableAutoHide", true, true},
      {"COnOffButton", button, "disabledUI", true, true},
      {"CRadioButton", [] { return static_cast<QObject*>(new CRadioButton); }, "onValue", 7, 7},
      {"CRadioButton", [] { return static_cast<QObject*>(new CRadioButton); }, "clickDelay", 40, 40},
      {"StateDisplayWidget", [] { return static_cast<QObject*>(new StateDisplayWidget); }, "booleanLogic", true, true},
      {"CFader", [] { return static_cast<QObject*>(new CFader); }, "tableId", 12, 12},
      {"CTextSlider", [] { return static_cast<QObject*>(new CTextSlider); }, "tableId", 33, 33},
      {"CTextSlider", [] { return static_cast<QObject*>(new CTextSlider); }, "useTableId", true, true},
      {"CTextSlider", [] { return static_cast<QObject*>(new CTextSlider); }, "rangeDiv", 10, 10},
      {"CTextSlider", [] { return static_cast<QObject*>(new CTextSlider); }, "valueLabel", QStringLiteral("ms"), QStringLiteral("ms")},
      {"CAux", [] { return static_cast<QObject*>(new CAux); }, "tableId", 4, 4},
      {"CNameEditor", [] { return static_cast<QObject*>(new CNameEditor); }, "trancateMode", int(CNameEditor::TrancateBothSpaces), int(CNameEditor::TrancateBothSpaces)},
      {"CDial", dial, "tableId", 5, 5},
      {"CDial", dial, "tblLookup", 2, 2},
      {"CDial", dial, "altAddress", 9, 9},
      {"CDial", dial, "disableDblBuffering", true, true},
      {"CDial", dial, "disableAutoHide", true, true},
      {"CDial", dial, "nImageCategories", 5, 5},
      {"CPixmapMeter", [] { return static_cast<QObject*>(new CPixmapMeter); }, "meterTableId", 1140, 1140},
      {"CPixmapMeter", [] { return static_cast<QObject*>(new CPixmapMeter); }, "boundList", QStringLiteral("10;20"), QStringLiteral("10;20")},
      {"CPixmapMeter", [] { return static_cast<QObject*>(new CPixmapMeter); }, "subDirection", int(CPixmapMeter::RowImages), int(CPixmapMeter::RowImages)},
      {"CPixmapMeter", [] { return static_cast<QObject*>(new CPixmapMeter); }, "undoEnable", true, true},
      {"CPullDownMenu", [] { return static_cast<QObject*>(new CPullDownMenu); }, "menuItemList", QStringLiteral("a;;b"), QStringLiteral("a;b")},
      {"CPullDownMenu", [] { return static_cast<QObject*>(new CPullDownMenu); }, "nSubImages", 4, 4},
      {"CPixmapSwitcher", [] { return static_cast<QObject*>(new CPixmapSwitcher); }, "tabArea", QRect(18, 27, 384, 13), QRect(18, 27, 384, 13)},
      {"CPixmapSwitcher", [] { return static_cast<QObject*>(new CPixmapSwitcher); }, "tabbed", true, true},
  };
  // clang-format on
  for (const TRoundTrip& c : cases) {
    // The objects are made without a parent, so the test has to delete them.
    std::unique_ptr<QObject> object(c.make());
    SCOPED_TRACE(std::string(c.className) + "::" + c.property);
    EXPECT_STREQ(object->metaObject()->className(), c.className);
    // Setting an undeclared name would add a dynamic property, which reads back whatever was
    // written. indexOfProperty finds declared properties only, so a misspelt name stops here.
    ASSERT_GE(object->metaObject()->indexOfProperty(c.property), 0) << "a real property";
    EXPECT_TRUE(object->setProperty(c.property, c.written));
    QVariant read = object->property(c.property);
    // A property of an enumeration type comes back as that type, while the table holds plain
    // numbers, so it is turned into an int before comparing.
    if (read.metaType().flags() & QMetaType::IsEnumeration)
      read = read.toInt();
    // The two values differ only for menuItemList: "a;;b" reads back as "a;b", without the empty
    // entry.
    EXPECT_EQ(read, c.read);
  }
}

TEST(Accessors, NarrowMembersKeepTheirBits)
{
  CDial dial;
  dial.setnImageCategories(9);
  // 9 is 1001 in binary and its three low bits are 001. Values up to 7 are kept whole, like the 5
  // in the table above.
  EXPECT_EQ(dial.nImageCategories(), 1) << "a 3-bit field";
  COnOffButton button;
  button.setInvertedLogic(true);
  EXPECT_TRUE(button.invertedLogic());
  // Setting one flag must leave the other alone.
  EXPECT_FALSE(button.disabledUI());
  button.setDisabledUI(true);
  // The qualified call asks the base's own getter, which shows that the button's setter reaches
  // the flag kept there and not just a copy in the button.
  EXPECT_TRUE(button.TMemProxy::disabledUI()) << "the bound object's flag";
}

TEST(MeterLevelIndex, CountsTheThresholdsNotAboveTheLevel)
{
  const unsigned short thresholds[] = {10, 20, 30};
  // A level equal to a threshold counts it: 9 gives 0 and 10 gives 1. The result runs from 0 to
  // the number of thresholds, so three of them make four possible indices. 0xFFFF must compare as
  // unsigned; taken as -1 it would give 0.
  const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {20, 2}, {29, 2}, {30, 3}, {99, 3}, {0xFFFF, 3}};
  for (const auto& [level, index] : cases)
    EXPECT_EQ(meterLevelIndex(thresholds, 3, quint16(level)), index) << level;
  EXPECT_EQ(meterLevelIndex(thresholds, 0, 50), 0);
  // A null table gives 0 even with a count of 3, so it must be tested before an entry is read.
  EXPECT_EQ(meterLevelIndex(nullptr, 3, 50), 0);
}
