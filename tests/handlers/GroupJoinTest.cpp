// EQ and dynamics groups: a joining channel takes a present member's setting, leaves its other
// group of the kind and carries its partner along.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "support/GroupAssignParams.h"

#include <vector>

namespace {

using namespace MemElem;

class GroupJoin : public ConsoleModelTest {
protected:
  // A setting unlike the power-on one: each parameter at its maximum, or its minimum where the
  // maximum is the default; shift moves it one step in.
  void giveSetting(quint32 e, quint32 c, quint32 params, qint32 shift = 0)
  {
    for (quint32 p = 0; p < params; ++p) {
      const qint32 hi = el(e)->GetIndParamMax(p), lo = el(e)->GetIndParamMin(p);
      const bool useMin = hi == el(e)->GetIndParamDefault(p);
      qint32 v = useMin ? lo : hi;
      if (shift && hi - lo > 1)
        v += useMin ? shift : -shift;
      put(e, c, p, v);
    }
  }
  std::vector<qint32> setting(quint32 e, quint32 c, quint32 params)
  {
    std::vector<qint32> s;
    for (quint32 p = 0; p < params; ++p)
      s.push_back(get(e, c, p));
    return s;
  }
};

}  // namespace

TEST_P(GroupJoin, InputTakesTheFirstMembersEQ)
{
  giveSetting(kInputEQ, 7, GroupAssignParams::kEQParams);
  giveSetting(kInputEQ, 12, GroupAssignParams::kEQParams, 1);
  put(kInputGroup, 7, GroupAssignParams::kInEQ + 2, 1);
  put(kInputGroup, 12, GroupAssignParams::kInEQ + 2, 1);
  put(kInputGroup, 3, GroupAssignParams::kInEQ + 0, 1);
  EXPECT_EQ(set(kInputGroup, 3, GroupAssignParams::kInEQ + 2, 1), kMemNoError);
  EXPECT_EQ(setting(kInputEQ, 3, GroupAssignParams::kEQParams), setting(kInputEQ, 7, GroupAssignParams::kEQParams));
  EXPECT_NE(setting(kInputEQ, 3, GroupAssignParams::kEQParams), setting(kInputEQ, 12, GroupAssignParams::kEQParams));
  EXPECT_EQ(get(kInputGroup, 3, GroupAssignParams::kInEQ + 0), 0) << "one EQ group only";
  EXPECT_EQ(get(kInputGroup, 3, GroupAssignParams::kInEQ + 2), 1);
}

TEST_P(GroupJoin, BusTakesTheStereoOutputsEQ)
{
  giveSetting(kStereoEQ, 1, GroupAssignParams::kEQParams);
  put(kStereoOutGroup, 1, GroupAssignParams::kOutEQ + 0, 1);
  EXPECT_EQ(set(kBusOutGroup, 4, GroupAssignParams::kOutEQ + 0, 1), kMemNoError);
  EXPECT_EQ(setting(kBusEQ, 4, GroupAssignParams::kEQParams), setting(kStereoEQ, 1, GroupAssignParams::kEQParams));
  // A bus member is found before the stereo output.
  giveSetting(kAUXEQ, 6, GroupAssignParams::kEQParams, 1);
  put(kAUXOutGroup, 6, GroupAssignParams::kOutEQ + 0, 1);
  EXPECT_EQ(set(kBusOutGroup, 2, GroupAssignParams::kOutEQ + 0, 1), kMemNoError);
  EXPECT_EQ(setting(kBusEQ, 2, GroupAssignParams::kEQParams), setting(kBusEQ, 4, GroupAssignParams::kEQParams));
}

TEST_P(GroupJoin, EmptyGroupOnlyClearsTheOtherSwitch)
{
  giveSetting(kInputEQ, 5, GroupAssignParams::kEQParams);
  giveSetting(kInputComp, 5, GroupAssignParams::kCompParams);
  put(kInputGroup, 5, GroupAssignParams::kInEQ + 1, 1);
  put(kInputGroup, 5, GroupAssignParams::kInDynamics + 1, 1);
  const auto eq = setting(kInputEQ, 5, GroupAssignParams::kEQParams);
  const auto comp = setting(kInputComp, 5, GroupAssignParams::kCompParams);
  EXPECT_EQ(set(kInputGroup, 5, GroupAssignParams::kInEQ + 3, 1), kMemNoError);
  EXPECT_EQ(set(kInputGroup, 5, GroupAssignParams::kInDynamics + 3, 1), kMemNoError);
  EXPECT_EQ(setting(kInputEQ, 5, GroupAssignParams::kEQParams), eq);
  EXPECT_EQ(setting(kInputComp, 5, GroupAssignParams::kCompParams), comp);
  EXPECT_EQ(get(kInputGroup, 5, GroupAssignParams::kInEQ + 1), 0);
  EXPECT_EQ(get(kInputGroup, 5, GroupAssignParams::kInDynamics + 1), 0);
  // Leaving changes nothing either.
  EXPECT_EQ(set(kInputGroup, 5, GroupAssignParams::kInEQ + 3, 0), kMemNoError);
  EXPECT_EQ(setting(kInputEQ, 5, GroupAssignParams::kEQParams), eq);
}

TEST_P(GroupJoin, DynamicsJoinNeverCopiesTheLink)
{
  giveSetting(kInputComp, 20, GroupAssignParams::kCompParams);
  put(kInputComp, 20, Param::kInputComp::kCompLink, 1);
  put(kInputGroup, 20, GroupAssignParams::kInDynamics + 0, 1);
  EXPECT_EQ(set(kInputGroup, 10, GroupAssignParams::kInDynamics + 0, 1), kMemNoError);
  for (quint32 p = 0; p < GroupAssignParams::kCompParams; ++p)
    EXPECT_EQ(get(kInputComp, 10, p), p == Param::kInputComp::kCompLink ? 0 : get(kInputComp, 20, p)) << p;
}

TEST_P(GroupJoin, LinkPartnerIsCarriedForDynamicsOnly)
{
  giveSetting(kInputComp, 20, GroupAssignParams::kCompParams);
  giveSetting(kInputEQ, 20, GroupAssignParams::kEQParams);
  put(kInputGroup, 20, GroupAssignParams::kInDynamics + 1, 1);
  put(kInputGroup, 20, GroupAssignParams::kInEQ + 1, 1);
  put(kInputComp, 8, Param::kInputComp::kCompLink, 1);  // input 8 is not paired, its compressor is linked
  put(kInputGroup, 9, GroupAssignParams::kInDynamics + 2, 1);
  EXPECT_EQ(set(kInputGroup, 8, GroupAssignParams::kInDynamics + 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 9, GroupAssignParams::kInDynamics + 1), 1);
  EXPECT_EQ(get(kInputGroup, 9, GroupAssignParams::kInDynamics + 2), 0);
  for (quint32 p = 0; p < GroupAssignParams::kCompParams; ++p)
    if (p != Param::kInputComp::kCompLink) {
      EXPECT_EQ(get(kInputComp, 9, p), get(kInputComp, 20, p)) << p;
    }
  const auto eq9 = setting(kInputEQ, 9, GroupAssignParams::kEQParams);
  EXPECT_EQ(set(kInputGroup, 8, GroupAssignParams::kInEQ + 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 9, GroupAssignParams::kInEQ + 1), 0);
  EXPECT_EQ(setting(kInputEQ, 9, GroupAssignParams::kEQParams), eq9);

  // A paired input carries its partner into an EQ group.
  put(kInputPair, 14, 0, 1);
  EXPECT_EQ(set(kInputGroup, 14, GroupAssignParams::kInEQ + 1, 1), kMemNoError);
  EXPECT_EQ(get(kInputGroup, 15, GroupAssignParams::kInEQ + 1), 1);
  EXPECT_EQ(setting(kInputEQ, 15, GroupAssignParams::kEQParams), setting(kInputEQ, 20, GroupAssignParams::kEQParams));
}

TEST_P(GroupJoin, MembersWithoutCompressorGiveTheDefaults)
{
  // Inputs 32-39 can be assigned but have no compressor: a read there gives the compressor's
  // defaults, and a joiner whose first member is one of them takes those (never the link).
  giveSetting(kInputComp, 2, GroupAssignParams::kCompParams);
  const qint32 link = get(kInputComp, 2, Param::kInputComp::kCompLink);
  put(kInputGroup, 34, GroupAssignParams::kInDynamics + 0, 1);
  put(kInputGroup, 37, GroupAssignParams::kInDynamics + 0, 1);
  EXPECT_EQ(set(kInputGroup, 2, GroupAssignParams::kInDynamics + 0, 1), kMemNoError);
  for (quint32 p = 0; p < GroupAssignParams::kCompParams; ++p)
    EXPECT_EQ(get(kInputComp, 2, p), p == Param::kInputComp::kCompLink ? link : el(kInputComp)->GetIndParamDefault(p))
        << p;

  // A member below 32 is found first in channel order, whichever joined first.
  EXPECT_EQ(set(kInputGroup, 2, GroupAssignParams::kInDynamics + 0, 0), kMemNoError);
  giveSetting(kInputComp, 30, GroupAssignParams::kCompParams, 1);
  put(kInputGroup, 30, GroupAssignParams::kInDynamics + 0, 1);
  EXPECT_EQ(set(kInputGroup, 4, GroupAssignParams::kInDynamics + 0, 1), kMemNoError);
  for (quint32 p = 0; p < GroupAssignParams::kCompParams; ++p)
    if (p != Param::kInputComp::kCompLink) {
      EXPECT_EQ(get(kInputComp, 4, p), get(kInputComp, 30, p)) << p;
    }

  // Inputs 32-39 have an EQ: an EQ member among them gives its own setting.
  giveSetting(kInputEQ, 35, GroupAssignParams::kEQParams);
  put(kInputGroup, 35, GroupAssignParams::kInEQ + 1, 1);
  EXPECT_EQ(set(kInputGroup, 6, GroupAssignParams::kInEQ + 1, 1), kMemNoError);
  EXPECT_EQ(setting(kInputEQ, 6, GroupAssignParams::kEQParams), setting(kInputEQ, 35, GroupAssignParams::kEQParams));
}

TEST_P(GroupJoin, MatrixMembersAreNotSearched)
{
  if (!isFixture())
    GTEST_SKIP() << "no matrix outputs on this device";
  giveSetting(kMatrixComp, 1, GroupAssignParams::kCompParams);
  put(kMatrixOutGroup, 1, GroupAssignParams::kOutDynamics + 3, 1);
  const auto comp = setting(kBusComp, 0, GroupAssignParams::kCompParams);
  EXPECT_EQ(set(kBusOutGroup, 0, GroupAssignParams::kOutDynamics + 3, 1), kMemNoError);
  EXPECT_EQ(setting(kBusComp, 0, GroupAssignParams::kCompParams), comp);
  // A matrix output joining takes a bus member's setting into its own module.
  giveSetting(kBusComp, 5, GroupAssignParams::kCompParams, 1);
  put(kBusOutGroup, 5, GroupAssignParams::kOutDynamics + 2, 1);
  EXPECT_EQ(set(kMatrixOutGroup, 4, GroupAssignParams::kOutDynamics + 2, 1), kMemNoError);
  EXPECT_EQ(get(kMatrixComp, 4, 9), get(kBusComp, 5, 9));
}

INSTANTIATE_CONSOLE_MODELS(GroupJoin);
