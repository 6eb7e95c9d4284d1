#pragma once
// The two MIDI interfaces shared by the port object, the raw transport and the device server.

#include <QMap>
#include <QString>
#include <QUuid>

// The receiver of complete MIDI messages: a length and the bytes. The device server implements it;
// the raw transport's readers get a length of 0 and one tagMPEVENT instead.
class TMIDIReaderRefConInterface {
public:
  virtual int read(int length, void const* data) = 0;

protected:
  ~TMIDIReaderRefConInterface() = default;
};

// The port lists as the setup dialog sees them. The bool selects the output side when true.
// The map goes from a port identifier to "number;name".
class IMIDIPortAccessor {
public:
  virtual void Release() = 0;
  virtual QUuid portIdentity(QString const& portText, bool output) = 0;
  virtual QString portName(QUuid const& port) = 0;
  virtual int numberOfPlugs(bool output) = 0;
  virtual QMap<QUuid, QString> plugs(bool output) = 0;

protected:
  ~IMIDIPortAccessor() = default;
};
