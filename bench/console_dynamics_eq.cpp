// Dynamics and EQ rules on the write path: a compressor write on an input in an enabled dynamics
// group of 8 members whose compressor is linked to its partner, and an EQ write on an input in an
// enabled EQ group of 8 members that marks the display of every member.
#include "support/BenchModel.h"

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr quint32 kInputComp = 30, kInputEQ = 31, kInputGroup = 37;
constexpr quint32 kInDynamics2 = 17, kInEQ2 = 21;  // assign switches of the second group of a kind
constexpr quint32 kCompLink = 2, kCompAttack = 4, kEQLowQ = 1;
constexpr quint32 kMembers[8] = {0, 3, 6, 9, 12, 15, 18, 21};

// The writer (input 0) is linked to input 1; each write reaches seven members and the partner,
// each with the full compressor copy.
void BM_CompWriteInDynamicsGroupOf8Linked(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  for (quint32 c : kMembers)
    root.GetElement(kInputGroup)->SetIndParam(c, kInDynamics2, 1, kDirtyAllFlags);
  root.GetElement(kInputComp)->SetIndParam(0, kCompLink, 1, kDirtyAllFlags);
  measureAlternatingWrites(state, *root.GetElement(kInputComp), 0, kCompAttack, 80, 40);
}

// The low Q alternates between the high-pass filter and a Q value, so every write marks a filter
// switch or a gain on the writer and its seven members.
void BM_EQWriteInEQGroupOf8WithMarking(benchmark::State& state)
{
  CMixerMemory root;
  root.Initialize();
  root.PowerOnReset();
  for (quint32 c : kMembers)
    root.GetElement(kInputGroup)->SetIndParam(c, kInEQ2, 1, kDirtyAllFlags);
  measureAlternatingWrites(state, *root.GetElement(kInputEQ), 0, kEQLowQ, 44, 20);
}

}  // namespace

BENCHMARK(BM_CompWriteInDynamicsGroupOf8Linked);
BENCHMARK(BM_EQWriteInEQGroupOf8WithMarking);

BENCHMARK_MAIN();
