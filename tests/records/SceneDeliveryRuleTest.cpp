// Seeded random scenes delivered into a model, checked value by value against the rule of a
// delivery: a row whose values all stand in the model already is passed over; of the others every
// value that differs from the model's (a balance pair swapped while the flip switch is on) and that
// the deliver filter lets through is written and marked in the sets of the mask; nothing else
// changes and nothing else is marked. The expected model is
// built from the source model's values and the table's rows alone, written one value at a time.
#include "RecordTestModel.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/scene/mem_SceneRecallSafe.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

constexpr quint32 kSceneRecallSafeMode = 14;  // its first parameter switches recall safe on
constexpr quint32 kEditFlagElement = 265;  // kBackupMemoryScene: parameter 2 is the scene's edit flag
constexpr quint32 kEffectElement = 87;
constexpr quint32 kEffectTypeParam = 49;
constexpr quint32 kEffectUtilityParam = 53;  // set by the delivery from the effect types' validity

// What the delivery asked the deliver filter about a value, what the filter answered, and what it
// wrote itself: the recall-safe filter makes the group assignments of a protected pair equal.
struct Answer {
  quint8 verdict = 1;
  std::vector<std::pair<quint32, qint32>> written;  // channel and value
};
using Asked = std::map<std::tuple<quint32, quint32, quint32>, Answer>;
Asked* s_asked = nullptr;

quint8 recordingFilter(CElement** elements, quint32 element, quint32 param, quint32 channel, qint32 value, quint32 mask)
{
  CElement* e = elements[element];
  const quint32 partner = channel ^ 1;
  const bool paired = partner < e->GetNumChannels();
  const qint32 before[2] = {e->GetIndParam(channel, param), paired ? e->GetIndParam(partner, param) : 0};
  Answer answer;
  answer.verdict = mem_SceneRecallSafe(elements, element, param, channel, value, mask);
  if (e->GetIndParam(channel, param) != before[0])
    answer.written.push_back({channel, e->GetIndParam(channel, param)});
  if (paired && e->GetIndParam(partner, param) != before[1])
    answer.written.push_back({partner, e->GetIndParam(partner, param)});
  if (s_asked)
    (*s_asked)[{element, param, channel}] = answer;
  return answer.verdict;
}

qint32 pick(CElement* e, quint32 p, std::mt19937& rng)
{
  const qint64 lo = e->GetIndParamMin(p), hi = e->GetIndParamMax(p);
  return qint32(lo + qint64(rng() % quint64(hi - lo + 1)));
}

quint32 randomMask(std::mt19937& rng)
{
  switch (rng() % 4) {
  case 0:
    return kDirtyAllWOsmFlags;
  case 1:
    return kDirtyAllFlags;
  case 2:
    return 1u << (rng() % kNumDirtySets);
  default:
    return 1 + rng() % kDirtyAllFlags;
  }
}

bool isRecallSafeElement(quint32 element)
{
  return (element >= 7 && element <= 14) || (element >= 96 && element <= 102);
}

// Values the delivery leaves to rules of its own: the recall-safe settings (kept equal in every
// model, so that the filter reads the same settings all through a delivery), the effect types
// (kept equal, so that every unit's type combination stays as it is) and the effect units' utility
// switch, which the delivery sets from that combination.
bool scrambled(quint32 element, quint32 param)
{
  return !isRecallSafeElement(element) &&
         !(element == kEffectElement && (param == kEffectTypeParam || param == kEffectUtilityParam));
}

// New values for a random share of the channels of every delivered scene row.
void scramble(RecordModel& m, std::mt19937& rng, quint32 share)
{
  for (quint32 i = 0; i < SceneElements_003.numEntries; ++i) {
    const ElementTableEntry& row = SceneElements_003.entries[i];
    CElement* e = m.element(row.element);
    if (!(row.flags & kFieldDelivered) || !e || row.element == 0)
      continue;
    for (quint32 p = row.firstParam; p <= row.lastParam && p < e->GetNumParams(); ++p)
      for (quint32 c = 0; c < e->GetNumChannels(); ++c)
        if (scrambled(row.element, p) && rng() % 100 < share)
          e->SetIndParamCore(c, p, pick(e, p, rng));
  }
}

bool flipsWithTheSwitch(quint32 element)
{
  return element == MemElem::kMatrixBalance || element == MemElem::kStereoBalance;
}

struct Expectation {
  int written = 0;  // values the rule writes
  int missedFilter = 0;  // differing values the filter was not asked about
};

// Writes into `expected` what the rule says the delivery of `source` writes into a model that
// stands where `expected` stands now.
Expectation applyRule(RecordModel& expected, RecordModel& source, bool flip, quint32 mask, const Asked* asked)
{
  Expectation out;
  for (quint32 i = 0; i < SceneElements_003.numEntries; ++i) {
    const ElementTableEntry& row = SceneElements_003.entries[i];
    CElement* e = expected.element(row.element);
    CElement* from = source.element(row.element);
    if (!(row.flags & kFieldDelivered) || !e || e->IsReadOnly())
      continue;
    const quint32 n = e->GetNumChannels();
    const bool swaps = flip && flipsWithTheSwitch(row.element);
    // A scene's row whose values all stand in the model already is passed over whole, before any
    // swap of a balance pair.
    bool unchanged = true;
    for (quint32 p = row.firstParam; p <= row.lastParam && p < e->GetNumParams() && unchanged; ++p)
      for (quint32 c = 0; c < n && unchanged; ++c)
        unchanged = e->GetIndParam(c, p) == from->GetIndParam(c, p);
    if (unchanged)
      continue;
    for (quint32 p = row.firstParam; p <= row.lastParam && p < e->GetNumParams(); ++p) {
      if (row.element == kEffectElement && p == kEffectUtilityParam)
        continue;
      for (quint32 c = 0; c < row.channels && c < n; ++c) {
        const quint32 target = swaps ? c ^ 1 : c;
        if (target >= n)
          continue;
        const qint32 v = from->GetIndParam(c, p);
        if (e->GetIndParam(target, p) == v)
          continue;
        if (asked) {
          const auto verdict = asked->find({row.element, p, target});
          if (verdict == asked->end()) {
            ++out.missedFilter;
            continue;
          }
          // What the filter wrote itself goes through the element's own write, which marks
          // nothing outside a write that asks for it.
          for (const auto& [channel, value] : verdict->second.written)
            e->SetIndParamCore(channel, p, value);
          if (verdict->second.verdict == 0)
            continue;
        }
        EXPECT_EQ(e->SetIndParamCore(target, p, v), 0) << row.element << "/" << p << "/" << target;
        e->SetIndParamDirtyCore(target, p, mask);
        ++out.written;
      }
    }
  }
  return out;
}

// Every value and every dirty set of the two models agree, but for what the delivery decides by
// rules of its own (the effect units' utility switch and the scene's edit flag, which are looked at
// apart).
void expectModelsAgree(RecordModel& actual, RecordModel& expected, const char* when)
{
  const quint32 count = actual.root.GetNumElements();
  for (quint32 n = 0; n < count; ++n) {
    CElement* a = actual.element(n);
    CElement* b = expected.element(n);
    if (!a || !b || n == kEditFlagElement)
      continue;
    bool same = true;
    for (quint32 p = 0; p < a->GetNumParams() && same; ++p)
      for (quint32 c = 0; c < a->GetNumChannels() && same; ++c) {
        if (n == kEffectElement && p == kEffectUtilityParam)
          continue;
        if (a->GetIndParam(c, p) != b->GetIndParam(c, p)) {
          ADD_FAILURE() << when << ": element " << n << " parameter " << p << " channel " << c << " is "
                        << a->GetIndParam(c, p) << ", the rule gives " << b->GetIndParam(c, p);
          same = false;
        }
      }
    if (n == kEffectElement)
      continue;  // its utility switch may have been marked
    EXPECT_EQ(a->GetDirtySummary(), b->GetDirtySummary()) << when << ": element " << n;
    const quint32 bytes[2] = {(a->GetNumChannels() * a->GetNumGroups() + 7) / 8,
                              (a->GetNumChannels() * a->GetNumParams() + 7) / 8};
    for (int k = 0; k < kNumDirtySets && same; ++k) {
      if (!a->GetDirtySet(k) || !b->GetDirtySet(k))
        continue;
      for (quint32 i = 0; i < bytes[k == 0 ? 0 : 1] && same; ++i)
        if (a->GetDirtySet(k)[i] != b->GetDirtySet(k)[i]) {
          ADD_FAILURE() << when << ": element " << n << " set " << k << " byte " << i << " is "
                        << int(a->GetDirtySet(k)[i]) << ", the rule gives " << int(b->GetDirtySet(k)[i]);
          same = false;
        }
    }
  }
}

}  // namespace

TEST(SceneDeliveryRule, RandomScenesDeliverValueByValueAsTheRuleSays)
{
  // The counts of modules a delivery leaves (it restores them at its end).
  const quint16 kModuleCounts[CCollectionBase::kNumModuleCounts] = {40, 8, 8, 0, 2, 0, 4, 1, 1, 0};
  for (quint32 seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    const bool binary = seed % 4 != 0;
    const bool flip = seed % 3 == 0;
    const bool recallSafe = seed % 2 == 0;
    RecordModel ours, expected, source;
    for (RecordModel* m : {&ours, &expected, &source}) {
      m->root.SetElmGroupPairEnable(0);
      std::mt19937 same(seed * 7919);
      scramble(*m, same, 30);
      if (recallSafe) {
        m->element(kSceneRecallSafeMode)->SetIndParamCore(0, 0, 1);
        // Some channels of each kind safe: the same in every model.
        std::mt19937 safe(seed);
        for (quint32 e = 7; e <= 13; ++e)
          for (quint32 c = 0; c < m->element(e)->GetNumChannels(); ++c)
            m->element(e)->SetIndParamCore(c, 0, qint32(safe() % 3 == 0));
      }
    }
    Asked asked;
    struct Recording {
      explicit Recording(Asked* to) { s_asked = to; }
      ~Recording() { s_asked = nullptr; }
    } recording(&asked);
    TestCollection delivery(&ours.root, SceneVerTable, 3, 5, true, binary);
    TestCollection collect(&source.root, SceneVerTable, 3, 5, true, true);
    delivery.Initialize();
    collect.Initialize();
    // The switch is the delivering model's: the source's record holds its channels as they are.
    delivery.SetFlipBalanceCh(flip ? 1 : 0);
    if (recallSafe)
      delivery.SetDeliverFilter(recordingFilter);
    // Both models start with the same marks.
    for (int i = 0; i < 300; ++i) {
      const quint32 n = rng() % ours.root.GetNumElements();
      CElement* a = ours.element(n);
      if (!a || a->GetNumChannels() == 0 || a->GetNumParams() == 0)
        continue;
      const quint32 c = rng() % a->GetNumChannels(), p = rng() % a->GetNumParams(), mask = randomMask(rng);
      a->SetIndParamDirtyCore(c, p, mask);
      expected.element(n)->SetIndParamDirtyCore(c, p, mask);
    }
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      scramble(source, rng, round == 3 ? 100 : 10 + rng() % 60);
      std::vector<quint8> record(collect.GetDataSize());
      ASSERT_EQ(collect.GetData(0, record.data(), quint32(record.size())), 0);
      const quint32 mask = randomMask(rng);
      asked.clear();

      ASSERT_EQ(delivery.DeliverParamsFromBuffer(0, 0, mask, record.data()), 0);
      const Expectation rule = applyRule(expected, source, flip, mask, recallSafe ? &asked : nullptr);
      EXPECT_EQ(rule.missedFilter, 0) << "every differing value is put to the filter";
      for (int i = 0; i < CCollectionBase::kNumModuleCounts; ++i)
        EXPECT_EQ(delivery.GetModuleNum(i), kModuleCounts[i]) << i;
      expectModelsAgree(ours, expected, "after a delivery");
      // The utility switch of each effect unit is on or off, nothing else.
      for (quint32 u = 0; u < 4; ++u) {
        const qint32 utility = ours.element(kEffectElement)->GetIndParam(u, kEffectUtilityParam);
        EXPECT_TRUE(utility == 0 || utility == 1) << "unit " << u << ": " << utility;
      }
      // A scene stored straight into memory marks the scene as edited.
      if (binary && rule.written > 0) {
        EXPECT_EQ(ours.element(kEditFlagElement)->GetIndParam(0, Param::kBackupMemoryScene::kMemSceneEditFlag), 1);
      }
      if (HasFailure())
        return;
    }
  }
}
