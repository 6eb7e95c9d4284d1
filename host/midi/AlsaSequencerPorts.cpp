/*
 * Runs MIDI in and out over one ALSA sequencer client with two threads. The reader waits for
 * sequencer events, rescans ports when clients or ports come and go, and delivers incoming
 * messages to the owner. The sender takes due pieces from the pacer of each open output and writes
 * them to the kernel. Callers only change shared tables or queue messages under a lock, then wake
 * the sender. start() must succeed before ports can be opened, and openOutput() must come before
 * send(). A build without ALSA gets stubs that report failure or empty lists.
 */
#include "AlsaSequencerPorts.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QFileInfo>

// Defined outside the ALSA switch because the default argument of available() uses it in both
// builds.
const char* const AlsaSequencerPorts::kDefaultDevice = "/dev/snd/seq";

#if TOVRA_HAVE_ALSA

#include "SysExAssembler.h"

#include <QHash>
#include <QSet>
#include <QThread>

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <vector>

namespace {

struct PortRecord {
  MidiPortEntry entry;
  snd_seq_addr_t addr;
};

// Packs client and port into one hash key. The port fits in the low eight bits, so keys cannot
// collide: client 128, port 1 gives 32769.
quint32 addressKey(const snd_seq_addr_t& a)
{
  return (quint32(a.client) << 8) | a.port;
}

// Tells raw System Exclusive bytes from ordinary messages. A long dump is sent in pieces, so a
// piece may start with F0, with a data byte below 0x80, or with a lone F7. A piece starting with
// 0x90 goes to the encoder instead. The piece must not be empty; sendLoop() checks that first.
bool isSysExPiece(const QByteArray& piece)
{
  const auto first = static_cast<quint8>(piece.at(0));
  return first < 0x80 || first == 0xF0 || first == 0xF7;
}

}  // namespace

// State shared by the callers, the reader and the sender. No path holds seqLock and lock together:
// each method copies what it needs under one, releases it, then takes the other. Keep it so, or
// two threads could deadlock.
struct AlsaSequencerPorts::Impl {
  AlsaSequencerPorts* owner;
  SysExPacer::Clock clock;
  snd_seq_t* seq = nullptr;
  int ownClient = -1;
  int inPort = -1;
  int outPort = -1;
  int wakeFd = -1;
  snd_midi_event_t* decoder = nullptr;  // reader thread only
  snd_midi_event_t* encoder = nullptr;  // sender thread only
  TMutex seqLock;  // every sequencer call but event input

  mutable TMutex lock;  // everything below
  TWaitCondition senderWake;
  bool stopping = false;
  QList<PortRecord> inputs, outputs;
  // What the caller asked for, as opposed to connectedInputs, which is what is subscribed now. An
  // input whose port vanishes stays wanted, so rescan() can connect it again when it returns.
  QSet<QUuid> wantedInputs;
  QHash<QUuid, snd_seq_addr_t> connectedInputs;
  QHash<QUuid, std::shared_ptr<SysExPacer>> pacers;
  QHash<quint32, SysExAssembler> assemblers;  // reader thread only, by source address
  std::unique_ptr<QThread> reader, sender;

  // The caller must hold lock, unlike inputAt(), which takes it itself.
  std::optional<snd_seq_addr_t> find(const QList<PortRecord>& list, const QUuid& id) const
  {
    for (const PortRecord& r : list)
      if (r.entry.id == id)
        return r.addr;
    return std::nullopt;
  }

  std::optional<QUuid> inputAt(const snd_seq_addr_t& a) const
  {
    QMutexLocker locker(&lock);
    for (const PortRecord& r : inputs)
      if (r.addr.client == a.client && r.addr.port == a.port)
        return r.entry.id;
    return std::nullopt;
  }

  // Rebuilds both port lists from the sequencer, then brings the subscriptions in line with
  // wantedInputs. It runs in start() before the threads exist, and afterwards on the reader
  // thread.
  void rescan()
  {
    QList<PortRecord> ins, outs;
    QHash<QString, int> seen;
    {
      QMutexLocker seqLocker(&seqLock);
      snd_seq_client_info_t* client;
      snd_seq_port_info_t* port;
      snd_seq_client_info_alloca(&client);
      snd_seq_port_info_alloca(&port);
      // Setting -1 makes the query begin before the first client; the port query below is
      // restarted the same way for each client.
      snd_seq_client_info_set_client(client, -1);
      while (snd_seq_query_next_client(seq, client) >= 0) {
        const int c = snd_seq_client_info_get_client(client);
        if (c == SND_SEQ_CLIENT_SYSTEM || c == ownClient)
          continue;
        const QString clientName = QString::fromUtf8(snd_seq_client_info_get_name(client));
        snd_seq_port_info_set_client(port, c);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
          const unsigned caps = snd_seq_port_info_get_capability(port);
          if (caps & SND_SEQ_PORT_CAP_NO_EXPORT)
            continue;
          const QString portName = QString::fromUtf8(snd_seq_port_info_get_name(port));
          // The id is built from the names, not the address, since client numbers can differ from
          // one run to the next. Ports with equal names are told apart by scan order: the first
          // stays "Synth:MIDI", the second becomes "Synth:MIDI#2".
          QString key = clientName + QLatin1Char(':') + portName;
          const int twin = seen[key]++;
          if (twin > 0)
            key += QLatin1Char('#') + QString::number(twin + 1);
          PortRecord record{{midiPortUuid(QStringLiteral("alsa:") + key), key}, *snd_seq_port_info_get_addr(port)};
          // Both bits are required: a port that can be read but not subscribed to is of no use as
          // an input, and likewise for writing.
          const unsigned readable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
          const unsigned writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
          if ((caps & readable) == readable)
            ins << record;
          if ((caps & writable) == writable)
            outs << record;
        }
      }
    }
    // Collected under lock but connected after its release, because connectInput() takes both
    // locks in turn.
    QList<std::pair<QUuid, snd_seq_addr_t>> toConnect;
    {
      QMutexLocker locker(&lock);
      inputs = ins;
      outputs = outs;
      for (auto it = connectedInputs.begin(); it != connectedInputs.end();) {
        if (!find(inputs, it.key()))
          it = connectedInputs.erase(it);  // the port is gone and its connection with it
        else
          ++it;
      }
      for (const QUuid& id : std::as_const(wantedInputs))
        if (!connectedInputs.contains(id))
          if (auto addr = find(inputs, id))
            toConnect << std::pair{id, *addr};
    }
    for (const auto& [id, addr] : toConnect)
      connectInput(id, addr);
  }

  bool connectInput(const QUuid& id, snd_seq_addr_t addr)
  {
    int result;
    {
      QMutexLocker seqLocker(&seqLock);
      result = snd_seq_connect_from(seq, inPort, addr.client, addr.port);
    }
    // EBUSY means the subscription already exists, which is as good as having made it.
    if (result < 0 && result != -EBUSY)
      return false;
    QMutexLocker locker(&lock);
    connectedInputs.insert(id, addr);
    return true;
  }

  // Runs on the reader thread with neither lock held, so the owner's callbacks may call back into
  // methods such as inputs() that take lock.
  void handle(snd_seq_event_t* ev)
  {
    switch (ev->type) {
    case SND_SEQ_EVENT_CLIENT_START:
    case SND_SEQ_EVENT_CLIENT_EXIT:
    case SND_SEQ_EVENT_CLIENT_CHANGE:
    case SND_SEQ_EVENT_PORT_START:
    case SND_SEQ_EVENT_PORT_EXIT:
    case SND_SEQ_EVENT_PORT_CHANGE:
      // Changes to the host's own client are ignored, since rescan() leaves that client out
      // anyway.
      if (ev->data.addr.client != ownClient) {
        rescan();
        owner->announcePortsChanged();
      }
      return;
    // Subscriptions, including those connectInput() makes, do not alter the set of ports.
    case SND_SEQ_EVENT_PORT_SUBSCRIBED:
    case SND_SEQ_EVENT_PORT_UNSUBSCRIBED:
      return;
    default:
      break;
    }
    const std::optional<QUuid> id = inputAt(ev->source);
    if (!id)
      return;
    if (ev->type == SND_SEQ_EVENT_SYSEX) {
      QList<QByteArray> complete;
      // One assembler per source keeps fragments from two devices sending at once from being
      // mixed. One event may complete no message, or several.
      assemblers[addressKey(ev->source)].feed(static_cast<const char*>(ev->data.ext.ptr),
                                              static_cast<qsizetype>(ev->data.ext.len), complete);
      for (const QByteArray& message : complete)
        owner->deliver(*id, message);
      return;
    }
    unsigned char bytes[16];
    const long n = snd_midi_event_decode(decoder, bytes, sizeof bytes, ev);
    // Events with no MIDI byte form give zero or an error and are dropped.
    if (n > 0)
      owner->deliver(*id, QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(n)));
  }

  void readLoop()
  {
    const int count = snd_seq_poll_descriptors_count(seq, POLLIN);
    // One slot more than ALSA needs: the last holds wakeFd, so stop() can end a poll that has no
    // timeout.
    std::vector<pollfd> fds(static_cast<size_t>(count) + 1);
    snd_seq_poll_descriptors(seq, fds.data(), static_cast<unsigned>(count), POLLIN);
    fds[static_cast<size_t>(count)] = {wakeFd, POLLIN, 0};
    for (;;) {
      {
        QMutexLocker locker(&lock);
        if (stopping)
          return;
      }
      if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
        return;
      snd_seq_event_t* ev = nullptr;
      int result;
      // Drains everything pending before polling again; the non-blocking handle ends the loop with
      // an error once it is empty. ENOSPC means the input buffer overran and events were lost, but
      // reading can go on.
      while ((result = snd_seq_event_input(seq, &ev)) >= 0 || result == -ENOSPC) {
        if (result >= 0 && ev)
          handle(ev);
      }
    }
  }

  // Sends one piece at once, bypassing ALSA's queues. Called without lock, which it takes itself
  // to put a piece back. Errors other than EAGAIN lose the piece.
  void output(const QByteArray& piece, snd_seq_addr_t to, std::shared_ptr<SysExPacer> pacer)
  {
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    snd_seq_ev_set_source(&ev, outPort);
    snd_seq_ev_set_dest(&ev, to.client, to.port);
    snd_seq_ev_set_direct(&ev);
    if (isSysExPiece(piece)) {
      // The event only points at the bytes, so piece must stay alive until the output call below
      // returns.
      snd_seq_ev_set_sysex(&ev, static_cast<unsigned>(piece.size()), const_cast<char*>(piece.constData()));
    } else {
      // Clears anything an earlier, incomplete piece left in the encoder. Only the result for the
      // last byte counts: 90 3C 64 completes an event, while 90 3C alone does not and is dropped.
      snd_midi_event_reset_encode(encoder);
      bool complete = false;
      for (char c : piece)
        complete = snd_midi_event_encode_byte(encoder, static_cast<unsigned char>(c), &ev) == 1;
      if (!complete)
        return;
      snd_seq_ev_set_source(&ev, outPort);
      snd_seq_ev_set_dest(&ev, to.client, to.port);
      snd_seq_ev_set_direct(&ev);
    }
    int result;
    {
      QMutexLocker seqLocker(&seqLock);
      result = snd_seq_event_output_direct(seq, &ev);
    }
    if (result == -EAGAIN) {
      QMutexLocker locker(&lock);
      pacer->putBack(piece);  // the kernel's pool is full: try again at the next slot
    }
  }

  // Holds lock except while waiting or in output(). As send() and stop() also change their state
  // under lock, no wake-up can slip in between the scan and the wait.
  void sendLoop()
  {
    QMutexLocker locker(&lock);
    while (!stopping) {
      // Becomes the shortest delay among the pacers; -1 means nothing is queued anywhere.
      qint64 waitUs = -1;
      QByteArray piece;
      snd_seq_addr_t to{};
      std::shared_ptr<SysExPacer> from;
      for (auto it = pacers.cbegin(); it != pacers.cend(); ++it) {
        const qint64 due = it.value()->microsecondsUntilNext();
        if (due == 0) {
          if (auto addr = find(outputs, it.key())) {
            piece = it.value()->takeDue();
            to = *addr;
            // Shares ownership, so the pacer survives if closeOutput() or stop() removes it while
            // the lock is released.
            from = it.value();
            break;
          }
          it.value()->clear();  // the port has gone
        } else if (due > 0 && (waitUs < 0 || due < waitUs)) {
          waitUs = due;
        }
      }
      if (!piece.isEmpty()) {
        locker.unlock();
        output(piece, to, from);
        locker.relock();
        // Scans afresh, because the table may have changed while unlocked and the old iterator may
        // be invalid.
        continue;
      }
      if (waitUs < 0)
        senderWake.wait(&lock);
      else
        senderWake.wait(&lock, QDeadlineTimer(waitUs / 1000 + 1));
    }
  }
};

// Checks only that the node exists; start() can still fail.
bool AlsaSequencerPorts::available(const QString& device)
{
  return QFileInfo::exists(device);
}

AlsaSequencerPorts::AlsaSequencerPorts(SysExPacer::Clock clock) : d(std::make_unique<Impl>())
{
  d->owner = this;
  d->clock = std::move(clock);
}

AlsaSequencerPorts::~AlsaSequencerPorts()
{
  stop();
}

// Returns true at once if already running. A failure part way through is undone by stop(), which
// copes with members not yet created.
bool AlsaSequencerPorts::start()
{
  if (d->seq)
    return true;
  if (snd_seq_open(&d->seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) {
    d->seq = nullptr;
    return false;
  }
  snd_seq_set_client_name(d->seq, "Tovra4k Host");
  d->ownClient = snd_seq_client_id(d->seq);
  // Capabilities are seen from other clients: they write to the host's input port and read from
  // its output port.
  d->inPort = snd_seq_create_simple_port(d->seq, "Tovra4k In", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                         SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
  d->outPort = snd_seq_create_simple_port(d->seq, "Tovra4k Out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                          SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
  d->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (d->inPort < 0 || d->outPort < 0 || d->wakeFd < 0 || snd_midi_event_new(256, &d->decoder) < 0 ||
      snd_midi_event_new(256, &d->encoder) < 0) {
    stop();
    return false;
  }
  // Turns off running status, so each decoded message carries its own status byte.
  snd_midi_event_no_status(d->decoder, 1);
  snd_midi_event_no_status(d->encoder, 1);
  // Subscribed before the scan, so a port that appears during it still raises an event for the
  // reader to handle later.
  snd_seq_connect_from(d->seq, d->inPort, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
  d->rescan();
  // An earlier stop() leaves this true, and both loops would return immediately.
  d->stopping = false;
  d->reader.reset(QThread::create([this] { d->readLoop(); }));
  d->sender.reset(QThread::create([this] { d->sendLoop(); }));
  d->reader->start();
  d->sender->start();
  return true;
}

// Both threads must have ended before the decoder, encoder and handle are freed, because they use
// them without lock. wantedInputs is kept, so a later start() reconnects those inputs; the pacers
// are dropped, so outputs must be opened again.
void AlsaSequencerPorts::stop()
{
  {
    QMutexLocker locker(&d->lock);
    d->stopping = true;
    d->senderWake.wakeAll();
  }
  if (d->wakeFd >= 0) {
    // The reader never reads this count back, so the descriptor stays readable and the wake-up
    // holds even if it comes before the poll.
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t written = ::write(d->wakeFd, &one, sizeof one);
  }
  if (d->reader)
    d->reader->wait();
  if (d->sender)
    d->sender->wait();
  d->reader.reset();
  d->sender.reset();
  if (d->decoder)
    snd_midi_event_free(d->decoder);
  if (d->encoder)
    snd_midi_event_free(d->encoder);
  d->decoder = d->encoder = nullptr;
  if (d->seq)
    snd_seq_close(d->seq);
  d->seq = nullptr;
  if (d->wakeFd >= 0)
    ::close(d->wakeFd);
  d->wakeFd = -1;
  QMutexLocker locker(&d->lock);
  d->inputs.clear();
  d->outputs.clear();
  d->connectedInputs.clear();
  d->pacers.clear();
}

QList<MidiPortEntry> AlsaSequencerPorts::inputs() const
{
  QMutexLocker locker(&d->lock);
  QList<MidiPortEntry> list;
  for (const PortRecord& r : d->inputs)
    list << r.entry;
  return list;
}

QList<MidiPortEntry> AlsaSequencerPorts::outputs() const
{
  QMutexLocker locker(&d->lock);
  QList<MidiPortEntry> list;
  for (const PortRecord& r : d->outputs)
    list << r.entry;
  return list;
}

bool AlsaSequencerPorts::openInput(const QUuid& port)
{
  std::optional<snd_seq_addr_t> addr;
  {
    QMutexLocker locker(&d->lock);
    addr = d->find(d->inputs, port);
    if (!addr || !d->seq)
      return false;
    // Recorded before connecting: if the connection fails, the next rescan() tries again. An
    // unknown port is not recorded.
    d->wantedInputs.insert(port);
    if (d->connectedInputs.contains(port))
      return true;
  }
  return d->connectInput(port, *addr);
}

void AlsaSequencerPorts::closeInput(const QUuid& port)
{
  std::optional<snd_seq_addr_t> addr;
  {
    QMutexLocker locker(&d->lock);
    // Removed even when the port is absent, so that it is not reconnected on its return.
    d->wantedInputs.remove(port);
    if (d->connectedInputs.contains(port))
      addr = d->connectedInputs.take(port);
  }
  if (addr && d->seq) {
    QMutexLocker seqLocker(&d->seqLock);
    snd_seq_disconnect_from(d->seq, d->inPort, addr->client, addr->port);
  }
}

bool AlsaSequencerPorts::openOutput(const QUuid& port)
{
  QMutexLocker locker(&d->lock);
  if (!d->seq || !d->find(d->outputs, port))
    return false;
  // Opening an output twice keeps the existing pacer and whatever it has queued.
  if (!d->pacers.contains(port))
    d->pacers.insert(port, std::make_shared<SysExPacer>(d->clock));
  return true;
}

void AlsaSequencerPorts::closeOutput(const QUuid& port)
{
  QMutexLocker locker(&d->lock);
  // Pieces still queued are discarded with the pacer.
  d->pacers.remove(port);
}

// True means queued, not sent. False means the message is empty or the output is not open.
bool AlsaSequencerPorts::send(const QUuid& output, const QByteArray& message)
{
  if (message.isEmpty())
    return false;
  QMutexLocker locker(&d->lock);
  const auto it = d->pacers.constFind(output);
  if (it == d->pacers.cend())
    return false;
  it.value()->enqueue(message);
  d->senderWake.wakeAll();
  return true;
}

#else  // built without ALSA: the sequencer is never there

// Empty, but it must be a complete type for the unique_ptr to create and destroy it.
struct AlsaSequencerPorts::Impl {};

bool AlsaSequencerPorts::available(const QString&)
{
  return false;
}

AlsaSequencerPorts::AlsaSequencerPorts(SysExPacer::Clock) : d(std::make_unique<Impl>()) {}

AlsaSequencerPorts::~AlsaSequencerPorts() = default;
bool AlsaSequencerPorts::start()
{
  return false;
}
void AlsaSequencerPorts::stop() {}
QList<MidiPortEntry> AlsaSequencerPorts::inputs() const
{
  return {};
}
QList<MidiPortEntry> AlsaSequencerPorts::outputs() const
{
  return {};
}
bool AlsaSequencerPorts::openInput(const QUuid&)
{
  return false;
}
void AlsaSequencerPorts::closeInput(const QUuid&) {}
bool AlsaSequencerPorts::openOutput(const QUuid&)
{
  return false;
}
void AlsaSequencerPorts::closeOutput(const QUuid&) {}
bool AlsaSequencerPorts::send(const QUuid&, const QByteArray&)
{
  return false;
}

#endif
