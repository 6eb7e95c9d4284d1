// The device server's effect display engine: made by every reset, and effect words that the
// unit's effect type shows nowhere are refused as values from the device.
#include "ServerFixtures.h"

#include "CElement.h"
#include "EffectDisp/CEffectDisp.h"

#include <gtest/gtest.h>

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
