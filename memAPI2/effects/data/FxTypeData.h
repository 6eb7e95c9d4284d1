#pragma once
// The 86 effect types: name, parameter set, parameter count, tempo row (255 none), inputs,
// outputs and a last byte nothing reads. All rows are the device's own, one per name of the effect
// type list (memAPI2/effects/FxTypeNumbers.h), in its order.
#include "memAPI2/effects/fx_types.h"

// clang-format off
inline constexpr FX_TYPE fx_type[kFxNumTypes] = {
    {"REVERB HALL     ", 0, 15, 255, 1, 2, 1}, // kReverbHall
    {"REVERB ROOM     ", 0, 15, 255, 1, 2, 1}, // kReverbRoom
    {"REVERB STAGE    ", 0, 15, 255, 1, 2, 1}, // kReverbStage
    {"REVERB PLATE    ", 0, 15, 255, 1, 2, 1}, // kReverbPlate
    {"EARLY REF.      ", 1, 12, 255, 1, 2, 1}, // kEarlyRef
    {"GATE REVERB     ", 2, 12, 255, 1, 2, 1}, // kGateReverb
    {"REVERSE GATE    ", 2, 12, 255, 1, 2, 1}, // kReverseGate
    {"MONO DELAY      ", 3, 9, 0, 1, 2, 1}, // kMonoDelay
    {"STEREO DELAY    ", 4, 11, 1, 2, 2, 1}, // kStereoDelay
    {"MOD.DELAY       ", 5, 13, 2, 1, 2, 1}, // kModDelay
    {"DELAY LCR       ", 6, 20, 3, 1, 2, 1}, // kDelayLCR
    {"ECHO            ", 7, 17, 4, 2, 2, 1}, // kEcho
    {"CHORUS          ", 8, 15, 5, 2, 2, 1}, // kChorus
    {"FLANGE          ", 9, 15, 6, 2, 2, 1}, // kFlange
    {"SYMPHONIC       ", 10, 14, 7, 2, 2, 1}, // kSymphonic
    {"PHASER          ", 11, 13, 8, 2, 2, 1}, // kPhaser
    {"AUTO PAN        ", 12, 14, 9, 2, 2, 1}, // kAutoPan
    {"TREMOLO         ", 13, 13, 10, 2, 2, 1}, // kTremolo
    {"HQ.PITCH        ", 14, 8, 11, 1, 2, 1}, // kHQPitch
    {"DUAL PITCH      ", 15, 16, 12, 2, 2, 1}, // kDualPitch
    {"ROTARY          ", 16, 8, 255, 1, 2, 1}, // kRotary
    {"RING MOD.       ", 17, 8, 13, 2, 2, 1}, // kRingMod
    {"MOD.FILTER      ", 18, 9, 14, 2, 2, 1}, // kModFilter
    {"DISTORTION      ", 19, 5, 255, 1, 2, 1}, // kDistortion
    {"AMP SIMULATE    ", 20, 12, 255, 1, 2, 1}, // kAmpSimulate
    {"DYNA.FILTER     ", 21, 8, 255, 2, 2, 1}, // kDynaFilter
    {"DYNA.FLANGE     ", 22, 14, 255, 2, 2, 1}, // kDynaFlange
    {"DYNA.PHASER     ", 23, 12, 255, 2, 2, 1}, // kDynaPhaser
    {"REV+CHORUS      ", 24, 16, 15, 1, 2, 1}, // kRevAndChorus
    {"REV->CHORUS     ", 25, 16, 15, 1, 2, 1}, // kRevToChorus
    {"REV+FLANGE      ", 26, 16, 16, 1, 2, 1}, // kRevAndFlange
    {"REV->FLANGE     ", 27, 16, 16, 1, 2, 1}, // kRevToFlange
    {"REV+SYMPHO.     ", 28, 15, 17, 1, 2, 1}, // kRevAndSympho
    {"REV->SYMPHO.    ", 29, 15, 17, 1, 2, 1}, // kRevToSympho
    {"REV->PAN        ", 30, 15, 18, 1, 2, 1}, // kRevToPan
    {"DELAY+ER.       ", 31, 20, 19, 1, 2, 1}, // kDelayAndER
    {"DELAY->ER.      ", 32, 20, 19, 1, 2, 1}, // kDelayToER
    {"DELAY+REV       ", 33, 18, 20, 1, 2, 1}, // kDelayAndRev
    {"DELAY->REV      ", 34, 18, 20, 1, 2, 1}, // kDelayToRev
    {"DIST->DELAY     ", 35, 15, 21, 1, 2, 1}, // kDistToDelay
    {"MULTI FILTER    ", 36, 12, 255, 2, 2, 1}, // kMultiFilter
    {"FREEZE          ", 37, 16, 255, 1, 2, 1}, // kFreeze
    {"ST REVERB       ", 38, 11, 255, 2, 2, 1}, // kStReverb
    {"REVERB 5.1      ", 39, 23, 255, 1, 6, 4}, // kReverb51
    {"OCTA REVERB     ", 40, 10, 255, 8, 8, 4}, // kOctaReverb
    {"AUTO PAN 5.1    ", 41, 9, 255, 6, 6, 1}, // kAutoPan51
    {"CHORUS 5.1      ", 42, 9, 22, 6, 6, 1}, // kChorus51
    {"FLANGE 5.1      ", 43, 9, 23, 6, 6, 1}, // kFlange51
    {"SYMPHO. 5.1     ", 44, 8, 24, 6, 6, 1}, // kSympho51
    {"M.BAND DYNA.    ", 45, 24, 255, 2, 2, 1}, // kMBandDyna
    {"COMP 5.1        ", 46, 15, 255, 6, 6, 4}, // kComp51
    {"COMPAND 5.1     ", 47, 16, 255, 6, 6, 4}, // kCompand51
    {"ZOLAN HALL      ", 48, 11, 255, 2, 2, 1}, // kZolanHall
    {"ZOLAN ROOM      ", 48, 11, 255, 2, 2, 1}, // kZolanRoom
    {"ZOLAN PLATE     ", 48, 11, 255, 2, 2, 1}, // kZolanPlate
    {"REV 1 HALL      ", 49, 6, 255, 1, 2, 1}, // kRev1Hall
    {"REV 2 ROOM      ", 49, 6, 255, 1, 2, 1}, // kRev2Room
    {"REV 3 VOCAL     ", 49, 6, 255, 1, 2, 1}, // kRev3Vocal
    {"REV 4 PLATE     ", 49, 6, 255, 1, 2, 1}, // kRev4Plate
    {"EARLY REF 1     ", 50, 6, 255, 1, 2, 1}, // kEarlyRef1
    {"EARLY REF 2     ", 50, 6, 255, 1, 2, 1}, // kEarlyRef2
    {"DELAY L R       ", 51, 6, 255, 2, 2, 1}, // kDelayLR
    {"STEREO ECHO     ", 52, 6, 255, 2, 2, 1}, // kStereoEcho
    {"STEREO FLANGE A ", 53, 5, 255, 2, 2, 1}, // kStereoFlangeA
    {"STEREO FLANGE B ", 53, 5, 255, 2, 2, 1}, // kStereoFlangeB
    {"CHORUS A        ", 54, 4, 255, 2, 2, 1}, // kChorusA
    {"CHORUS B        ", 54, 4, 255, 2, 2, 1}, // kChorusB
    {"STEREO PHASING  ", 53, 5, 255, 2, 2, 1}, // kStereoPhasing
    {"TREMOLO         ", 54, 4, 255, 2, 2, 1}, // kTremolo2
    {"SYMPHONIC       ", 55, 3, 255, 2, 2, 1}, // kSymphonic2
    {"GATE REVERB     ", 50, 6, 255, 1, 2, 1}, // kGateReverb2
    {"REVERSE GATE    ", 50, 6, 255, 1, 2, 1}, // kReverseGate2
    {"REVERB & GATE   ", 56, 10, 255, 1, 2, 1}, // kReverbAndGate
    {"PITCH CHANGE A  ", 57, 6, 255, 1, 2, 1}, // kPitchChangeA
    {"PITCH CHANGE B  ", 58, 7, 255, 2, 2, 1}, // kPitchChangeB
    {"PITCH CHANGE C  ", 59, 7, 255, 2, 2, 1}, // kPitchChangeC
    {"PITCH CHANGE D  ", 57, 6, 255, 1, 2, 1}, // kPitchChangeD
    {"FREEZE A        ", 60, 10, 255, 1, 2, 1}, // kFreezeA
    {"FREEZE B        ", 61, 6, 255, 1, 2, 1}, // kFreezeB
    {"AUTO PAN        ", 62, 4, 255, 2, 2, 1}, // kAutoPan2
    {"DYNRA84         ", 63, 15, 255, 2, 2, 1}, // kDynra84
    {"DYNRA84S        ", 64, 8, 255, 2, 2, 1}, // kDynra84S
    {"DYNRA77         ", 65, 14, 255, 2, 2, 1}, // kDynra77
    {"DYNRA77S        ", 66, 7, 255, 2, 2, 1}, // kDynra77S
    {"EQUALIZER448    ", 67, 28, 255, 2, 2, 1}, // kEqualizer448
    {"REELVANE        ", 68, 12, 255, 2, 2, 1}, // kReelvane
};
// clang-format on

namespace FxTypeRows {
// The row's name is the listed name padded with blanks to 16 characters.
constexpr bool namedAsListed(int type)
{
  const char* listed = FxType::listedName(type);
  const char* row = fx_type[type].name;
  int i = 0;
  for (; listed[i]; ++i)
    if (row[i] != listed[i])
      return false;
  for (; i < 16; ++i)
    if (row[i] != ' ')
      return false;
  return row[16] == '\0';
}
constexpr bool everyRowNamedAsListed()
{
  for (int type = 0; type < kFxNumTypes; ++type)
    if (!namedAsListed(type))
      return false;
  return true;
}
}  // namespace FxTypeRows
static_assert(FxTypeRows::everyRowNamedAsListed(), "each row of the type table has the name of its listed type");
