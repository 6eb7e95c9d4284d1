/*
 * Gathers the ports of several sources into one numbered list per direction and passes messages
 * between those sources and the host's handlers. A source is wired to onMessage() and
 * onPortsChanged() when it is added; start() then runs the sources and builds the tables, which
 * later announcements rebuild. m_mutex guards the port tables, open counts and chosen ports, while
 * m_handlerMutex guards the two handlers. Calls into a source are made with m_mutex released,
 * after its pointer has been copied out of the table.
 */
#include "HostMidiPorts.h"

#include "AlsaSequencerPorts.h"

#include <cstdio>

HostMidiPorts::HostMidiPorts(Options options) : m_options(std::move(options))
{
  if (!m_options.log)
    m_options.log = [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); };
  auto loopback = std::make_unique<LoopbackPortPair>();
  // The raw pointer stays good after the move because m_sources owns the object, and the pair's
  // start() returns true, so start() does not erase it.
  m_loopback = loopback.get();
  addSource(std::move(loopback));
}

HostMidiPorts::~HostMidiPorts()
{
  // Sources call back into this object from their own threads, so they are stopped before the
  // tables and handlers are destroyed.
  stop();
}

void HostMidiPorts::addSource(std::unique_ptr<MidiPortSource> source)
{
  // The loop in start() is what starts the sources, so one that came later would stay idle; it is
  // destroyed on return instead.
  if (!source || m_started)
    return;
  MidiPortSource* raw = source.get();
  raw->setHandlers([this](const QUuid& input, const QByteArray& message) { onMessage(input, message); },
                   [this] { onPortsChanged(); });
  m_sources.push_back(std::move(source));
}

void HostMidiPorts::setMessageHandler(MessageHandler handler)
{
  QMutexLocker locker(&m_handlerMutex);
  m_onMessage = std::move(handler);
}

void HostMidiPorts::setPortsChangedHandler(ChangeHandler handler)
{
  QMutexLocker locker(&m_handlerMutex);
  m_onPortsChanged = std::move(handler);
}

void HostMidiPorts::start()
{
  if (m_started)
    return;
  if (m_options.useSequencer && AlsaSequencerPorts::available(m_options.sequencerDevice)) {
    auto sequencer = std::make_unique<AlsaSequencerPorts>();
    m_sequencer = sequencer.get();
    addSource(std::move(sequencer));
  }
  // Set only after the sequencer has been added, since addSource() refuses sources once this is
  // true. stop() leaves it set, so a second start() does nothing.
  m_started = true;
  for (auto it = m_sources.begin(); it != m_sources.end();) {
    if ((*it)->start()) {
      ++it;
      continue;
    }
    // Cleared before the erase destroys the object, so that sequencerPresent() and the log line
    // below see that it is gone.
    if (it->get() == m_sequencer)
      m_sequencer = nullptr;
    it = m_sources.erase(it);
  }
  if (!m_sequencer)
    m_options.log(
        QStringLiteral("MIDI: no ALSA sequencer (%1); using the loopback ports only").arg(m_options.sequencerDevice));
  refresh();
}

void HostMidiPorts::stop()
{
  for (auto& source : m_sources)
    source->stop();
}

void HostMidiPorts::rebuildSide(bool output)
{
  // The source lists are read before m_mutex is taken, so the tables are not locked across a call
  // into a source.
  QList<Port> ports;
  for (auto& source : m_sources) {
    for (const MidiPortEntry& entry : output ? source->outputs() : source->inputs())
      ports << Port{{0, entry.id, entry.name}, source.get()};
  }
  QMutexLocker locker(&m_mutex);
  QHash<QUuid, quint32>& numbers = output ? m_outputNumbers : m_inputNumbers;
  for (Port& port : ports) {
    // Entries are never removed from the number table, which is what keeps numbers stable. With
    // two identifiers known, a new one gets 2 + 1 = 3; if the first port vanishes and returns, it
    // is found here and is 1 again.
    auto it = numbers.constFind(port.info.id);
    if (it == numbers.cend())
      it = numbers.insert(port.info.id, static_cast<quint32>(numbers.size() + 1));
    port.info.number = it.value();
  }
  (output ? m_outputs : m_inputs) = ports;
}

void HostMidiPorts::refresh()
{
  rebuildSide(false);
  rebuildSide(true);
}

void HostMidiPorts::onPortsChanged()
{
  refresh();
  // Ports that came back are opened again at their source.
  QList<std::pair<Port, bool>> reopen;
  {
    // Open counts survive a rebuild, so a positive count on a listed port means somebody still
    // wants it open. The ports are collected under the lock and opened after it is released.
    QMutexLocker locker(&m_mutex);
    for (bool output : {false, true})
      for (const Port& port : output ? m_outputs : m_inputs)
        if ((output ? m_openOutputs : m_openInputs).value(port.info.id) > 0)
          reopen << std::pair{port, output};
  }
  for (const auto& [port, output] : reopen)
    output ? port.source->openOutput(port.info.id) : port.source->openInput(port.info.id);
  // The tables are already rebuilt and m_mutex is free, so the handler can ask for the new port
  // lists.
  QMutexLocker locker(&m_handlerMutex);
  if (m_onPortsChanged)
    m_onPortsChanged();
}

void HostMidiPorts::onMessage(const QUuid& input, const QByteArray& message)
{
  quint32 number = 0;
  {
    QMutexLocker locker(&m_mutex);
    // The open count has to be checked here because a source may deliver without anyone listening:
    // the loopback pair keeps no open state. The number is copied out so that the handler runs
    // without m_mutex.
    const Port* port = findLocked(input, false);
    if (!port || m_openInputs.value(input) <= 0)
      return;
    number = port->info.number;
  }
  QMutexLocker locker(&m_handlerMutex);
  if (m_onMessage)
    m_onMessage(number, input, message);
}

// The caller holds m_mutex and keeps it while using the result, which points into a list that
// rebuildSide() replaces.
const HostMidiPorts::Port* HostMidiPorts::findLocked(const QUuid& id, bool output) const
{
  for (const Port& port : output ? m_outputs : m_inputs)
    if (port.info.id == id)
      return &port;
  return nullptr;
}

QList<HostMidiPortInfo> HostMidiPorts::inputs() const
{
  QMutexLocker locker(&m_mutex);
  QList<HostMidiPortInfo> list;
  for (const Port& port : m_inputs)
    list << port.info;
  return list;
}

QList<HostMidiPortInfo> HostMidiPorts::outputs() const
{
  QMutexLocker locker(&m_mutex);
  QList<HostMidiPortInfo> list;
  for (const Port& port : m_outputs)
    list << port.info;
  return list;
}

std::optional<HostMidiPortInfo> HostMidiPorts::portById(const QUuid& id, bool output) const
{
  QMutexLocker locker(&m_mutex);
  const Port* port = findLocked(id, output);
  return port ? std::optional(port->info) : std::nullopt;
}

std::optional<HostMidiPortInfo> HostMidiPorts::portByNumber(quint32 number, bool output) const
{
  // Inputs and outputs are numbered separately, so number 1 can exist on both sides and the
  // direction decides which is meant.
  for (const HostMidiPortInfo& info : output ? outputs() : inputs())
    if (info.number == number)
      return info;
  return std::nullopt;
}

std::optional<HostMidiPortInfo> HostMidiPorts::findPort(const QString& what, bool output) const
{
  const QString text = what.trimmed();
  if (text.isEmpty())
    return std::nullopt;
  // The forms are tried in a fixed order and the first that parses decides. The text "2" means
  // port number 2 even if some port is named "2", and no name is tried when that number is
  // unknown.
  const QUuid id = QUuid::fromString(text);
  if (!id.isNull())
    return portById(id, output);
  bool isNumber = false;
  const uint number = text.toUInt(&isNumber);
  if (isNumber)
    return portByNumber(number, output);
  const QList<HostMidiPortInfo> ports = output ? outputs() : inputs();
  // The exact pass runs first so that ports named "Synth" and "synth" can be told apart.
  for (const HostMidiPortInfo& info : ports)
    if (info.name == text)
      return info;
  for (const HostMidiPortInfo& info : ports)
    if (info.name.compare(text, Qt::CaseInsensitive) == 0)
      return info;
  return std::nullopt;
}

bool HostMidiPorts::open(const QUuid& id, bool output)
{
  MidiPortSource* source = nullptr;
  {
    QMutexLocker locker(&m_mutex);
    const Port* port = findLocked(id, output);
    if (!port)
      return false;
    source = port->source;
  }
  // Every open reaches the source, but only the last close does: two opens and two closes make two
  // openInput() calls and one closeInput(). The count rises only after the source has agreed.
  const bool opened = output ? source->openOutput(id) : source->openInput(id);
  if (!opened)
    return false;
  QMutexLocker locker(&m_mutex);
  ++(output ? m_openOutputs : m_openInputs)[id];
  return true;
}

void HostMidiPorts::close(const QUuid& id, bool output)
{
  MidiPortSource* source = nullptr;
  {
    QMutexLocker locker(&m_mutex);
    QHash<QUuid, int>& counts = output ? m_openOutputs : m_openInputs;
    auto it = counts.find(id);
    if (it == counts.end())
      return;
    if (--it.value() > 0)
      return;
    // The count is dropped even when the port is not listed at the moment; otherwise
    // onPortsChanged() would open it again on its return.
    counts.erase(it);
    const Port* port = findLocked(id, output);
    if (!port)
      return;
    source = port->source;
  }
  output ? source->closeOutput(id) : source->closeInput(id);
}

bool HostMidiPorts::isOpen(const QUuid& id, bool output) const
{
  QMutexLocker locker(&m_mutex);
  return (output ? m_openOutputs : m_openInputs).value(id) > 0;
}

bool HostMidiPorts::send(const QUuid& output, const QByteArray& message)
{
  MidiPortSource* source = nullptr;
  {
    QMutexLocker locker(&m_mutex);
    const Port* port = findLocked(output, true);
    if (!port || m_openOutputs.value(output) <= 0)
      return false;
    source = port->source;
  }
  return source->send(output, message);
}

QString HostMidiPorts::listing() const
{
  QString text;
  for (bool output : {false, true}) {
    // A chosen port is not checked against the tables, so when it is absent no line gets the star.
    const QUuid chosen = output ? chosenOutput() : chosenInput();
    text += output ? QStringLiteral("MIDI outputs:\n") : QStringLiteral("MIDI inputs:\n");
    for (const HostMidiPortInfo& info : output ? outputs() : inputs()) {
      text += QStringLiteral("%1%2  %3  %4\n")
                  .arg(info.id == chosen ? QStringLiteral("* ") : QStringLiteral("  "))
                  .arg(info.number, 3)
                  .arg(info.id.toString(), info.name);
    }
  }
  return text;
}

void HostMidiPorts::setChosenPorts(const QUuid& input, const QUuid& output)
{
  QMutexLocker locker(&m_mutex);
  m_chosenInput = input;
  m_chosenOutput = output;
}

QUuid HostMidiPorts::chosenInput() const
{
  QMutexLocker locker(&m_mutex);
  return m_chosenInput;
}

QUuid HostMidiPorts::chosenOutput() const
{
  QMutexLocker locker(&m_mutex);
  return m_chosenOutput;
}
