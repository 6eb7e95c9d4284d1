// Power-on contents of the four remote user-defined banks: per bank a 338-byte record of the
// bank title (16 characters), sixteen strip names (4-character short name, 16-character long
// name) and the big-endian switch-latch value; then the MIDI message formats of each bank.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

// clang-format off
extern const char RmtDefault[kRmtDefaultBanks][kRmtDefaultRecordBytes + 1] = {
    "General MIDI 1  "
    "GM1 " "GM-CH1  VOLUME  "
    "GM2 " "GM-CH2  VOLUME  "
    "GM3 " "GM-CH3  VOLUME  "
    "GM4 " "GM-CH4  VOLUME  "
    "GM5 " "GM-CH5  VOLUME  "
    "GM6 " "GM-CH6  VOLUME  "
    "GM7 " "GM-CH7  VOLUME  "
    "GM8 " "GM-CH8  VOLUME  "
    "GM9 " "GM-CH9  VOLUME  "
    "GM10" "GM-CH10 VOLUME  "
    "GM11" "GM-CH11 VOLUME  "
    "GM12" "GM-CH12 VOLUME  "
    "GM13" "GM-CH13 VOLUME  "
    "GM14" "GM-CH14 VOLUME  "
    "GM15" "GM-CH15 VOLUME  "
    "GM16" "GM-CH16 VOLUME  "
    "\x00\x01",
    "General MIDI 2  "
    "GM1 " "GM-CH1  EFFECT1 "
    "GM2 " "GM-CH2  EFFECT1 "
    "GM3 " "GM-CH3  EFFECT1 "
    "GM4 " "GM-CH4  EFFECT1 "
    "GM5 " "GM-CH5  EFFECT1 "
    "GM6 " "GM-CH6  EFFECT1 "
    "GM7 " "GM-CH7  EFFECT1 "
    "GM8 " "GM-CH8  EFFECT1 "
    "GM9 " "GM-CH9  EFFECT1 "
    "GM10" "GM-CH10 EFFECT1 "
    "GM11" "GM-CH11 EFFECT1 "
    "GM12" "GM-CH12 EFFECT1 "
    "GM13" "GM-CH13 EFFECT1 "
    "GM14" "GM-CH14 EFFECT1 "
    "GM15" "GM-CH15 EFFECT1 "
    "GM16" "GM-CH16 EFFECT1 "
    "\x00\x01",
    "KZ Parameter 1  "
    "KZ1 " "KZ-CH1  VOLUME  "
    "KZ2 " "KZ-CH2  VOLUME  "
    "KZ3 " "KZ-CH3  VOLUME  "
    "KZ4 " "KZ-CH4  VOLUME  "
    "KZ5 " "KZ-CH5  VOLUME  "
    "KZ6 " "KZ-CH6  VOLUME  "
    "KZ7 " "KZ-CH7  VOLUME  "
    "KZ8 " "KZ-CH8  VOLUME  "
    "KZ9 " "KZ-CH9  VOLUME  "
    "KZ10" "KZ-CH10 VOLUME  "
    "KZ11" "KZ-CH11 VOLUME  "
    "KZ12" "KZ-CH12 VOLUME  "
    "KZ13" "KZ-CH13 VOLUME  "
    "KZ14" "KZ-CH14 VOLUME  "
    "KZ15" "KZ-CH15 VOLUME  "
    "KZ16" "KZ-CH16 VOLUME  "
    "\x00\x01",
    "SARVON QMT MIXER"
    "CH1 " "QMT MIXER CH1   "
    "CH2 " "QMT MIXER CH2   "
    "CH3 " "QMT MIXER CH3   "
    "CH4 " "QMT MIXER CH4   "
    "CH5 " "QMT MIXER CH5   "
    "CH6 " "QMT MIXER CH6   "
    "CH7 " "QMT MIXER CH7   "
    "CH8 " "QMT MIXER CH8   "
    "CH9 " "QMT MIXER CH9   "
    "CH10" "QMT MIXER CH10  "
    "CH11" "QMT MIXER CH11  "
    "CH12" "QMT MIXER CH12  "
    "CH13" "QMT MIXER CH13  "
    "CH14" "QMT MIXER CH14  "
    "CH15" "QMT MIXER CH15  "
    "CH16" "QMT MIXER CH16  "
    "\x00\x01",
};
// clang-format on

// The switch, fader and encoder messages of each bank, up to and including the end mark.
// kStripByte adds the strip number (0-15) to the low byte.
extern const RemoteBankMessages RemoteBankMessageTable[kRmtDefaultBanks] = {
    {{}, {kStripByte | 0xB0, 7, kPlaceValue, kPlaceEnd}, {kStripByte | 0xB0, 10, kPlaceValue, kPlaceEnd}},
    {{}, {kStripByte | 0xB0, 91, kPlaceValue, kPlaceEnd}, {kStripByte | 0xB0, 91, kPlaceValue, kPlaceEnd}},
    {{},
     {0xF0, 0x43, 0x10, 0x4C, 0x08, kStripByte, 0x0B, kPlaceValue, 0xF7, kPlaceEnd},
     {0xF0, 0x43, 0x10, 0x4C, 0x08, kStripByte, 0x0E, kPlaceValue, 0xF7, kPlaceEnd}},
    {{kStripByte | 0xB0, 64, kPlaceValue, kPlaceEnd},
     {kStripByte | 0xB0, 7, kPlaceValue, kPlaceEnd},
     {kStripByte | 0xB0, 10, kPlaceValue, kPlaceEnd}},
};
