// The device keeps its whole memory across a quit and a restart of the host, as a device does: an
// entry stored before the quit is there after the restart, and recalled it is loaded on the device,
// read back from the device through a device -> computer synchronisation.
#include "SyncFixtures.h"

#include "SimulatorEffectRecord.h"
#include "SimulatorMemoryFile.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "session/THostDeviceMemory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

using DeviceEntry = SimulatorEffectLibrary::Entry;

constexpr int kEditEntryOnWire = 8192;
constexpr int kStoredEntry = 150;

QByteArray memoryFunctionRequest(int code, int index, const QByteArray& payload)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x10, code, (index >> 7) & 0x7F, index & 0x7F});
  m.append(payload);
  m.append(char(0xF7));
  return m;
}

QByteArray memoryRecallRequest(int entry, int unit)
{
  return memoryFunctionRequest(0x04, entry, bytes({0, unit}));
}

QByteArray memoryStoreRequest(int unit, int entry)
{
  return memoryFunctionRequest(0x24, entry, bytes({0, unit}));
}

QByteArray memoryTitleRequest(int index, const QByteArray& title)
{
  return memoryFunctionRequest(0x44, index, SimulatorEffectLibrary::paddedTitle(title));
}

// A library request sent on the editor's port; whether the device answered it (did it).
bool sendOnEditorPort(SimulatorFixture& f, const QByteArray& request)
{
  const int before = f.simulator.functionsAnswered();
  f.transport->write(int(request.size()), request.constData());
  return f.simulator.functionsAnswered() == before + 1;
}

HRESULT fetchFromDevice(SimulatorFixture& f, TMemAPIBasic::LibrarySelection* selection)
{
  HRESULT result = -1;
  std::thread job([&] { result = f.server->syncPcWithConsole(true, nullptr, selection); });
  job.join();
  return result;
}

TMemAPIBasic::LibrarySelection* unitZeroCurrentData()
{
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][256] = true;
  return selection;
}

// The device's memory as the host keeps it beside the session at quit, and reads it at start.
void keepBesideSession(const TovraSimulator& device, const QString& session)
{
  THostDeviceMemory memory(session);
  QString said;
  memory.read(true, &said);
  QString cleared;
  ASSERT_TRUE(memory.save(SimulatorMemoryFile::encode(device.memory()), session, &said, &cleared))
      << said.toStdString();
  EXPECT_EQ(cleared, QString()) << "nothing was left beside the session";
  EXPECT_EQ(said, THostDeviceMemory::fileFor(session));
}

void startWithKeptMemory(TovraSimulator& device, const QString& session)
{
  THostDeviceMemory memory(session);
  QString why;
  const std::optional<QByteArray> kept = memory.read(true, &why);
  ASSERT_TRUE(kept.has_value()) << why.toStdString();
  SimulatorMemoryFile::Memory decoded;
  ASSERT_EQ(SimulatorMemoryFile::decode(*kept, decoded, &why), SimulatorMemoryFile::kOk) << why.toStdString();
  device.restore(decoded);
}

TEST(DeviceMemoryAcrossRuns, AStoredEntryRecalledAfterARestartIsLoadedOnTheDevice)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  DeviceEntry stored;
  {
    // First run: a factory program in unit 0, retitled and stored into a user entry; then the quit.
    SimulatorFixture f;
    ASSERT_TRUE(sendOnEditorPort(f, memoryRecallRequest(3, 0)));
    ASSERT_TRUE(sendOnEditorPort(f, memoryTitleRequest(kEditEntryOnWire, "Kept Over A Quit")));
    ASSERT_TRUE(sendOnEditorPort(f, memoryStoreRequest(0, kStoredEntry)));
    stored = f.simulator.library().entry(kStoredEntry);
    ASSERT_TRUE(stored.valid);
    ASSERT_EQ(stored.title, QByteArray("Kept Over A Quit"));
    keepBesideSession(f.simulator, session);
  }

  // Second run: the device starts with what it kept.
  SimulatorFixture f;
  ASSERT_FALSE(f.simulator.library().entry(kStoredEntry).valid) << "a device fresh from power-on holds no entry 150";
  EXPECT_FALSE(sendOnEditorPort(f, memoryRecallRequest(kStoredEntry, 0)))
      << "the factory memory has nothing to recall there";
  startWithKeptMemory(f.simulator, session);
  EXPECT_EQ(f.simulator.library().entry(kStoredEntry), stored);
  // Another program first, so that only the recall can bring the stored one into unit 0.
  ASSERT_TRUE(sendOnEditorPort(f, memoryRecallRequest(1, 0)));
  ASSERT_NE(f.simulator.editBuffer(0).title, stored.title);
  ASSERT_TRUE(sendOnEditorPort(f, memoryRecallRequest(kStoredEntry, 0)));

  // The device's current data, read back from the device into the editor.
  ASSERT_EQ(fetchFromDevice(f, unitZeroCurrentData()), S_OK);
  const QByteArray fromDevice = f.editorImage('E', 256);
  DeviceEntry read;
  ASSERT_TRUE(SimulatorEffectRecord::entry(fromDevice, read));
  EXPECT_EQ(read.title, QByteArray("Kept Over A Quit"));
  EXPECT_EQ(read.words, stored.words);
  EXPECT_EQ(read.version, stored.version);
}

TEST(DeviceMemoryAcrossRuns, TheWholeMemoryComesBackAsItWasKept)
{
  QTemporaryDir dir;
  const QString session = dir.filePath(QStringLiteral("studio.session"));
  TovraSimulator first(0);
  const TovraSimulator::Address source =
      TovraSimulator::wireAddress(Elem::kSetupDIOParam, Param::kSetupDIOParam::kDIOSL6SRC78Bt, 0);
  first.setValue(source, 1);
  first.handle(memoryStoreRequest(2, 200));
  first.setBulkImage('m', 256, QByteArray("a scene image as it came"));
  first.setIndexTable(0, QByteArray("\x01\x02\x03", 3));
  keepBesideSession(first, session);

  TovraSimulator second(0);
  startWithKeptMemory(second, session);
  EXPECT_EQ(second.memory(), first.memory());
  EXPECT_EQ(second.value(source), 1);
  EXPECT_TRUE(second.library().entry(200).valid);
  EXPECT_EQ(second.library().recalled(2), 200);
  EXPECT_EQ(second.bulkImage('m', 256), QByteArray("a scene image as it came"));
  EXPECT_EQ(second.bulkImage('S', 256), first.bulkImage('S', 256));
}

}  // namespace
