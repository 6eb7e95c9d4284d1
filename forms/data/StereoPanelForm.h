// The tables of the stereo panel's form (data in StereoPanelForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_StereoPanelForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

// The image list of the automation status, in value order.
extern const char* const kAutoStatusImages;
// The level meters of buses 0 to 7, by bus number.
extern const char* const kBusMeterAddress[8];
// A surround meter page: the page, the row of the bus assignment of its mode, the buses it reads,
// and its meters in the order they are rebound, each with the speaker position it shows.
struct TSurroundMeter {
  const char* meter;
  int position;
};
struct TSurroundPage {
  const char* page;
  int assignRow;
  int buses;
  TSurroundMeter meters[7];
  int meterCount;
};
// The pages of surround modes 1 (3-1), 2 (5.1) and 3 (6.1).
extern const TSurroundPage kSurroundPages[3];

}  // namespace NS_StereoPanelForm
