// Scene records laid out like the current-scene image: collect, deliver (direct and checked),
// block skipping, deliver filters and recall-safe channels, flip-balance, and the conversion of
// every older scene layout and of the oldest channel-library layout.

#include "RecordTestModel.h"

#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/conversion/FaderLawTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Element numbers as m.element() and the deliver filters take them. The input elements 26, 27 and
// 34 lie inside the range 22 to 37 that the recall-safe test treats as input-channel values.
enum : quint32 {
  kInputFader = 27,
  kInputChannelPan = 26,
  kInputAUX = 34,
  kBusFader = 42,
  kBusBalance = 41,
  kStereoBalance = 77,
  kStereoFader = 78,
  kPlugin = 88,
  kSceneRecallSafeIn = 7,
  kBackupMemoryScene = 265,
};

// Gives each test a model at its defaults and a scene collection that delivers straight into
// memory. The collection works on m.root, so m is declared first and is destroyed last.
class SceneRecordTest : public ::testing::Test {
protected:
  RecordModel m;
  std::unique_ptr<TestCollection> scene;
  void SetUp() override
  {
    // Pairing stays off for these tests; the one that counts handler calls turns it on for itself.
    m.root.SetElmGroupPairEnable(0);
    // Current version 3, last version 5, laid out as a scene and delivered directly.
    scene = std::make_unique<TestCollection>(&m.root, SceneVerTable, 3, 5, true, true);
    scene->Initialize();
  }
  std::vector<quint8> collect()
  {
    std::vector<quint8> out(scene->GetDataSize());
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_EQ(scene->GetData(0, out.data(), quint32(out.size())), 0);
    return out;
  }
  // New values in every channel of every delivered scene row but the effects.
  void scramble(quint32 seed)
  {
    for (quint32 i = 0; i < SceneElements_003.numEntries; ++i) {
      const ElementTableEntry& row = SceneElements_003.entries[i];
      if (!(row.flags & kFieldDelivered) || row.element == 87 || row.element == 0)
        continue;
      CElement* e = m.element(row.element);
      // The seed differs by channel and element, so a value delivered to the wrong channel is
      // likely to show. The same seed always gives the same model, and the values are in range
      // because seededValue wraps them into the parameter's limits.
      for (quint32 p = row.firstParam; p <= row.lastParam; ++p)
        for (quint32 c = 0; c < e->GetNumChannels(); ++c)
          e->SetIndParamCore(c, p, seededValue(e, p, seed + c * 17 + row.element));
    }
  }
  quint8 editFlag() { return quint8(m.element(kBackupMemoryScene)->GetIndParam(0, 2)); }
};

// The first 5352 bytes of the 5354 must equal the scene image byte for byte; the last two hold the
// checksum and have no counterpart to compare here.
TEST_F(SceneRecordTest, CollectedSceneIsTheImage)
{
  scramble(5);
  const std::vector<quint8> rec = collect();
  const quint8* image = m.root.GetElmSceneBaseAddress();
  for (quint32 i = 0; i < 5352; ++i)
    EXPECT_EQ(rec[i], image[i]) << "byte " << i;
  EXPECT_TRUE(ChecksumHolds(rec.data(), 5354));
}

// Collects one set of values, overwrites the model with another, delivers the first and collects
// again. Both ways of writing must end in the same bytes, so the test makes its own collection for
// each mode instead of using the fixture's.
TEST_F(SceneRecordTest, DeliverGivesBackTheSameModelDirectAndChecked)
{
  for (bool binary : {true, false}) {
    SCOPED_TRACE(binary ? "direct" : "checked");
    TestCollection c(&m.root, SceneVerTable, 3, 5, true, binary);
    c.Initialize();
    scramble(binary ? 101 : 202);
    std::vector<quint8> rec(c.GetDataSize());
    ASSERT_EQ(c.GetData(0, rec.data(), quint32(rec.size())), 0);
    // The deliver may write into the buffer it is given, so a copy is kept to tell which bytes it
    // changed.
    const std::vector<quint8> saved = rec;
    scramble(binary ? 303 : 404);
    // Cleared so that the 1 expected below can only come from this delivery.
    m.element(kBackupMemoryScene)->SetIndParamCore(0, 2, 0);
    ASSERT_EQ(c.DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, rec.data()), 0);
    std::vector<quint8> back(c.GetDataSize());
    // The comparison stops two bytes short of the end to leave out the checksum.
    ASSERT_EQ(c.GetData(0, back.data(), quint32(back.size())), 0);
    // The model holds the record (whose checksum the preparation of the effects made stale).
    for (quint32 i = 0; i + 2 < rec.size(); ++i)
      EXPECT_EQ(back[i], rec[i]) << "byte " << i;
    // Only the effect utility switches of the record may have been set by the preparation.
    for (quint32 i = 0; i < rec.size(); ++i)
      if (rec[i] != saved[i]) {
        // The range ends before the checksum at 5352, so the deliver must leave the stored
        // checksum as it was.
        EXPECT_TRUE(i >= 4718 && i < 5067) << "byte " << i;
      }
    EXPECT_EQ(editFlag(), 1);
    EXPECT_EQ(m.root.GetRecalling(), 0);
  }
}

// The first deliver may change the effects and the record, so the scene is collected a second time
// to get a record that equals the model exactly. Marks and edit flag are then cleared, and
// delivering that record must leave both untouched.
TEST_F(SceneRecordTest, UnchangedSceneWritesAndMarksNothing)
{
  scramble(9);
  std::vector<quint8> rec = collect();
  ASSERT_EQ(scene->DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, rec.data()), 0);  // settles the effects
  rec = collect();
  for (quint32 n = 0; n <= 104; ++n)
    m.element(n)->ResetAllParamDirty(kDirtyAllFlags);
  m.element(kBackupMemoryScene)->SetIndParamCore(0, 2, 0);
  ASSERT_EQ(scene->DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, rec.data()), 0);
  for (quint32 n = 0; n <= 104; ++n)
    EXPECT_EQ(m.element(n)->GetElementDirty(8), 0) << "element " << n;
  EXPECT_EQ(editFlag(), 0);
}

// A deliver filter: 0 refuses the value, 1 lets it through. Only one channel of one parameter is
// refused, so the neighbouring channels show whether the refusal spreads.
quint8 refuseFaderOfChannel3(CElement**, quint32 element, quint32 param, quint32 channel, qint32, quint32)
{
  return element == kInputFader && param == 0 && channel == 3 ? 0 : 1;
}

// Keeps the input-channel values of every channel marked recall-safe in the scene.
quint8 recallSafeInputs(CElement** elements, quint32 element, quint32, quint32 channel, qint32, quint32)
{
  if (element < 22 || element > 37)
    return 1;
  return elements[kSceneRecallSafeIn]->GetIndParam(channel, 0) ? 0 : 1;
}

// The record holds 100 plus the channel number while the model holds 900. Channel 3 is refused and
// must keep 900 without a mark; channels 2 and 4 must take 102 and 104.
TEST_F(SceneRecordTest, FilterKeepsTheValuesItRefuses)
{
  CElement* fader = m.element(kInputFader);
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    fader->SetIndParamCore(c, 0, 100 + c);
  std::vector<quint8> rec = collect();
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    fader->SetIndParamCore(c, 0, 900);
  // Clears older marks, so that a mark found afterwards was made by the deliver.
  fader->ResetAllParamDirty(kDirtyAllFlags);
  scene->SetDeliverFilter(refuseFaderOfChannel3);
  ASSERT_EQ(scene->DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, rec.data()), 0);
  EXPECT_EQ(fader->GetIndParam(3, 0), 900);
  EXPECT_EQ(fader->GetIndParamDirty(3, 0, 8, 0), 0);
  EXPECT_EQ(fader->GetIndParam(2, 0), 102);
  EXPECT_EQ(fader->GetIndParam(4, 0), 104);
  EXPECT_EQ(fader->GetIndParamDirty(4, 0, 8, 0), 1);
}

// Channels 5 and 30 are protected and must keep the values of the second scramble, while channel 6
// must take those of the record.
TEST_F(SceneRecordTest, RecallSafeChannelsKeepTheirValues)
{
  scramble(21);
  std::vector<quint8> rec = collect();
  scramble(22);
  CElement* safe = m.element(kSceneRecallSafeIn);
  // The flags are set after both scrambles, which could otherwise overwrite them.
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    safe->SetIndParamCore(c, 0, c == 5 || c == 30 ? 1 : 0);
  // The record itself marks the same channels, so the safe flags stay as they are.
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    scene->InsertIndParamToBuf(kSceneRecallSafeIn, 0, quint16(c), c == 5 || c == 30 ? 1 : 0, rec.data());
  // Channel 5 of elements 22 to 37, one list per element, so element e is found at index e - 22.
  // Channel 30 is sampled by its fader alone.
  std::vector<std::vector<qint32>> kept;
  for (quint32 e = 22; e <= 37; ++e) {
    kept.push_back({});
    for (quint32 p = 0; p < m.element(e)->GetNumParams(); ++p)
      kept.back().push_back(m.element(e)->GetIndParam(5, p));
  }
  const qint32 fader30 = m.element(kInputFader)->GetIndParam(30, 0);
  scene->SetDeliverFilter(recallSafeInputs);
  ASSERT_EQ(scene->DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, rec.data()), 0);
  for (quint32 e = 22; e <= 37; ++e)
    for (quint32 p = 0; p < m.element(e)->GetNumParams(); ++p)
      EXPECT_EQ(m.element(e)->GetIndParam(5, p), kept[e - 22][p]) << e << " " << p;
  EXPECT_EQ(m.element(kInputFader)->GetIndParam(30, 0), fader30);
  // Without this check a filter that refused everything would pass as well.
  qint32 v = 0;
  ASSERT_EQ(scene->ExtractIndParamCore(kInputFader, 0, 6, &v, rec.data()), 0);
  EXPECT_EQ(m.element(kInputFader)->GetIndParam(6, 0), v);
}

// The stereo pair is recorded as -10 and 20 and must come back as 20 and -10; the bus pair -5 and
// 6 must come back in its own order.
TEST_F(SceneRecordTest, FlipBalanceSwapsStereoAndMatrixPairsOnly)
{
  CElement* st = m.element(kStereoBalance);
  CElement* bus = m.element(kBusBalance);
  st->SetIndParamCore(0, 0, -10);
  st->SetIndParamCore(1, 0, 20);
  bus->SetIndParamCore(0, 0, -5);
  bus->SetIndParamCore(1, 0, 6);
  std::vector<quint8> rec = collect();
  // The model has to differ from the record, because a scene row that already matches is passed
  // over whole and its pair would not be swapped.
  st->SetIndParamCore(0, 0, 0);
  st->SetIndParamCore(1, 0, 0);
  bus->SetIndParamCore(0, 0, 0);
  bus->SetIndParamCore(1, 0, 0);
  // Switched on only around the deliver, so the record was collected with the switch off.
  scene->SetFlipBalanceCh(1);
  ASSERT_EQ(scene->DeliverParamsFromBuffer(0, 0, kDirtyAllWOsmFlags, rec.data()), 0);
  scene->SetFlipBalanceCh(0);
  EXPECT_EQ(st->GetIndParam(0, 0), 20);
  EXPECT_EQ(st->GetIndParam(1, 0), -10);
  EXPECT_EQ(bus->GetIndParam(0, 0), -5);
  EXPECT_EQ(bus->GetIndParam(1, 0), 6);
}

// The version is a 16-bit number at byte 16. Version 4 is refused when values are to be delivered,
// yet the same record is accepted with enable zero, since then the rows are only marked: channel
// 39 is dirty although no value was read for it.
TEST_F(SceneRecordTest, WrongVersionAndEnableZero)
{
  std::vector<quint8> rec = collect();
  RecordWriteU16(&rec[16], 4);
  EXPECT_EQ(scene->DeliverParamsWithEnableCore(0, 8, 1, rec.data()), kMemWrongVersion);
  CElement* pan = m.element(kInputChannelPan);
  pan->ResetAllParamDirty(kDirtyAllFlags);
  EXPECT_EQ(scene->DeliverParamsWithEnableCore(0, 8, 0, rec.data()), 0);
  EXPECT_EQ(pan->GetIndParamDirty(39, 0, 8, 0), 1);
}

// Values of an old record: suit fields 0..255 (stored 8-bit), the rest inside their ranges.
struct OldValues {
  // Borrowed, not owned; the model must outlive this object because its ranges are read on each
  // call.
  RecordModel* m;
  // Null for a record whose fields are all stored in their current kinds.
  const ConvSuit* suit;
  qint32 operator()(quint32 e, quint32 p, quint32 k) const
  {
    // Gives the same answer for the same arguments, so a test can build a record with it and later
    // ask it what was stored. The third argument is the value's index in the row, which the tests
    // use as the channel number.
    for (quint32 i = 0; suit && i < suit->numEntries; ++i)
      if (suit->entries[i].element == e && suit->entries[i].param == p) {
        if (e == kPlugin)
          return 2;
        // The first three channels get the largest, the smallest nonzero and the zero value, so
        // the ends of the conversion are covered; channel 3 of parameter 0 gets 3 * 37 = 111, and
        // channel 7 wraps from 259 to 3.
        if (k < 3)
          return k == 0 ? 255 : k == 1 ? 1 : 0;
        return qint32((k * 37 + p * 11) % 256);
      }
    CElement* el = m->element(e);
    return seededValue(el, p, 1000 + k * 7 + e);
  }
};

// Builds a record in each older layout, scrambles the model so that it can't hold the values by
// chance, and sets the data. The scene collected afterwards must be of version 3 with a valid
// checksum, and the model must hold the converted values.
TEST_F(SceneRecordTest, OlderScenesConvertIntoCheckedCurrentRecords)
{
  struct Version {
    quint16 v;
    quint32 size;
    const ElementTable* table;
    const ConvSuit* suit;
  };
  // Versions 0 and 1 differ in layout but share a suit. Version 2 has none, so its values must
  // arrive unchanged.
  for (const Version& ver :
       {Version{0, 12032, &SceneElements_000, &ConvSuitVolmarV1ToTesk},
        Version{1, 6654, &SceneElements_001, &ConvSuitVolmarV1ToTesk}, Version{2, 6534, &SceneElements_002, nullptr}}) {
    SCOPED_TRACE(::testing::Message() << "version " << ver.v);
    const OldValues value{&m, ver.suit};
    const std::vector<quint8> old = BuildRecord(m.root, *ver.table, ver.suit, ver.v, value);
    ASSERT_EQ(old.size(), ver.size);
    EXPECT_EQ(scene->Stored(ver.table, ver.v), ver.size);
    scramble(77 + ver.v);
    ASSERT_EQ(scene->SetData(0, old.data(), quint32(old.size()), kDirtyAllWOsmFlags, 0), 0);
    const std::vector<quint8> rec = collect();
    EXPECT_TRUE(ChecksumHolds(rec.data(), quint32(rec.size())));
    EXPECT_EQ(RecordReadU16(&rec[16]), 3);
    CElement* fader = m.element(kInputFader);
    CElement* busFader = m.element(kBusFader);
    CElement* aux = m.element(kInputAUX);
    CElement* pan = m.element(kInputChannelPan);
    for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c) {
      const qint32 stored = value(kInputFader, 0, c);
      // The table is indexed only when there is a suit, because only then is the stored value
      // known to be within 0 to 255. Input faders and sends use the 10dB table; the bus and stereo
      // faders below use the 00dB one.
      const qint32 expected = ver.suit ? UpConvertFader10dB[stored] : stored;
      EXPECT_EQ(fader->GetIndParam(c, 0), expected) << "channel " << c;
      const qint32 send = value(kInputAUX, 5, c);
      EXPECT_EQ(aux->GetIndParam(c, 5), ver.suit ? UpConvertFader10dB[send] : send) << "channel " << c;
      EXPECT_EQ(pan->GetIndParam(c, 0), value(kInputChannelPan, 0, c)) << "channel " << c;
    }
    if (ver.suit) {
      // Channels 0, 1 and 2 were stored as 255, 1 and 0: the top maps to 1023, and both 1 and 0
      // map to 0.
      EXPECT_EQ(fader->GetIndParam(0, 0), 1023);
      EXPECT_EQ(fader->GetIndParam(1, 0), 0);
      EXPECT_EQ(fader->GetIndParam(2, 0), 0);
      // Plugin fields were stored as 2, which must become 0 here.
      EXPECT_EQ(m.element(kPlugin)->GetIndParam(0, 3), 0);
    }
    for (quint32 c = 0; c < 8; ++c) {
      const qint32 stored = value(kBusFader, 0, c);
      EXPECT_EQ(busFader->GetIndParam(c, 0), ver.suit ? UpConvertFader00dB[stored] : stored) << c;
    }
    EXPECT_EQ(m.element(kStereoFader)->GetIndParam(1, 0),
              ver.suit ? UpConvertFader00dB[value(kStereoFader, 0, 1)] : value(kStereoFader, 0, 1));
  }
}

// Imports a version 0 entry of 182 bytes into a buffer of the caller's and expects a version 1
// entry of 198 bytes there. The results are therefore read from dest and not from the model.
TEST_F(SceneRecordTest, OldChannelLibraryInputEntryConverts)
{
  TestCollection lib(&m.root, kTestChLibVerTable, 1, 2, false, false);
  lib.Initialize();
  EXPECT_EQ(lib.GetDataSize(), 198u);
  const OldValues value{&m, &ConvSuitVolmarV1ToTesk};
  const std::vector<quint8> old = BuildRecord(m.root, ChLibChElements_000, &ConvSuitVolmarV1ToTesk, 0, value);
  ASSERT_EQ(old.size(), 182u);
  // The destination is sized by the work size, not by the 198 bytes of the finished entry.
  std::vector<quint8> dest(lib.GetWorkSize());
  quint8 converted = 0;
  ASSERT_EQ(lib.ImportData(old.data(), quint32(old.size()), dest.data(), quint32(dest.size()), 0, &converted), 0);
  EXPECT_EQ(converted, 1);
  EXPECT_TRUE(ChecksumHolds(dest.data(), 198));
  EXPECT_EQ(RecordReadU16(&dest[16]), 1);
  qint32 v = 0;
  // Index 0 was stored as 255, so the fader and the send below both convert to 1023, while the pan
  // keeps its stored value.
  ASSERT_EQ(lib.ExtractIndParamCore(kInputFader, 0, 0, &v, dest.data()), 0);
  EXPECT_EQ(v, 1023);
  ASSERT_EQ(lib.ExtractIndParamCore(kInputAUX, 35, 0, &v, dest.data()), 0);
  EXPECT_EQ(v, 1023);
  ASSERT_EQ(lib.ExtractIndParamCore(kInputChannelPan, 0, 0, &v, dest.data()), 0);
  EXPECT_EQ(v, value(kInputChannelPan, 0, 0));
  // Cut short, it is refused and the destination is left alone.
  std::vector<quint8> cut(old.begin(), old.begin() + 150);
  // The checksum is renewed for the 150 bytes, so the size is what gets the record refused.
  WriteChecksum(cut);
  std::fill(dest.begin(), dest.end(), 0xCD);
  EXPECT_EQ(lib.ImportData(cut.data(), quint32(cut.size()), dest.data(), quint32(dest.size()), 0, &converted),
            kMemWrongDataSize);
  EXPECT_EQ(dest, std::vector<quint8>(dest.size(), 0xCD));
}

}  // namespace

namespace {

// Kept outside the handler, which is a plain function without state; it has to be zeroed before
// each deliver that is counted.
int gHandlerCalls = 0;
quint8 countingHandler(void**, ElementParams*, quint32)
{
  ++gHandlerCalls;
  return 1;
}

// The version 2 record has no suit and still counts as converted, so its values must pass the
// group handler, once for each of the 40 input channels. The collected current record must reach
// memory without a call.
TEST_F(SceneRecordTest, ConvertedRecordsGoThroughTheCheckedWriteAndCurrentOnesStraightIntoMemory)
{
  CElement* pan = m.element(kInputChannelPan);
  pan->SetGroupProcPtr(countingHandler);
  m.root.SetElmGroupPairEnable(1);
  const OldValues value{&m, nullptr};
  const std::vector<quint8> v2 = BuildRecord(m.root, SceneElements_002, nullptr, 2, value);
  // Sets each channel to something other than the record's value: 6 where the record has 5,
  // otherwise 5. A channel that already matched would not be written, and the count would fall
  // below 40.
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    pan->SetIndParamCore(c, 0, value(kInputChannelPan, 0, c) == 5 ? 6 : 5);
  gHandlerCalls = 0;
  ASSERT_EQ(scene->SetData(0, v2.data(), quint32(v2.size()), kDirtyAllWOsmFlags, 0), 0);
  EXPECT_EQ(gHandlerCalls, 40);
  EXPECT_TRUE(scene->IsBinaryDeliver());  // the forcing ends with the deliver
  // A current record is stored straight into element memory: the handler is not asked.
  std::vector<quint8> rec = collect();
  // The model took the record's values in the first deliver, so the channels are made to differ
  // once more.
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    pan->SetIndParamCore(c, 0, value(kInputChannelPan, 0, c) == 5 ? 6 : 5);
  gHandlerCalls = 0;
  ASSERT_EQ(scene->SetData(0, rec.data(), quint32(rec.size()), kDirtyAllWOsmFlags, 0), 0);
  EXPECT_EQ(gHandlerCalls, 0);
  EXPECT_EQ(pan->GetIndParam(7, 0), value(kInputChannelPan, 0, 7));
  pan->SetGroupProcPtr(nullptr);
}

// Each record breaks one thing at a time, so each error code can be traced to its cause. An intact
// record of the current version gives kMemNotAvailable.
TEST_F(SceneRecordTest, WholeRecordChecksOfTheMixerDataConversion)
{
  std::vector<quint8> rec = collect();
  EXPECT_EQ(scene->ConvertMixerData(rec.data(), quint32(rec.size()), CCollectionBase::kConvertForward),
            kMemNotAvailable);
  std::vector<quint8> bad = rec;
  // One bit is changed and the checksum is left as it was.
  bad[100] ^= 1;
  EXPECT_EQ(scene->ConvertMixerData(bad.data(), quint32(bad.size()), CCollectionBase::kConvertForward),
            kMemInvalidCheckSum);
  std::vector<quint8> longer = rec;
  longer.resize(rec.size() + 2);
  // With the checksum valid again, the two extra bytes are the only difference.
  WriteChecksum(longer);
  EXPECT_EQ(scene->ConvertMixerData(longer.data(), quint32(longer.size()), CCollectionBase::kConvertForward),
            kMemWrongDataSize);
  std::vector<quint8> v2 = rec;
  RecordWriteU16(&v2[16], 2);
  // Only the version number is old; with a valid checksum the record must be refused for its
  // version.
  WriteChecksum(v2);
  EXPECT_EQ(scene->ConvertMixerData(v2.data(), quint32(v2.size()), CCollectionBase::kConvertForward), kMemWrongVersion);
  // Ten bytes end before the version field at byte 16.
  EXPECT_EQ(scene->ConvertMixerData(rec.data(), 10, CCollectionBase::kConvertForward), kMemWrongDataSize);
  // One byte short of a full record is enough to be refused.
  std::vector<quint8> initial(rec.size() - 1);
  EXPECT_EQ(scene->GetInitialData(initial.data(), quint32(initial.size()), 0), kMemWrongDataSize);
  EXPECT_EQ(scene->GetModuleNum(0), 40);
  EXPECT_EQ(scene->GetModuleNum(6), 4);
}

}  // namespace
