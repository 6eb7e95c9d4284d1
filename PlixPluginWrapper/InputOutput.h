// The MIDI port object: the bridge between the device server and the host's MIDI ports, one per
// connection of a plug-in instance. It fetches the host's port lists, opens, closes and switches
// the selected ports under the plug-in's identity, hands each outgoing System Exclusive message to
// the host's output as one event and passes each incoming message to the device server.
#pragma once

#include "KernelLayer/serverdecl/MIDIProxyInOut.h"
#include "PlixPluginWrapper/TCOMPtr.h"
#include "TransportLayer/MIDIInterfaces.h"
#include "platform/com/HostRecords.h"

#include <QMap>
#include <QObject>
#include <QUuid>

#include <atomic>

class CompIMPInitialise;
class IMPAsyncOutput;
class IMPClientServices;
class IMPClientServices2;
class IUnknown;
class TMemAPIBasic;

// Frees a host port list: every name, then the array; count and array become 0.
void safe_release1(tagMPPORTDATA& list);

class TInputOutput : public QObject, public TMIDIProxyInOut, public IMIDIPortAccessor {
  Q_OBJECT

public:
  // One selected port.
  struct TIOPORTINFO {
    quint32 port = 0;  // the host's number of the port; 0 when none
    QUuid uuidPort;  // null when none
    quint32 open = 0;  // 1 while the plug-in holds the port open through the host
  };

  TInputOutput(CompIMPInitialise* owner, IMPAsyncOutput* output);
  ~TInputOutput() override;

  // Keeps the server; a port object is connected once.
  void connect(TMemAPIBasic& server);
  TMemAPIBasic* server() const { return m_memapi; }

  // TMIDIProxyInOut
  int read(int length, void const* data) override;
  // Sends one System Exclusive message (with its leading F0); 1 when the host took it, else 0.
  int write(int length, void const* data) override;
  QUuid portIdentity(int selector) override;
  int selectPorts(QUuid const& input, QUuid const& output) override;

  // IMIDIPortAccessor
  void Release() override;
  QUuid portIdentity(QString const& portText, bool output) override;
  QString portName(QUuid const& port) override;
  int numberOfPlugs(bool output) override;
  QMap<QUuid, QString> plugs(bool output) override;

  void selectPort(QUuid const& port, bool output);
  void releasePort(TIOPORTINFO& info);
  bool referPort(QUuid const& port, bool output, unsigned long* number) const;
  void updatePortInformation() override;
  // The ports the host chose for the plug-in, asked once per port object and only of a host that
  // offers its choice; false otherwise.
  bool takeHostPortChoice(QUuid& input, QUuid& output) override;

  // The host's number of the selected input port; readable on any thread.
  unsigned long inputPortId() const { return m_inputPortNumber.load(); }
  const TIOPORTINFO& inputPort() const { return m_inputPort; }
  const TIOPORTINFO& outputPort() const { return m_outputPort; }
  CompIMPInitialise* owner() const { return m_owner; }
  IUnknown* client() const;
  IMPAsyncOutput* output() const { return m_output; }

  // The stamp the next message gets (shared by every port object of the process).
  static quint64 nextTimeStamp();

private:
  IMPAsyncOutput* m_output;  // not counted: the owner holds the reference
  TCOMPtr<IMPClientServices> m_clientServices;
  TCOMPtr<IMPClientServices2> m_clientServices2;
  TMemAPIBasic* m_memapi = nullptr;
  CompIMPInitialise* m_owner;
  tagMPPORTDATA m_inputList{};
  tagMPPORTDATA m_outputList{};
  TIOPORTINFO m_inputPort;
  TIOPORTINFO m_outputPort;
  // The ports' numbers as the MIDI threads read them while a selection may change the records.
  std::atomic<quint32> m_inputPortNumber{0};
  std::atomic<quint32> m_outputPortNumber{0};
  QMap<QUuid, QString> m_inputNames;
  QMap<QUuid, QString> m_outputNames;
  bool m_hostChoiceAsked = false;
};
