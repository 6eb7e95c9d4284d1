// Helpers of the library manager tests: a device server that records the library requests and
// synchronisations it is asked for, a list of rows for the operators, and effect records.
#pragma once

#include "server/ServerFixtures.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "memAPI2/library/CEffectLibrary.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

#include <memory>

constexpr int kEffectKind = kLibEffect;
constexpr int kEffectDisk = 7;  // the disk of the effect library in the window's disk order
constexpr int kEffectRecord = 88;

struct FunctionRequest {
  int kind;
  unsigned short module;
  unsigned short target;
  unsigned short number;
  unsigned short id;
  bool operator==(const FunctionRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FunctionRequest& r)
{
  return out << "{" << r.kind << "," << r.module << "," << r.target << "," << r.number << ",0x" << std::hex << r.id
             << std::dec << "}";
}

// A server that keeps the function requests, undo requests and synchronisations it is asked for
// instead of sending them.
class RecordingLibServer : public SyncRecordingServer {
public:
  int postFunctionRequest(int kind, unsigned short module, unsigned short target, unsigned short number,
                          unsigned short id) const override
  {
    requests << FunctionRequest{kind, module, target, number, id};
    return 0;
  }
  int postUndoRequest() const override
  {
    ++undoRequests;
    return 0;
  }
  void clearRecords()
  {
    requests.clear();
    undoRequests = 0;
    sends.clear();
    syncs.clear();
  }
  mutable QList<FunctionRequest> requests;
  mutable int undoRequests = 0;
};

// The rows of a list and its partner's operator, as the list view gives them.
struct TestRows : TLibraryListRows {
  explicit TestRows(int rows = 0) : rows(rows) {}
  int numRows() const override { return rows; }
  CLibOperatorBasic* partnerOperator() const override { return partner; }
  int rows;
  CLibOperatorBasic* partner = nullptr;
};

struct LibServerFixture : ::testing::Test {
  LibServerFixture()
  {
    NS_LookupUtility::AddRef();
    server = std::make_unique<RecordingLibServer>();
    server->assignTransport(new RecordingTransport);
    pumpUntil([&] { return server->memApiTaskObject() != nullptr; });
    disks = std::make_unique<LibraryDiskData>(
        LibraryDiskTables::kNumDefaultDisks, LibraryDiskTables::defaultDiskDataInit, LibraryDiskTables::defaultDiskIds);
    disks->assignServer(server.get());
    disks->setCurrentDisk(kEffectKind);
  }
  ~LibServerFixture() override
  {
    disks.reset();
    server->requestTermination();
    server.reset();
    NS_LookupUtility::Release();
  }

  CEffectLibrary* effects() const { return dynamic_cast<CEffectLibrary*>(server->mixer()->GetLibrary()[kEffectKind]); }

  // A valid effect record: a factory program with its own title (checksum renewed).
  QByteArray effectRecord(int preset, const char* title) const
  {
    QByteArray r(kEffectRecord, 0);
    auto* bytes = reinterpret_cast<quint8*>(r.data());
    server->lock();
    effects()->GetData(quint16(preset), bytes, kEffectRecord);
    quint8 text[17] = {};
    for (int i = 0; i < 16 && title[i]; ++i)
      text[i] = quint8(title[i]);
    effects()->SetTitleToBuffer(bytes, text);
    server->unlock();
    return r;
  }
  // The record in the console's form.
  QByteArray consoleForm(QByteArray record) const
  {
    server->lock();
    effects()->ConvertMixerData(reinterpret_cast<quint8*>(record.data()), quint32(record.size()),
                                CCollectionBase::kConvertBackward);
    server->unlock();
    return record;
  }
  QByteArray disk(int index) const
  {
    return disks->isValidItem(unsigned(index))
               ? QByteArray(disks->getItemData(unsigned(index)), disks->getItemSize(unsigned(index)))
               : QByteArray();
  }
  void setDisk(int index, const QByteArray& record)
  {
    disks->setItemData(unsigned(index), record.isNull() ? nullptr : record.constData(), unsigned(record.size()));
  }
  // An effect-library entry of the device model, or null when it holds no data.
  QByteArray internal(int number) const
  {
    QByteArray r(kEffectRecord, 0);
    server->lock();
    const bool valid = effects()->HasValidData(quint16(number)) &&
                       effects()->GetData(quint16(number), reinterpret_cast<quint8*>(r.data()), kEffectRecord) == 0;
    server->unlock();
    return valid ? r : QByteArray();
  }
  void setInternal(int number, const QByteArray& record)
  {
    server->setData(kEffectKind, quint16(number), record.constData(), quint32(record.size()), 4095, 1);
  }
  // The current title of an effect unit.
  QByteArray unitTitle(int unit)
  {
    quint8 t[17] = {};
    server->lock();
    effects()->GetCurrentTitle(0, quint16(unit), t);
    server->unlock();
    return QByteArray(reinterpret_cast<char*>(t), 16);
  }

  std::unique_ptr<RecordingLibServer> server;
  std::unique_ptr<LibraryDiskData> disks;
};
