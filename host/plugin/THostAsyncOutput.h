// The host's MIDI output for a plug-in instance: each System Exclusive event goes to the output port
// it names.
#pragma once

#include "THostObject.h"
#include "platform/com/HostInterfaces.h"

#include <atomic>

class HostMidiPorts;

class THostAsyncOutput final : public IMPAsyncOutput {
public:
  explicit THostAsyncOutput(HostMidiPorts* ports);

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // 0 when every event was taken; the data behind each record is read before the call returns.
  HRESULT MPOutput(tagMPEVENT* events, ULONG count) override;

  int eventsTaken() const { return m_taken.load(); }

private:
  ~THostAsyncOutput() = default;

  THostRefCount m_refs;
  HostMidiPorts* m_ports;
  std::atomic<int> m_taken{0};
};
