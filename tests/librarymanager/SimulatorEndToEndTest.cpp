// End to end: the internal operator's store, title, protect, colour and clear of an effect-library
// entry reach the device simulator's effect library as library function requests, and the device's
// answers to them are not carried out a second time.
#include "sync/SyncFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "memAPI2/library/LibraryKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Rows : TLibraryListRows {
  int numRows() const override { return 221; }
  CLibOperatorBasic* partnerOperator() const override { return nullptr; }
};

// The Library window's list of the device's effect library, on the server.
struct DeviceList {
  explicit DeviceList(TMemAPI* server)
  {
    disks.assignServer(server);
    disks.setCurrentDisk(kLibEffect);
    op.assignServer(server);
    op.setFileData(&disks);
  }
  LibraryDiskData disks{LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit,
                        LibraryDiskTables::defaultDiskIds};
  Rows rows;
  CLibOperatorIntGen op{&rows, kLibEffect};
};

}  // namespace

TEST(LibrarySimulatorEndToEnd, InternalCommandsReachTheDevicesEffectLibrary)
{
  NS_LookupUtility::AddRef();
  {
    SimulatorFixture f;
    f.server->setHardOnline();
    ASSERT_TRUE(pumpUntil([&] { return f.server->isOnlineState(); }));
    DeviceList list(f.server.get());
    CLibOperatorIntGen& op = list.op;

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

// The device answers each operation the library list carried out first on the editor's library:
// the answer is not carried out a second time, so that the library's undo takes back the operation
// and not the copy of it (a second recall or store overwrote what the undo returns to; a second
// undo redid).
TEST(LibrarySimulatorEndToEnd, AnAnswerOfTheListsOwnOperationIsNotCarriedOutAgain)
{
  NS_LookupUtility::AddRef();
  {
    const struct {
      const char* name;
      std::function<qint16(CLibOperatorIntGen&)> operation;
    } cases[] = {
        {"a recall", [](CLibOperatorIntGen& op) { return op.recallLibrary(3, TServerValues::dirtyAllFlags()); }},
        {"a store", [](CLibOperatorIntGen& op) { return op.storeLibrary(130); }},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      SimulatorFixture f;
      f.server->setHardOnline();
      ASSERT_TRUE(pumpUntil([&] { return f.server->isOnlineState(); }));
      DeviceList list(f.server.get());
      CLibOperatorIntGen& op = list.op;
      auto unitProgram = [&] {
        QList<long> values;
        for (int p = 0; p <= Param::kEffect::kEffectType; ++p)
          values.append(f.server->getIndParam(Elem::kEffect, p, 0));
        return values;
      };
      const QList<long> program = unitProgram();
      const bool held = f.server->hasValidData(kLibEffect, 130);

      ASSERT_EQ(c.operation(op), 0);
      ASSERT_EQ(op.executeMemAPIUndo(op.targetModule(), TServerValues::dirtyAllFlags()), 0);
      EXPECT_EQ(unitProgram(), program) << "the editor's unit is back to its program";
      EXPECT_EQ(f.server->hasValidData(kLibEffect, 130), held);
      EXPECT_EQ(f.simulator.editBuffer(0).words, TovraSimulator(0).editBuffer(0).words) << "and so is the device's";
      EXPECT_EQ(f.simulator.library().entry(130).valid, held);
    }
  }
  NS_LookupUtility::Release();
}
