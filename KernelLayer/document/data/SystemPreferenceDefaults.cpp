// Defaults of the editor's preferences, one row per selector 1..14.
#include "KernelLayer/document/SystemPreferences.h"

// The rows follow the order of the selectors. The numbers agree with the starting mirrors in
// TSystemPreferences: device number 0, the flags of selectors 2 to 5 and 11 set, the surround flag
// of selector 12 clear. A default changed here has to be compared with those. The value column
// carries meaning in the kInt rows and is 0 in the others.
const TSystemPreferenceDefault s_systemPreferenceDefaults[] = {
    {kPref_ConsoleId, TSystemPreferenceDefault::kInt, 0},
    {kPref_ChannelSelectPc2Console, TSystemPreferenceDefault::kInt, 1},
    {kPref_ChannelSelectConsole2Pc, TSystemPreferenceDefault::kInt, 1},
    {kPref_LayerSelectPc2Console, TSystemPreferenceDefault::kInt, 1},
    {kPref_LayerSelectConsole2Pc, TSystemPreferenceDefault::kInt, 1},
    {kPref_ConfirmPatchChange, TSystemPreferenceDefault::kInt, 0},
    {kPref_ConfirmLibraryStore, TSystemPreferenceDefault::kInt, 1},
    {kPref_ConfirmLibraryRecall, TSystemPreferenceDefault::kInt, 0},
    {kPref_InputPort, TSystemPreferenceDefault::kNullUuidText, 0},
    {kPref_OutputPort, TSystemPreferenceDefault::kNullUuidText, 0},
    {kPref_WindowControlFromConsole, TSystemPreferenceDefault::kInt, 1},
    {kPref_SurroundMode, TSystemPreferenceDefault::kInt, 0},
    {kPref_InputPortName, TSystemPreferenceDefault::kNone, 0},
    {kPref_OutputPortName, TSystemPreferenceDefault::kNone, 0},
};

// clang-format off
const int s_systemPreferenceDefaultCount = int(sizeof(s_systemPreferenceDefaults) / sizeof(s_systemPreferenceDefaults[0]));
// clang-format on
