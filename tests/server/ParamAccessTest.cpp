// Parameter access: writes and what they mark, values from the device, ranges and defaults, the
// alternative defaults, channel maps and the console's channel selection.
#include "ServerFixtures.h"
#include "memAPI2/EffectUnitNumbers.h"
#include "memAPI2/MemElementNumbers.h"

#include "KernelLayer/values/DynamicsPresets.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

// A value of the parameter other than the stored one, inside its range.
long otherValue(TMemAPI& server, unsigned long element, unsigned long param, int channel, long step = 1)
{
  const long now = server.getIndParam(element, param, channel);
  const long max = server.getIndParamMax(element, param, channel);
  const long min = server.getIndParamMin(element, param, channel);
  // Steps up if that fits, else down, else takes the minimum. In a range of 0 to 10 with step 7, a
  // stored 3 gives 10, 8 gives 1 and 5 gives 0. The step must not exceed the width of the range,
  // or a stored minimum would come back unchanged.
  return now + step <= max ? now + step : now - step >= min ? now - step : min;
}

TEST(ParamAccess, StartsAt96kHzWithNothingSentAndADocumentThatIsClean)
{
  ServerFixture f;
  EXPECT_EQ(f.server->getIndParam(291, 0, 0), 3);
  // The task gets whole scans before the count is read. A zero taken without this wait could just
  // mean that the task had not run yet.
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
  EXPECT_FALSE(f.server->documentDirty());
  EXPECT_EQ(f.server->objectName(), QStringLiteral("Tovra4000"));
}

// The effect units' utility (87 kEffect, 53 kEffectUtility) follows the DSP each unit has at the
// sampling rate: at 88.2 and 96 kHz units 2 and 3 have none. It follows a rate the editor writes
// and one the device sends, and the change reaches the unit's observers without going to the
// device.
TEST(ParamAccess, TheEffectUnitsUtilityFollowsTheSamplingRate)
{
  ServerFixture f;
  TMemAPI& server = *f.server;
  // Collects the value of each unit in order, so one comparison covers them all. It also fails if
  // the number of units is not the four that the expected lists hold.
  auto utilities = [&] {
    std::vector<long> u;
    for (int unit = 0; unit < EffectUnit::kCount; ++unit)
      u.push_back(server.getIndParam(87, 53, unit));
    return u;
  };
  const std::vector<long> high{1, 1, 0, 0};
  const std::vector<long> low{1, 1, 1, 1};
  EXPECT_EQ(utilities(), high) << "a new server starts at 96 kHz";
  EXPECT_TRUE(f.settle());
  BoundObject bound;
  server.registerObserver(&bound, TServerValues::buildUniqueKey(87, 53, 2));

  server.setIndParam(291, 0, 0, 1L, TServerValues::dirtyAllWOkarvFlags(), kPostNone);  // 48 kHz
  EXPECT_EQ(utilities(), low);
  EXPECT_TRUE(pumpUntil([&] { return bound.onGui.load() > 0; }));
  // The rates alternate between low and high, so each write must flip units 2 and 3. An update
  // that was missed would leave the previous list in place and fail the next comparison.
  server.setIndParamAndDirty(291, 0, 0, 2, TServerValues::dirtyAllFlags());  // 88.2 kHz, from the device
  EXPECT_EQ(utilities(), high);
  server.setIndParamAndDirty(291, 0, 0, 0, TServerValues::dirtyAllFlags());  // 44.1 kHz
  EXPECT_EQ(utilities(), low);
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
  // The transport count shows that nothing went out; this shows that no karvFlags bit is left set
  // on the derived value either.
  EXPECT_EQ(server.getIndParamDirty(87, 53, 2, TServerValues::karvFlags(), 0), 0);
}

TEST(ParamAccess, WriteIsSentOnceAndAWriteThatChangesNothingSendsNothing)
{
  ServerFixture f;
  const long value = otherValue(*f.server, Elem::kInputFader, 0, 3, 10);
  // A result of 0 means the write was accepted, not that anything changed: the repeated writes
  // below return 0 as well. Only the message count and the document flag tell the two apart.
  EXPECT_EQ(f.server->setIndParam(int(Elem::kInputFader), 0, 3, value, TServerValues::dirtyAllFlags(), kPostToDevice),
            0);
  EXPECT_TRUE(f.waitForMessages(1));
  EXPECT_TRUE(f.server->documentDirty());
  // The same value again, and through a negative channel that folds to the same one.
  f.server->setDocumentDirty(false);
  EXPECT_EQ(f.server->setIndParam(int(Elem::kInputFader), 0, 3, value, TServerValues::dirtyAllFlags(), kPostToDevice),
            0);
  EXPECT_EQ(f.server->setIndParam(int(Elem::kInputFader), 0, -3, value, TServerValues::dirtyAllFlags(), kPostToDevice),
            0);
  EXPECT_TRUE(f.settle());
  ASSERT_EQ(f.transport->count(), 1);
  EXPECT_FALSE(f.server->documentDirty());
  EXPECT_EQ(f.server->getIndParamDirty(Elem::kInputFader, 0, 3, TServerValues::karvFlags(), 0), 0);
  const QByteArray sent = f.transport->messages().first();
  EXPECT_EQ(quint8(sent.at(8)), 3);  // channel
  // The value travels in bytes 9 to 12, seven bits each with the highest first. The last two are
  // enough for values up to 16383: 300 is sent as 02 2C, and 2 * 128 + 44 = 300.
  EXPECT_EQ((quint8(sent.at(11)) << 7) | quint8(sent.at(12)), value);
}

TEST(ParamAccess, WriteWithoutPostActionIsNotSent)
{
  ServerFixture f;
  EXPECT_EQ(f.server->setIndParam(int(Elem::kInputFader), 0, 1, otherValue(*f.server, Elem::kInputFader, 0, 1),
                                  TServerValues::dirtyAllFlags(), kPostNone),
            0);
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
}

TEST(ParamAccess, DeviceValueIsStoredAndDeliveredButNeverEchoed)
{
  ServerFixture f;
  BoundObject bound;
  f.server->registerObserver(&bound, TServerValues::buildUniqueKey(Elem::kInputFader, 0, 2));
  const long value = otherValue(*f.server, Elem::kInputFader, 0, 2, 7);
  EXPECT_EQ(f.server->setIndParamAndDirty(Elem::kInputFader, 0, 2, value, TServerValues::dirtyAllFlags()), 0);
  EXPECT_EQ(f.server->getIndParam(Elem::kInputFader, 0, 2), value);
  EXPECT_TRUE(pumpUntil([&] { return bound.onGui.load() > 0; }));
  // Delivery to the observer does not prove that the task is done with the change, so its scans
  // are waited for before the absence of an echo is checked.
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
}

TEST(ParamAccess, ElementNumbersOutsideTheModelAreRefused)
{
  ServerFixture f;
  const unsigned long n = f.server->getNumElements();
  EXPECT_EQ(n, 413u);
  // The first two numbers lie just past the end. The largest 32-bit value turns into -1 when cast
  // to int, so the setter with a signed element number sees a negative one too.
  for (unsigned long element : {n, n + 1, 0xFFFFFFFFul}) {
    EXPECT_EQ(f.server->getIndParam(element, 0, 0), 0);
    EXPECT_EQ(f.server->getIndParamDirectMemAPI(element, 0, 0), 0);
    // Both writers report a refusal as -1, while the getters answer 0, which a caller cannot tell
    // from a stored zero.
    EXPECT_EQ(f.server->setIndParam(int(element), 0, 0, 1L, TServerValues::dirtyAllFlags(), kPostToDevice), -1);
    EXPECT_EQ(f.server->setIndParamAndDirty(element, 0, 0, 1, TServerValues::dirtyAllFlags()), -1);
    EXPECT_EQ(f.server->getIndParamMin(element, 0, 0), 0);
    EXPECT_EQ(f.server->getIndParamMax(element, 0, 0), 0);
    EXPECT_EQ(f.server->getIndParamDefault(element, 0, 0), 0);
    EXPECT_EQ(f.server->getIndParamDirty(element, 0, 0, 8, 1), 0);
    EXPECT_EQ(f.server->getElementDirty(element, 8), 0);
    EXPECT_EQ(f.server->pairCopy(element, 0, 1, 0), -1);
    EXPECT_EQ(f.server->getNumParams(element), 0u);
  }
  EXPECT_EQ(f.server->setIndParam(-5, 0, 0, 1L, TServerValues::dirtyAllFlags(), kPostToDevice), -1);
  EXPECT_FALSE(f.server->documentDirty());
}

TEST(ParamAccess, EffectPlayAndRecordFlagsAreNeverStoredButWakeTheirObservers)
{
  ServerFixture f;
  BoundObject bound;
  f.server->registerObserver(&bound, TServerValues::buildUniqueKey(300, 2, 0));
  const long before = f.server->getIndParam(300, 2, 0);
  EXPECT_EQ(f.server->setIndParam(300, 2, 0, before + 1, TServerValues::dirtyAllFlags(), kPostToDevice), 0);
  EXPECT_EQ(f.server->getIndParam(300, 2, 0), before);
  // No events are delivered between the write and this check, so the observer must have been
  // called directly on this thread before setIndParam returned.
  EXPECT_GT(bound.onGui.load(), 0);
  EXPECT_TRUE(f.settle());
  EXPECT_EQ(f.transport->count(), 0);
}

TEST(ParamAccess, AlternativeDefaults)
{
  ServerFixture f;
  long value = -1;
  EXPECT_TRUE(f.server->getIndParamAltDefault(27, 0, 5, &value));
  EXPECT_EQ(value, 823);
  // The variable still holds 823 from the call above, so the 0 expected next shows that a miss
  // clears the output instead of leaving it alone.
  EXPECT_FALSE(f.server->getIndParamAltDefault(34, 3, 0, &value));
  EXPECT_EQ(value, 0);
  int found = 0;
  for (unsigned long e = 0; e < f.server->getNumElements(); ++e)
    for (unsigned long p = 0; p < f.server->getNumParams(e); ++p)
      if (f.server->getIndParamAltDefault(e, p, 0, &value)) {
        ++found;
        EXPECT_EQ(value, 823);
        // Each row names a real parameter whose range holds the value.
        EXPECT_LE(value, f.server->getIndParamMax(e, p, 0)) << e << "/" << p;
        EXPECT_GE(value, f.server->getIndParamMin(e, p, 0)) << e << "/" << p;
      }
  // The exact count catches a row lost from or added to the table, which the checks inside the
  // loop would not notice.
  EXPECT_EQ(found, 37);
}

TEST(ParamAccess, GraphicEqualiserAndCompressorRanges)
{
  ServerFixture f;
  // One row for each position of the selector 86/35, with the minimum and maximum it gives
  // parameter 10. Position 3 allows no positive value: -240 to 0.
  const long expected[4][2] = {{-150, 150}, {-120, 120}, {-60, 60}, {-240, 0}};
  for (int range = 0; range < 4; ++range) {
    f.server->setIndParam(86, 35, 1, long(range), TServerValues::dirtyAllFlags(), kPostNone);
    if (f.server->getIndParam(86, 35, 1) != range)
      continue;  // outside the selector's own range
    EXPECT_EQ(f.server->getIndParamMin(86, 10, 1), expected[range][0]) << range;
    // Channel -1 must find the range set through channel 1, so the limits fold a negative channel
    // in the same way as the writes do.
    EXPECT_EQ(f.server->getIndParamMax(86, 10, -1), expected[range][1]) << range;
  }
  // Every row above has a minimum below zero, so a 0 here shows that parameter 3 does not take its
  // minimum from the selector.
  EXPECT_EQ(f.server->getIndParamMin(86, 3, 1), 0);
  EXPECT_EQ(f.server->getIndParamMax(300, 46, 0), 20);
  f.server->setIndParam(30, 3, 0, 0L, TServerValues::dirtyAllFlags(), kPostNone);
  if (f.server->getIndParam(30, 3, 0) <= 1) {
    EXPECT_EQ(f.server->getIndParamMax(30, 8, 0), 5);
  }
}

TEST(ParamAccess, ChannelMaps)
{
  ServerFixture f;
  // The pairs sit on both sides of each boundary. Numbers up to 55 stay, 56 to 97 drop by 16 (63
  // gives 47) and 98 to 109 rise by 56 (98 gives 154). Anything below 0 gives 0, and anything past
  // 109 stays at 165.
  const int translate[][2] = {{-4, 0},    {0, 0},     {55, 55},   {56, 40},   {63, 47},  {64, 48},
                              {71, 55},   {72, 56},   {73, 57},   {74, 58},   {97, 81},  {98, 154},
                              {105, 161}, {106, 162}, {109, 165}, {110, 165}, {200, 165}};
  for (const auto& c : translate)
    EXPECT_EQ(f.server->translateChannel(c[0]), c[1]) << c[0];
  // From 56 on, the result is the index within a group. The groups begin at 56, 64, 72, 74, 98 and
  // 106, so 97 gives 97 - 74 = 23. Past the last group the answer stays at its last index, 3.
  const int normal[][2] = {{-1, 0}, {0, 0},   {54, 54}, {55, 55}, {56, 0},  {57, 1}, {63, 7},
                           {64, 0}, {71, 7},  {72, 0},  {73, 1},  {74, 0},  {75, 1}, {97, 23},
                           {98, 0}, {105, 7}, {106, 0}, {109, 3}, {110, 3}, {400, 3}};
  for (const auto& c : normal)
    EXPECT_EQ(f.server->normalizeCh(c[0]), c[1]) << c[0];
}

TEST(ParamAccess, ChannelSelectionAndRemoteLayers)
{
  ServerFixture f;
  int signalled = -100;
  // A lambda connected without a context object is called directly, so the variable is already set
  // when setCurrentChannel returns. The value -100 is none of the channels selected here, so
  // finding it again means that no signal came.
  QObject::connect(f.server.get(), &TServerValues::channelChanged, [&](int channel) { signalled = channel; });
  f.server->setCurrentChannel(20);
  EXPECT_EQ(f.server->currentChannel(), 20);
  EXPECT_EQ(signalled, 20);
  EXPECT_EQ(f.server->internalLayer(), 1);

  signalled = -100;
  f.server->setCurrentChannel(60);
  // Remote channels start at 58 with sixteen to a layer, so 60 is index 60 - 58 = 2 of the first
  // one. The index is kept in 264/25, and the selection raises no channelChanged.
  EXPECT_EQ(f.server->getIndParam(264, 25, 0), 2);
  EXPECT_EQ(f.server->internalLayer(), 3);
  EXPECT_EQ(signalled, -100);

  // Past the last remote layer the selection stays on the remote-layer parameters.
  const long stereo = f.server->getIndParam(264, 33, 0);
  const long beyond = f.server->getIndParam(264, 29, 0);
  // This is channel 127, index 5 of a fifth remote layer, but only four are kept, in 264/25 to
  // 264/28. The index must land in the fourth, and 264/29, the next parameter, must keep its
  // value.
  f.server->setCurrentChannel(58 + 16 * 4 + 5);
  EXPECT_EQ(f.server->internalLayer(), 6);
  EXPECT_EQ(f.server->getIndParam(264, 28, 0), 5);
  EXPECT_EQ(f.server->getIndParam(264, 29, 0), beyond);
  EXPECT_EQ(f.server->getIndParam(264, 33, 0), stereo);

  // Before the first channel comes the last: 73, the last of the first remote layer.
  f.server->setCurrentChannel(0);
  f.server->prevChannel();
  EXPECT_EQ(f.server->currentChannel(), 0);
  // The step back lands on a remote channel, so the current channel stays at 0 and only the
  // layer's index moves, to 73 - 58 = 15.
  EXPECT_EQ(f.server->getIndParam(264, 25, 0), 15);
  f.server->setCurrentChannel(72);
  // Selecting 72 is a remote selection and leaves the current channel at 0. The step forward
  // counts from that 0 and so gives 1, not 73.
  f.server->nextChannel();
  EXPECT_EQ(f.server->currentChannel(), 1);
  // Channel selection is not a change of the document.
  f.server->setDocumentDirty(false);
  f.server->setCurrentChannel(5);
  EXPECT_FALSE(f.server->documentDirty());
}

TEST(ParamAccess, SerialChannelNumbers)
{
  ServerFixture f;
  // Each row holds the serial number, the kind and the index within that kind. Numbers in no
  // group, such as 35 and 99, give 0 and 0, the same answer as serial number 0.
  const int cases[][3] = {{0, 0, 0},  {31, 0, 31}, {48, 1, 0}, {55, 1, 7}, {40, 2, 0},
                          {47, 2, 7}, {56, 4, 0},  {57, 4, 1}, {35, 0, 0}, {99, 0, 0}};
  for (const auto& c : cases) {
    // No row expects a 9, so an output that the call leaves unwritten fails the comparison.
    unsigned short kind = 9, index = 9;
    f.server->resolveSerialChannelNumber(c[0], kind, index);
    EXPECT_EQ(kind, c[1]) << c[0];
    EXPECT_EQ(index, c[2]) << c[0];
  }
}

}  // namespace

namespace {

// Views hold the device-neutral server only: the value tables answer through it.
TEST(ParamAccess, ValueTablesAnswerThroughTheDeviceNeutralServer)
{
  ServerFixture f;
  const TMemAPIBasic& view = *f.server;
  EXPECT_DOUBLE_EQ(view.frequency(), f.server->frequency());
  // The other checks only compare two routes to the same answer; this fixed value also fails when
  // both routes are wrong together.
  EXPECT_DOUBLE_EQ(view.frequency(), 96.0);  // kHz
  int maximum = 0;
  EXPECT_EQ(view.meterTable(0, maximum), f.server->meterTable(0, maximum));
  EXPECT_EQ(view.maxStringIndex(1), f.server->maxStringIndex(1));
  QString viaView, direct;
  QPixmap picture;
  EXPECT_EQ(view.getDisplayStringForValue(0, 1, viaView, picture, 10, 0),
            f.server->getDisplayStringForValue(0, 1, direct, picture, 10, 0));
  EXPECT_EQ(viaView, direct);
  EXPECT_EQ(view.FaderConvertLinearToNonLinear(short(Elem::kInputFader), 0, 512),
            f.server->FaderConvertLinearToNonLinear(short(Elem::kInputFader), 0, 512));
  EXPECT_EQ(view.FaderConvertNonLinearToLinear(short(Elem::kInputFader), 0, 823),
            f.server->FaderConvertNonLinearToLinear(short(Elem::kInputFader), 0, 823));
}

}  // namespace

// The dynamics presets: a gate or compressor parameter defaults to its value in the factory preset
// of the channel's type.
TEST(ParamAccess, DynamicsTypesNameTheirPresets)
{
  // The entry is the type plus one, and a type outside the known ones falls back to entry 1: for
  // the gate, 1 gives 2, while 2 and -1 give 1.
  const std::pair<long, int> gate[] = {{0, 1}, {1, 2}, {2, 1}, {-1, 1}};
  for (const auto& [type, entry] : gate)
    EXPECT_EQ(getGatePresetLibFromType(type), entry) << type;
  const std::pair<long, int> comp[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-3, 1}};
  for (const auto& [type, entry] : comp)
    EXPECT_EQ(getCompPresetLibFromType(type), entry) << type;
}

TEST(ParamAccess, GateAndCompressorDefaultsComeFromThePresetOfTheirType)
{
  ServerFixture f;
  TMemAPI& s = *f.server;
  // Ties a dynamics element to the parameter that holds its type, the library with its presets,
  // the number of types to try and the function that turns a type into a preset entry.
  struct Case {
    unsigned long element;
    unsigned long typeParam;
    int kind;
    int types;
    int (*entry)(long);
  };
  // The input gate; the compressors of the inputs, buses, AUX, matrices and stereo outputs.
  const Case cases[] = {
      {29, 5, kLibGate, 2, &getGatePresetLibFromType}, {30, 3, kLibComp, 4, &getCompPresetLibFromType},
      {44, 3, kLibComp, 4, &getCompPresetLibFromType}, {58, 3, kLibComp, 4, &getCompPresetLibFromType},
      {70, 3, kLibComp, 4, &getCompPresetLibFromType}, {80, 3, kLibComp, 4, &getCompPresetLibFromType}};
  for (const Case& c : cases) {
    CLibraryBase* presets = s.libraryAt(c.kind);
    ASSERT_NE(presets, nullptr);
    // The last channel; this device has no matrices, whose compressor has no channel to read.
    const int channel = int(s.getNumChannels(c.element)) - 1;
    if (channel < 0)
      continue;
    bool differs = false;
    int fromPreset = 0;
    std::map<unsigned long, qint32> first;
    for (int type = 0; type < c.types; ++type) {
      ASSERT_EQ(s.setIndParam(int(c.element), int(c.typeParam), channel, type, TServerValues::dirtyAllWOkarvFlags(),
                              kPostNone),
                0);
      // Reading the type back matters: had the write been limited to another type, everything
      // below would be compared with the wrong preset.
      ASSERT_EQ(s.getIndParam(c.element, c.typeParam, channel), type);
      for (unsigned long p = 0; p < s.getNumParams(c.element); ++p) {
        qint32 stored = 0;
        // The library is read directly here and not through a server call, so the test takes the
        // server lock itself. It lets go before it calls the server again.
        s.lock();
        const qint16 read =
            presets->ExtractIndParam(quint16(c.entry(type)), quint16(c.element), quint16(p), 0, &stored);
        s.unlock();
        // A start value that no check expects shows whether the call wrote its output: the preset
        // value when there is one, otherwise 0.
        long value = -12345;
        // A parameter the preset record does not keep has no preset default.
        EXPECT_EQ(s.getIndParamDefaultFromPreset(c.element, p, channel, &value), read == 0) << c.element << "/" << p;
        if (read != 0) {
          EXPECT_EQ(value, 0);
          continue;
        }
        ++fromPreset;
        EXPECT_EQ(value, stored) << c.element << "/" << p << " type " << type;
        EXPECT_EQ(s.getIndParamDefault(c.element, p, channel), stored) << c.element << "/" << p << " type " << type;
        const auto [seen, added] = first.emplace(p, stored);
        // The map keeps the value from the first type that had the parameter, as emplace does not
        // overwrite. If type 0 gave 3 and type 1 gives 5, added is false and the values differ, so
        // the flag is set and stays set.
        differs = differs || (!added && seen->second != stored);
      }
    }
    // Without this, an element whose parameters were all missing from the preset record would pass
    // with no default compared at all.
    EXPECT_GT(fromPreset, 0) << "element " << c.element;
    EXPECT_TRUE(differs) << "the types of element " << c.element << " have presets of their own";
  }
  // Every other element keeps the description's default.
  long value = -1;
  EXPECT_FALSE(s.getIndParamDefaultFromPreset(27, 0, 0, &value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(s.getIndParamDefaultFromPreset(31, 0, 0, &value));
}
