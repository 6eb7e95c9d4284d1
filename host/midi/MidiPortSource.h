#pragma once
// A family of MIDI ports the host offers (the ALSA sequencer's ports, the loopback pair). Whole
// messages go out and come in; a source calls its handlers on a thread of its own and never while
// it holds one of its locks.

#include "MidiPortEntry.h"

#include <QByteArray>
#include <QList>

#include <functional>

class MidiPortSource {
public:
  using MessageHandler = std::function<void(const QUuid& input, const QByteArray& message)>;
  using ChangeHandler = std::function<void()>;

  virtual ~MidiPortSource() = default;

  // Set once, before start().
  void setHandlers(MessageHandler onMessage, ChangeHandler onPortsChanged);

  // False when the source cannot run here; it then lists no ports.
  virtual bool start() = 0;
  virtual void stop() = 0;

  virtual QList<MidiPortEntry> inputs() const = 0;
  virtual QList<MidiPortEntry> outputs() const = 0;

  virtual bool openInput(const QUuid& port) = 0;
  virtual void closeInput(const QUuid& port) = 0;
  virtual bool openOutput(const QUuid& port) = 0;
  virtual void closeOutput(const QUuid& port) = 0;

  // Queues one whole message for an open output; false when the port is not open.
  virtual bool send(const QUuid& output, const QByteArray& message) = 0;

protected:
  void deliver(const QUuid& input, const QByteArray& message) const;
  void announcePortsChanged() const;

private:
  MessageHandler m_onMessage;
  ChangeHandler m_onPortsChanged;
};
