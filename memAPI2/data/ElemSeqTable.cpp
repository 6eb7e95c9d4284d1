// Creation order of the elements. The elements take their value storage one after another in this
// order, so it fixes the byte layout of every category image (the scene image above all). It is
// laid down in runs of consecutive elements, each from its first to its last element.

#include "memAPI2/ElementDescTables.h"
#include "memAPI2/MemElementNumbers.h"

using namespace Elem;

namespace {

struct ElementRun {
  quint32 first;
  quint32 last;
};

constexpr ElementRun kCreationRuns[] = {
    {kSceneTitle, kSceneRecallSafeGEQ},
    {kSceneRecallSafeRemote, kSceneRecallSafeOutMasterMute},
    {kSceneRecallSafeEnable, kSceneOutputGroup},
    {kAUXPair, kAUXPair},
    {kAUXType, kAUXType},
    {kInputGroup, kInputGroup},
    {kInputPhase, kInputSurround},
    {kBusOutGroup, kBusOutGroup},
    {kBusPair, kBusToStereo},
    {kAUXOutGroup, kAUXOutGroup},
    {kAUXInsert, kAUXChannelOn},
    {kAUXBalance, kAUXToMatrixPan},
    {kMatrixOutGroup, kMatrixOutGroup},
    {kMatrixPair, kMatrixDelay},
    {kStereoOutGroup, kStereoOutGroup},
    {kStereoPair, kStereoToMatrixPan},
    {kGEQ, kAuxSendPrePoint},
    {kSceneReserved, kMorraWindow},
};

struct CreationOrder {
  quint32 elements[kNumElementDesc];
};

constexpr CreationOrder inRuns()
{
  CreationOrder order{};
  quint32 k = 0;
  for (const ElementRun& run : kCreationRuns) {
    for (quint32 e = run.first; e <= run.last && k < kNumElementDesc; ++e)
      order.elements[k++] = e;
  }
  return order;
}

constexpr CreationOrder kCreationOrder = inRuns();

constexpr bool runsHoldEveryElementOnce()
{
  bool seen[kNumElementDesc] = {};
  quint32 count = 0;
  for (const ElementRun& run : kCreationRuns) {
    for (quint32 e = run.first; e <= run.last; ++e) {
      if (e >= kNumElementDesc || seen[e])
        return false;
      seen[e] = true;
      ++count;
    }
  }
  return count == kNumElementDesc;
}
static_assert(runsHoldEveryElementOnce(), "the creation runs hold every element once");

}  // namespace

const quint32 (&ElemSeqTable)[kNumElementDesc] = kCreationOrder.elements;
