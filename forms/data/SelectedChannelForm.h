// The tables of the selected-channel window's form (data in SelectedChannelForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_SelectedChannelForm {

// The sections and controls in creation order.
extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
// Properties the controls take after they are built.
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
// The constructor's fixed connections.
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

// The automix status pictures in value order.
extern const char* const kAutoStatusImages;
// The attenuator's pictures, one per step from the lowest: picture k (counted from 1) bears the
// number 4719 + k in front and k after the "31" of its name.
constexpr int kAttenuatorImages = 31;
extern const char* const kAttenuatorImageNames[kAttenuatorImages];

// The popups whose open choice grids a change of channel closes.
extern const char* const kChannelPopups[];
extern const int kChannelPopupCount;
// The dials whose value texts depend on the sampling frequency, in the order they are refreshed.
extern const char* const kSampleRateDials[];
extern const int kSampleRateDialCount;
// The four library buttons and, in the same order, the greyed labels shown in their places.
extern const char* const kLibraryButtons[];
extern const char* const kLibraryButtonLabels[];
constexpr int kLibraryButtonCount = 4;

}  // namespace NS_SelectedChannelForm
