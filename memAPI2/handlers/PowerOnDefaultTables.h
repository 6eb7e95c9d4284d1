// The constant tables of the power-on defaults. Texts are fixed-width, blank-padded and end
// with a zero byte that is not copied; multi-byte numbers are big-endian.
#pragma once
#include <QtGlobal>

// Preference switches: one {channel, value} record per channel of kSetupPreference.
struct PreferenceDefaultRecord {
  quint8 channel;
  quint8 value;
};
constexpr int kPreferenceDefaultRecords = 46;
extern const PreferenceDefaultRecord PreferenceDefaultTable[kPreferenceDefaultRecords];

// Port names: 4-character short names and 16-character long names.
constexpr int kShortNameChars = 4;
constexpr int kLongNameChars = 16;
extern const char InputNameShortTable[16][5];
extern const char InputNameLongTable[16][17];
extern const char SlotNameShortTable[16][5];
extern const char SlotInNameLongTable[16][17];
extern const char SlotOutNameLongTable[16][17];
extern const char OmniNameShortTable[4][5];
extern const char OmniNameLongTable[4][17];
extern const char D2TrNameShortTable[2][5];
extern const char D2TrInNameLongTable[2][17];
extern const char D2TrOutNameLongTable[2][17];

// Remote user-defined banks.
constexpr int kRmtDefaultBanks = 4;
constexpr int kRmtStrips = 16;
constexpr int kRmtDefaultRecordBytes = 338;
constexpr int kRmtTitleOffset = 0;
constexpr int kRmtStripOffset = 16;  // 16 strips of 20 characters
constexpr int kRmtStripBytes = 20;
constexpr int kRmtLatchOffset = 336;  // u16
extern const char RmtDefault[kRmtDefaultBanks][kRmtDefaultRecordBytes + 1];

// Places of a remote message format: 0-255 a MIDI byte, kPlaceValue the control's value,
// kPlaceEnd the end of the message, kPlaceEmpty a place after the end.
constexpr quint16 kPlaceValue = 256;
constexpr quint16 kPlaceEmpty = 257;
constexpr quint16 kPlaceEnd = 258;
constexpr quint16 kStripByte = 0x1000;  // in the tables only: add the strip number to the low byte
constexpr int kRmtMessagePlaces = 16;
struct RemoteBankMessages {
  quint16 switchMessage[kRmtMessagePlaces];  // empty when it starts with 0
  quint16 faderMessage[kRmtMessagePlaces];
  quint16 encoderMessage[kRmtMessagePlaces];
};
extern const RemoteBankMessages RemoteBankMessageTable[kRmtDefaultBanks];

// Title of every edit buffer.
extern const char UndoTitleDefault[kLongNameChars + 1];

// User-defined key banks: name, functions and arguments of the first eight keys.
constexpr int kUserDefineBanks = 8;
constexpr int kUserDefineDefaultKeys = 8;
struct UserDefineDefaultRecord {
  char name[kLongNameChars + 1];
  quint8 function[kUserDefineDefaultKeys];
  quint8 argument[kUserDefineDefaultKeys];
};
extern const UserDefineDefaultRecord UserDefineDefaultTable[kUserDefineBanks];

// Values that differ per channel: {element, parameter, channel, value}.
struct ChannelValueDefault {
  quint32 element;
  quint32 param;
  quint32 channel;
  qint32 value;
};
struct ChannelValueDefaults {
  quint32 count;
  const ChannelValueDefault* rows;
};
extern const ChannelValueDefaults StereoOutDefaults;
extern const ChannelValueDefaults SetupEncoderFuncDefaults;
extern const ChannelValueDefaults SetupRemoteDefaults;
extern const ChannelValueDefaults SurrBusSetupDefaults;

// The control-change table: runs of consecutive values over channels 0..channels-1.
struct ControlChangeRun {
  quint32 param;
  quint32 channels;
  quint32 firstValue;
};
constexpr int kControlChangeRuns = 5;
extern const ControlChangeRun ControlChangeDefaultTable[kControlChangeRuns];

// Per MIDI channel, three bytes for each of the 114 channels of kSetupCntrlChangeTable.
constexpr int kMidiCtlChannels = 16;
constexpr int kMidiCtlEntries = 114;
constexpr int kMidiCtlRecordBytes = 3 * kMidiCtlEntries;  // 342
extern const quint8 MidiCtlDefault[kMidiCtlChannels][kMidiCtlRecordBytes];
