#pragma once
// The MIDI ports the stand-in host offers its plug-ins: the loopback pair always, the ALSA
// sequencer's ports when the sequencer is there, and any further source added before start. Each
// port has a stable identifier, a name and a number of this run (from 1 per direction; a port that
// goes and comes back keeps its number). Incoming messages of open inputs and changes of the port
// set are handed to the handlers, on the thread of the source they come from.

#include "LoopbackPortPair.h"
#include "MidiPortSource.h"
#include "platform/threads/TMutex.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

struct HostMidiPortInfo {
  quint32 number = 0;
  QUuid id;
  QString name;
};

struct HostMidiPortsOptions {
  bool useSequencer = true;
  QString sequencerDevice = QStringLiteral("/dev/snd/seq");
  std::function<void(const QString& line)> log;  // default: standard error
};

class HostMidiPorts {
public:
  using Options = HostMidiPortsOptions;
  using Log = std::function<void(const QString& line)>;
  using MessageHandler = std::function<void(quint32 inputNumber, const QUuid& input, const QByteArray& message)>;
  using ChangeHandler = std::function<void()>;

  explicit HostMidiPorts(Options options = {});
  ~HostMidiPorts();
  HostMidiPorts(const HostMidiPorts&) = delete;
  HostMidiPorts& operator=(const HostMidiPorts&) = delete;

  // Before start().
  void addSource(std::unique_ptr<MidiPortSource> source);
  // At any time; a change waits until a call of the old handler under way has returned, so it
  // must not be made from inside a handler.
  void setMessageHandler(MessageHandler handler);
  void setPortsChangedHandler(ChangeHandler handler);

  void start();
  void stop();

  bool sequencerPresent() const { return m_sequencer != nullptr; }
  LoopbackPortPair& loopback() { return *m_loopback; }

  QList<HostMidiPortInfo> inputs() const;
  QList<HostMidiPortInfo> outputs() const;
  // A port named by its identifier, its number or its name (exact, then ignoring case).
  std::optional<HostMidiPortInfo> findPort(const QString& what, bool output) const;
  std::optional<HostMidiPortInfo> portById(const QUuid& id, bool output) const;
  std::optional<HostMidiPortInfo> portByNumber(quint32 number, bool output) const;

  // Opens are counted: a port stays open until every open has been closed.
  bool open(const QUuid& port, bool output);
  void close(const QUuid& port, bool output);
  bool isOpen(const QUuid& port, bool output) const;

  // Sends one whole message to an open output.
  bool send(const QUuid& output, const QByteArray& message);

  // The ports the host hands a plug-in instance first: the loopback pair unless the command line
  // chose others.
  void setChosenPorts(const QUuid& input, const QUuid& output);
  QUuid chosenInput() const;
  QUuid chosenOutput() const;

  // The port list as the host prints it for --list-ports.
  QString listing() const;

  // Re-reads the port lists of every source (done on every announced change).
  void refresh();

private:
  struct Port {
    HostMidiPortInfo info;
    MidiPortSource* source;
  };

  void onMessage(const QUuid& input, const QByteArray& message);
  void onPortsChanged();
  const Port* findLocked(const QUuid& id, bool output) const;
  void rebuildSide(bool output);

  Options m_options;
  std::vector<std::unique_ptr<MidiPortSource>> m_sources;
  LoopbackPortPair* m_loopback = nullptr;
  MidiPortSource* m_sequencer = nullptr;
  TMutex m_handlerMutex;  // held while a handler runs
  MessageHandler m_onMessage;
  ChangeHandler m_onPortsChanged;
  bool m_started = false;

  mutable TMutex m_mutex;  // the tables below
  QList<Port> m_inputs, m_outputs;
  QHash<QUuid, quint32> m_inputNumbers, m_outputNumbers;
  QHash<QUuid, int> m_openInputs, m_openOutputs;
  QUuid m_chosenInput = LoopbackPortPair::inputId();
  QUuid m_chosenOutput = LoopbackPortPair::outputId();
};
