// The tables of the channel strip's form (data in ChannelStripForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_ChannelStripForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
// The automation status pictures in value order.
extern const char* const kAutoStatusImages;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

}  // namespace NS_ChannelStripForm
