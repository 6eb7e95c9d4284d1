#pragma once
// The 86 effect types: name, parameter set, parameter count, tempo row (255 none), inputs,
// outputs and a last byte nothing reads. All rows are the device's own.
#include "memAPI2/effects/fx_types.h"

// clang-format off
inline constexpr FX_TYPE fx_type[kFxNumTypes] = {
    {"REVERB HALL     ", 0, 15, 255, 1, 2, 1}, // 0
    {"REVERB ROOM     ", 0, 15, 255, 1, 2, 1}, // 1
    {"REVERB STAGE    ", 0, 15, 255, 1, 2, 1}, // 2
    {"REVERB PLATE    ", 0, 15, 255, 1, 2, 1}, // 3
    {"EARLY REF.      ", 1, 12, 255, 1, 2, 1}, // 4
    {"GATE REVERB     ", 2, 12, 255, 1, 2, 1}, // 5
    {"REVERSE GATE    ", 2, 12, 255, 1, 2, 1}, // 6
    {"MONO DELAY      ", 3, 9, 0, 1, 2, 1}, // 7
    {"STEREO DELAY    ", 4, 11, 1, 2, 2, 1}, // 8
    {"MOD.DELAY       ", 5, 13, 2, 1, 2, 1}, // 9
    {"DELAY LCR       ", 6, 20, 3, 1, 2, 1}, // 10
    {"ECHO            ", 7, 17, 4, 2, 2, 1}, // 11
    {"CHORUS          ", 8, 15, 5, 2, 2, 1}, // 12
    {"FLANGE          ", 9, 15, 6, 2, 2, 1}, // 13
    {"SYMPHONIC       ", 10, 14, 7, 2, 2, 1}, // 14
    {"PHASER          ", 11, 13, 8, 2, 2, 1}, // 15
    {"AUTO PAN        ", 12, 14, 9, 2, 2, 1}, // 16
    {"TREMOLO         ", 13, 13, 10, 2, 2, 1}, // 17
    {"HQ.PITCH        ", 14, 8, 11, 1, 2, 1}, // 18
    {"DUAL PITCH      ", 15, 16, 12, 2, 2, 1}, // 19
    {"ROTARY          ", 16, 8, 255, 1, 2, 1}, // 20
    {"RING MOD.       ", 17, 8, 13, 2, 2, 1}, // 21
    {"MOD.FILTER      ", 18, 9, 14, 2, 2, 1}, // 22
    {"DISTORTION      ", 19, 5, 255, 1, 2, 1}, // 23
    {"AMP SIMULATE    ", 20, 12, 255, 1, 2, 1}, // 24
    {"DYNA.FILTER     ", 21, 8, 255, 2, 2, 1}, // 25
    {"DYNA.FLANGE     ", 22, 14, 255, 2, 2, 1}, // 26
    {"DYNA.PHASER     ", 23, 12, 255, 2, 2, 1}, // 27
    {"REV+CHORUS      ", 24, 16, 15, 1, 2, 1}, // 28
    {"REV->CHORUS     ", 25, 16, 15, 1, 2, 1}, // 29
    {"REV+FLANGE      ", 26, 16, 16, 1, 2, 1}, // 30
    {"REV->FLANGE     ", 27, 16, 16, 1, 2, 1}, // 31
    {"REV+SYMPHO.     ", 28, 15, 17, 1, 2, 1}, // 32
    {"REV->SYMPHO.    ", 29, 15, 17, 1, 2, 1}, // 33
    {"REV->PAN        ", 30, 15, 18, 1, 2, 1}, // 34
    {"DELAY+ER.       ", 31, 20, 19, 1, 2, 1}, // 35
    {"DELAY->ER.      ", 32, 20, 19, 1, 2, 1}, // 36
    {"DELAY+REV       ", 33, 18, 20, 1, 2, 1}, // 37
    {"DELAY->REV      ", 34, 18, 20, 1, 2, 1}, // 38
    {"DIST->DELAY     ", 35, 15, 21, 1, 2, 1}, // 39
    {"MULTI FILTER    ", 36, 12, 255, 2, 2, 1}, // 40
    {"FREEZE          ", 37, 16, 255, 1, 2, 1}, // 41
    {"ST REVERB       ", 38, 11, 255, 2, 2, 1}, // 42
    {"REVERB 5.1      ", 39, 23, 255, 1, 6, 4}, // 43
    {"OCTA REVERB     ", 40, 10, 255, 8, 8, 4}, // 44
    {"AUTO PAN 5.1    ", 41, 9, 255, 6, 6, 1}, // 45
    {"CHORUS 5.1      ", 42, 9, 22, 6, 6, 1}, // 46
    {"FLANGE 5.1      ", 43, 9, 23, 6, 6, 1}, // 47
    {"SYMPHO. 5.1     ", 44, 8, 24, 6, 6, 1}, // 48
    {"M.BAND DYNA.    ", 45, 24, 255, 2, 2, 1}, // 49
    {"COMP 5.1        ", 46, 15, 255, 6, 6, 4}, // 50
    {"COMPAND 5.1     ", 47, 16, 255, 6, 6, 4}, // 51
    {"ZOLAN HALL      ", 48, 11, 255, 2, 2, 1}, // 52
    {"ZOLAN ROOM      ", 48, 11, 255, 2, 2, 1}, // 53
    {"ZOLAN PLATE     ", 48, 11, 255, 2, 2, 1}, // 54
    {"REV 1 HALL      ", 49, 6, 255, 1, 2, 1}, // 55
    {"REV 2 ROOM      ", 49, 6, 255, 1, 2, 1}, // 56
    {"REV 3 VOCAL     ", 49, 6, 255, 1, 2, 1}, // 57
    {"REV 4 PLATE     ", 49, 6, 255, 1, 2, 1}, // 58
    {"EARLY REF 1     ", 50, 6, 255, 1, 2, 1}, // 59
    {"EARLY REF 2     ", 50, 6, 255, 1, 2, 1}, // 60
    {"DELAY L R       ", 51, 6, 255, 2, 2, 1}, // 61
    {"STEREO ECHO     ", 52, 6, 255, 2, 2, 1}, // 62
    {"STEREO FLANGE A ", 53, 5, 255, 2, 2, 1}, // 63
    {"STEREO FLANGE B ", 53, 5, 255, 2, 2, 1}, // 64
    {"CHORUS A        ", 54, 4, 255, 2, 2, 1}, // 65
    {"CHORUS B        ", 54, 4, 255, 2, 2, 1}, // 66
    {"STEREO PHASING  ", 53, 5, 255, 2, 2, 1}, // 67
    {"TREMOLO         ", 54, 4, 255, 2, 2, 1}, // 68
    {"SYMPHONIC       ", 55, 3, 255, 2, 2, 1}, // 69
    {"GATE REVERB     ", 50, 6, 255, 1, 2, 1}, // 70
    {"REVERSE GATE    ", 50, 6, 255, 1, 2, 1}, // 71
    {"REVERB & GATE   ", 56, 10, 255, 1, 2, 1}, // 72
    {"PITCH CHANGE A  ", 57, 6, 255, 1, 2, 1}, // 73
    {"PITCH CHANGE B  ", 58, 7, 255, 2, 2, 1}, // 74
    {"PITCH CHANGE C  ", 59, 7, 255, 2, 2, 1}, // 75
    {"PITCH CHANGE D  ", 57, 6, 255, 1, 2, 1}, // 76
    {"FREEZE A        ", 60, 10, 255, 1, 2, 1}, // 77
    {"FREEZE B        ", 61, 6, 255, 1, 2, 1}, // 78
    {"AUTO PAN        ", 62, 4, 255, 2, 2, 1}, // 79
    {"DYNRA84         ", 63, 15, 255, 2, 2, 1}, // 80
    {"DYNRA84S        ", 64, 8, 255, 2, 2, 1}, // 81
    {"DYNRA77         ", 65, 14, 255, 2, 2, 1}, // 82
    {"DYNRA77S        ", 66, 7, 255, 2, 2, 1}, // 83
    {"EQUALIZER448    ", 67, 28, 255, 2, 2, 1}, // 84
    {"REELVANE        ", 68, 12, 255, 2, 2, 1}, // 85
};
// clang-format on
