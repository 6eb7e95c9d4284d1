// The setup, control, program, user-key and layer collections on the device model: record sizes,
// headers and checksums, the import's checks and their order, length faults, collect then deliver,
// the setup filter and the conversion of an old user-defined layer record.

#include "RecordTestModel.h"

#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/CSetupCollection.h"
#include "memAPI2/collections/RecordField.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum : quint32 { kProgram = 4, kControl = 5, kUdefLayer = 6, kUdefKey = 8, kSetup = 9, kAsgnLayer = 11 };
constexpr quint32 kCollectionSlots[] = {kProgram, kControl, kUdefLayer, kUdefKey, kSetup, kAsgnLayer};

// Writes a value into every element channel that a delivered row of the collection covers.
void fillCovered(RecordModel& m, CCollectionBase* c, quint16 r, quint32 seed)
{
  const ElementTable* t = c->TableOfVersion(c->GetCurrentVersion());
  for (quint32 i = 0; i < t->numEntries; ++i) {
    const ElementTableEntry& row = t->entries[i];
    if (!(row.flags & kFieldDelivered))
      continue;
    CElement* e = m.element(row.element);
    quint32 c0 = 0;
    if ((row.flags & kFieldChannelMode) == kChannelsAtRecord)
      c0 = r;
    if ((row.flags & kFieldChannelMode) == kChannelsPerRecord)
      c0 = quint32(row.channels) * r;
    for (quint32 p = row.firstParam; p <= row.lastParam; ++p)
      for (quint32 k = 0; k < row.channels && c0 + k < e->GetNumChannels(); ++k)
        e->SetIndParamCore(c0 + k, p, seededValue(e, p, seed + 31 * (c0 + k) + 7 * i));
  }
}

std::vector<quint8> record(CCollectionBase* c, quint16 r)
{
  std::vector<quint8> out(c->GetDataSize());
  EXPECT_EQ(c->GetData(r, out.data(), quint32(out.size())), 0);
  return out;
}

class CollectionRecordTest : public ::testing::Test {
protected:
  RecordModel m;
  void SetUp() override { m.root.SetElmGroupPairEnable(0); }  // the records alone, no change handlers
};

TEST_F(CollectionRecordTest, SizesBanksAndPlainSlots)
{
  struct Expect {
    quint32 slot, size, banks, current;
  };
  for (const Expect& x : {Expect{kProgram, 150, 1, 0}, Expect{kControl, 5494, 1, 2}, Expect{kUdefLayer, 1894, 4, 1},
                          Expect{kUdefKey, 54, 8, 2}, Expect{kSetup, 2038, 1, 3}, Expect{kAsgnLayer, 54, 4, 0}}) {
    CCollectionBase* c = m.collection(x.slot);
    ASSERT_TRUE(c->IsReady()) << x.slot;
    EXPECT_EQ(c->GetDataSize(), x.size) << x.slot;
    EXPECT_EQ(c->GetNumBanks(), x.banks) << x.slot;
    EXPECT_EQ(c->GetCurrentVersion(), x.current) << x.slot;
  }
  EXPECT_EQ(m.collection(kUdefLayer)->GetWorkSize(), 2822u);
  EXPECT_NE(dynamic_cast<CSetupCollection*>(m.collection(kSetup)), nullptr);
  for (quint32 slot : {0u, 1u, 2u, 3u, 7u, 10u}) {
    CCollectionBase* c = m.collection(slot);
    ASSERT_NE(c, nullptr);
    quint8* address = nullptr;
    quint32 size = 0;
    quint8 buffer[64] = {};
    EXPECT_EQ(c->GetDataInfo(0, &address, &size), kMemNotAvailable);
    EXPECT_EQ(c->GetData(0, buffer, sizeof buffer), kMemNotAvailable);
    EXPECT_EQ(c->SetData(0, buffer, sizeof buffer, kDirtyAllWOsmFlags, 0), kMemNotAvailable);
    EXPECT_EQ(c->DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, buffer), kMemNotAvailable);
  }
}

TEST_F(CollectionRecordTest, EveryRecordHasBlankTitleVersionAndValidChecksum)
{
  m.element(1)->SetIndParamCore(0, 0, 0);  // bytes 16-17 carry the collection's version regardless
  for (quint32 slot : kCollectionSlots) {
    CCollectionBase* c = m.collection(slot);
    for (quint16 r = 0; r < c->GetNumBanks(); ++r) {
      const std::vector<quint8> rec = record(c, r);
      for (int i = 0; i < 16; ++i)
        EXPECT_EQ(rec[i], 0x20) << slot;
      EXPECT_EQ(RecordReadU16(&rec[16]), c->GetCurrentVersion()) << slot;
      EXPECT_EQ(rec[18], 0) << slot;
      EXPECT_TRUE(ChecksumHolds(rec.data(), quint32(rec.size()))) << slot;
      quint8* address = nullptr;
      quint32 size = 0;
      ASSERT_EQ(c->GetDataInfo(r, &address, &size), 0);
      EXPECT_EQ(size, c->GetDataSize());
      EXPECT_EQ(std::vector<quint8>(address, address + size), rec);
    }
    std::vector<quint8> buffer(c->GetDataSize());
    EXPECT_EQ(c->GetData(c->GetNumBanks(), buffer.data(), quint32(buffer.size())), kMemOutOfRange);
    std::vector<quint8> small(c->GetDataSize() - 1, 0xAB);
    EXPECT_EQ(c->GetData(0, small.data(), quint32(small.size())), kMemOutOfRange);
    EXPECT_EQ(small, std::vector<quint8>(small.size(), 0xAB));
  }
}

TEST_F(CollectionRecordTest, CollectThenDeliverGivesBackTheSameModel)
{
  for (quint32 slot : {kProgram, kControl, kUdefLayer, kUdefKey, kAsgnLayer}) {
    CCollectionBase* c = m.collection(slot);
    for (quint16 r = 0; r < c->GetNumBanks(); ++r) {
      SCOPED_TRACE(::testing::Message() << "slot " << slot << " record " << r);
      fillCovered(m, c, r, 11 + r);
      const std::vector<quint8> saved = record(c, r);
      fillCovered(m, c, r, 977 + r);
      ASSERT_NE(record(c, r), saved);
      ASSERT_EQ(c->SetData(r, saved.data(), quint32(saved.size()), kDirtyAllWOsmFlags, 0), 0);
      EXPECT_EQ(record(c, r), saved);
    }
  }
  // User-key record 7 carries bank 7: channel 7 of kSetupUserDefine.
  CCollectionBase* keys = m.collection(kUdefKey);
  CElement* userDefine = m.element(132);
  userDefine->SetIndParamCore(7, 3, seededValue(userDefine, 3, 5) ^ 0);
  const std::vector<quint8> rec7 = record(keys, 7);
  EXPECT_EQ(qint32(rec7[19 + 3]), userDefine->GetIndParam(7, 3));
}

TEST_F(CollectionRecordTest, DeliveringTheCurrentValuesMarksNothing)
{
  CCollectionBase* c = m.collection(kControl);
  CElement* table = m.element(218);
  const std::vector<quint8> rec = record(c, 0);
  table->ResetAllParamDirty(kDirtyAllFlags);
  ASSERT_EQ(c->SetData(0, rec.data(), quint32(rec.size()), kDirtyAllWOsmFlags, 0), 0);
  EXPECT_EQ(table->GetElementDirty(8), 0);
  // With enable 0 the record is not read, but every delivered field is marked.
  std::vector<quint8> garbage(rec.size(), 0x5A);
  ASSERT_EQ(c->DeliverParamsWithEnableCore(0, 8, 0, garbage.data()), 0);
  EXPECT_EQ(table->GetIndParamDirty(113, 47, 8, 0), 1);
  EXPECT_EQ(record(c, 0), rec);
}

TEST_F(CollectionRecordTest, ChangedByteFailsTheChecksumAndChangesNothing)
{
  for (quint32 slot : kCollectionSlots) {
    CCollectionBase* c = m.collection(slot);
    const std::vector<quint8> rec = record(c, 0);
    for (quint32 at : {0u, 18u, 19u, quint32(rec.size()) / 2, quint32(rec.size()) - 3, quint32(rec.size()) - 1}) {
      std::vector<quint8> bad = rec;
      bad[at] ^= 0x01;
      EXPECT_EQ(c->SetData(0, bad.data(), quint32(bad.size()), kDirtyAllWOsmFlags, 0), kMemInvalidCheckSum)
          << "slot " << slot << " byte " << at;
    }
    EXPECT_EQ(record(c, 0), rec);
  }
}

TEST_F(CollectionRecordTest, ImportChecksVersionThenChecksumThenSize)
{
  CCollectionBase* c = m.collection(kControl);
  std::vector<quint8> rec = record(c, 0);
  std::vector<quint8> dest(c->GetWorkSize());
  quint8 converted = 9;
  // A version above the highest answers -9 before the checksum is looked at.
  std::vector<quint8> v5 = rec;
  RecordWriteU16(&v5[16], 5);
  EXPECT_EQ(c->ImportData(v5.data(), quint32(v5.size()), dest.data(), quint32(dest.size()), 0, &converted),
            kMemWrongVersion);
  EXPECT_EQ(converted, 0);
  // A version without a table: -9.
  std::vector<quint8> v1 = rec;
  RecordWriteU16(&v1[16], 1);
  WriteChecksum(v1);
  EXPECT_EQ(c->ImportData(v1.data(), quint32(v1.size()), dest.data(), quint32(dest.size()), 0, &converted),
            kMemWrongVersion);
  // A bad checksum answers -2 even when the size is wrong too.
  std::vector<quint8> longer = rec;
  longer.push_back(0);
  longer.push_back(0);
  longer[20] ^= 0xFF;
  EXPECT_EQ(c->ImportData(longer.data(), quint32(longer.size()), dest.data(), quint32(dest.size()), 0, &converted),
            kMemInvalidCheckSum);
  // A good checksum over the wrong size: -6.
  WriteChecksum(longer);
  EXPECT_EQ(c->ImportData(longer.data(), quint32(longer.size()), dest.data(), quint32(dest.size()), 0, &converted),
            kMemWrongDataSize);
  EXPECT_EQ(c->ImportData(rec.data(), quint32(rec.size()), dest.data(), quint32(dest.size()), 0, &converted), 0);
  EXPECT_EQ(converted, 0);
  EXPECT_TRUE(std::equal(rec.begin(), rec.end(), dest.begin()));
}

TEST_F(CollectionRecordTest, RecordsShorterThanTheirHeaderOrLayoutAreRefused)
{
  CCollectionBase* c = m.collection(kUdefLayer);
  const std::vector<quint8> before = record(c, 2);
  std::vector<quint8> dest(c->GetWorkSize(), 0xEE);
  quint8 converted = 0;
  // Shorter than the header: nothing of it is read.
  const quint8 tiny[6] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
  EXPECT_EQ(c->SetData(2, tiny, sizeof tiny, kDirtyAllWOsmFlags, 0), kMemWrongDataSize);
  EXPECT_EQ(c->ImportData(tiny, 17, dest.data(), quint32(dest.size()), 2, &converted), kMemWrongDataSize);
  // An old record cut short, with a checksum that holds over what is left.
  std::vector<quint8> old =
      BuildRecord(m.root, UdefRmtElements_000, nullptr, 0, [](quint32, quint32, quint32) { return 0x41; });
  ASSERT_EQ(old.size(), 2822u);
  old.resize(2000);
  WriteChecksum(old);
  EXPECT_EQ(c->SetData(2, old.data(), quint32(old.size()), kDirtyAllWOsmFlags, 0), kMemWrongDataSize);
  EXPECT_EQ(c->ImportData(old.data(), quint32(old.size()), dest.data(), quint32(dest.size()), 2, &converted),
            kMemWrongDataSize);
  EXPECT_EQ(dest, std::vector<quint8>(dest.size(), 0xEE));
  EXPECT_EQ(c->ConvertData(old.data(), quint32(old.size()), dest.data(), quint32(dest.size()), 2), kMemWrongDataSize);
  EXPECT_EQ(dest, std::vector<quint8>(dest.size(), 0xEE));
  EXPECT_EQ(record(c, 2), before);
}

TEST_F(CollectionRecordTest, OldUserLayerRecordConvertsIntoItsChannels)
{
  CCollectionBase* c = m.collection(kUdefLayer);
  CElement* names = m.element(152);
  CElement* forms = m.element(153);
  auto value = [&](quint32 e, quint32 p, quint32 k) -> qint32 {
    CElement* el = m.element(e);
    return seededValue(el, p, 3 + k * 13 + e);
  };
  const std::vector<quint8> old = BuildRecord(m.root, UdefRmtElements_000, nullptr, 0, value);
  ASSERT_EQ(old.size(), 2822u);
  // Channels outside record 2 keep their values.
  const qint32 outside = names->GetIndParam(48, 0);
  ASSERT_EQ(c->SetData(2, old.data(), quint32(old.size()), kDirtyAllWOsmFlags, 0), 0);
  for (quint32 k = 0; k < 16; ++k) {
    for (quint32 p = 0; p < 20; ++p)
      EXPECT_EQ(names->GetIndParam(32 + k, p), value(152, p, k)) << k << " " << p;
    for (quint32 p = 0; p < 48; ++p)
      EXPECT_EQ(forms->GetIndParam(32 + k, p), value(153, p, k)) << k << " " << p;
  }
  EXPECT_EQ(names->GetIndParam(48, 0), outside);
  const std::vector<quint8> now = record(c, 2);
  EXPECT_TRUE(ChecksumHolds(now.data(), quint32(now.size())));
  EXPECT_EQ(RecordReadU16(&now[16]), 1);
}

TEST_F(CollectionRecordTest, SetupFilterKeepsItsValues)
{
  CCollectionBase* c = m.collection(kSetup);
  CElement* dio = m.element(162);
  const std::vector<quint8> rec = record(c, 0);
  // Change a filtered and an unfiltered value, then deliver the saved record.
  const qint32 p50 = dio->GetIndParam(0, 50), p45 = dio->GetIndParam(0, 45);
  dio->SetIndParamCore(0, 50, p50 == dio->GetIndParamMin(50) ? dio->GetIndParamMax(50) : dio->GetIndParamMin(50));
  dio->SetIndParamCore(0, 45, p45 ? 0 : 1);
  const qint32 changed50 = dio->GetIndParam(0, 50);
  ASSERT_NE(changed50, p50);
  dio->ResetAllParamDirty(kDirtyAllFlags);
  ASSERT_EQ(c->SetData(0, rec.data(), quint32(rec.size()), kDirtyAllWOsmFlags, 0), 0);
  EXPECT_EQ(dio->GetIndParam(0, 50), changed50);
  EXPECT_EQ(dio->GetIndParamDirty(0, 50, 8, 0), 0);
  EXPECT_EQ(dio->GetIndParam(0, 45), p45);
  EXPECT_EQ(dio->GetIndParamDirty(0, 45, 8, 0), 1);

  struct Pair {
    quint32 element, param;
    quint8 passes;
  };
  for (const Pair& x :
       {Pair{139, 2, 0}, Pair{139, 1, 1}, Pair{150, 2, 0}, Pair{162, 46, 0}, Pair{162, 69, 0}, Pair{162, 45, 1},
        Pair{173, 0, 0}, Pair{173, 1, 1}, Pair{276, 3, 0}, Pair{276, 4, 1}, Pair{276, 7, 1}, Pair{276, 8, 0},
        Pair{276, 13, 0}, Pair{276, 14, 1}, Pair{276, 19, 0}, Pair{128, 0, 1}})
    EXPECT_EQ(setup_DeliverFilter(nullptr, x.element, x.param, 3, 1, 8), x.passes) << x.element << " " << x.param;
}

TEST_F(CollectionRecordTest, OldSetupRecordIsRefusedAndTheCallersRecordStaysAsItWas)
{
  CCollectionBase* c = m.collection(kSetup);
  std::vector<quint8> old(4700, 0x11);
  RecordWriteU16(&old[16], 0);
  WriteChecksum(old);
  const std::vector<quint8> copy = old;
  const std::vector<quint8> before = record(c, 0);
  EXPECT_EQ(c->SetData(0, old.data(), quint32(old.size()), kDirtyAllWOsmFlags, 0), kMemWrongVersion);
  EXPECT_EQ(old, copy);
  EXPECT_EQ(record(c, 0), before);
  // Setup records of version 2 have no table either.
  std::vector<quint8> v2 = before;
  RecordWriteU16(&v2[16], 2);
  WriteChecksum(v2);
  EXPECT_EQ(c->SetData(0, v2.data(), quint32(v2.size()), kDirtyAllWOsmFlags, 0), kMemWrongVersion);
}

TEST_F(CollectionRecordTest, SingleFieldAccess)
{
  CCollectionBase* c = m.collection(kSetup);
  std::vector<quint8> rec = record(c, 0);
  // kSetupMachineConfig starts at 172: the 0-channel kAutomixCopyBank row still aligns.
  quint32 offset = 0, bit = 0, count = 0;
  ASSERT_EQ(c->GetIndParamOffset(&SetUpElements_003, 144, 0, 0, &offset, &bit, &count), 0);
  EXPECT_EQ(offset, 172u);
  EXPECT_EQ(count, 1u);
  // A bit field of 40 channels: value 10 sits in bit 2 of the second byte.
  ASSERT_EQ(c->GetIndParamOffset(&SetUpElements_003, 167, 0, 10, &offset, &bit, &count), 0);
  EXPECT_EQ(offset, 1573u);
  EXPECT_EQ(bit, 2u);
  EXPECT_EQ(c->GetIndParamOffset(&SetUpElements_003, 167, 0, 40, &offset, &bit, &count), kMemOutOfRange);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(c->GetIndParamOffset(nullptr, 167, 0, 0, &offset, &bit, &count), kMemOutOfRange);

  const qint32 current = m.element(235)->GetIndParam(5, 0);
  qint32 value = -1;
  ASSERT_EQ(c->ExtractIndParamCore(235, 0, 5, &value, rec.data()), 0);
  EXPECT_EQ(value, current);
  EXPECT_EQ(c->InsertIndParamToBuf(235, 0, 5, current, rec.data()), kMemSameParam);
  EXPECT_EQ(c->InsertIndParamToBuf(235, 0, 5, current + 1, rec.data()), 0);
  ASSERT_EQ(c->ExtractIndParamCore(235, 0, 5, &value, rec.data()), 0);
  EXPECT_EQ(value, current + 1);
  EXPECT_FALSE(ChecksumHolds(rec.data(), quint32(rec.size())));
  // The bit as it stood before the write: the call sets it.
  const int bitWrite = rec[1573] & 4 ? kMemSameParam : 0;
  EXPECT_EQ(c->InsertIndParamToBuf(167, 0, 10, 7, rec.data()), bitWrite);
  EXPECT_NE(rec[1573] & 4, 0);
  RecordWriteU16(&rec[16], 4);
  EXPECT_EQ(c->ExtractIndParamCore(235, 0, 5, &value, rec.data()), kMemWrongVersion);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(c->InsertIndParamToBuf(235, 0, 5, 1, rec.data()), kMemOutOfRange);
}

}  // namespace
