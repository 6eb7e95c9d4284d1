// Tempo arithmetic of the tempo-linked effect parameters: delays in 0.1 ms, modulation values r
// standing for (r + 1) x 0.05 Hz, tempi in beats per minute, notes in ticks of 48 to a beat.
#pragma once
#include "memAPI2/effects/fx_types.h"

class CElement;

constexpr int kFxTempoMin = 25;
constexpr int kFxTempoMax = 300;

// The largest of the first n values (compared unsigned); 0 for n of 0 or less.
unsigned long compareDly(unsigned long* list, int n);
int dlyToNote(int delay, int bpm);
int modToNote(int freq, int bpm);
// A note outside the note table, or a tempo of 0 or less, gives 0.
int noteToDelay(int note, int bpm);
int noteToMod(int note, int bpm);
int bpmToDelay(int bpm, int baseBpm, int delay);
int bpmToMod(int bpm, int baseBpm, int freq);
int dlyMaxToBpm(int delayMax, int baseBpm, int delay);
int freqMaxToBpm(int freqMax, int baseBpm, int freq);
// Mode 0 limits a tempo a (b the base tempo, the words the base words); mode 1 a note a.
int checkTempoRange(int mode, FX_PRM* prm, int a, int b);
// Records the tempo base of a unit from its stored words and tempo.
void fx_InitTempoPrmBase(CElement** elements, int unit);
