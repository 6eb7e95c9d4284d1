// Structural facts of the power-on default tables.
#include "support/HandlerModel.h"

#include "memAPI2/handlers/PowerOnDefaultTables.h"

#include "memAPI2/MemElementNumbers.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

// Checks the constant tables behind the power-on defaults for coverage, text widths, end marks and
// value ranges, by walking them without a model. The exception is the last test, which uses the
// HandlerModel fixture: it swaps the group handlers of some elements for a counting stub, runs
// PowerOnReset and expects no call. The stub and the test share a file-level counter, which must
// be zeroed before the reset.
TEST(PowerOnTables, PreferenceRecordsCoverEveryChannelOnce)
{
  std::set<quint8> channels;
  for (const PreferenceDefaultRecord& r : PreferenceDefaultTable) {
    EXPECT_LT(r.channel, 46);
    EXPECT_LE(r.value, 1);
    EXPECT_TRUE(channels.insert(r.channel).second) << int(r.channel);
  }
  // 46 distinct channels, each below 46, leave no room for a gap.
  EXPECT_EQ(channels.size(), 46u);
}

TEST(PowerOnTables, TextsHaveTheirFixedWidths)
{
  // strlen stops at the first zero byte, so a stray zero inside a text fails just like a wrong
  // width.
  auto check = [](const char* record, size_t width) { EXPECT_EQ(std::strlen(record), width) << record; };
  for (const auto& t : InputNameShortTable)
    check(t, 4);
  for (const auto& t : InputNameLongTable)
    check(t, 16);
  for (const auto& t : SlotNameShortTable)
    check(t, 4);
  for (const auto& t : SlotInNameLongTable)
    check(t, 16);
  for (const auto& t : SlotOutNameLongTable)
    check(t, 16);
  for (const auto& t : OmniNameShortTable)
    check(t, 4);
  for (const auto& t : OmniNameLongTable)
    check(t, 16);
  for (const auto& t : D2TrNameShortTable)
    check(t, 4);
  for (const auto& t : D2TrInNameLongTable)
    check(t, 16);
  for (const auto& t : D2TrOutNameLongTable)
    check(t, 16);
  check(UndoTitleDefault, 16);
  for (const UserDefineDefaultRecord& r : UserDefineDefaultTable)
    check(r.name, 16);
}

TEST(PowerOnTables, RemoteRecordsEndWithTheirLatch)
{
  for (const auto& record : RmtDefault) {
    // Texts up to the latch, which is the big-endian value 1, then the terminating zero.
    EXPECT_EQ(std::strlen(record), size_t(kRmtLatchOffset));
    // This zero high byte is also what ends strlen above, so the length check only works while the
    // latch value stays below 256.
    EXPECT_EQ(quint8(record[kRmtLatchOffset]), 0);
    EXPECT_EQ(quint8(record[kRmtLatchOffset + 1]), 1);
    EXPECT_EQ(record[kRmtDefaultRecordBytes], '\0');
  }
  for (const RemoteBankMessages& m : RemoteBankMessageTable) {
    for (const quint16* message : {m.switchMessage, m.faderMessage, m.encoderMessage}) {
      if (message[0] == 0)
        continue;  // an empty message
      int end = 0;
      // The bound is tested first so that an unterminated message is not read past its last place;
      // it leaves end at kRmtMessagePlaces and fails the next check.
      while (end < kRmtMessagePlaces && message[end] != kPlaceEnd)
        ++end;
      EXPECT_LT(end, kRmtMessagePlaces) << "a message ends with its end mark";
      // Counting stops at the end mark, so whatever fills the remaining places does not matter.
      EXPECT_EQ(std::count(message, message + end, kPlaceValue), 1) << "one value place";
    }
  }
}

TEST(PowerOnTables, ControlChangeRunsGiveEachValueOnce)
{
  std::set<quint32> values;
  for (const ControlChangeRun& run : ControlChangeDefaultTable) {
    EXPECT_LE(run.channels, 114u);
    // A run gives consecutive values to its channels, starting with firstValue for channel 0;
    // insert reports false if another run already gave that value.
    for (quint32 c = 0; c < run.channels; ++c)
      EXPECT_TRUE(values.insert(run.firstValue + c).second);
  }
  EXPECT_EQ(values.size(), 221u);
  EXPECT_EQ(*values.begin(), 1u);
  // 221 distinct values with minimum 1 and maximum 221 can only be the full range.
  EXPECT_EQ(*values.rbegin(), 221u);
  for (const auto& record : MidiCtlDefault) {
    for (quint8 b : record)
      EXPECT_EQ(b, 0);
  }
}

namespace {

int handlerCalls = 0;

quint8 countingHandler(void**, ElementParams*, quint32)
{
  ++handlerCalls;
  return 1;
}

}  // namespace

TEST_F(HandlerModel, NoHandlerRunsDuringTheReset)
{
  const quint32 watched[] = {MemElem::kSetupPreference, MemElem::kSetupPortNameAD, 151, 153, 132, 218, 90};
  GroupProc saved[std::size(watched)];
  for (size_t i = 0; i < std::size(watched); ++i) {
    // The real handlers are kept because the stub replaces them on the model's own elements; the
    // last loop puts them back.
    saved[i] = el(watched[i])->GetGroupProcPtr();
    el(watched[i])->SetGroupProcPtr(countingHandler);
  }
  // Zeroed right before the reset so that only calls made during it count.
  handlerCalls = 0;
  root->PowerOnReset();
  EXPECT_EQ(handlerCalls, 0);
  // Proves that the stub is really hooked in; without this write a count of 0 could also mean that
  // it was never reachable.
  el(MemElem::kSetupPreference)->SetIndParam(3, 0, 1, 4095);
  EXPECT_EQ(handlerCalls, 1) << "handlers run again once the reset is over";
  for (size_t i = 0; i < std::size(watched); ++i)
    el(watched[i])->SetGroupProcPtr(saved[i]);
}
