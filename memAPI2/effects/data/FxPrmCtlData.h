#pragma once
// The 327 effect parameter records: name, unit, maximum, display offset, format word (kind,
// table bit, width 6, decimals), display code (255 none) and, where it is not 0, the minimum (a
// range below 0 is held as a two's complement in the word). The names are the device's own;
// rows marked given are the device's whole records, the other fields of the rows marked derived
// follow from their display code (kind: a formatting function 3, a string table 2, a number
// table 0, code 45 6, ratios 5, notes 4, plain numbers 0, signed 1) and its table's range. Where
// another part of the system states the same parameter (an add-on window, the reverb
// conversions), that statement wins: the row says "derived from" it; "agrees with" names what a
// derived row was checked against and found to match.
#include "memAPI2/effects/fx_types.h"

#include <iterator>

// clang-format off
inline constexpr FX_PRMCTL fx_prmCtl[] = {
    {"REV TIME", "s ", 83, 0, 0x1610, 0}, // 0 given
    {"INI.DLY ", "ms", 5000, 0, 0x0610, 255}, // 1 given
    {"HI.RATIO", "  ", 9, 1, 0x0610, 255}, // 2 derived
    {"LO.RATIO", "  ", 23, 1, 0x0610, 255}, // 3 derived
    {"DIFF.   ", "  ", 10, 0, 0x0600, 255}, // 4 derived
    {"DENSITY ", "% ", 100, 0, 0x0600, 255}, // 5 derived
    {"E/R DLY ", "ms", 1000, 0, 0x0610, 255}, // 6 derived
    {"E/R BAL.", "% ", 100, 0, 0x0600, 255}, // 7 derived
    {"HPF     ", "Hz", 104, 0, 0x7600, 3}, // 8 given
    {"LPF     ", "Hz", 101, 0, 0x7600, 2}, // 9 derived
    {"GATE LVL", "dB", 61, 0, 0x7600, 1}, // 10 given
    {"ATTACK  ", "ms", 120, 0, 0x0600, 255}, // 11 derived
    {"HOLD    ", "s ", 215, 0, 0x7600, 4}, // 12 derived
    {"DECAY   ", "s ", 159, 0, 0x7600, 5}, // 13 derived
    {"TYPE    ", "  ", 5, 0, 0x5600, 6}, // 14 derived
    {"TYPE    ", "  ", 1, 6, 0x5600, 6}, // 15 derived
    {"ROOMSIZE", "  ", 199, 1, 0x0610, 255}, // 16 derived
    {"LIVENESS", "  ", 10, 0, 0x0600, 255}, // 17 derived
    {"ER NUM. ", "  ", 18, 1, 0x0600, 255}, // 18 derived
    {"FB.GAIN ", "% ", 198, -99, 0x2600, 255}, // 19 given
    {"FB.G L  ", "% ", 198, -99, 0x2600, 255}, // 20 derived
    {"FB.G R  ", "% ", 198, -99, 0x2600, 255}, // 21 derived
    {"L->R FBG", "% ", 198, -99, 0x2600, 255}, // 22 derived
    {"R->L FBG", "% ", 198, -99, 0x2600, 255}, // 23 derived
    {"DELAY   ", "ms", 27300, 0, 0x0610, 255}, // 24 given
    {"DELAY   ", "ms", 27300, 0, 0x0610, 255}, // 25 derived
    {"DELAY L ", "ms", 27300, 0, 0x0610, 255}, // 26 derived
    {"DELAY C ", "ms", 27300, 0, 0x0610, 255}, // 27 derived
    {"DELAY R ", "ms", 27300, 0, 0x0610, 255}, // 28 derived
    {"FB.DLY  ", "ms", 27300, 0, 0x0610, 255}, // 29 derived
    {"DELAY L ", "ms", 13500, 0, 0x0610, 255}, // 30 derived
    {"DELAY R ", "ms", 13500, 0, 0x0610, 255}, // 31 derived
    {"FB.DLYL ", "ms", 13500, 0, 0x0610, 255}, // 32 derived
    {"FB.DLYR ", "ms", 13500, 0, 0x0610, 255}, // 33 derived
    {"DELAY L ", "ms", 13500, 0, 0x0610, 255}, // 34 derived
    {"DELAY R ", "ms", 13500, 0, 0x0610, 255}, // 35 derived
    {"FB.DLY  ", "ms", 13500, 0, 0x0610, 255}, // 36 derived
    {"NOTE    ", "  ", 14, 0, 0x8600, 255}, // 37 given
    {"NOTE    ", "  ", 12, 2, 0x8600, 255}, // 38 given
    {"SYNC    ", "  ", 1, 0, 0x5600, 7}, // 39 given
    {"NOTE L  ", "  ", 14, 0, 0x8600, 255}, // 40 derived
    {"NOTE C  ", "  ", 14, 0, 0x8600, 255}, // 41 derived
    {"NOTE R  ", "  ", 14, 0, 0x8600, 255}, // 42 derived
    {"DLY.NOTE", "  ", 14, 0, 0x8600, 255}, // 43 derived
    {"MOD.NOTE", "  ", 12, 2, 0x8600, 255}, // 44 given
    {"NOTE FB ", "  ", 14, 0, 0x8600, 255}, // 45 derived
    {"NOTE FBL", "  ", 14, 0, 0x8600, 255}, // 46 derived
    {"NOTE FBR", "  ", 14, 0, 0x8600, 255}, // 47 derived
    {"FREQ.   ", "Hz", 799, 1, 0x7620, 8}, // 48 given
    {"SLOW    ", "Hz", 799, 1, 0x7620, 8}, // 49 derived
    {"FAST    ", "Hz", 799, 1, 0x7620, 8}, // 50 derived
    {"FM FREQ.", "Hz", 799, 1, 0x7620, 8}, // 51 derived
    {"OSC FRQ ", "Hz", 5000, 0, 0x0610, 255}, // 52 derived
    {"DEPTH   ", "% ", 100, 0, 0x0600, 255}, // 53 derived
    {"WAVE    ", "  ", 2, 0, 0x5600, 9}, // 54 derived
    {"WAVE    ", "  ", 2, 0, 0x5600, 9}, // 55 derived
    {"LEVEL L ", "% ", 100, 0, 0x0600, 255}, // 56 derived
    {"LEVEL C ", "% ", 100, 0, 0x0600, 255}, // 57 derived
    {"LEVEL R ", "% ", 100, 0, 0x0600, 255}, // 58 derived
    {"MOD.DLY ", "ms", 500, 0, 0x0610, 255}, // 59 derived
    {"LSH F   ", "Hz", 76, 0, 0x7600, 13}, // 60 derived
    {"LSH G   ", "dB", 48, -24, 0x7610, 11}, // 61 derived
    {"EQ F    ", "Hz", 104, 0, 0x7600, 10}, // 62 derived
    {"EQ G    ", "dB", 48, -24, 0x7610, 11}, // 63 derived
    {"EQ Q    ", "  ", 40, 0, 0x7600, 12}, // 64 derived
    {"HSH F   ", "Hz", 116, 0, 0x7600, 14}, // 65 derived
    {"HSH G   ", "dB", 48, -24, 0x7610, 11}, // 66 derived
    {"AM DEPTH", "% ", 100, 0, 0x0600, 255}, // 67 derived
    {"PM DEPTH", "% ", 100, 0, 0x0600, 255}, // 68 derived
    {"OFFSET  ", "  ", 100, 0, 0x0600, 255}, // 69 derived
    {"PHASE   ", "dg", 63, 0, 0x7620, 15}, // 70 derived
    {"STAGE   ", "  ", 7, 0, 0x5600, 16}, // 71 derived
    {"DIR.    ", "  ", 4, 0, 0x5600, 17}, // 72 derived
    {"DIR.    ", "  ", 1, 0, 0x5600, 18}, // 73 derived
    {"PITCH   ", "  ", 24, -12, 0x2600, 255}, // 74 derived
    {"PITCH 1 ", "  ", 24, -12, 0x2600, 255}, // 75 derived
    {"PITCH 2 ", "  ", 24, -12, 0x2600, 255}, // 76 derived
    {"FINE    ", "  ", 100, -50, 0x2600, 255}, // 77 derived
    {"FINE 1  ", "  ", 100, -50, 0x2600, 255}, // 78 derived
    {"FINE 2  ", "  ", 100, -50, 0x2600, 255}, // 79 derived
    {"LEVEL 1 ", "% ", 200, -100, 0x2600, 255}, // 80 derived
    {"LEVEL 2 ", "% ", 200, -100, 0x2600, 255}, // 81 derived
    {"FB.G 1  ", "% ", 198, -99, 0x2600, 255}, // 82 derived
    {"FB.G 2  ", "% ", 198, -99, 0x2600, 255}, // 83 derived
    {"NOTE 1  ", "  ", 14, 0, 0x8600, 255}, // 84 derived
    {"NOTE 2  ", "  ", 14, 0, 0x8600, 255}, // 85 derived
    {"MODE    ", "  ", 9, 1, 0x0600, 255}, // 86 derived
    {"DELAY   ", "ms", 10000, 0, 0x0610, 255}, // 87 derived
    {"DELAY 1 ", "ms", 10000, 0, 0x0610, 255}, // 88 derived
    {"DELAY 2 ", "ms", 10000, 0, 0x0610, 255}, // 89 derived
    {"PAN 1   ", "  ", 126, 0, 0x5600, 19}, // 90 derived
    {"PAN 2   ", "  ", 126, 0, 0x5600, 19}, // 91 derived
    {"ROTATE  ", "  ", 1, 0, 0x5600, 20}, // 92 derived
    {"SPEED   ", "  ", 1, 0, 0x5600, 21}, // 93 derived
    {"LOW     ", "  ", 100, 0, 0x0600, 255}, // 94 derived
    {"HIGH    ", "  ", 100, 0, 0x0600, 255}, // 95 derived
    {"ACCEL   ", "  ", 10, 0, 0x0600, 255}, // 96 derived
    {"DRIVE   ", "  ", 100, 0, 0x0600, 255}, // 97 derived
    {"SOURCE  ", "  ", 1, 0, 0x5600, 22}, // 98 derived
    {"SOURCE  ", "  ", 1, 0, 0x5600, 23}, // 99 derived
    {"FM DEPTH", "% ", 100, 0, 0x0600, 255}, // 100 derived
    {"NOTE FM ", "  ", 12, 2, 0x8600, 255}, // 101 derived
    {"TYPE    ", "  ", 2, 0, 0x5600, 24}, // 102 derived
    {"RESO.   ", "  ", 20, 0, 0x0600, 255}, // 103 derived
    {"OUT LVL ", "% ", 100, 0, 0x0600, 255}, // 104 derived
    {"DST TYPE", "  ", 4, 0, 0x5600, 25}, // 105 derived
    {"AMP TYPE", "  ", 9, 0, 0x5600, 26}, // 106 derived
    {"MASTER  ", "  ", 100, 0, 0x0600, 255}, // 107 derived
    {"TONE    ", "  ", 20, -10, 0x2600, 255}, // 108 derived
    {"N.GATE  ", "  ", 20, 0, 0x0600, 255}, // 109 derived
    {"BASS    ", "  ", 100, 0, 0x0600, 255}, // 110 derived
    {"MIDDLE  ", "  ", 100, 0, 0x0600, 255}, // 111 derived
    {"TREBLE  ", "  ", 100, 0, 0x0600, 255}, // 112 derived
    {"CAB DEP ", "% ", 100, 0, 0x0600, 255}, // 113 derived
    {"SENSE   ", "  ", 100, 0, 0x0600, 255}, // 114 derived
    {"REV.BAL ", "% ", 100, 0, 0x0600, 255}, // 115 derived
    {"REV/CHO ", "% ", 100, 0, 0x0600, 255}, // 116 derived
    {"REV/FLG ", "% ", 100, 0, 0x0600, 255}, // 117 derived
    {"REV/SYM ", "% ", 100, 0, 0x0600, 255}, // 118 derived
    {"DLY.BAL ", "% ", 100, 0, 0x0600, 255}, // 119 derived
    {"DLY/ER  ", "% ", 100, 0, 0x0600, 255}, // 120 derived
    {"DLY/REV ", "% ", 100, 0, 0x0600, 255}, // 121 derived
    {"TYPE 1  ", "  ", 2, 0, 0x5600, 24}, // 122 derived
    {"TYPE 2  ", "  ", 2, 0, 0x5600, 24}, // 123 derived
    {"TYPE 3  ", "  ", 2, 0, 0x5600, 24}, // 124 derived
    {"FREQ. 1 ", "Hz", 126, 0, 0x7600, 27}, // 125 derived
    {"FREQ. 2 ", "Hz", 126, 0, 0x7600, 27}, // 126 derived
    {"FREQ. 3 ", "Hz", 126, 0, 0x7600, 27}, // 127 derived
    {"LEVEL 1 ", "% ", 100, 0, 0x0600, 255}, // 128 derived
    {"LEVEL 2 ", "% ", 100, 0, 0x0600, 255}, // 129 derived
    {"LEVEL 3 ", "% ", 100, 0, 0x0600, 255}, // 130 derived
    {"RESO. 1 ", "  ", 20, 0, 0x0600, 255}, // 131 derived
    {"RESO. 2 ", "  ", 20, 0, 0x0600, 255}, // 132 derived
    {"RESO. 3 ", "  ", 20, 0, 0x0600, 255}, // 133 derived
    {"REC MODE", "  ", 1, 0, 0x5600, 29}, // 134 derived
    {"REC DLY ", "ms", 1000, 0, 0x0610, 255}, // 135 derived
    {"TRG LVL ", "dB", 60, -60, 0x2600, 255}, // 136 derived
    {"TRG MASK", "ms", 1000, 0, 0x0600, 255}, // 137 derived
    {"PLY MODE", "  ", 2, 0, 0x5600, 30}, // 138 derived
    {"START   ", "ms", 262000, 0, 0x7610, 28}, // 139 given
    {"END     ", "ms", 262000, 0, 0x7610, 28}, // 140 given
    {"LOOP    ", "ms", 262000, 0, 0x7610, 28}, // 141 given
    {"[SAMPLE]", "  ", 262000, 0, 0x0600, 255}, // 142 given
    {"LOOP NUM", "  ", 100, 0, 0x0600, 255}, // 143 derived
    {"MIDI TRG", "  ", 62, 0, 0x5600, 31}, // 144 derived
    {"INI.DLY ", "ms", 2000, 0, 0x0610, 255}, // 145 derived
    {"REV TYPE", "  ", 3, 0, 0x5600, 32}, // 146 derived
    {"DIV.    ", "  ", 10, 0, 0x0600, 255}, // 147 derived
    {"POS L/R ", "  ", 126, 0, 0x5600, 19}, // 148 derived
    {"POS F/R ", "  ", 126, 0, 0x5600, 33}, // 149 derived
    {"ER L/R  ", "  ", 126, 0, 0x5600, 19}, // 150 derived
    {"ER F/R  ", "  ", 126, 0, 0x5600, 33}, // 151 derived
    {"REV L/R ", "  ", 126, 0, 0x5600, 19}, // 152 derived
    {"REV F/R ", "  ", 126, 0, 0x5600, 33}, // 153 derived
    {"ER LVL  ", "  ", 100, 0, 0x0600, 255}, // 154 derived
    {"REV LVL ", "  ", 100, 0, 0x0600, 255}, // 155 derived
    {"POS CTRL", "  ", 2, 0, 0x5600, 34}, // 156 derived
    {"ER CTRL ", "  ", 2, 0, 0x5600, 34}, // 157 derived
    {"REV CTRL", "  ", 2, 0, 0x5600, 34}, // 158 derived
    {"SOURCE  ", "  ", 8, 0, 0x5600, 35}, // 159 derived
    {"TIME    ", "ms", 10000, 0, 0x0610, 255}, // 160 derived
    {"SPEED   ", "Hz", 799, 1, 0x7620, 8}, // 161 derived
    {"DIR.    ", "  ", 4, 0, 0x5600, 17}, // 162 derived
    {"OFFSET  ", "  ", 100, 0, 0x0600, 255}, // 163 derived
    {"LOW GAIN", "dB", 360, -180, 0x2610, 255}, // 164 derived
    {"MID GAIN", "dB", 360, -180, 0x2610, 255}, // 165 derived
    {"HI. GAIN", "dB", 360, -180, 0x2610, 255}, // 166 derived
    {"PRESENCE", "dB", 360, -180, 0x2610, 255}, // 167 derived
    {"EXP.THRE", "dB", 540, -540, 0x2610, 255}, // 168 derived
    {"CMP.THRE", "dB", 540, -540, 0x2610, 255}, // 169 derived
    {"LIM.THRE", "dB", 540, -540, 0x2610, 255}, // 170 derived
    {"EXP.RAT ", "  ", 15, 0, 0xB600, 36}, // 171 given
    {"CMP.RAT ", "  ", 15, 0, 0xB600, 36}, // 172 derived
    {"EXP.REL ", "s ", 159, 0, 0x7600, 5}, // 173 derived
    {"CMP.REL ", "s ", 159, 0, 0x7600, 5}, // 174 derived
    {"LIM.REL ", "s ", 159, 0, 0x7600, 5}, // 175 derived
    {"CMP.ATK ", "ms", 120, 0, 0x0600, 255}, // 176 derived
    {"LIM.ATK ", "ms", 120, 0, 0x0600, 255}, // 177 derived
    {"CMP.KNEE", "  ", 5, 0, 0x0600, 255}, // 178 derived
    {"LIM.KNEE", "  ", 5, 0, 0x0600, 255}, // 179 derived
    {"EXP.BYP ", "  ", 1, 0, 0x5600, 7}, // 180 derived
    {"CMP.BYP ", "  ", 1, 0, 0x5600, 7}, // 181 derived
    {"LIM.BYP ", "  ", 1, 0, 0x5600, 7}, // 182 derived
    {"LOOKUP  ", "ms", 100, 0, 0x0610, 255}, // 183 derived
    {"KEY LINK", "  ", 3, 0, 0x5600, 37}, // 184 derived
    {"L-M XOVR", "Hz", 116, 0, 0x7600, 39}, // 185 derived
    {"M-H XOVR", "Hz", 116, 0, 0x7600, 39}, // 186 derived
    {"SLOPE   ", "  ", 1, 0, 0x5600, 38}, // 187 derived
    {"CEILING ", "dB", 61, -60, 0x7600, 41}, // 188 derived
    {"THRE.   ", "dB", 540, -540, 0x2610, 255}, // 189 derived
    {"RELEASE ", "s ", 159, 0, 0x7600, 5}, // 190 derived
    {"KNEE    ", "  ", 5, 0, 0x0600, 255}, // 191 derived
    {"RATIO   ", "  ", 15, 0, 0xB600, 36}, // 192 derived
    {"RATIO   ", "  ", 15, 0, 0xB600, 36}, // 193 derived
    {"TYPE    ", "  ", 1, 0, 0x5600, 40}, // 194 derived
    {"MOD.DLY ", "ms", 500, 0, 0x0610, 255}, // 195 derived
    {"WIDTH   ", "  ", 100, 0, 0x0600, 255}, // 196 derived
    {"NOTE L  ", "  ", 14, 0, 0x8600, 255}, // 197 derived
    {"NOTE R  ", "  ", 14, 0, 0x8600, 255}, // 198 derived
    {"NOTE FB ", "  ", 14, 0, 0x8600, 255}, // 199 derived
    {"NOTE    ", "  ", 14, 0, 0x8600, 255}, // 200 derived
    {"DELAY HI", "  ", 9, 1, 0x0610, 255}, // 201 derived
    {"REV HI  ", "  ", 9, 1, 0x0610, 255}, // 202 derived
    {"POS RAD.", "  ", 100, 0, 0x0600, 255}, // 203 derived
    {"ER RAD. ", "  ", 100, 0, 0x0600, 255}, // 204 derived
    {"REV RAD.", "  ", 100, 0, 0x0600, 255}, // 205 derived
    {"REV TIME", "s ", 69, 0, 0xD620, 45}, // 206 given
    {"ROOMSIZE", "  ", 31, 0, 0x0600, 255}, // 207 derived; agrees with the reverb conversions (ReverbUtils: room size 0 to 31)
    {"INI.DLY ", "ms", 1250, 0, 0x0610, 255}, // 208 derived from the reverb conversions (ReverbUtils::ConvCVLIBtoDisp_InitDly): 0 to 125.0 ms in 0.1 ms
    {"LO.RATIO", "  ", 13, 1, 0x0610, 255}, // 209 derived; agrees with the reverb conversions (memAPI2Effect tag 8: v + 1)
    {"DECAY   ", "  ", 63, 0, 0x0600, 255}, // 210 derived from the reverb windows' decay field and knob: a plain number 0 to 63
    {"HPF     ", "Hz", 52, 0, 0x7600, 42}, // 211 derived; agrees with the reverb conversions (the cut-off table)
    {"LPF     ", "Hz", 26, 34, 0x7600, 43}, // 212 derived; agrees with the reverb conversions (memAPI2Effect tag 5: v + 34)
    {"LO.FREQ.", "Hz", 58, 1, 0x7600, 44}, // 213 derived; agrees with the reverb conversions (memAPI2Effect tag 12: v + 1)
    {"OUT LVL ", "% ", 100, 0, 0x0600, 255}, // 214 derived
    {"DELAY   ", "ms", 2000, 0, 0x0610, 255}, // 215 derived
    {"HPF     ", "  ", 31, 0, 0x5600, 46}, // 216 derived
    {"LPF     ", "  ", 22, 0, 0x5600, 47}, // 217 derived
    {"TYPE    ", "  ", 3, 0, 0x5600, 48}, // 218 derived
    {"DELAY   ", "ms", 13500, 0, 0x0610, 255}, // 219 derived
    {"Lch DLY ", "ms", 13500, 0, 0x0610, 255}, // 220 derived
    {"Rch DLY ", "ms", 13500, 0, 0x0610, 255}, // 221 derived
    {"Lch DLY ", "ms", 13500, 0, 0x0610, 255}, // 222 derived
    {"Rch DLY ", "ms", 13500, 0, 0x0610, 255}, // 223 derived
    {"MOD. FRQ", "Hz", 400, 0, 0x0610, 255}, // 224 derived
    {"MOD. DLY", "ms", 500, 0, 0x0610, 255}, // 225 derived
    {"F.B.GAIN", "% ", 198, -99, 0x2600, 255}, // 226 derived
    {"PM DEPTH", "% ", 100, 0, 0x0600, 255}, // 227 derived
    {"MOD. DLY", "ms", 500, 0, 0x0610, 255}, // 228 derived
    {"TRG. LVL", "dB", 60, -60, 0x2600, 255}, // 229 derived
    {"RELEASE ", "ms", 45, 0, 0x7600, 49}, // 230 derived
    {"MIDI TRG", "  ", 1, 0, 0x5600, 7}, // 231 derived
    {"DELAY   ", "ms", 2000, 0, 0x0610, 255}, // 232 derived
    {"BASE KEY", "  ", 62, 0, 0x5600, 31}, // 233 derived
    {"1 PITCH ", "  ", 24, -12, 0x2600, 255}, // 234 derived
    {"1 FINE  ", "  ", 100, -50, 0x2600, 255}, // 235 derived
    {"1 DLY   ", "ms", 2000, 0, 0x0610, 255}, // 236 derived
    {"2 PITCH ", "  ", 24, -12, 0x2600, 255}, // 237 derived
    {"2 FINE  ", "  ", 100, -50, 0x2600, 255}, // 238 derived
    {"2 DLY   ", "ms", 2000, 0, 0x0610, 255}, // 239 derived
    {"L PITCH ", "  ", 24, -12, 0x2600, 255}, // 240 derived
    {"L FINE  ", "  ", 100, -50, 0x2600, 255}, // 241 derived
    {"L DLY   ", "ms", 2000, 0, 0x0610, 255}, // 242 derived
    {"R PITCH ", "  ", 24, -12, 0x2600, 255}, // 243 derived
    {"R FINE  ", "  ", 100, -50, 0x2600, 255}, // 244 derived
    {"R DLY   ", "ms", 2000, 0, 0x0610, 255}, // 245 derived
    {"REC MODE", "  ", 1, 0, 0x5600, 50}, // 246 derived
    {"TRG. DLY", "ms", 1000, 0, 0x0610, 255}, // 247 derived
    {"INP. TRG", "  ", 1, 0, 0x5600, 7}, // 248 derived
    {"DIR.    ", "  ", 2, 0, 0x5600, 51}, // 249 derived
    {"INPUT   ", "dB", 200, 0, 0x7600, 52}, // 250 derived; agrees with the licensed compressor windows
    {"RATIO   ", "  ", 4, 0, 0x5600, 53}, // 251 derived; agrees with the licensed compressor windows
    {"ATTACK  ", "ms", 200, 0, 0x7600, 54}, // 252 derived; agrees with the licensed compressor windows
    {"RELEASE ", "ms", 200, 0, 0x1620, 55}, // 253 given; agrees with the licensed compressor windows
    {"OUTPUT  ", "dB", 200, 0, 0x7600, 52}, // 254 derived; agrees with the licensed compressor windows
    {"MAKE UP ", " \0", 1, 0, 0x5600, 7}, // 255 given; agrees with the licensed compressor windows
    {"SIDE HPF", "  ", 1, 0, 0x5600, 7}, // 256 derived; agrees with the licensed compressor windows
    {"INPUT 1 ", "dB", 200, 0, 0x7600, 52}, // 257 derived; agrees with the licensed compressor windows
    {"RATIO 1 ", "  ", 4, 0, 0x5600, 53}, // 258 derived; agrees with the licensed compressor windows
    {"ATTACK 1", "ms", 200, 0, 0x7600, 54}, // 259 derived; agrees with the licensed compressor windows
    {"RELEASE1", "ms", 200, 0, 0x1620, 55}, // 260 derived; agrees with the licensed compressor windows
    {"OUTPUT 1", "dB", 200, 0, 0x7600, 52}, // 261 derived; agrees with the licensed compressor windows
    {"MAKE UP1", " \0", 1, 0, 0x5600, 7}, // 262 derived; agrees with the licensed compressor windows
    {"SIDEHPF1", "  ", 1, 0, 0x5600, 7}, // 263 derived; agrees with the licensed compressor windows
    {"INPUT 2 ", "dB", 200, 0, 0x7600, 52}, // 264 derived; agrees with the licensed compressor windows
    {"RATIO 2 ", "  ", 4, 0, 0x5600, 53}, // 265 derived; agrees with the licensed compressor windows
    {"ATTACK 2", "ms", 200, 0, 0x7600, 54}, // 266 derived; agrees with the licensed compressor windows
    {"RELEASE2", "ms", 200, 0, 0x1620, 55}, // 267 derived; agrees with the licensed compressor windows
    {"OUTPUT 2", "dB", 200, 0, 0x7600, 52}, // 268 derived; agrees with the licensed compressor windows
    {"MAKE UP2", " \0", 1, 0, 0x5600, 7}, // 269 derived; agrees with the licensed compressor windows
    {"SIDEHPF2", "  ", 1, 0, 0x5600, 7}, // 270 derived; agrees with the licensed compressor windows
    {"REC DEC ", "  ", 3, 0, 0x5600, 56}, // 271 derived; agrees with the tape-deck window
    {"REC LVL ", "dB", 200, -100, 0x2610, 255}, // 272 derived; agrees with the tape-deck window
    {"REC HI  ", "dB", 200, -100, 0x2610, 255}, // 273 derived; agrees with the tape-deck window
    {"REC BIAS", "  ", 40, -20, 0x7620, 57}, // 274 derived; agrees with the tape-deck window
    {"REPR DEC", "  ", 3, 0, 0x5600, 56}, // 275 derived; agrees with the tape-deck window
    {"REPR LVL", "dB", 200, -100, 0x2610, 255}, // 276 derived; agrees with the tape-deck window
    {"REPR HI ", "dB", 200, -100, 0x2610, 255}, // 277 derived; agrees with the tape-deck window
    {"REPR LO ", "dB", 200, -100, 0x2610, 255}, // 278 derived; agrees with the tape-deck window
    {"TP SPEED", "  ", 1, 0, 0x5600, 58}, // 279 derived; agrees with the tape-deck window
    {"TP KIND ", "  ", 1, 0, 0x5600, 59}, // 280 derived; agrees with the tape-deck window
    {"LO  TYPE", "  ", 3, 0, 0x5600, 60}, // 281 derived; agrees with the vintage-EQ window and its parameter mapping
    {"LO   F  ", "Hz", 136, 0, 0x7600, 62}, // 282 derived; agrees with the vintage-EQ window and its parameter mapping
    {"LO   G  ", "dB", 180, 0, 0x2610, 255, -180}, // 283 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"LO   SW ", "  ", 1, 0, 0x5600, 7}, // 284 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID1 Q  ", "  ", 60, 0, 0x5600, 63}, // 285 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID1 F  ", "Hz", 136, 0, 0x7600, 62}, // 286 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID1 G  ", "dB", 180, 0, 0x2610, 255, -180}, // 287 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"MID1 SW ", "  ", 1, 0, 0x5600, 7}, // 288 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID2 Q  ", "  ", 60, 0, 0x5600, 63}, // 289 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID2 F  ", "Hz", 136, 0, 0x7600, 62}, // 290 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID2 G  ", "dB", 180, 0, 0x2610, 255, -180}, // 291 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"MID2 SW ", "  ", 1, 0, 0x5600, 7}, // 292 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID3 Q  ", "  ", 60, 0, 0x5600, 63}, // 293 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID3 F  ", "Hz", 136, 0, 0x7600, 62}, // 294 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID3 G  ", "dB", 180, 0, 0x2610, 255, -180}, // 295 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"MID3 SW ", "  ", 1, 0, 0x5600, 7}, // 296 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID4 Q  ", "  ", 60, 0, 0x5600, 63}, // 297 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID4 F  ", "Hz", 136, 0, 0x7600, 62}, // 298 derived; agrees with the vintage-EQ window and its parameter mapping
    {"MID4 G  ", "dB", 180, 0, 0x2610, 255, -180}, // 299 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"MID4 SW ", "  ", 1, 0, 0x5600, 7}, // 300 derived; agrees with the vintage-EQ window and its parameter mapping
    {"HI  TYPE", "  ", 3, 0, 0x5600, 61}, // 301 derived; agrees with the vintage-EQ window and its parameter mapping
    {"HI   F  ", "Hz", 136, 0, 0x7600, 62}, // 302 derived; agrees with the vintage-EQ window and its parameter mapping
    {"HI   G  ", "dB", 180, 0, 0x2610, 255, -180}, // 303 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"HI   SW ", "  ", 1, 0, 0x5600, 7}, // 304 derived; agrees with the vintage-EQ window and its parameter mapping
    {"INPUT   ", "dB", 180, 0, 0x2610, 255, -180}, // 305 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"OUTPUT  ", "dB", 180, 0, 0x2610, 255, -180}, // 306 derived from the vintage-EQ parameter mapping (the server's -180 to 180, 0.1 dB steps); agrees with the vintage-EQ window
    {"ALGOTYPE", "  ", 1, 0, 0x0600, 255}, // 307 derived; agrees with the branded compressor windows
    {"THRE.   ", "dB", 300, 0, 0x7610, 64}, // 308 derived; agrees with the branded compressor windows
    {"KNEE    ", "  ", 2, 0, 0x5600, 65}, // 309 derived; agrees with the branded compressor windows
    {"ATTACK  ", "ms", 283, 0, 0x7600, 66}, // 310 derived; agrees with the branded compressor windows
    {"RELEASE ", "ms", 300, 0, 0x1610, 67}, // 311 derived; agrees with the branded compressor windows
    {"RATIO   ", "  ", 120, 0, 0x7620, 68}, // 312 given; agrees with the branded compressor windows
    {"OUTPUT  ", "dB", 300, 0, 0x7610, 69}, // 313 derived; agrees with the branded compressor windows
    {"THRE. 1 ", "dB", 300, 0, 0x7610, 64}, // 314 derived; agrees with the branded compressor windows
    {"KNEE 1  ", "  ", 2, 0, 0x5600, 65}, // 315 derived; agrees with the branded compressor windows
    {"ATTACK 1", "ms", 283, 0, 0x7600, 66}, // 316 derived; agrees with the branded compressor windows
    {"RELEASE1", "ms", 300, 0, 0x1610, 67}, // 317 derived; agrees with the branded compressor windows
    {"RATIO 1 ", "  ", 120, 0, 0x7620, 68}, // 318 derived; agrees with the branded compressor windows
    {"OUTPUT 1", "dB", 300, 0, 0x7610, 69}, // 319 derived; agrees with the branded compressor windows
    {"THRE. 2 ", "dB", 300, 0, 0x7610, 64}, // 320 derived; agrees with the branded compressor windows
    {"KNEE 2  ", "  ", 2, 0, 0x5600, 65}, // 321 derived; agrees with the branded compressor windows
    {"ATTACK 2", "ms", 283, 0, 0x7600, 66}, // 322 derived; agrees with the branded compressor windows
    {"RELEASE2", "ms", 300, 0, 0x1610, 67}, // 323 derived; agrees with the branded compressor windows
    {"RATIO 2 ", "  ", 120, 0, 0x7620, 68}, // 324 derived; agrees with the branded compressor windows
    {"OUTPUT 2", "dB", 300, 0, 0x7610, 69}, // 325 derived; agrees with the branded compressor windows
    {"ST LINK ", "  ", 1, 0, 0x5600, 7}, // 326 derived; agrees with the branded compressor windows
};
// clang-format on

inline constexpr int kFxNumPrmCtl = int(std::size(fx_prmCtl));
