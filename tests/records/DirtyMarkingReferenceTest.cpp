// The dirty marking and the scene delivery against their former algorithms (ReferenceDelivery.h):
// every set of every element marked value by value, and seeded random scenes delivered into two
// equal models, one by the model's own delivery and one by the reference, after which every dirty
// set and every value of the two must agree.
#include "RecordTestModel.h"
#include "ReferenceDelivery.h"

#include "memAPI2/scene/mem_SceneRecallSafe.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr quint32 kSceneRecallSafeMode = 14;  // its first parameter switches recall safe on

// Both limits can be drawn. They are widened to 64 bits so that hi - lo + 1 cannot overflow: with
// limits -5 and 5 the modulus is 11, and a draw of 27 gives -5 + 5 = 0. The maximum must not lie
// below the minimum.
qint32 pick(CElement* e, quint32 p, std::mt19937& rng)
{
  const qint64 lo = e->GetIndParamMin(p), hi = e->GetIndParamMax(p);
  return qint32(lo + qint64(rng() % quint64(hi - lo + 1)));
}

// Two of the four equally likely cases are the full masks, one is a single set and one an
// arbitrary mix, where the leading 1 + keeps the mask from being zero.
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

// Calls check(number, a, b) for each element of the two models until it returns false.
template <class Check>
void forEachElementPair(RecordModel& actual, RecordModel& base, Check check)
{
  // An element that either model lacks is skipped without a failure, so the callbacks can use both
  // pointers unchecked.
  const quint32 count = actual.root.GetNumElements();
  for (quint32 n = 0; n < count; ++n) {
    CElement* a = actual.element(n);
    CElement* b = base.element(n);
    if (a && b && !check(n, a, b))
      return;
  }
}

// Every set of `actual` must be the set of `base` with the reference's marks added.
void expectSetsAgree(RecordModel& actual, RecordModel& base, const ReferenceMarks& marks, const char* when)
{
  forEachElementPair(actual, base, [&](quint32 n, CElement* a, CElement* b) {
    const auto found = marks.byElement.find(n);
    // A null m means the reference marked nothing in this element, so the sets of base are
    // expected unchanged.
    const ReferenceMarks::Sets* m = found == marks.byElement.end() ? nullptr : &found->second;
    EXPECT_EQ(a->GetDirtySummary(), b->GetDirtySummary() | (m ? m->summary : 0u)) << when << ": element " << n;
    // Bits rounded up to whole bytes, for set 0 and then for the other sets: 4 channels of 55
    // parameters in 9 groups take 36 bits or 5 bytes, and 220 bits or 28 bytes.
    const quint32 bytes[2] = {(a->GetNumChannels() * a->GetNumGroups() + 7) / 8,
                              (a->GetNumChannels() * a->GetNumParams() + 7) / 8};
    for (int k = 0; k < kNumDirtySets; ++k) {
      if ((a->GetDirtySet(k) == nullptr) != (b->GetDirtySet(k) == nullptr)) {
        ADD_FAILURE() << when << ": element " << n << " keeps set " << k << " in one model only";
        return false;
      }
      if (!a->GetDirtySet(k))
        continue;
      for (quint32 i = 0; i < bytes[k == 0 ? 0 : 1]; ++i) {
        quint8 expected = b->GetDirtySet(k)[i];
        // The reference's byte list may be shorter than the set; bytes past its end count as
        // unmarked.
        if (m && i < m->bytes[size_t(k)].size())
          expected |= m->bytes[size_t(k)][i];
        if (a->GetDirtySet(k)[i] != expected) {
          ADD_FAILURE() << when << ": element " << n << " set " << k << " byte " << i << " is "
                        << int(a->GetDirtySet(k)[i]) << ", the reference gives " << int(expected);
          return false;
        }
      }
    }
    return true;
  });
}

// Compares the raw bytes of each parameter's block. A parameter without an address in either model
// is skipped, and the block size of actual serves for both, so the models must have the same
// shape.
void expectValuesAgree(RecordModel& actual, RecordModel& base, const char* when)
{
  forEachElementPair(actual, base, [&](quint32 n, CElement* a, CElement* b) {
    for (quint32 p = 0; p < a->GetNumParams(); ++p) {
      const quint8* x = a->GetIndParamAddress(p);
      const quint8* y = b->GetIndParamAddress(p);
      for (quint32 i = 0; x && y && i < a->GetIndParamBlockSize(p); ++i)
        if (x[i] != y[i]) {
          ADD_FAILURE() << when << ": element " << n << " parameter " << p << " byte " << i;
          return false;
        }
    }
    return true;
  });
}

// New values for a random share of the channels of every delivered scene row.
void scramble(RecordModel& m, std::mt19937& rng, quint32 share)
{
  for (quint32 i = 0; i < SceneElements_003.numEntries; ++i) {
    const ElementTableEntry& row = SceneElements_003.entries[i];
    CElement* e = m.element(row.element);
    if (!(row.flags & kFieldDelivered) || !e || row.element == 0)
      continue;
    // Every value costs one draw and a changed one a second, so equally seeded generators give
    // models of the same shape the same changes.
    for (quint32 p = row.firstParam; p <= row.lastParam && p < e->GetNumParams(); ++p)
      for (quint32 c = 0; c < e->GetNumChannels(); ++c)
        if (rng() % 100 < share)
          e->SetIndParamCore(c, p, pick(e, p, rng));
  }
}

}  // namespace

TEST(DirtyMarkingReference, EveryElementMarksAsTheReferenceValueByValue)
{
  RecordModel m;
  ReferenceMarks marks;
  RecordModel base;  // never marked: holds the sets as they were
  std::mt19937 rng(631);
  const quint32 count = m.root.GetNumElements();
  for (quint32 n = 0; n < count; ++n) {
    CElement* e = m.element(n);
    if (!e || e->GetNumChannels() == 0 || e->GetNumParams() == 0)
      continue;
    // Marks pile up over the 200 draws and are compared once at the end, so overlapping marks are
    // covered too.
    for (int i = 0; i < 200; ++i) {
      const quint32 c = rng() % e->GetNumChannels(), p = rng() % e->GetNumParams();
      const quint32 mask = randomMask(rng);
      EXPECT_EQ(e->SetIndParamDirtyCore(c, p, mask), 0);
      marks.mark(e, c, p, mask);
    }
  }
  expectSetsAgree(m, base, marks, "after marking");
}

TEST(DirtyMarkingReference, RandomScenesDeliverAsTheReferenceDelivers)
{
  for (quint32 seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // The three switches repeat after 12 seeds, so the loop meets every combination they can form:
    // binary is off for 4, 8 and 12, flip is on for 3, 6, 9 and 12, and recall safe is on for even
    // seeds.
    const bool binary = seed % 4 != 0;
    const bool flip = seed % 3 == 0;
    const bool recallSafe = seed % 2 == 0;
    RecordModel ours, theirs, source;
    for (RecordModel* m : {&ours, &theirs, &source}) {
      m->root.SetElmGroupPairEnable(0);
      // A fresh generator with the same seed for each model lets all three start from equal
      // values; drawing from rng here would make them differ.
      std::mt19937 same(seed * 7919);
      scramble(*m, same, 30);
    }
    if (recallSafe)
      for (RecordModel* m : {&ours, &theirs})
        m->element(kSceneRecallSafeMode)->SetIndParamCore(0, 0, 1);
    // Kept across all four rounds without clearing, because the sets of ours gather marks from
    // round to round as well.
    ReferenceMarks marks;
    TestCollection delivery(&ours.root, SceneVerTable, 3, 5, true, binary);
    ReferenceDelivery reference(&theirs.root, binary, &marks);
    TestCollection collect(&source.root, SceneVerTable, 3, 5, true, true);
    for (CCollectionBase* c : {static_cast<CCollectionBase*>(&delivery), static_cast<CCollectionBase*>(&reference),
                               static_cast<CCollectionBase*>(&collect)}) {
      c->Initialize();
      c->SetFlipBalanceCh(flip ? 1 : 0);
      if (recallSafe)
        c->SetDeliverFilter(mem_SceneRecallSafe);
    }
    // Both models start with the same marks.
    for (int i = 0; i < 300; ++i) {
      const quint32 n = rng() % ours.root.GetNumElements();
      CElement* a = ours.element(n);
      if (!a || a->GetNumChannels() == 0 || a->GetNumParams() == 0)
        continue;
      const quint32 c = rng() % a->GetNumChannels(), p = rng() % a->GetNumParams(), mask = randomMask(rng);
      a->SetIndParamDirtyCore(c, p, mask);
      theirs.element(n)->SetIndParamDirtyCore(c, p, mask);
    }
    for (int round = 0; round < 4; ++round) {
      // The first three rounds redraw about 10 to 69 percent of the values, the last one all of
      // them, since a draw modulo 100 is below 100 every time.
      scramble(source, rng, round == 3 ? 100 : 10 + rng() % 60);
      std::vector<quint8> record(collect.GetDataSize());
      ASSERT_EQ(collect.GetData(0, record.data(), quint32(record.size())), 0);
      std::vector<quint8> copy = record;  // the delivery may prepare the record it is given
      const quint32 mask = randomMask(rng);
      ASSERT_EQ(delivery.DeliverParamsFromBuffer(0, 0, mask, record.data()),
                reference.DeliverParamsFromBuffer(0, 0, mask, copy.data()));
      EXPECT_EQ(record, copy);
      for (int i = 0; i < CCollectionBase::kNumModuleCounts; ++i)
        EXPECT_EQ(delivery.GetModuleNum(i), reference.GetModuleNum(i));
      expectValuesAgree(ours, theirs, "after a delivery");
      expectSetsAgree(ours, theirs, marks, "after a delivery");
      // Ends the whole test, remaining seeds included: the next round would start from models that
      // already differ.
      if (HasFailure())
        return;
    }
  }
}
