// An effect word outside the range its parameter has in the unit's effect type never lands in the
// built-in device, whichever way it comes: the editor's change of it (which the device refuses as
// the device does, without a word back) leaves the device's word in the range, and the device's
// value stays what the editor and the device last agreed on or the nearest the range allows.
#include "online/OnlineFixtures.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "support/HostWithSimulator.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace word_outside_its_range {

TEST(WordOutsideItsRange, TheEditorsChangeOfAWordPastItsRangeLeavesTheDevicesWordInTheRange)
{
  HostWithSimulator host(50);
  ASSERT_TRUE(host.connected());
  TMemAPI& server = *host.server();
  ASSERT_TRUE(runUntil([&] { return server.isOnlineState(); }));
  // INI.DLY, the second word of effect unit 0's hall: 0 to 125.0 ms.
  const TovraSimulator::Address iniDelay = TovraSimulator::effectAddress(TovraSimulator::kFirstWord + 1, 0);
  const int type = host.device().value(TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0)) & 0xFF;
  const FX_PRMCTL& record = FxTables::record(type, 1);
  ASSERT_EQ(record.max, 1250) << record.name;
  const qint32 before = host.device().value(iniDelay);
  const int taken = host.device().changesTaken();
  server.setIndParam(Elem::kEffect, Param::kEffect::kEffectParam2, 0, 1500, TServerValues::dirtyAllFlags(),
                     kPostToDevice);
  // The editor either sends it (the device refuses it) or keeps it in the range itself.
  const bool sent = runUntil([&] { return host.device().changesTaken() > taken; }, 5.0);
  const qint32 now = host.device().value(iniDelay);
  std::printf("the editor %s; the device holds %d (it held %d), the editor %ld\n",
              sent ? "sent the change" : "sent nothing", now, before,
              server.getIndParam(Elem::kEffect, Param::kEffect::kEffectParam2, 0));
  std::fflush(stdout);
  EXPECT_GE(now, record.min);
  EXPECT_LE(now, record.max);
  EXPECT_TRUE(now == before || now == record.max) << now;
}

}  // namespace word_outside_its_range
