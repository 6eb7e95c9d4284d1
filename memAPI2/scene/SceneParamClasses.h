// The classification of the scene parameters by module kind and class, which the recall-safe
// filter and the global-paste filter share, and the descriptors that say where the user's
// selection of classes and channels lives.
#pragma once
#include "memAPI2/MemTypes.h"

// Whether a channel is linked to its partner (channel ^ 1) for a row.
typedef quint8 (*ScenePairCheckProc)(CElement** elements, quint32 channel);

struct ParamClassificationTable {
  quint16 element;
  quint8 firstParam;
  quint8 lastParam;
  quint8 paramClass;  // 0x00 always by channel; bit 0x20 selected by the mode; bits 0-4 the class 1-10
  quint8 selector;  // low nibble the module kind 0-13; high nibble 0x00 own channel, 0x10 channel 0,
                    // 0x20 channel / 2
  quint16 reserved;
  ScenePairCheckProc pairCheck;
};

extern const ParamClassificationTable classifiedScenePrmTable[];
extern const quint32 kClassifiedSceneRowCount;  // rows of classifiedScenePrmTable

constexpr int kNumSelectKinds = 14;
struct TargetSelectParam {
  quint16 modeElement;
  quint16 modeParam;
  quint16 maskElement;
  quint16 maskParam;
  quint16 selectElements[kNumSelectKinds];
  quint16 selectParam;
};
extern const TargetSelectParam sceneRecallSafeTargetSelectPrm;
extern const TargetSelectParam globalRecallSafeTargetSelectPrm;
extern const TargetSelectParam globalCopyPasteTargetSelectParam;

quint8 checkPairInput(CElement** elements, quint32 channel);
quint8 checkPairInputGate(CElement** elements, quint32 channel);
quint8 checkPairInputComp(CElement** elements, quint32 channel);
quint8 checkPairInputSurr(CElement** elements, quint32 channel);
quint8 checkPairBus(CElement** elements, quint32 channel);
quint8 checkPairBusComp(CElement** elements, quint32 channel);
quint8 checkPairAUX(CElement** elements, quint32 channel);
quint8 checkPairAUXComp(CElement** elements, quint32 channel);
quint8 checkPairDefault(CElement** elements, quint32 channel);

quint8 SearchIndParamInRelationTable(quint32 element, quint32 param, const ParamClassificationTable** row);
quint8 TableElementIsSelected(CElement** elements, const TargetSelectParam* descriptor,
                              const ParamClassificationTable* row, quint32 channel);
quint8 IndParamIsSelected(CElement** elements, const TargetSelectParam* descriptor, quint32 element, quint32 param,
                          quint32 channel);
quint8 IndParamIsSefed(CElement** elements, const TargetSelectParam* descriptor, quint32 element, quint32 param,
                       quint32 channel, quint32 flags);
quint8 SomeSceneParamIsSelected(CElement** elements, const TargetSelectParam* descriptor);
