// The dirty marking of one value, set by set, on elements of every shape the model has: one bit
// per (channel, group) in set 0 at groups x channel + the parameter's group, one bit per
// (channel, parameter) in sets 1 to 11 at parameters x channel + parameter, bit i being bit i mod
// 8 of byte i / 8; only the sets the element keeps, and the summary bit of each set touched. The
// places are worked out by hand from each element's channels, parameters, groups and flags.
#include "RecordTestModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Place {
  int set;
  quint32 byte;
  quint8 bits;
};

struct MarkCase {
  const char* what;
  quint32 element;
  quint32 channels, params, groups, flags;  // as the element table gives them
  quint32 channel, param, mask;
  quint32 summary;  // the sets that hold a bit afterwards
  std::vector<Place> places;  // every set byte that is not zero afterwards
};

// Every byte of every set the element keeps: the listed places hold exactly their bits, every
// other byte is zero, and the sets the element does not keep do not exist.
void expectOnly(CElement* e, const MarkCase& c)
{
  const quint32 groupBytes = (c.channels * c.groups + 7) / 8;
  const quint32 paramBytes = (c.channels * c.params + 7) / 8;
  for (int k = 0; k < kNumDirtySets; ++k) {
    const bool kept = (c.flags >> k) & 1;
    ASSERT_EQ(e->GetDirtySet(k) != nullptr, kept) << c.what << ": set " << k;
    if (!kept)
      continue;
    const quint32 bytes = k == 0 ? groupBytes : paramBytes;
    for (quint32 i = 0; i < bytes; ++i) {
      quint8 expected = 0;
      for (const Place& p : c.places)
        if (p.set == k && p.byte == i)
          expected = p.bits;
      EXPECT_EQ(int(e->GetDirtySet(k)[i]), int(expected)) << c.what << ": set " << k << " byte " << i;
    }
  }
  EXPECT_EQ(e->GetDirtySummary(), c.summary) << c.what;
}

std::vector<Place> sameBitIn(std::initializer_list<int> sets, quint32 byte, quint8 bits)
{
  std::vector<Place> out;
  for (int s : sets)
    out.push_back({s, byte, bits});
  return out;
}

std::vector<Place> operator+(std::vector<Place> a, const std::vector<Place>& b)
{
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(DirtyMarking, EachKeptSetMarksTheBitOfTheValueAndNothingElse)
{
  const MarkCase cases[] = {
      // 25 kInputChannelOn: 40 x 1, 1 group, sets 0-5. Channel 13: bit 13 everywhere.
      {"channel on, channel 13", 25, 40, 1, 1, 0x3F, 13, 0, 4095, 0x3F, sameBitIn({0, 1, 2, 3, 4, 5}, 1, 0x20)},
      // The same value with the device server's mask 4063: every set but 5.
      {"channel on, mask 4063", 25, 40, 1, 1, 0x3F, 13, 0, 4063, 0x1F, sameBitIn({0, 1, 2, 3, 4}, 1, 0x20)},
      // Only set 3 asked for.
      {"channel on, set 3 only", 25, 40, 1, 1, 0x3F, 0, 0, 1u << 3, 1u << 3, sameBitIn({3}, 0, 0x01)},
      // 128 kSetupPreference: 46 x 1, flags 0x7D (sets 0 and 2-6, no set 1). Channel 45: bit 45.
      {"preference 45", 128, 46, 1, 1, 0x7D, 45, 0, 4095, 0x7D, sameBitIn({0, 2, 3, 4, 5, 6}, 5, 0x20)},
      // Set 1 alone: the element does not keep it, nothing is marked.
      {"preference, set 1 only", 128, 46, 1, 1, 0x7D, 45, 0, 1u << 1, 0, {}},
      // 87 kEffect: 4 x 55, 9 groups, sets 0-5. Unit 3, parameter 54: bit 219, the last of the
      // (channel, parameter) sets; parameter 54 is of group 8, bit 9 x 3 + 8 = 35 of set 0.
      {"effect unit 3 parameter 54", 87, 4, 55, 9, 0x3F, 3, 54, 4095, 0x3F,
       sameBitIn({1, 2, 3, 4, 5}, 27, 0x08) + sameBitIn({0}, 4, 0x08)},
      // 264 kBackupKeySelect: 1 x 42, flags 0x7A (sets 1, 3-6). Parameter 41: bit 41.
      {"key select 41", 264, 1, 42, 9, 0x7A, 0, 41, 4095, 0x7A, sameBitIn({1, 3, 4, 5, 6}, 5, 0x02)},
      // 88 kPlugin: 1 x 38, flags 0xBE (sets 1-5 and 7). Parameter 37: bit 37.
      {"plug-in 37", 88, 1, 38, 7, 0xBE, 0, 37, 4095, 0xBE, sameBitIn({1, 2, 3, 4, 5, 7}, 4, 0x20)},
      // 218 kSetupCntrlChangeTable: 114 x 48, flags 0x828 (sets 3, 5 and 11). Channel 113,
      // parameter 47: bit 48 x 113 + 47 = 5471, the last of its 684 bytes.
      {"control change table, last value", 218, 114, 48, 16, 0x828, 113, 47, 4095, 0x828,
       sameBitIn({3, 5, 11}, 683, 0x80)},
      // The same element, first value, set 11 only.
      {"control change table, set 11", 218, 114, 48, 16, 0x828, 0, 0, 1u << 11, 1u << 11, sameBitIn({11}, 0, 0x01)},
  };
  for (const MarkCase& c : cases) {
    RecordModel m;
    CElement* e = m.element(c.element);
    ASSERT_NE(e, nullptr) << c.what;
    ASSERT_EQ(e->GetNumChannels(), c.channels) << c.what;
    ASSERT_EQ(e->GetNumParams(), c.params) << c.what;
    ASSERT_EQ(e->GetNumGroups(), c.groups) << c.what;
    if (c.element == 87) {
      ASSERT_EQ(e->GetIndParamGroup(54), 8u);
    }
    // The power-on reset leaves marks of its own: they go first.
    ASSERT_EQ(e->ResetAllParamDirty(kDirtyAllFlags), 0) << c.what;
    EXPECT_EQ(e->SetIndParamDirtyCore(c.channel, c.param, c.mask), 0) << c.what;
    expectOnly(e, c);
  }
}

TEST(DirtyMarking, MarksAddUpAndTheParametersOfOneGroupShareItsBit)
{
  // 27 kInputFader: 40 x 2, 2 groups, sets 0-5; its two parameters are the groups 0 and 1.
  RecordModel m;
  CElement* e = m.element(27);
  ASSERT_EQ(e->ResetAllParamDirty(kDirtyAllFlags), 0);
  ASSERT_EQ(e->GetIndParamGroup(0), 0u);
  ASSERT_EQ(e->GetIndParamGroup(1), 1u);
  e->SetIndParamDirtyCore(3, 0, 4095);  // bit 6 of the parameter sets, bit 6 of set 0
  e->SetIndParamDirtyCore(3, 1, 1u << 0 | 1u << 2);  // bit 7 of set 2, bit 7 of set 0
  e->SetIndParamDirtyCore(4, 0, 1u << 2);  // bit 8 of set 2
  const MarkCase c{"faders",
                   27,
                   40,
                   2,
                   2,
                   0x3F,
                   0,
                   0,
                   0,
                   0x3F,
                   sameBitIn({1, 3, 4, 5}, 0, 0x40) + std::vector<Place>{{0, 0, 0xC0}, {2, 0, 0xC0}, {2, 1, 0x01}}};
  expectOnly(e, c);

  // 28 kInputAttenuator: 40 x 2 in 1 group, flags 0x3D (sets 0 and 2-5). Both parameters of
  // channel 5 are the one (channel, group) bit 5 of set 0, and the bits 10 and 11 of the others.
  CElement* att = m.element(28);
  ASSERT_EQ(att->ResetAllParamDirty(kDirtyAllFlags), 0);
  att->SetIndParamDirtyCore(5, 0, 4095);
  att->SetIndParamDirtyCore(5, 1, 4095);
  expectOnly(att, {"attenuators", 28, 40, 2, 1, 0x3D, 0, 0, 0, 0x3D,
                   sameBitIn({2, 3, 4, 5}, 1, 0x0C) + std::vector<Place>{{0, 0, 0x20}}});
}
