// The solo kinds: where each kind's solo switches and effective solos live and how a switch is set.
#pragma once
#include "memAPI2/MemTypes.h"

struct SoloAtrbtTable {
  quint32 element;  // holds the solo switches of the kind
  quint32 onParam;  // the solo switch
  quint32 totalOnParam;  // the effective solo
  quint32 kind;  // 0 input channels, 1 output channels, 2 none, 3 input groups, 4 output groups
  quint8 inputSide;  // 1 for the input kinds
  quint8 keepsStack;  // 1 for the output kinds: parameter 1 is the stack slot
  void (*setSolo)(void** elements, const SoloAtrbtTable* record, quint32 channel, qint32 value, quint32 mask);
};

namespace SoloKind {
enum : quint32 { kInputChannel = 0, kOutputChannel = 1, kNone = 2, kInputGroup = 3, kOutputGroup = 4 };
}

extern const SoloAtrbtTable InputChannelSolo;
extern const SoloAtrbtTable InputGroupSolo;
extern const SoloAtrbtTable OutputChannelSolo;
extern const SoloAtrbtTable OutputGroupSolo;
extern const SoloAtrbtTable AllOffSolo;

// The setters of the kinds.
void SetChannelSolo(void** elements, const SoloAtrbtTable* record, quint32 channel, qint32 value, quint32 mask);
void SetInGrpSolo(void** elements, const SoloAtrbtTable* record, quint32 group, qint32 value, quint32 mask);
void SetOutGrpSolo(void** elements, const SoloAtrbtTable* record, quint32 group, qint32 value, quint32 mask);
void SetSoloDummy(void** elements, const SoloAtrbtTable* record, quint32 channel, qint32 value, quint32 mask);
