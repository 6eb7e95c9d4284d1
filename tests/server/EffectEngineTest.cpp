// The device server's effect display engine: made by every reset, and effect words that the
// unit's effect type shows nowhere are refused as values from the device.
#include "ServerFixtures.h"

#include "CElement.h"
#include "EffectDisp/CEffectDisp.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr unsigned long kEffect = 87;

TEST(EffectEngine, ResetMakesAnEngineOverTheModel)
{
  ServerFixture f;
  ASSERT_NE(f.server->effectDisp(), nullptr);
  EXPECT_EQ(f.server->effectDisp()->elements(), f.server->elements());
  f.server->elements()[300]->SetIndParamCore(0, 2, 1);
  f.server->reset2defaults();
  ASSERT_NE(f.server->effectDisp(), nullptr);
  EXPECT_EQ(f.server->effectDisp()->elements(), f.server->elements());
  EXPECT_EQ(f.server->getIndParam(300, 2, 0), 0) << "freeze play of unit 0 is cleared";
  EXPECT_EQ(f.server->getElementDirty(300, TMemAPIBasic::dirtyAllFlags()), 0);
}

TEST(EffectEngine, DeviceValueOfAWordWithoutPositionChangesNothing)
{
  ServerFixture f;
  const unsigned long mask = TMemAPIBasic::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParamAndDirty(kEffect, 49, 0, 0, mask), 0);  // a reverb: offset 15 is shown nowhere
  ASSERT_TRUE(f.settle());
  pumpUntil([] { return true; });
  BoundObject hidden, shown;
  f.server->registerObserver(&hidden, TMemAPIBasic::buildUniqueKey(kEffect, 31, 0));
  f.server->registerObserver(&shown, TMemAPIBasic::buildUniqueKey(kEffect, 16, 0));
  f.server->setDocumentDirty(false);
  const long before = f.server->getIndParam(kEffect, 31, 0);

  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 31, 0, before + 1, mask), -108);
  EXPECT_EQ(f.server->getIndParam(kEffect, 31, 0), before);
  EXPECT_FALSE(f.server->documentDirty());
  EXPECT_EQ(f.server->getIndParamDirty(kEffect, 31, 0, TMemAPIBasic::dirtyAllFlags(), 0), 0);

  // A shown word is taken and its observers hear of it; the hidden one heard nothing.
  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 16, 0, f.server->getIndParam(kEffect, 16, 0) + 1, mask), 0);
  EXPECT_TRUE(pumpUntil([&] { return shown.onGui.load() > 0; }));
  EXPECT_TRUE(f.settle());
  pumpUntil([] { return true; });
  EXPECT_EQ(hidden.onGui.load(), 0);
  EXPECT_EQ(hidden.offGui.load(), 0);

  // An edit of the recalled library entry is not refused.
  EXPECT_EQ(f.server->setIndParamAndDirty(kEffect, 31, -1, before + 1, mask), 0);
  EXPECT_EQ(f.server->getIndParam(kEffect, 31, 0), before + 1);
  f.server->unregisterObserver(&hidden, TMemAPIBasic::buildUniqueKey(kEffect, 31, 0));
  f.server->unregisterObserver(&shown, TMemAPIBasic::buildUniqueKey(kEffect, 16, 0));
}

}  // namespace

namespace {

TEST(EffectParams, AddressesReachTheEnginesPositions)
{
  ServerFixture f;
  const unsigned long mask = TMemAPIBasic::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 49, 0, 41, mask), 0);  // freeze
  FX_PRMINFO info{};
  std::memset(&info, 0x5A, sizeof info);
  const FX_PRMINFO before = info;
  EXPECT_FALSE(f.server->getFxParam(info, 87, 54, 0, FxMask::kAll));
  EXPECT_EQ(std::memcmp(&info, &before, sizeof info), 0) << "info untouched";
  EXPECT_FALSE(f.server->getFxParam(info, 87, 16, 4, FxMask::kAll)) << "no such unit";

  ASSERT_TRUE(f.server->getFxParam(info, 87, 22, 0, FxMask::kName));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "[SAMPLE]");
  ASSERT_TRUE(f.server->getFxParam(info, 87, 21, 0, FxMask::kName));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "START   ");
  ASSERT_TRUE(f.server->getFxParam(info, 87, 48, 0, FxMask::kName | FxMask::kParam));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "MIX BAL.");
  EXPECT_EQ(info.param, 48u);

  ASSERT_EQ(f.server->setIndParamAndDirty(87, 49, 0, 0, mask), 0);  // a reverb
  EXPECT_TRUE(f.server->isHiddenFxParam(0, 10));
  EXPECT_FALSE(f.server->isHiddenFxParam(0, 0));
  EXPECT_TRUE(f.server->isHiddenFxParam(0, 66)) << "no tempo";
  EXPECT_TRUE(f.server->isHiddenFxParam(0, 40));
}

}  // namespace

namespace {

TEST(EffectParams, DisplayStringsOfEffectValues)
{
  ServerFixture f;
  const unsigned long mask = TMemAPIBasic::dirtyAllWOkarvFlags();
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 49, 0, 7, mask), 0);  // mono delay
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 50, 0, 120, mask), 0);
  QString text;
  QPixmap picture;
  EXPECT_EQ(f.server->getDisplayStringForEffectValue(0, 7, text, picture, 5), 1);  // NOTE
  EXPECT_EQ(text, QStringLiteral("005.png"));
  f.server->getDisplayStringForEffectValue(0, 7, text, picture, 40);
  EXPECT_EQ(text, QStringLiteral("40")) << "no picture outside the set";
  f.server->getDisplayStringForEffectValue(0, 66, text, picture, 120);
  EXPECT_EQ(text, QStringLiteral("120 BPM"));
  f.server->getDisplayStringForEffectValue(4, 0, text, picture, 0);
  EXPECT_EQ(text, QStringLiteral("INF")) << "a failing query";
  // By address: an element that is no effect position gives "None".
  f.server->getDisplayStringForEffectValue(27, 0, 0, text, picture, 0);
  EXPECT_EQ(text, QStringLiteral("None"));
  f.server->getDisplayStringForEffectValue(87, 50, 0, text, picture, 0);
  EXPECT_EQ(text, QStringLiteral("120 BPM"));
  // The licensed compressor's ratio at its last value is infinite.
  f.server->elements()[87]->SetIndParamCore(0, 49, 83);  // an add-on type, placed as a recall would
  FX_PRMINFO info{};
  ASSERT_TRUE(f.server->getFxParam(info, 87, 20, 0, FxMask::kName));
  EXPECT_STREQ(reinterpret_cast<const char*>(info.name), "RATIO   ");
  ASSERT_EQ(f.server->setIndParamAndDirty(87, 20, 0, 120, mask), 0);
  f.server->getDisplayStringForEffectValue(87, 20, 0, text, picture, 120);
  EXPECT_EQ(text, QStringLiteral("INF"));
  // Through the value tables' effect hand-over.
  QString viaTables;
  f.server->getDisplayStringForValue(0, 4096 + 0, viaTables, picture, 0, 0);
  EXPECT_FALSE(viaTables.isEmpty());
}

}  // namespace
