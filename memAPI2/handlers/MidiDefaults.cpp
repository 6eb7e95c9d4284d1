/*
 * Loads default MIDI tables into the control change element, marking each value dirty: program
 * changes as rising runs, control changes for one MIDI channel at a time.
 */
#include "memAPI2/CElement.h"
#include "memAPI2/handlers/HandlerElements.h"
#include "memAPI2/handlers/PowerOnDefaultTables.h"
#include "memAPI2/handlers/SetDefaultSteps.h"

void setDefault_MidiPrgChng(CElement** elements)
{
  CElement* table = elements[HandlerElem::kSetupCntrlChangeTable];
  if (!table)
    return;
  for (const ControlChangeRun& run : ControlChangeDefaultTable) {
    // A run with firstValue 5 and 3 channels stores 5, 6 and 7.
    for (quint32 c = 0; c < run.channels; ++c)
      table->SetIndParamAndDirty(c, run.param, qint32(run.firstValue + c), kDirtyAllFlags);
  }
}

// The per-MIDI-channel assignments are not loaded at power-on.
void setDefault_MidiCntrlChng(CElement**) {}

void setDefault_MidiCntrlChngChannel(CElement** elements, quint32 midiChannel)
{
  CElement* table = elements[HandlerElem::kSetupCntrlChangeTable];
  if (!table || midiChannel >= quint32(kMidiCtlChannels))
    return;
  const quint8* record = MidiCtlDefault[midiChannel];
  for (quint32 e = 0; e < quint32(kMidiCtlEntries); ++e) {
    // Each MIDI channel owns three adjacent parameters: channel 2 uses 6 to 8, and entry e is the
    // element's channel.
    for (quint32 b = 0; b < 3; ++b)
      table->SetIndParamAndDirty(e, 3 * midiChannel + b, record[3 * e + b], kDirtyAllFlags);
  }
}
