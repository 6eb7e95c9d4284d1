// Element numbers of the parameter model that the engine refers to by name.
#pragma once
#include <QtGlobal>

namespace MemElem {
enum : quint32 {
    kSceneTitle = 0,
    kSceneVersion = 1,
    kNumModules = 3,
    kScenePanLink = 17,
    kSceneInputGroup = 20,
    kSceneOutputGroup = 21,
    kInputPair = 23,
    kInputInsert = 24,
    kInputChannelOn = 25,
    kInputChannelPan = 26,
    kInputFader = 27,
    kInputAttenuator = 28,
    kInputGate = 29,
    kInputComp = 30,
    kInputEQ = 31,
    kInputAUX = 34,
    kInputAUXPan = 35,
    kInputGroup = 37,
    kBusPair = 38,
    kBusChannelOn = 40,
    kBusBalance = 41,
    kBusFader = 42,
    kBusComp = 44,
    kBusEQ = 45,
    kBusOutGroup = 50,
    kAUXPair = 51,
    kAUXChannelOn = 53,
    kAUXType = 54,
    kAUXBalance = 55,
    kAUXFader = 56,
    kAUXComp = 58,
    kAUXEQ = 59,
    kAUXOutGroup = 63,
    kMatrixPair = 64,
    kMatrixChannelOn = 66,
    kMatrixBalance = 67,
    kMatrixFader = 68,
    kMatrixComp = 70,
    kMatrixEQ = 71,
    kMatrixOutGroup = 73,
    kStereoPair = 74,
    kStereoChannelOn = 76,
    kStereoBalance = 77,
    kStereoFader = 78,
    kStereoComp = 80,
    kStereoEQ = 81,
    kStereoToMatrixPan = 84,
    kStereoOutGroup = 85,
    kGEQ = 86,
    kEffect = 87,
    kPlugin = 88,
    kMirt816 = 89,
    kRemote = 90,
    kSceneReserved = 103,
    kSceneCheckSum = 104,
    kInputChannelName = 108,
    kBusModuleName = 119,
    kStereoOutModuleName = 122,
    kStereoInChannelName = 127,
    kSetupPreference = 128,
    kSetupPortNameAD = 155,
    kSetupPortNameA2Tr = 158,
    kSetupPortNameSlotOut = 159,
    kSetupPortNameD2TrOut = 161,
    kSetupSolo = 172,
    kSetupSoloMasterOn = 174,
    kSetupNameAutoCopy = 203,
    kBackupMemoryScene = 265,
    kBackupMemoryMonLibrary = 275,
    kBackupCurrentFs = 291,
    kEffectAddOnEnable = 344,
    kInputChannelDSPOn = 345,
    kBusChannelDSPOn = 346,
    kAUXChannelDSPOn = 347,
    kMatrixChannelDSPOn = 348,
    kStereoChannelDSPOn = 349,
    kTouchSenseSel = 366,
};
}

// Parameters named by the engine.
namespace MemParam {
enum : quint32 {
    kMemSceneEditFlag = 2,   // element 265
    kGateLink = 1,           // element 29
    kCompLink = 2,           // elements 30, 44, 58
    kGEQFlat = 3,            // element 86
    kGEQGainFirst = 4,       // element 86, bands 1-31
    kGEQGainLast = 34,
    kGEQLimitType = 35,
    kEffectType = 49,        // element 87
    kEffectUtility = 53,
    kSoloStatus = 5,         // element 172
    kSoloFaderRelease = 9,
    kInGroupLevel = 24,      // element 37
    kOutGroupLevel = 16,     // elements 50, 63, 73, 85
};
}
