// The MIDI port object: the bridge between the device server and the host's MIDI ports, one per
// connection of a plug-in instance.
//
// Its frame: the owner, the host's output, the connected server and incoming messages. The port
// lists, port selection and sending join it with the MIDI ports.
#pragma once

#include "MIDIInterfaces.h"
#include "MIDIProxyInOut.h"

#include <QMap>
#include <QObject>
#include <QUuid>

class CompIMPInitialise;
class IMPAsyncOutput;
class IUnknown;
class TMemAPIBasic;

class TInputOutput : public QObject, public TMIDIProxyInOut, public IMIDIPortAccessor {
  Q_OBJECT

public:
  TInputOutput(CompIMPInitialise* owner, IMPAsyncOutput* output);
  ~TInputOutput() override;

  // Keeps the server; a port object is connected once.
  void connect(TMemAPIBasic& server);
  TMemAPIBasic* server() const { return m_memapi; }

  // TMIDIProxyInOut
  int read(int length, void const* data) override;
  int write(int length, void const* data) override;
  QUuid portIdentity(int selector) override;
  int selectPorts(QUuid const& input, QUuid const& output) override;

  // IMIDIPortAccessor
  void Release() override;
  QUuid portIdentity(QString const& portText, bool output) override;
  QString portName(QUuid const& port) override;
  int numberOfPlugs(bool output) override;
  QMap<QUuid, QString> plugs(bool output) override;

  unsigned long inputPortId() const { return m_inputPort; }
  CompIMPInitialise* owner() const { return m_owner; }
  IUnknown* client() const;
  IMPAsyncOutput* output() const { return m_output; }

private:
  IMPAsyncOutput* m_output;  // not counted: the owner holds the reference
  TMemAPIBasic* m_memapi = nullptr;
  CompIMPInitialise* m_owner;
  unsigned long m_inputPort = 0;
};
