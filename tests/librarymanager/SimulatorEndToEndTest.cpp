// End to end: the internal operator's store, title, protect, colour and clear of an effect-library
// entry reach the device simulator's effect library as library function requests.
#include "sync/SyncFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <gtest/gtest.h>

namespace {

struct Rows : TLibraryListRows {
  int numRows() const override { return 221; }
  CLibOperatorBasic* partnerOperator() const override { return nullptr; }
};

}  // namespace

TEST(LibrarySimulatorEndToEnd, InternalCommandsReachTheDevicesEffectLibrary)
{
  NS_LookupUtility::AddRef();
  {
    SimulatorFixture f;
    f.server->setHardOnline();
    ASSERT_TRUE(pumpUntil([&] { return f.server->isOnlineState(); }));
    LibraryDiskData disks(LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                          LibraryDiskTables::defaultDiskIds);
    disks.assignServer(f.server.get());
    disks.setCurrentDisk(6);
    Rows rows;
    CLibOperatorIntGen op(&rows, 6);
    op.assignServer(f.server.get());
    op.setFileData(&disks);

    const quint16 number = 130;
    const int entry = f.server->convertIndexToParamChng(6, number);
    const int before = f.simulator.functionsAnswered();

    ASSERT_EQ(op.storeLibrary(number), 0);
    EXPECT_TRUE(f.simulator.library().entry(entry).valid);
    ASSERT_EQ(op.setTitle(number, QStringLiteral("Through the wire")), 0);
    EXPECT_EQ(f.simulator.library().entry(entry).title, QByteArray("Through the wire"));
    ASSERT_EQ(op.setProtect(number, true), 0);
    EXPECT_TRUE(f.simulator.library().entry(entry).protect);
    ASSERT_EQ(op.setProtect(number, false), 0);
    EXPECT_FALSE(f.simulator.library().entry(entry).protect);
    ASSERT_EQ(op.setLCDBackColor(number, 3), 0);
    EXPECT_EQ(f.simulator.library().entry(entry).colour, 3);
    ASSERT_EQ(op.clearLibrary(number, false), 0);
    EXPECT_FALSE(f.simulator.library().entry(entry).valid);
    EXPECT_EQ(f.simulator.functionsAnswered() - before, 6);
  }
  NS_LookupUtility::Release();
}
