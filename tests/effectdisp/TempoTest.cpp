// Tempo sync: the note and tempo arithmetic of the tempo-linked effect parameters.
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "KernelLayer/EffectDisp/fx_tempo.h"

#include <gtest/gtest.h>

namespace {

// The delay, in units of 0.1 ms, that first reaches a length of `ticks` (48 to a beat) at the
// tempo: a delay one unit shorter falls short of it.
int firstDelayOfTicks(int ticks, int bpm)
{
  const qint64 unitsPerTick = qint64(bpm) * 48;
  return int((qint64(ticks) * 600000 + unitsPerTick - 1) / unitsPerTick);
}

// The modulation value whose cycle is `ticks` long at any tempo: with a value of 16 the cycle's
// length in ticks is the tempo itself.
constexpr int kCycleOfTheTempo = 16;

// The tempos the boundaries are tried at: slow, the common one, one whose tick is a whole number of
// delay units, and fast.
constexpr int kTempos[] = {60, 120, 125, 300};

}  // namespace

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

// A delay becomes the note whose length it reaches, up to two ticks short of the next note's length
// (noteCvtTbl, delay notes 1 to 14): every boundary of the table, with the delay one unit below it,
// at it and one tick above, at several tempos.
TEST(EffectTempo, DelayNotesChangeTwoTicksShortOfTheNextNote)
{
  constexpr int kLastDelayNote = 14;
  for (int bpm : kTempos) {
    for (int note = 1; note < kLastDelayNote; ++note) {
      SCOPED_TRACE(testing::Message() << "note " << note << " at " << bpm << " BPM");
      const int longest = noteCvtTbl[note + 1] - 2;  // the longest length that is still this note
      const int next = firstDelayOfTicks(longest + 1, bpm);
      EXPECT_EQ(dlyToNote(next - 1, bpm), note) << "just short of the boundary";
      EXPECT_EQ(dlyToNote(next, bpm), note + 1) << "at the boundary";
      EXPECT_EQ(dlyToNote(firstDelayOfTicks(longest + 2, bpm), bpm), note + 1) << "a tick above it";
      EXPECT_EQ(dlyToNote(firstDelayOfTicks(longest, bpm), bpm), note) << "at the last length of the note";
    }
    EXPECT_EQ(dlyToNote(1, bpm), 1) << "the shortest delay is the shortest note";
    EXPECT_EQ(dlyToNote(firstDelayOfTicks(100 * noteCvtTbl[kLastDelayNote], bpm), bpm), kLastDelayNote)
        << "a delay far past the longest note is the longest note";
  }
}

// A modulation becomes the note whose cycle it reaches, up to two ticks short of the next note's
// length (noteCvtTbl from index 2, modulation notes 0 to 12): every boundary of the table, one tick
// below it, at it and one above.
TEST(EffectTempo, ModulationNotesChangeTwoTicksShortOfTheNextNote)
{
  constexpr int kLastModNote = 12;
  for (int note = 0; note < kLastModNote; ++note) {
    SCOPED_TRACE(testing::Message() << "modulation note " << note);
    const int longest = noteCvtTbl[note + 3] - 2;  // the longest cycle that is still this note
    EXPECT_EQ(modToNote(kCycleOfTheTempo, longest - 1), note) << "a tick below the boundary";
    EXPECT_EQ(modToNote(kCycleOfTheTempo, longest), note) << "at the last length of the note";
    EXPECT_EQ(modToNote(kCycleOfTheTempo, longest + 1), note + 1) << "a tick above it";
  }
  EXPECT_EQ(modToNote(kCycleOfTheTempo, 1), 0) << "the shortest cycle is the shortest note";
  EXPECT_EQ(modToNote(kCycleOfTheTempo, 100 * noteCvtTbl[kLastModNote + 2]), kLastModNote);
}

// The ends of the note table: the first and last entries that hold a note give their lengths, the
// entries around them that hold none give no delay.
TEST(EffectTempo, NoteTableEnds)
{
  constexpr int kBpm = 125;  // a tick is 100 delay units
  EXPECT_EQ(noteToDelay(0, kBpm), 0) << "note 0 is no note";
  EXPECT_EQ(noteToDelay(1, kBpm), 100 * noteCvtTbl[1]);
  EXPECT_EQ(noteToDelay(14, kBpm), 100 * noteCvtTbl[14]);
  EXPECT_EQ(noteToDelay(15, kBpm), 0) << "the entry after the last note holds none";
  // Modulation note 0 is the table's entry 2, note 12 its entry 14: at a tempo of the note's length
  // the note's cycle is that of the value 16, which is stored one less.
  EXPECT_EQ(noteToMod(0, noteCvtTbl[2]), kCycleOfTheTempo - 1);
  EXPECT_EQ(noteToMod(12, noteCvtTbl[14]), kCycleOfTheTempo - 1);
  EXPECT_EQ(noteToMod(-2, kBpm), 0) << "entry 0 holds no note";
  EXPECT_EQ(noteToMod(13, kBpm), 0) << "entry 15 holds no note";
}
