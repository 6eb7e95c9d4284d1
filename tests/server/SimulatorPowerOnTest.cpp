// The device simulator as a device fresh from power-on: every value the parameter model's power-on
// reset gives, the current-data images of the synchronised libraries, its effect unit holding a
// factory program whole; and a new effect type written by the editor brings the type's starting
// words, every one inside the type's ranges.
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "ServerFixtures.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "TovraSimulator.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/fx_typeStart.h"

#include <gtest/gtest.h>

namespace {

// Value index of a unit's tempo inside the effect element, read in the range test for types that
// have a tempo.
constexpr int kTempo = 50;
// A channel travels as one 7-bit data byte, so channels 0 to 127 can be addressed and the
// comparison stops there.
constexpr int kWireChannels = 128;

// Turns the model's element and parameter numbers into the address the device uses. Where the
// server has no library entry for the pair the result is an empty address, so callers must check
// for base 0 before they use it.
TovraSimulator::Address wire(TMemAPI& server, unsigned long element, unsigned long param, int channel)
{
  NS_LookupUtility::element_s a{};
  if (!server.getLibBaseInfo(element, param, a))
    return {};
  return {a.libraryBase, a.elementIndex, a.valueIndex, quint8(channel)};
}

TEST(SimulatorPowerOn, EveryValueIsTheModelsPowerOnValue)
{
  ServerFixture f;
  TovraSimulator device(0);
  int compared = 0, differing = 0;
  for (unsigned long e = 0; e < f.server->getNumElements(); ++e) {
    const int channels = int(std::min<unsigned long>(f.server->getNumChannels(e), kWireChannels));
    for (unsigned long p = 0; p < f.server->getNumParams(e); ++p) {
      // One lookup with channel 0 serves the whole parameter, because the inner loop replaces just
      // the channel.
      const TovraSimulator::Address a = wire(*f.server, e, p, 0);
      if (a.base == 0)
        continue;
      for (int c = 0; c < channels; ++c) {
        ++compared;
        const long model = f.server->getIndParamDirectMemAPI(e, p, c);
        const qint32 held = device.value({a.base, a.element, a.value, quint8(c)});
        // The increment sits behind the comparison, so every mismatch is counted but only the
        // first ten are printed: 25 mismatches give ten messages here and a final count of 25.
        if (held != model && ++differing <= 10)
          ADD_FAILURE() << "element " << e << " parameter " << p << " channel " << c << ": the model " << model
                        << ", the simulator " << held;
      }
    }
  }
  // Without this floor the test would pass with nothing compared, for instance if wire() found no
  // address at all.
  EXPECT_GT(compared, 10000);
  EXPECT_EQ(differing, 0);
}

TEST(SimulatorPowerOn, CurrentDataImagesAreTheModels)
{
  ServerFixture f;
  TovraSimulator device(0);
  int images = 0;
  for (TLibraryInfo* info : f.server->libMapper(false)) {
    TGetSetDataInterface* accessor = info->accessor();
    ASSERT_NE(accessor, nullptr);
    // The range list has no length; an entry with a negative start ends it.
    for (const TIndexRange* range = info->m_editRangeVector; range->m_start >= 0; ++range) {
      // Current data starts at index 256, as with the current scene; lower ranges and the
      // alternative start are left out.
      if (range->m_start < 256 || range->m_start == TIndexRange::kAlternativeStart)
        continue;
      // The same edit flag must go to getDataInfo and getData, so that the size and the bytes
      // describe the same image.
      const bool edit = !info->setDataCase(*range);
      const auto libNo = quint16(info->normalize(range->m_start));
      unsigned long size = accessor->getDataInfo(edit, libNo, quint16(range->m_start));
      ASSERT_GT(size, 0u) << info->libraryIdentifier();
      QByteArray model(qsizetype(size), '\0');
      ASSERT_GE(accessor->getData(edit, libNo, quint16(info->moduleIndex(range->m_start)), model.data(), size,
                                  quint16(range->m_start), true),
                0);
      // The size is the buffer's capacity going into getData; the image is then cut to what it
      // holds after the call, so that no padding enters the comparison.
      model.truncate(qsizetype(size));
      EXPECT_EQ(device.bulkImage(char(info->libraryIdentifier()), range->m_start).toHex(), model.toHex())
          << char(info->libraryIdentifier());
      ++images;
    }
  }
  // An exact count, since a range wrongly skipped above would otherwise go unnoticed.
  EXPECT_EQ(images, 4) << "setup, program change table, effect and scene current data";
}

TEST(SimulatorPowerOn, TheEffectUnitHoldsAFactoryProgramWhole)
{
  TovraSimulator device(0);
  const int type = device.value({1, FxElem::kEffect, Param::kEffect::kEffectType, 0});
  ASSERT_GE(type, 0);
  // The type indexes the table of factory records next, so a value outside it has to stop the test
  // here.
  ASSERT_LT(type, kFxNumDefaultRecords);
  const auto& record = EffParamDefaultData[type];
  QByteArray title, held;
  for (int i = 0; i < 16; ++i) {
    title.append(char(record[i]));
    held.append(char(device.value({1, FxElem::kEffect, quint8(i), 0})));
  }
  EXPECT_EQ(held, title);
  // Two blank titles would also be equal, so the title must hold more than spaces.
  EXPECT_FALSE(title.trimmed().isEmpty());
  // Words lie in the record from byte 20, high byte first: word 2 is bytes 24 and 25, and 0x01
  // 0x2C there reads as 300.
  for (int w = 0; w < kFxNumWords; ++w)
    EXPECT_EQ(device.value({1, FxElem::kEffect, quint8(Param::kEffect::kEffectParam1 + w), 0}),
              (record[20 + 2 * w] << 8) | record[21 + 2 * w])
        << w;
  EXPECT_EQ(device.value({1, FxElem::kEffect, 48, 0}), record[84]) << "the mix";
}

TEST(SimulatorPowerOn, ANewEffectTypeBringsItsWordsInsideTheirRanges)
{
  TovraSimulator device(0);
  // Counting down leaves the unit on type 0, which the repeated write after the loop depends on.
  for (int type = kFxNumTypes - 1; type >= 0; --type) {
    const int held = device.value({1, FxElem::kEffect, Param::kEffect::kEffectType, 0});
    device.handle(device.changeMessage({1, FxElem::kEffect, Param::kEffect::kEffectType, 0}, type));
    // The surround types run in no unit of this device: refused, the unit keeps the type it held.
    if ((type >= FxType::kFirstSurround && type <= FxType::kLastSurround) || type == FxType::kComp51 ||
        type == FxType::kCompand51) {
      ASSERT_EQ(device.value({1, FxElem::kEffect, Param::kEffect::kEffectType, 0}), held) << type;
      continue;
    }
    ASSERT_EQ(device.value({1, FxElem::kEffect, Param::kEffect::kEffectType, 0}), type);
    quint16 words[kFxNumWords] = {};
    ASSERT_TRUE(FxTypeStart::words(type, words));
    for (int o = 0; o < fx_type[type].prmCount; ++o) {
      // The device holds the value a word stands for (a value below 0 as itself).
      const qint32 v = device.value({1, FxElem::kEffect, quint8(Param::kEffect::kEffectParam1 + o), 0});
      EXPECT_EQ(v, FxTables::wordValue(type, o, words[o])) << type << " " << o;
      const quint16 e = FxTables::entry(type, o);
      // Entries from kFxNumPrmCtl on have no range record, and a second word has no range of its
      // own: it is checked together with the word before it.
      if (e >= kFxNumPrmCtl || FxTables::isSecondWord(type, o))
        continue;
      const FX_PRMCTL& r = fx_prmCtl[e];
      // A range reaching kFxTwoWordMax is too wide for one word, so the next word is joined to
      // this one before the limits are tested.
      const qint32 whole =
          r.max >= kFxTwoWordMax
              ? fxTwoWordValue(r, v,
                               device.value({1, FxElem::kEffect, quint8(Param::kEffect::kEffectParam1 + o + 1), 0}))
              : v;
      EXPECT_GE(whole, r.min) << type << " " << o;
      EXPECT_LE(whole, r.max) << "type " << type << " word " << o << " (" << r.name << ")";
    }
    // A tempo index of 255 marks a type without a tempo.
    if (fx_type[type].tempoIndex != 255) {
      EXPECT_GE(device.value({1, FxElem::kEffect, kTempo, 0}), FxTypeStart::kMinTempo) << type;
    }
  }
  // The same type again changes nothing.
  device.handle(device.changeMessage({1, FxElem::kEffect, Param::kEffect::kEffectParam1, 0}, 3));
  // The 3 written just before is a marker: if writing type 0 over type 0 loaded the starting words
  // again, it would be lost.
  device.handle(device.changeMessage({1, FxElem::kEffect, Param::kEffect::kEffectType, 0}, 0));
  EXPECT_EQ(device.value({1, FxElem::kEffect, Param::kEffect::kEffectParam1, 0}), 3);
}

// A new type made at the device (a test's change, the host's preset) names every value it changed,
// the type first, so that the device reports them all to the editor; the same type again names
// the type alone.
TEST(SimulatorPowerOn, ATypeChangedAtTheDeviceNamesEveryValueItChanged)
{
  TovraSimulator device(0);
  constexpr int kTapeDeck = 85;
  // Taken before the change, as it decides below which words the device has to name.
  qint32 before[kFxNumWords] = {};
  for (int w = 0; w < kFxNumWords; ++w)
    before[w] = device.value({1, FxElem::kEffect, quint8(Param::kEffect::kEffectParam1 + w), 1});
  const QList<TovraSimulator::Address> changed =
      device.changeAtDevice({1, FxElem::kEffect, Param::kEffect::kEffectType, 1}, kTapeDeck);
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_EQ(changed.first().value, Param::kEffect::kEffectType);
  quint16 words[kFxNumWords] = {};
  ASSERT_TRUE(FxTypeStart::words(kTapeDeck, words));
  for (int w = 0; w < kFxNumWords; ++w) {
    const TovraSimulator::Address a{1, FxElem::kEffect, quint8(Param::kEffect::kEffectParam1 + w), 1};
    // Compared with the raw words, which suits a type whose starting words stand for themselves;
    // one with a word below 0 would need FxTables::wordValue, as in the range test.
    EXPECT_EQ(device.value(a), words[w]) << w;
    bool named = false;
    for (const TovraSimulator::Address& c : changed)
      named = named || (c.value == a.value && c.channel == 1 && c.element == FxElem::kEffect);
    // Checks both directions: a word going from 10 to 12 must be in the list, and one that stays
    // 10 must not be.
    EXPECT_EQ(named, before[w] != words[w]) << "word " << w << ": " << before[w] << " to " << words[w];
  }
  const QList<TovraSimulator::Address> again =
      device.changeAtDevice({1, FxElem::kEffect, Param::kEffect::kEffectType, 1}, kTapeDeck);
  ASSERT_EQ(again.size(), 1);
  EXPECT_EQ(again.first().value, Param::kEffect::kEffectType);
}

}  // namespace
