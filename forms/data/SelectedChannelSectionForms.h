// The tables of the selected-channel window's insert, send, group, pair and solo controls (data in
// SelectedChannelInsertForm.cpp, SelectedChannelSendsForm.cpp and SelectedChannelGroupsForm.cpp).
// Each section's rows are built into a section frame of the window's form; a row without parent
// lies directly in its section.
#pragma once

#include "forms/FormTable.h"

namespace NS_SelectedChannelSections {

// The rows built into one section frame of the window.
struct TSectionRows {
  const char* section;
  const NS_FormTable::TFormChild* rows;
  int count;
};

// The controls of a group of sections: their rows by section, their properties and their fixed
// connections (a null sender or receiver is the window).
struct TSectionForm {
  const TSectionRows* sections;
  int sectionCount;
  const NS_FormTable::TFormProperty* properties;
  int propertyCount;
  const NS_FormTable::TFormConnection* connections;
  int connectionCount;
};

// ---- insert and input patch ----
extern const TSectionForm kInsertForm;

// The insert out's ports: one row per selection number 1 to 138 is given by the port elements.
constexpr int kSlotPorts = 96, kOmniPorts = 8, kDigital2trPorts = 6, kEffectPorts = 28;
// clang-format off
constexpr int kFirstOmniSelection = 1 + kSlotPorts;                         // 97
constexpr int kFirstDigital2trSelection = kFirstOmniSelection + kOmniPorts; // 105
constexpr int kFirstEffectSelection = kFirstDigital2trSelection + kDigital2trPorts; // 111
constexpr int kLastSelection = kFirstEffectSelection + kEffectPorts - 1;    // 138
// clang-format on
// The effect unit (from 0) and its input (from 0) of each effect-input selection, from 111 on.
extern const int table_effectId[kEffectPorts];
extern const int table_effectPortNo[kEffectPorts];
// The port addresses the insert out watches, in the order they are watched.
constexpr int kInsertOutWatchCount = 26;
extern const char* const kInsertOutWatchAddresses[kInsertOutWatchCount];

// ---- aux and matrix sends, routing, bus to stereo and balance ----
extern const TSectionForm kSendsForm;

constexpr int kDynamicSends = 8;
constexpr int kAuxPairNotifiers = 4;
extern const char* const s_mem_auxPair[kAuxPairNotifiers];
extern const char* const s_mem_auxType[kDynamicSends];
extern const char* const s_name_auxStr[kDynamicSends];
extern const char* const s_name_auxPan[kDynamicSends];
extern const char* const s_mem_auxPan[kDynamicSends];
extern const char* const s_name_auxPanLabel[kDynamicSends];
extern const char* const s_name_auxOnBtn[kDynamicSends];
extern const char* const s_mem_auxOn[kDynamicSends];
extern const char* const s_name_auxFixDial[kDynamicSends];
extern const char* const s_name_auxBack[kDynamicSends];
// The matrix-send knobs (level and pan of each of the 22 sources) and their displays.
constexpr int kMatrixSources = 22;
struct TMatrixSource {
  const char* levelDial;
  const char* levelDisplay;
  const char* panDial;
  const char* panDisplay;
};
extern const TMatrixSource kMatrixSourceControls[kMatrixSources];

// ---- groups, pairs and solo ----
extern const TSectionForm kGroupsForm;

// The group buttons of one undo set, in group order.
struct TGroupSet {
  const char* const* buttons;
  int count;
};
extern const TGroupSet kInFaderGroups, kInMuteGroups, kOutFaderGroups, kOutMuteGroups;

}  // namespace NS_SelectedChannelSections
