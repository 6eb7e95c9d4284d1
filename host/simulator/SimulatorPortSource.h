#pragma once
// The device simulator as a pair of the host's MIDI ports: what the plug-in sends to the simulator's
// output reaches the simulated device, and its answers and presence replies arrive on the
// simulator's input. Messages and replies travel on the source's own thread, in order; the presence
// reply goes out once at start and then every presence interval while the source runs and its
// presence is switched on. With presence switched off the device falls silent (the editor goes
// offline once its presence time has passed) but still answers; switched on again, a presence reply
// goes out at once. The cable can be paced at a wire rate both ways (set before start): a message
// then reaches the device, and an answer the editor, once its bytes have crossed the wire. The cable
// can be made faulty both ways (SimulatorCableFaults); its faults strike before the wire.

#include "PortPairSource.h"
#include "SimulatorCable.h"
#include "SimulatorMeters.h"
#include "SimulatorWire.h"
#include "TovraSimulator.h"

#include <QQueue>

#include <memory>

class SimulatorPortSource : public PortPairSource {
public:
  static QUuid inputId();
  static QUuid outputId();
  static QString portName();

  explicit SimulatorPortSource(int deviceNumber = 0, int presenceIntervalMs = 1000);
  ~SimulatorPortSource() override;

  TovraSimulator& device() { return m_device; }
  // The meters and time-code counter: their rates and keep-alive time are set here.
  SimulatorMeters& meters() { return m_meters; }
  int presenceRepliesSent() const;
  void setPresenceEnabled(bool on);
  bool presenceEnabled() const;
  // A value changed at the device: stored, and the parameter change of every value it changed (a
  // new effect type brings its words) sent to the editor; those addresses, the address first.
  QList<TovraSimulator::Address> changeValue(const TovraSimulator::Address& address, qint32 value);
  // The parameter change of the value the device holds at the address, sent to the editor.
  void reportValue(const TovraSimulator::Address& address);
  // Any message from the device to the editor, after what is already on its way.
  void sendToEditor(const QByteArray& message);

  // Paces both directions at the rate (bytes a second) on the clock (monotonic microseconds; the
  // steady clock when none). Set before start().
  void setPacing(int bytesPerSecond, SysExPacer::Clock clock = {});
  bool paced() const { return m_toDevice != nullptr; }
  // Makes the cable faulty both ways (a clean set mends it); what is on its way is lost. Any time.
  void setCableFaults(const SimulatorCableFaults& faults);
  // What the faults did to the messages towards the device or towards the editor.
  SimulatorCable::Counts cableCounts(bool towardsDevice) const;

  // Nothing on its way either way and nothing being handled (presence replies and meters come
  // when they are due).
  bool idle() const;

  // Wakes the source's thread to look at its clock again (for a clock a test advances).
  void wake();

private:
  bool carry(const QByteArray& message) override;
  void run() override;
  void dropQueued() override;

  // Hands a message to the editor: at once, or onto the paced wire.
  void toEditor(const QByteArray& message);
  // The microseconds until the next paced message arrives or the faulty cable lets the next one
  // through (-1 when none travels); under the lock.
  qint64 nextArrival();
  // Hands on what the faulty cable lets through: to the wire, or to the device's queue and the
  // editor's; under the lock.
  void passCable();

  TovraSimulator m_device;
  SimulatorMeters m_meters;
  const int m_presenceInterval;
  QQueue<QByteArray> m_queue;
  QQueue<QByteArray> m_outgoing;
  bool m_busy = false;  // the thread works on what it took
  bool m_presence = true;
  bool m_restartPresence = false;
  int m_presenceSent = 0;
  std::unique_ptr<SimulatorWire> m_toDevice;  // under m_mutex
  std::unique_ptr<SimulatorWire> m_toEditor;  // under m_mutex
  std::unique_ptr<SimulatorCable> m_cableToDevice;  // under m_mutex
  std::unique_ptr<SimulatorCable> m_cableToEditor;  // under m_mutex
  QQueue<QByteArray> m_cableArrived;  // through the cable, for the editor
  SimulatorCable::Counts m_countsToDevice;  // of cables replaced
  SimulatorCable::Counts m_countsToEditor;
};
