// Tempo sync: the note and tempo arithmetic of the tempo-linked effect parameters.
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/EffectDisp/fx_tempo.h"

#include <gtest/gtest.h>

TEST(EffectTempo, Arithmetic)
{
  EXPECT_EQ(dlyToNote(5000, 120), 9);
  EXPECT_EQ(noteToDelay(9, 120), 5000);
  EXPECT_EQ(dlyToNote(0, 120), 0);
  EXPECT_EQ(modToNote(0, 120), 12);
  EXPECT_EQ(bpmToDelay(240, 120, 5000), 2500);
  EXPECT_EQ(bpmToDelay(60, 120, 5000), 10000);
  EXPECT_EQ(bpmToMod(240, 120, 19), 39);
  EXPECT_EQ(bpmToMod(120, 120, 0), 0);
  EXPECT_EQ(dlyMaxToBpm(27300, 120, 10000), 43);
  EXPECT_EQ(freqMaxToBpm(799, 120, 399), 240);
  unsigned long list[] = {5, 900, 7, 12};
  EXPECT_EQ(compareDly(list, 4), 900u);
  EXPECT_EQ(compareDly(list, 0), 0u);
  EXPECT_EQ(compareDly(list, -2), 0u);
  // Every delay note converts back to itself.
  for (int note = 1; note <= 14; ++note)
    EXPECT_EQ(dlyToNote(noteToDelay(note, 120), 120), note) << note;
  for (int note = 0; note <= 12; ++note)
    EXPECT_EQ(modToNote(noteToMod(note, 120), 120), note) << note;
}

TEST(EffectTempo, NotesOutsideTheTableAndTempoZeroNeverDivideOrReadPast)
{
  EXPECT_EQ(noteToMod(13, 120), 0);
  EXPECT_EQ(noteToMod(14, 120), 0);
  EXPECT_EQ(noteToMod(-3, 120), 0);
  EXPECT_EQ(noteToDelay(16, 120), 0);
  EXPECT_EQ(noteToDelay(-1, 120), 0);
  EXPECT_EQ(noteToDelay(9, 0), 0);
  EXPECT_EQ(bpmToDelay(0, 120, 5000), 5000);
  EXPECT_EQ(bpmToMod(120, 0, 19), 19);
  EXPECT_EQ(dlyMaxToBpm(0, 120, 10), 120);
  EXPECT_EQ(freqMaxToBpm(799, 120, -1), 120);
  EXPECT_EQ(modToNote(-4, 120), 12);
}

TEST(EffectTempo, TempoRangeOfTheMonoDelay)
{
  // Base delay 10000 (1000.0 ms) at 120 BPM, maximum 27300.
  FX_PRM base{};
  base.fxType = 7;
  base.values[1] = 10000;
  base.values[6] = 1;
  EXPECT_EQ(checkTempoRange(0, &base, 30, 120), 43);
  EXPECT_EQ(bpmToDelay(43, 120, 10000), 27907) << "then limited to the maximum";
  EXPECT_EQ(checkTempoRange(0, &base, 240, 120), 240);
  EXPECT_EQ(checkTempoRange(2, &base, 240, 120), 240);
  // A note too long for the maximum at the working copy's tempo becomes the longest that fits.
  base.bpm = 120;
  EXPECT_EQ(checkTempoRange(1, &base, 9, 0), 9);
  EXPECT_EQ(checkTempoRange(1, &base, 14, 0), 13);
  base.bpm = 0;
  EXPECT_EQ(checkTempoRange(1, &base, 14, 0), 14) << "no tempo, no delay";
  // A type without tempo is left alone.
  base.fxType = 0;
  EXPECT_EQ(checkTempoRange(0, &base, 30, 120), 30);
  base.fxType = 86;
  EXPECT_EQ(checkTempoRange(0, &base, 30, 120), 30);
}
