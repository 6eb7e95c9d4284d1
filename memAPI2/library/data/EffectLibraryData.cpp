// Constant tables of the effect library: the record layout and its version table, the
// output-level parameter of each effect type, and the 122 factory programs.
//
// Factory programs. Titles, effect types, display colours and mix are those of the device's
// program list. A program whose title and type are those of its type's factory default record
// (EffParamDefaultRows) takes that record's 32 parameter words; every other program varies its
// type's record: each one-word parameter but the output level moves by a small step of the
// program's own, inside the parameter's range. The record images and their checksums are built
// from these rows when compiling.

#include "memAPI2/library/EffectLibraryTables.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/effects/fx_typeTables.h"

#include <array>

using namespace Elem;

// Describes the 88-byte effect record and computes the factory image that follows that layout. For
// each row of kPresetRows, buildPresets() writes title, colour, parameter words, mix and type,
// then the checksum over them. programWords() supplies the words from the default record of the
// row's type, and putWord() stores them. A row's position decides both where its record lies in
// the image and how its parameters are varied, so moving a row changes both. The byte offsets in
// buildPresets() are written out by hand and have to be kept in step with the layout rows.
static const ElementTableEntry kEffectLibElements_000Rows[] = {
    {kBackupEfLibraryTitle, 1, 0, 15, 0, 0xC000},  // bytes 0-15
    {kSceneVersion, 1, 0, 0, 0, 0x8000},  // bytes 16-17
    {kSceneAttribute, 1, 0, 0, 0, 0x9000},  // byte 18 (byte 19 the display colour)
    {kEffect, 1, 16, 49, 0, 0xE000},  // kEffectParam1-32 (20-83), kEffectMix (84), kEffectType (85)
    {kSceneCheckSum, 1, 0, 0, 0, 0x0000},  // bytes 86-87
};
// The count must equal the number of rows above, because code that walks the layout, such as
// ConvertMixerDataCore(), relies on it to stop.
extern const ElementTable EffectLibElements_000 = {5, kEffectLibElements_000Rows};

// There is a single layout, version 0, matching the zero version bytes of the factory records, and
// it has no conversion attached.
extern const VerCtrlTable EffectVerTable[1] = {
    {&EffectLibElements_000, nullptr},
};

namespace {

// clang-format off
constexpr std::array<quint32, kNumOutLvlTypes> kOutLvl = {
    30, 30, 30, 30, 27, 27, 27, 24, 26, 28, // 0-9
    0, 32, 30, 30, 29, 28, 29, 28, 23, 0,   // 10-19
    0, 23, 0, 0, 0, 0, 29, 27, 31, 31,      // 20-29
    31, 31, 30, 30, 30, 35, 35, 33, 33, 0,  // 30-39
    0, 31, 26, 0, 0, 0, 0, 0, 0, 0,         // 40-49
    0, 0, 26, 26, 26,                       // 50-54
};
// clang-format on

struct PresetRow {
  // Stored in a field of 16 bytes: shorter titles are padded with spaces, and characters past the
  // sixteenth would be dropped.
  const char* title;
  // Indexes EffParamDefaultRows and fx_type as well as being stored in byte 85, so it must be a
  // valid row of both tables.
  quint8 type;
  // Goes to byte 19, next to the attribute byte.
  quint8 colour;
  // Goes to byte 84 as it stands; it is not among the words that programWords() varies.
  quint8 mix;
};

// clang-format off
constexpr PresetRow kPresetRows[kNumEffectPresets] = {
    {"ZOLAN LARGE HALL", 52, 3, 100}, // 1
    {"ZOLAN MED HALL", 52, 3, 100}, // 2
    {"ZOLAN SMALL HALL", 52, 3, 100}, // 3
    {"ZOLAN TINY HALL", 52, 3, 100}, // 4
    {"ZOLAN WARM HALL", 52, 3, 100}, // 5
    {"ZOLAN BRITE HALL", 52, 3, 100}, // 6
    {"ZOLAN HUGE HALL", 52, 3, 100}, // 7
    {"AMBIENCE", 0, 3, 100}, // 8
    {"STEREO HALL", 42, 3, 100}, // 9
    {"VOCAL CHAMBER", 1, 3, 100}, // 10
    {"BRIGHT HALL", 0, 3, 100}, // 11
    {"BREATHY REVERB", 1, 3, 100}, // 12
    {"CONCERT HALL", 0, 3, 100}, // 13
    {"REVERB FLANGE", 31, 3, 76}, // 14
    {"REVERB STAGE", 2, 3, 100}, // 15
    {"ZOLAN VOCAL PLT", 54, 3, 100}, // 16
    {"ZOLAN BRIGHT PLT", 54, 3, 100}, // 17
    {"ZOLAN SNARE PLT", 54, 3, 100}, // 18
    {"VOCAL PLATE", 3, 3, 100}, // 19
    {"ECHO ROOM 1", 1, 3, 100}, // 20
    {"ECHO ROOM 2", 1, 3, 100}, // 21
    {"PRESENCE REVERB", 2, 3, 100}, // 22
    {"ARENA", 2, 3, 100}, // 23
    {"THIN PLATE", 3, 3, 100}, // 24
    {"OLD PLATE", 3, 3, 100}, // 25
    {"DARK PLATE", 3, 3, 100}, // 26
    {"ZOLAN CHAMBER", 53, 3, 100}, // 27
    {"ZOLAN WOOD ROOM", 53, 3, 100}, // 28
    {"ZOLAN WARM ROOM", 53, 3, 100}, // 29
    {"ZOLAN LARGE ROOM", 53, 3, 100}, // 30
    {"ZOLAN MED ROOM", 53, 3, 100}, // 31
    {"ZOLAN SMALL ROOM", 53, 3, 100}, // 32
    {"ZOLAN SLAP ROOM", 53, 3, 100}, // 33
    {"FAT REFLECTIONS", 4, 3, 100}, // 34
    {"BIG SNARE", 5, 3, 100}, // 35
    {"BAMBOO ROOM", 4, 3, 100}, // 36
    {"REFLECTIONS", 4, 3, 100}, // 37
    {"STONE ROOM", 4, 3, 100}, // 38
    {"CONCRETE ROOM", 4, 3, 100}, // 39
    {"REVERSE PURPLE", 6, 3, 100}, // 40
    {"FULL METAL GATE", 5, 3, 100}, // 41
    {"REVERSE GATE", 6, 3, 100}, // 42
    {"DRUM MACH. AMB S", 4, 3, 100}, // 43
    {"DRUM MACH. AMB L", 4, 3, 100}, // 44
    {"ELECT.SNR PLATE", 3, 3, 100}, // 45
    {"MONO DELAY", 7, 4, 100}, // 46
    {"120 BPM MONO DDL", 7, 4, 100}, // 47
    {"120 BPM X-DDL", 11, 4, 100}, // 48
    {"STEREO DELAY", 8, 4, 100}, // 49
    {"DELAY L,C,R", 10, 4, 100}, // 50
    {"KARAOKE ECHO", 11, 4, 100}, // 51
    {"GOOD OL P.CHANGE", 19, 2, 100}, // 52
    {"VOCAL SHIFT", 19, 2, 100}, // 53
    {"STEREO PITCH", 19, 2, 100}, // 54
    {"PITCH SLAP", 19, 2, 100}, // 55
    {"HALO COMB", 9, 2, 100}, // 56
    {"GRUMPY FLUTTER", 9, 2, 100}, // 57
    {"TAVEK ON THE 12", 18, 2, 100}, // 58
    {"BOTTOM WHACKER", 18, 2, 100}, // 59
    {"VOICE DOUBLER", 19, 2, 100}, // 60
    {"SYMPHONIC", 14, 2, 100}, // 61
    {"REV+SYMPHONIC", 32, 2, 100}, // 62
    {"DETUNE CHORUS", 12, 2, 100}, // 63
    {"CHORUS & REVERB", 28, 2, 100}, // 64
    {"BASS CHORUS", 12, 2, 100}, // 65
    {"STEREO PHASING", 9, 2, 100}, // 66
    {"CLASSY GLASSY", 13, 2, 100}, // 67
    {"SILKY SWEEP", 13, 2, 100}, // 68
    {"UP DOWN FLANGE", 13, 2, 100}, // 69
    {"TREMOLO", 17, 2, 100}, // 70
    {"ROTARY SPEAKER", 20, 2, 100}, // 71
    {"AUTO PAN", 16, 2, 100}, // 72
    {"PHASER", 15, 2, 100}, // 73
    {"RING MODULATION", 21, 2, 100}, // 74
    {"MOD FILTER", 22, 2, 100}, // 75
    {"DYNA FLANGE", 26, 2, 100}, // 76
    {"DYNA PHASER", 27, 2, 100}, // 77
    {"DYNA FILTER", 25, 1, 100}, // 78
    {"M. BAND DYNA", 49, 1, 100}, // 79
    {"MULTI FILTER", 40, 1, 100}, // 80
    {"FILTERED VOICE", 40, 1, 100}, // 81
    {"DISTORTION", 23, 1, 100}, // 82
    {"AMP SIMULATOR", 24, 1, 100}, // 83
    {"DIST->FLANGE", 39, 1, 100}, // 84
    {"DIST->DELAY", 39, 1, 100}, // 85
    {"REV->CHORUS", 29, 1, 100}, // 86
    {"REV+FLANGE", 30, 1, 100}, // 87
    {"REV->SYMPHONIC", 33, 1, 100}, // 88
    {"REV->PAN", 34, 1, 100}, // 89
    {"DELAY+ER 1", 35, 1, 100}, // 90
    {"DELAY+ER 2", 35, 1, 100}, // 91
    {"DELAY->ER 1", 36, 1, 100}, // 92
    {"DELAY->ER 2", 36, 1, 100}, // 93
    {"DELAY+REV", 37, 1, 100}, // 94
    {"DELAY->REV", 38, 1, 100}, // 95
    {"RESO DRONE", 9, 1, 100}, // 96
    {"FREEZE", 41, 1, 100}, // 97
    {"REV 1 HALL", 55, 0, 100}, // 98
    {"REV 2 ROOM", 56, 0, 100}, // 99
    {"REV 3 VOCAL", 57, 0, 100}, // 100
    {"REV 4 PLATE", 58, 0, 100}, // 101
    {"EARLY REF 1", 59, 0, 100}, // 102
    {"EARLY REF 2", 60, 0, 100}, // 103
    {"DELAY L,R", 61, 0, 100}, // 104
    {"STEREO ECHO", 62, 0, 100}, // 105
    {"STEREO FLANGE A", 63, 0, 100}, // 106
    {"STEREO FLANGE B", 64, 0, 100}, // 107
    {"CHORUS A", 65, 0, 100}, // 108
    {"CHORUS B", 66, 0, 100}, // 109
    {"STEREO PHASING", 67, 0, 100}, // 110
    {"TREMOLO", 68, 0, 100}, // 111
    {"SYMPHONIC", 69, 0, 100}, // 112
    {"GATE REVERB", 70, 0, 100}, // 113
    {"REVERSE GATE", 71, 0, 100}, // 114
    {"REVERB & GATE", 72, 0, 100}, // 115
    {"PITCH CHANGE A", 73, 0, 100}, // 116
    {"PITCH CHANGE B", 74, 0, 100}, // 117
    {"PITCH CHANGE C", 75, 0, 100}, // 118
    {"PITCH CHANGE D", 76, 0, 100}, // 119
    {"FREEZE A", 77, 0, 100}, // 120
    {"FREEZE B", 78, 0, 100}, // 121
    {"PAN", 79, 0, 100}, // 122
};
// clang-format on

constexpr bool sameTitle(const char* a, const char* b)
{
  // Compares by hand because std::strcmp is not constexpr. The loop ends at the first terminator,
  // and the final comparison is true only if both strings end there: "REV" against "REV 1"
  // compares 0 with a space and fails.
  quint32 i = 0;
  for (; a[i] != 0 && b[i] != 0; ++i)
    if (a[i] != b[i])
      return false;
  return a[i] == b[i];
}

// The words of program n: its type's default record, varied unless the program is that record.
constexpr void programWords(quint32 n, const PresetRow& row, quint16* words)
{
  const FX_DEFAULT_ROW& base = EffParamDefaultRows[row.type];
  for (int w = 0; w < kFxNumWords; ++w)
    words[w] = base.words[w];
  // The words copied so far are then exactly the default record, so the program is left unvaried.
  if (sameTitle(base.title, row.title))
    return;
  // Steps run from 1 to 5 by index: program 0 gets 1, program 4 gets 5 and program 5 gets 1 again.
  const int step = int(n % 5) + 1;
  for (int o = 0; o < fx_type[row.type].prmCount; ++o) {
    const quint16 e = FxTables::entry(row.type, o);
    // The first test must stay first, since it guards the fx_prmCtl index that follows. The output
    // level is kept at its default, and a parameter whose maximum reaches kFxTwoWordMax is skipped
    // because changing one word alone would alter only part of its value.
    if (e >= kFxNumPrmCtl || e == kFxOutLevelRecord || fx_prmCtl[e].max >= kFxTwoWordMax)
      continue;
    const int max = fx_prmCtl[e].max;
    const int v = words[o];
    // Steps up if the result fits, otherwise down, otherwise leaves the word alone. With a maximum
    // of 10 and a step of 3, 6 becomes 9 and 8 becomes 5; with a maximum of 1, a 0 can move
    // neither way and stays.
    if (v + step <= max)
      words[o] = quint16(v + step);
    else if (v - step >= 0)
      words[o] = quint16(v - step);
  }
}

constexpr void putWord(quint8* p, quint16 v)
{
  // High byte first, whatever the byte order of the host: 0x1234 is stored as 0x12, 0x34.
  p[0] = quint8(v >> 8);
  p[1] = quint8(v);
}

constexpr std::array<quint8, kNumEffectPresets * kEffectRecordBytes> buildPresets()
{
  // The braces zero the whole image, which is what gives bytes 16 to 18 their values, as nothing
  // below writes them.
  std::array<quint8, kNumEffectPresets * kEffectRecordBytes> image{};
  for (quint32 n = 0; n < kNumEffectPresets; ++n) {
    quint8* r = image.data() + n * kEffectRecordBytes;
    const PresetRow& row = kPresetRows[n];
    quint32 i = 0;
    // No terminator is stored, so a title of exactly 16 characters such as "DRUM MACH. AMB S"
    // fills the field and readers must go by its length.
    for (; i < 16 && row.title[i] != 0; ++i)
      r[i] = quint8(row.title[i]);
    for (; i < 16; ++i)
      r[i] = ' ';
    // bytes 16-18: version 0, attribute 0
    r[19] = row.colour;
    quint16 words[kFxNumWords] = {};
    programWords(n, row, words);
    // Fills bytes 20 to 83 with 32 words. If kFxNumWords were less than 32 this would read past
    // the array, which a constant expression does not allow, so the build would stop.
    for (quint32 w = 0; w < 32; ++w)
      putWord(r + 20 + 2 * w, words[w]);
    r[84] = row.mix;
    r[85] = row.type;
    quint32 sum = 0;
    // Adds the 43 big-endian words of bytes 0 to 85; the condition leaves out the checksum's own
    // two bytes. It has to run after every other field is written, or the sum would not match the
    // record.
    for (quint32 b = 0; b + 2 < kEffectRecordBytes; b += 2)
      sum += (quint32(r[b]) << 8) | r[b + 1];
    // Stores the complement of the low 16 bits: a sum of 0x12345 gives 0xDCBA. Adding the stored
    // checksum to the sum therefore yields 0xFFFF in the low 16 bits for every record.
    putWord(r + 86, quint16(~sum));
  }
  return image;
}

// clang-format off
constexpr std::array<quint8, kNumEffectPresets * kEffectRecordBytes> kPresetImage = buildPresets();
// clang-format on

}  // namespace

// Gives other files access to the file-local table. It has 55 entries indexed by type, so a type
// has to be checked against kNumOutLvlTypes before the lookup, as ConvertEffectParamValue() does.
extern const std::array<quint32, kNumOutLvlTypes> OutLvlParamTable = kOutLvl;

// clang-format off
alignas(4) extern const std::array<quint8, kNumEffectPresets * kEffectRecordBytes> EffDefault = kPresetImage;
// clang-format on
