// The stand-in host with its device simulator and one connected plug-in instance, for the tests
// and test programs that need the editor online with a device.
#pragma once

#include "HostMidiPorts.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "PlixPluginWrapper/CompIMPEventFilter.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/InputOutput.h"
#include "PlixPluginWrapper/PluginFactory.h"
#include "SimulatorPortSource.h"
#include "THostAsyncOutput.h"
#include "THostClient.h"
#include "THostMidiDelivery.h"
#include "platform/cf/CFUUID.h"
#include "platform/com/InterfaceIds.h"
#include "support/DeviceReplyBound.h"

#include <memory>

// The device's current sample rate (kBackupCurrentFs): library base 4, element index 35.
inline const TovraSimulator::Address kDeviceSampleRate{4, 35, 0, 0};

// The host: its MIDI ports with the simulator among them, its client objects, one connected
// plug-in instance with the simulator's ports chosen, and the delivery of incoming MIDI to it.
// With a host choice the host only names the ports it chose for the plug-in (as the stand-in host
// program does) and leaves it to the plug-in to take them.
class HostWithSimulator {
public:
  struct Choice {
    QUuid input, output;
  };
  // The host's choice of the simulator's two ports.
  static const Choice* simulatorChoice()
  {
    static const Choice choice{SimulatorPortSource::inputId(), SimulatorPortSource::outputId()};
    return &choice;
  }
  // pacedBytesPerSecond: the simulator's cable paced at that wire rate both ways (0: not paced).
  explicit HostWithSimulator(int presenceIntervalMs, const Choice* hostChoice = nullptr, int pacedBytesPerSecond = 0)
      : m_ports(portOptions())
  {
    auto simulator = std::make_unique<SimulatorPortSource>(0, presenceIntervalMs);
    if (pacedBytesPerSecond > 0)
      simulator->setPacing(pacedBytesPerSecond);
    m_simulator = simulator.get();
    m_ports.addSource(std::move(simulator));
    m_ports.start();
    if (hostChoice)
      m_ports.setChosenPorts(hostChoice->input, hostChoice->output);
    m_client = new THostClient(&m_ports);
    m_output = new THostAsyncOutput(&m_ports);
    CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
    m_outer = dynamic_cast<CompIMPInitialise*>(static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type)));
    CFRelease(type);
    ULONG flags = 0;
    m_connected = m_outer && m_outer->MPConnect(static_cast<IMPClientServices*>(m_client), m_output, MPINIT_NORMAL, 0,
                                                &flags) == S_OK;
    if (!m_connected)
      return;
    // A paced cable's replies take their time on the wire: its waits keep the device's own bounds.
    if (pacedBytesPerSecond == 0)
      boundDeviceReplies(*server());
    m_delivery = std::make_unique<THostMidiDelivery>(m_ports, m_outer->eventFilter());
    if (!hostChoice)
      m_outer->inputOutput()->selectPorts(SimulatorPortSource::inputId(), SimulatorPortSource::outputId());
  }
  ~HostWithSimulator()
  {
    m_delivery.reset();
    if (m_outer) {
      m_outer->MPDisconnect();
      static_cast<IMPInitialise*>(m_outer)->Release();
    }
    m_client->shutdown();
    m_client->Release();
    m_output->Release();
    m_ports.stop();
  }
  HostWithSimulator(const HostWithSimulator&) = delete;
  HostWithSimulator& operator=(const HostWithSimulator&) = delete;

  bool connected() const { return m_connected; }
  CompIMPInitialise* outer() const { return m_outer; }
  HostMidiPorts& ports() { return m_ports; }
  bool portsOpen() const
  {
    return m_ports.isOpen(SimulatorPortSource::inputId(), false) &&
           m_ports.isOpen(SimulatorPortSource::outputId(), true);
  }
  TMemAPI* server() const { return static_cast<TMemAPI*>(m_outer->memapi()); }
  SimulatorPortSource& simulator() const { return *m_simulator; }
  TovraSimulator& device() const { return m_simulator->device(); }
  // Makes the cable to the simulator faulty as the host's --sim-faults SPEC does ("" mends it); the
  // result of reading SPEC, with the sentence for a bad one.
  SimulatorCableFaults::Result setCableFaults(const QString& spec, QString* sentence = nullptr)
  {
    SimulatorCableFaults faults;
    const SimulatorCableFaults::Result result =
        spec.isEmpty() ? SimulatorCableFaults::kOk : SimulatorCableFaults::parse(spec, faults, sentence);
    if (result == SimulatorCableFaults::kOk)
      m_simulator->setCableFaults(faults);
    return result;
  }

private:
  static HostMidiPortsOptions portOptions()
  {
    HostMidiPortsOptions options;
    options.useSequencer = false;
    options.log = [](const QString&) {};
    return options;
  }

  HostMidiPorts m_ports;
  SimulatorPortSource* m_simulator = nullptr;  // owned by the ports
  THostClient* m_client = nullptr;
  THostAsyncOutput* m_output = nullptr;
  CompIMPInitialise* m_outer = nullptr;
  std::unique_ptr<THostMidiDelivery> m_delivery;
  bool m_connected = false;
};
