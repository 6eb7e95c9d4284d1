// A recall through the Library list leaves the editor's effect unit as the device's: its title,
// words, mix and type, and its tempo, which the device raises into the tempo's range whenever the
// unit takes a type with a tempo, a recalled program's included.
#include "LibraryListOnline.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/fx_typeStart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kFactoryPrograms = 122;

// The parameters of unit 0 a recall sets, title to tempo, where the editor's stored values and
// the device's differ. A word is compared as the device keeps it (with its sign where it has one).
std::string unitDifferences(const LibraryListOnline& r)
{
  std::string out;
  const long type = r.server->getIndParamDirectMemAPI(Elem::kEffect, Param::kEffect::kEffectType, 0);
  for (int p = 0; p <= Param::kEffect::kEffectBPM; ++p) {
    long editor = r.server->getIndParamDirectMemAPI(Elem::kEffect, p, 0);
    const int word = p - Param::kEffect::kEffectParam1;
    if (word >= 0 && word < kFxNumWords)
      editor = FxTables::wordValue(int(type & 0xFF), word, qint32(editor & kFxWordMask));
    const long device = r.host.device().value(TovraSimulator::effectAddress(p, 0));
    if (editor != device)
      out += " parameter " + std::to_string(p) + ": " + std::to_string(editor) + " in the editor, " +
             std::to_string(device) + " at the device;";
  }
  return out;
}

long unitTempo(const LibraryListOnline& r)
{
  return r.server->getIndParam(Elem::kEffect, Param::kEffect::kEffectBPM, 0);
}

bool tempoType(long type)
{
  return FxTypeStart::tempo(int(type & 0xFF), 0) != 0;
}

TEST(RecallValues, ATempoProgramRecalledAfterPowerOnRunsAtTheDevicesTempo)
{
  LibraryListOnline r(kFactoryPrograms);
  ASSERT_TRUE(r.ready());
  ASSERT_EQ(unitDifferences(r), "");
  ASSERT_LT(unitTempo(r), FxTypeStart::kMinTempo) << "the power-on tempo lies below the tempo's range";
  ASSERT_FALSE(tempoType(r.server->getIndParam(Elem::kEffect, Param::kEffect::kEffectType, 0)));
  // The first factory program with a tempo.
  int program = 0;
  for (int p = 1; p <= kFactoryPrograms && program == 0; ++p) {
    long type = 0;
    if (r.list.extractIndParam(&type, quint16(p), Elem::kEffect, Param::kEffect::kEffectType, 0) == 0 &&
        tempoType(type))
      program = p;
  }
  ASSERT_NE(program, 0);
  ASSERT_EQ(r.list.recallLibrary(quint16(program), TServerValues::dirtyAllFlags()), 0);
  ASSERT_TRUE(r.settled());
  EXPECT_EQ(unitTempo(r), FxTypeStart::kStartTempo);
  EXPECT_EQ(unitDifferences(r), "") << "after the recall of program " << program;
  // Its undo puts back the type without a tempo; the tempo stays where the device keeps it.
  ASSERT_EQ(r.list.executeMemAPIUndo(r.list.targetModule(), TServerValues::dirtyAllFlags()), 0);
  ASSERT_TRUE(r.settled());
  EXPECT_EQ(unitDifferences(r), "") << "after the undo";
}

TEST(RecallValues, EveryFactoryProgramRecalledLeavesTheEditorsUnitAsTheDevices)
{
  LibraryListOnline r(kFactoryPrograms);
  ASSERT_TRUE(r.ready());
  int recalled = 0;
  for (int p = 1; p <= kFactoryPrograms; ++p) {
    SCOPED_TRACE("program " + std::to_string(p));
    if (r.list.recallLibrary(quint16(p), TServerValues::dirtyAllFlags()) != 0)
      continue;
    ASSERT_TRUE(r.settled());
    if (r.host.device().library().recalled(0) != p)
      continue;  // a type unit 0 cannot take: the device refuses it
    ++recalled;
    EXPECT_EQ(unitDifferences(r), "");
  }
  EXPECT_GT(recalled, kFactoryPrograms / 2);
}

}  // namespace
