/*
 * Fills the input and output port names with their power-on texts. Each public step lists its
 * elements with a channel count and two name tables, and writePortNames copies them one character
 * per parameter. An element that is absent from the table is skipped, and the remaining ports are
 * still written.
 */
#include "memAPI2/CElement.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/PowerOnDefaultTables.h"
#include "memAPI2/handlers/SetDefaultSteps.h"

namespace {

// Both tables need at least as many rows as there are channels, because the channel number is the
// row index.
struct PortNameDefault {
  quint32 element;
  quint32 channels;
  const char (*shortNames)[kShortNameChars + 1];
  const char (*longNames)[kLongNameChars + 1];
};

// Short names in parameters 0-3 of every channel first, then long names in parameters 4-19.
void writePortNames(CElement** elements, const PortNameDefault& port)
{
  CElement* element = elements[port.element];
  if (!element)
    return;
  for (quint32 c = 0; c < port.channels; ++c) {
    // Stops before the terminating zero, so blanks fill the unused places.
    for (quint32 i = 0; i < quint32(kShortNameChars); ++i)
      element->SetIndParam(c, i, qint32(port.shortNames[c][i]), kDirtyAllFlags);
  }
  for (quint32 c = 0; c < port.channels; ++c) {
    for (quint32 i = 0; i < quint32(kLongNameChars); ++i)
      element->SetIndParam(c, kShortNameChars + i, qint32(port.longNames[c][i]), kDirtyAllFlags);
  }
}

}  // namespace

void setDefault_InPortName(CElement** elements)
{
  // The short slot and D2Tr names are shared with the output step; only the long names differ by
  // direction.
  const PortNameDefault ports[] = {
      {MemElem::kSetupPortNameAD, 16, InputNameShortTable, InputNameLongTable},
      {HandlerElem::kSetupPortNameSlotIn, 16, SlotNameShortTable, SlotInNameLongTable},
      {HandlerElem::kSetupPortNameD2TrIn, 2, D2TrNameShortTable, D2TrInNameLongTable},
  };
  for (const PortNameDefault& port : ports)
    writePortNames(elements, port);
}

void setDefault_OutPortName(CElement** elements)
{
  const PortNameDefault ports[] = {
      {MemElem::kSetupPortNameSlotOut, 16, SlotNameShortTable, SlotOutNameLongTable},
      {HandlerElem::kSetupPortNameOmniOut, 4, OmniNameShortTable, OmniNameLongTable},
      {MemElem::kSetupPortNameD2TrOut, 2, D2TrNameShortTable, D2TrOutNameLongTable},
  };
  for (const PortNameDefault& port : ports)
    writePortNames(elements, port);
}
