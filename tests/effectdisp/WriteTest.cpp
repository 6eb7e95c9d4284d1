// The engine's writes: words before and after a write at a display position, the rules that tie
// words together, refused writes, the edit flag, dirty state and tempo sync.
#include "EffectModel.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "memAPI2/handlers/ChannelStripElements.h"

class EffectWrite : public EffectModel {
protected:
  qint32 w(int offset, int unit = 0) { return el(87)->GetIndParam(quint32(unit), quint32(16 + offset)); }
  qint32 two(int offset) { return (w(offset) & 0x3FFF) * 16384 + (w(offset + 1) & 0x3FFF); }
  void setTwo(int offset, qint32 v)
  {
    word(0, offset, (v >> 14) & 0x3FFF);
    word(0, offset + 1, v & 0x3FFF);
  }
  qint32 editFlag() { return el(272)->GetIndParam(0, 2); }
  quint32 set(int position, int value) { return engine->SetParam(0, position, value, kDirtyDisplaySet); }
  // The mono delay: two-word delay at 0-1, SYNC at 6, its note at 7; tempo in 87/50.
  void monoDelay(qint32 delay, int sync, int bpm)
  {
    load(0, 7);
    setTwo(0, delay);
    word(0, 6, sync);
    el(87)->SetIndParamCore(0, 50, bpm);
    engine->InitTempoPrmBase(0);
  }
};

TEST_F(EffectWrite, RangeAndUnchangedValue)
{
  load(0, 7, {0, 1000, 50, 3, 10, 20, 0, 6, 100});
  el(87)->ResetAllParamDirty(4095);
  // FB.GAIN at position 1 (offset 2, maximum 198).
  EXPECT_EQ(set(1, 50), 1u);
  EXPECT_EQ(editFlag(), 0) << "the value shown already raises no edit flag";
  EXPECT_EQ(el(87)->GetIndParamDirty(0, 18, kDirtyDisplaySet, 0), 0);
  struct Case {
    int value;
    qint32 stored;
  };
  for (const Case& c : {Case{-5, 0}, Case{500, 198}, Case{120, 120}}) {
    EXPECT_EQ(set(1, c.value), 1u) << c.value;
    EXPECT_EQ(w(2), c.stored) << c.value;
  }
  EXPECT_EQ(editFlag(), 1);
  EXPECT_NE(el(87)->GetIndParamDirty(0, 18, kDirtyDisplaySet, 0), 0);
  EXPECT_EQ(w(3), 3) << "other words untouched";
}

TEST_F(EffectWrite, RefusedWritesChangeNothing)
{
  load(0, 7, {0, 1000, 50});
  load(1, 7, {0, 1000, 50});
  EXPECT_EQ(engine->SetParam(1, 1, 60, kDirtyDisplaySet), 4u) << "unit 1";
  EXPECT_EQ(w(2, 1), 50);
  el(329)->SetIndParamCore(0, 0, 1);
  EXPECT_EQ(set(1, 60), 4u) << "comparing";
  el(329)->SetIndParamCore(0, 0, 0);
  el(333)->SetIndParamCore(0, 4, 3);
  EXPECT_EQ(set(1, 60), 4u) << "locked";
  EXPECT_EQ(engine->SetParam(0, 66, 200, kDirtyDisplaySet), 1u) << "the tempo is not written while locked";
  EXPECT_EQ(el(87)->GetIndParam(0, 50), el(87)->GetIndParamDefault(50));
  el(333)->SetIndParamCore(0, 4, 0);
  EXPECT_EQ(w(2), 50);
  EXPECT_EQ(editFlag(), 0);
  EXPECT_EQ(engine->SetSwtEQAlgoTypeData(0, 86, 1, kDirtyDisplaySet), 8u);
  EXPECT_EQ(set(30, 1), 4u) << "no parameter there";
  EXPECT_EQ(set(70, 1), 4u) << "no freeze in a delay";
}

TEST_F(EffectWrite, FreezeOrderingAndLimits)
{
  setRate(1);  // 48 kHz
  load(0, 41);
  setTwo(5, 1000);
  setTwo(7, 50000);
  setTwo(9, 30000);
  struct Step {
    int position;
    int value;
    qint32 start, end, loop;
  };
  // clang-format off
    const Step steps[] = {
        {7, 60000, 1000, 50000, 50000},    // the loop stays at or below the end
        {6, 20000, 1000, 20000, 20000},    // a shorter end pulls the loop in
        {5, 200000, 131000, 20000, 20000}, // the start is limited at 48 kHz
        {7, 10000, 131000, 20000, 20000},  // start above end: the loop stays in [end, start]
    };
  // clang-format on
  for (const Step& s : steps) {
    EXPECT_EQ(set(s.position, s.value), 1u) << s.position;
    EXPECT_EQ(two(5), s.start) << s.position << " " << s.value;
    EXPECT_EQ(two(7), s.end) << s.position << " " << s.value;
    EXPECT_EQ(two(9), s.loop) << s.position << " " << s.value;
  }
  // At 96 kHz the start may go to 262000.
  setRate(3);
  EXPECT_EQ(set(5, 300000), 1u);
  EXPECT_EQ(two(5), 262000);
}

TEST_F(EffectWrite, FreezeDirtyBitsClearOnlyThroughTheSamplePosition)
{
  load(0, 41);
  el(87)->ResetAllParamDirty(4095);
  EXPECT_EQ(engine->SetParamDirty(0, 5, kDirtyDisplaySet), 1u);
  EXPECT_EQ(engine->GetParamDirty(0, 5, kDirtyDisplaySet, 1), 1u);
  EXPECT_EQ(engine->GetParamDirty(0, 5, kDirtyDisplaySet, 1), 1u) << "the start position never clears";
  // The [SAMPLE] word of the start (offset 6) has no position of its own in the main page, so
  // its bits are those of the start words: reset clears them.
  EXPECT_EQ(engine->ResetParamDirty(0, 5, kDirtyDisplaySet), 1u);
  EXPECT_EQ(engine->GetParamDirty(0, 5, kDirtyDisplaySet, 0), 0u);
  EXPECT_EQ(engine->GetParamDirty(0, 40, kDirtyDisplaySet, 0), 4u);
  EXPECT_EQ(engine->SetParamDirty(0, 69, kDirtyDisplaySet), 4u) << "freeze play cannot be set dirty";
  EXPECT_EQ(engine->ResetParamDirty(0, 69, kDirtyDisplaySet), 1u);
}

TEST_F(EffectWrite, CrossoversAndThresholds)
{
  // Type 50: L-M XOVR at position 7, M-H XOVR at 8.
  load(0, 50);
  word(0, 7, 40);
  word(0, 8, 60);
  EXPECT_EQ(set(7, 80), 1u);
  EXPECT_EQ(w(7), 80);
  EXPECT_EQ(w(8), 80) << "M-H follows L-M up";
  EXPECT_EQ(set(8, 30), 1u);
  EXPECT_EQ(w(8), 30);
  EXPECT_EQ(w(7), 30) << "L-M follows M-H down";
  EXPECT_EQ(w(11), el(87)->GetIndParam(0, 27)) << "gains untouched";

  // Type 49: CMP.THRE (offset 8, position 4) drags LIM.THRE (offset 14) along.
  load(0, 49);
  word(0, 8, 100);
  word(0, 14, 200);
  EXPECT_EQ(set(4, 400), 1u);
  EXPECT_EQ(w(8), 400);
  EXPECT_EQ(w(14), 280);
  EXPECT_EQ(set(4, 390), 1u);
  EXPECT_EQ(w(14), 280) << "below the distance nothing moves";
}

TEST_F(EffectWrite, LinkedCompressorChannels)
{
  load(0, 82, {10, 1, 20, 30, 40, 50, 11, 1, 21, 31, 41, 51, 1});
  EXPECT_EQ(set(2, 100), 1u);  // ATTACK 1
  EXPECT_EQ(w(2), 100);
  EXPECT_EQ(w(8), 100) << "ATTACK 2 follows with ST LINK on";
  EXPECT_EQ(set(1, 200), 1u);  // OUTPUT 1
  EXPECT_EQ(w(5), 200);
  EXPECT_EQ(w(11), 51) << "OUTPUT 2 never follows";
  EXPECT_EQ(set(11, 77), 1u);  // RELEASE2
  EXPECT_EQ(w(3), 77);
  word(0, 12, 0);
  EXPECT_EQ(set(2, 120), 1u);
  EXPECT_EQ(w(8), 100) << "ST LINK off";
}

TEST_F(EffectWrite, TapeDeckMakeUp)
{
  // REC LVL 100 (word 1), REPR LVL 100 (word 5), MAKE UP on (word 10), last 100, sum 200.
  load(0, 85, {0, 100, 0, 0, 0, 100, 0, 0, 0, 0, 1, 100, 200});
  EXPECT_EQ(set(4, 110), 1u);
  EXPECT_EQ(w(1), 110);
  EXPECT_EQ(w(5), 90) << "REPR LVL moves the other way";
  EXPECT_EQ(w(11), 110);
  EXPECT_EQ(w(12), 200);
  EXPECT_EQ(w(10), 1);
  EXPECT_EQ(set(5, 80), 1u);
  EXPECT_EQ(w(10), 0) << "REPR LVL alone switches MAKE UP off";
  EXPECT_EQ(set(4, 120), 1u);
  EXPECT_EQ(w(12), 200) << "MAKE UP off: the sum is record plus reproduce level";
  // MAKE UP on with a sum the record level exceeds: the reproduce level is not below 0.
  load(0, 85, {0, 100, 0, 0, 0, 100, 0, 0, 0, 0, 1, 100, 150});
  EXPECT_EQ(set(4, 190), 1u);
  EXPECT_EQ(w(5), 0);
}

TEST_F(EffectWrite, EqualiserHighType)
{
  setRate(1);
  load(0, 84);
  word(0, 20, 2);  // HI TYPE
  EXPECT_EQ(set(21, 50), 1u);
  EXPECT_EQ(w(21), 72);
  word(0, 20, 0);
  EXPECT_EQ(set(21, 40), 1u);
  EXPECT_EQ(w(21), 40);
  EXPECT_EQ(engine->SetParam(0, 88, 5, kDirtyDisplaySet), 1u);
  EXPECT_EQ(w(26), 1) << "CLEAN/DRIVE is one switch word";
}

TEST_F(EffectWrite, SubPositionsAndSolos)
{
  load(0, 49);
  EXPECT_EQ(engine->SetParam(0, 64, 80, kDirtyDisplaySet), 1u);
  EXPECT_EQ(el(87)->GetIndParam(0, 48), 80);
  EXPECT_EQ(engine->SetParam(0, 82, 3, kDirtyDisplaySet), 1u);
  EXPECT_EQ(el(87)->GetIndParam(0, 46), 1) << "a solo is 0 or 1";
  EXPECT_EQ(engine->SetParam(0, 66, 120, kDirtyDisplaySet), 4u) << "no tempo in this type";
}

TEST_F(EffectWrite, TempoOfTheMonoDelay)
{
  struct Case {
    int asked;
    int bpm;
    qint32 delay;
  };
  // Base delay 10000 (1000.0 ms) at 120 BPM, SYNC on.
  for (const Case& c : {Case{30, 43, 27300}, Case{24, 43, 27300}, Case{240, 240, 5000}, Case{400, 300, 4000}}) {
    monoDelay(10000, 1, 120);
    EXPECT_EQ(engine->SetParam(0, 66, c.asked, kDirtyDisplaySet), 1u) << c.asked;
    EXPECT_EQ(el(87)->GetIndParam(0, 50), c.bpm) << c.asked;
    EXPECT_EQ(two(0), c.delay) << c.asked;
  }
  // SYNC off: only the tempo.
  monoDelay(10000, 0, 120);
  EXPECT_EQ(engine->SetParam(0, 66, 60, kDirtyDisplaySet), 1u);
  EXPECT_EQ(el(87)->GetIndParam(0, 50), 60);
  EXPECT_EQ(two(0), 10000);
  EXPECT_EQ(engine->IsTempoSyncOn(0), 0u);
  word(0, 6, 1);
  EXPECT_EQ(engine->IsTempoSyncOn(0), 1u);
}

TEST_F(EffectWrite, RepeatedTempoChangesStartFromTheBase)
{
  monoDelay(7777, 1, 120);
  for (int bpm = 61; bpm <= 80; ++bpm)
    ASSERT_EQ(engine->SetParam(0, 66, bpm, kDirtyDisplaySet), 1u);
  const qint32 stepped = two(0);
  monoDelay(7777, 1, 120);
  ASSERT_EQ(engine->SetParam(0, 66, 80, kDirtyDisplaySet), 1u);
  EXPECT_EQ(two(0), stepped);
  EXPECT_EQ(stepped, 11666);
}

TEST_F(EffectWrite, SyncAndNotes)
{
  monoDelay(5000, 0, 120);
  // Switching SYNC on sets the note of the delay and records the base.
  EXPECT_EQ(set(6, 1), 1u);
  EXPECT_EQ(w(6), 1);
  EXPECT_EQ(w(7), 9) << "500.0 ms at 120 BPM is one beat";
  EXPECT_EQ(el(300)->GetIndParam(0, 11 + 1), 5000) << "the base word is 16-bit";
  EXPECT_EQ(el(300)->GetIndParam(0, 43), 120);
  // A note sets the delay.
  EXPECT_EQ(set(7, 11), 1u);
  EXPECT_EQ(two(0), 10000);
  // A delay sets the nearest note.
  EXPECT_EQ(set(0, 2500), 1u);
  EXPECT_EQ(w(7), 6);
  // A note longer than the delay's maximum becomes the longest that fits.
  EXPECT_EQ(set(7, 14), 1u);
  EXPECT_EQ(w(7), 13);
}
