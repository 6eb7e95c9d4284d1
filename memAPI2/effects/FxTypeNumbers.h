// Effect types of the device: every type by its name, in type order, the name taken from the
// type's row of the type table (memAPI2/effects/data/FxTypeData.h). The type table, the placement
// rules and every window or check that tells one type from another take their numbers from here.
#pragma once
#include "memAPI2/NumberListChecks.h"

// X(number, name, text) for every effect type, in type order without gaps; text is the type's name in
// the type table without its trailing blanks. A name the table gives twice takes a 2 the second time.
// clang-format off
#define TOVRA_FX_TYPES(X) \
    X(0, kReverbHall, "REVERB HALL") \
    X(1, kReverbRoom, "REVERB ROOM") \
    X(2, kReverbStage, "REVERB STAGE") \
    X(3, kReverbPlate, "REVERB PLATE") \
    X(4, kEarlyRef, "EARLY REF.") \
    X(5, kGateReverb, "GATE REVERB") \
    X(6, kReverseGate, "REVERSE GATE") \
    X(7, kMonoDelay, "MONO DELAY") \
    X(8, kStereoDelay, "STEREO DELAY") \
    X(9, kModDelay, "MOD.DELAY") \
    X(10, kDelayLCR, "DELAY LCR") \
    X(11, kEcho, "ECHO") \
    X(12, kChorus, "CHORUS") \
    X(13, kFlange, "FLANGE") \
    X(14, kSymphonic, "SYMPHONIC") \
    X(15, kPhaser, "PHASER") \
    X(16, kAutoPan, "AUTO PAN") \
    X(17, kTremolo, "TREMOLO") \
    X(18, kHQPitch, "HQ.PITCH") \
    X(19, kDualPitch, "DUAL PITCH") \
    X(20, kRotary, "ROTARY") \
    X(21, kRingMod, "RING MOD.") \
    X(22, kModFilter, "MOD.FILTER") \
    X(23, kDistortion, "DISTORTION") \
    X(24, kAmpSimulate, "AMP SIMULATE") \
    X(25, kDynaFilter, "DYNA.FILTER") \
    X(26, kDynaFlange, "DYNA.FLANGE") \
    X(27, kDynaPhaser, "DYNA.PHASER") \
    X(28, kRevAndChorus, "REV+CHORUS") \
    X(29, kRevToChorus, "REV->CHORUS") \
    X(30, kRevAndFlange, "REV+FLANGE") \
    X(31, kRevToFlange, "REV->FLANGE") \
    X(32, kRevAndSympho, "REV+SYMPHO.") \
    X(33, kRevToSympho, "REV->SYMPHO.") \
    X(34, kRevToPan, "REV->PAN") \
    X(35, kDelayAndER, "DELAY+ER.") \
    X(36, kDelayToER, "DELAY->ER.") \
    X(37, kDelayAndRev, "DELAY+REV") \
    X(38, kDelayToRev, "DELAY->REV") \
    X(39, kDistToDelay, "DIST->DELAY") \
    X(40, kMultiFilter, "MULTI FILTER") \
    X(41, kFreeze, "FREEZE") \
    X(42, kStReverb, "ST REVERB") \
    X(43, kReverb51, "REVERB 5.1") \
    X(44, kOctaReverb, "OCTA REVERB") \
    X(45, kAutoPan51, "AUTO PAN 5.1") \
    X(46, kChorus51, "CHORUS 5.1") \
    X(47, kFlange51, "FLANGE 5.1") \
    X(48, kSympho51, "SYMPHO. 5.1") \
    X(49, kMBandDyna, "M.BAND DYNA.") \
    X(50, kComp51, "COMP 5.1") \
    X(51, kCompand51, "COMPAND 5.1") \
    X(52, kZolanHall, "ZOLAN HALL") \
    X(53, kZolanRoom, "ZOLAN ROOM") \
    X(54, kZolanPlate, "ZOLAN PLATE") \
    X(55, kRev1Hall, "REV 1 HALL") \
    X(56, kRev2Room, "REV 2 ROOM") \
    X(57, kRev3Vocal, "REV 3 VOCAL") \
    X(58, kRev4Plate, "REV 4 PLATE") \
    X(59, kEarlyRef1, "EARLY REF 1") \
    X(60, kEarlyRef2, "EARLY REF 2") \
    X(61, kDelayLR, "DELAY L R") \
    X(62, kStereoEcho, "STEREO ECHO") \
    X(63, kStereoFlangeA, "STEREO FLANGE A") \
    X(64, kStereoFlangeB, "STEREO FLANGE B") \
    X(65, kChorusA, "CHORUS A") \
    X(66, kChorusB, "CHORUS B") \
    X(67, kStereoPhasing, "STEREO PHASING") \
    X(68, kTremolo2, "TREMOLO") \
    X(69, kSymphonic2, "SYMPHONIC") \
    X(70, kGateReverb2, "GATE REVERB") \
    X(71, kReverseGate2, "REVERSE GATE") \
    X(72, kReverbAndGate, "REVERB & GATE") \
    X(73, kPitchChangeA, "PITCH CHANGE A") \
    X(74, kPitchChangeB, "PITCH CHANGE B") \
    X(75, kPitchChangeC, "PITCH CHANGE C") \
    X(76, kPitchChangeD, "PITCH CHANGE D") \
    X(77, kFreezeA, "FREEZE A") \
    X(78, kFreezeB, "FREEZE B") \
    X(79, kAutoPan2, "AUTO PAN") \
    X(80, kDynra84, "DYNRA84") \
    X(81, kDynra84S, "DYNRA84S") \
    X(82, kDynra77, "DYNRA77") \
    X(83, kDynra77S, "DYNRA77S") \
    X(84, kEqualizer448, "EQUALIZER448") \
    X(85, kReelvane, "REELVANE")
// clang-format on

namespace FxType {
enum : int {
#define TOVRA_FX_TYPE_NUMBER(number, name, text) name = number,
  TOVRA_FX_TYPES(TOVRA_FX_TYPE_NUMBER)
#undef TOVRA_FX_TYPE_NUMBER
      kCount
};

// The families the placement rules, the library and the editors tell apart.
inline constexpr int kLast = kCount - 1;
inline constexpr int kFirstSurround = kReverb51;  // the 5.1 and eight-channel types
inline constexpr int kLastSurround = kSympho51;
inline constexpr int kFirstZolan = kZolanHall;  // the three reverbs with an editor of their own
inline constexpr int kLastZolan = kZolanPlate;
inline constexpr int kFirstConsoleOther = kRev1Hall;  // the types of the earlier console's effects
inline constexpr int kLastConsoleOther = kAutoPan2;
inline constexpr int kFirstAddOn = kDynra84;  // the add-on effects, each with an editor of its own
inline constexpr int kLastAddOn = kReelvane;

namespace detail {
#define TOVRA_FX_TYPE_LISTED(number, name, text) number,
inline constexpr int kListedNumbers[] = {TOVRA_FX_TYPES(TOVRA_FX_TYPE_LISTED)};
#undef TOVRA_FX_TYPE_LISTED
#define TOVRA_FX_TYPE_TEXT(number, name, text) text,
inline constexpr const char* kListedNames[] = {TOVRA_FX_TYPES(TOVRA_FX_TYPE_TEXT)};
#undef TOVRA_FX_TYPE_TEXT
}  // namespace detail
static_assert(NumberLists::fromZeroWithoutGaps(detail::kListedNumbers, int(kCount)),
              "the effect type list runs from 0 to the last type without gaps");

// The type's name in the type table without its trailing blanks; nullptr past the last type.
constexpr const char* listedName(int type)
{
  return type >= 0 && type < kCount ? detail::kListedNames[type] : nullptr;
}
}  // namespace FxType
