// The host's port set: listing without a sequencer, numbering, opening, the loopback pair end to
// end and the ports-changed notification.

#include "HostMidiPorts.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QThread>

#include <gtest/gtest.h>

namespace {

// Drives a HostMidiPorts without MIDI hardware. A sequencer path that doesn't exist leaves the
// loopback pair as the built-in ports, and a fake source added before start() supplies ports that
// a test plugs and unplugs. Messages pass from the source or the loopback pair's thread through
// the host's handler into an Inbox, which the test reads by waiting for a count. An input has to
// be open before its messages reach the handler. The options hold a bare pointer to the log, so
// the list must outlive the ports; the tests declare it first.
HostMidiPorts::Options withoutSequencer(QStringList* log)
{
  HostMidiPorts::Options options;
  options.sequencerDevice = QStringLiteral("/nonexistent/snd/seq");
  options.log = [log](const QString& line) { log->append(line); };
  return options;
}

// Collects what the host hands to its message handler; a test waits for a count.
class Inbox {
public:
  struct Message {
    quint32 number;
    QUuid port;
    QByteArray bytes;
    QThread* thread;
  };
  HostMidiPorts::MessageHandler handler()
  {
    return [this](quint32 number, const QUuid& port, const QByteArray& bytes) {
      QMutexLocker locker(&m_mutex);
      // The current thread is recorded here, inside the call, so a test can tell which thread the
      // host delivered on.
      m_messages.append({number, port, bytes, QThread::currentThread()});
      m_arrived.wakeAll();
    };
  }
  // Returns at once when n messages are already in, so waitFor(0) is a plain snapshot. After the
  // 20 s bound it returns what there is, perhaps fewer than n, so callers check the size before
  // indexing.
  QList<Message> waitFor(int n)
  {
    QMutexLocker locker(&m_mutex);
    QDeadlineTimer deadline(20000);
    // The count is checked again after each wake-up, since one message may not be enough and a
    // wake-up can be spurious. The wait releases the mutex meanwhile, which lets the handler
    // append.
    while (m_messages.size() < n && !deadline.hasExpired())
      m_arrived.wait(&m_mutex, deadline);
    return m_messages;
  }

private:
  TMutex m_mutex;
  TWaitCondition m_arrived;
  QList<Message> m_messages;
};

// One complete message of six bytes, F0 to F7. The far-end test changes the byte at index 1, 0x43,
// to tell a reply from the request.
const QByteArray kDump("\xF0\x43\x10\x3E\x7F\xF7", 6);

TEST(HostMidiPorts, WithoutTheSequencerOnlyTheLoopbackPortsAreListedAndThatIsSaidOnce)
{
  QStringList log;
  HostMidiPorts ports(withoutSequencer(&log));
  ports.start();
  EXPECT_FALSE(ports.sequencerPresent());
  ASSERT_EQ(ports.inputs().size(), 1);
  ASSERT_EQ(ports.outputs().size(), 1);
  EXPECT_EQ(ports.inputs()[0].id, LoopbackPortPair::inputId());
  EXPECT_EQ(ports.inputs()[0].number, 1u);
  EXPECT_EQ(ports.outputs()[0].name, LoopbackPortPair::outputName());
  // The device is still missing on the refresh and on the second start, yet the log must stay at
  // one line.
  ports.refresh();
  ports.start();
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].contains(QStringLiteral("loopback ports only")));

  const QString listing = ports.listing();
  EXPECT_TRUE(listing.contains(QStringLiteral("MIDI inputs:")));
  EXPECT_TRUE(listing.contains(LoopbackPortPair::inputId().toString()));
  EXPECT_TRUE(listing.contains(LoopbackPortPair::outputName()));
}

TEST(HostMidiPorts, PortIdentifiersAreStableAcrossRuns)
{
  EXPECT_EQ(midiPortUuid(QStringLiteral("alsa:Synth:Port 1")), midiPortUuid(QStringLiteral("alsa:Synth:Port 1")));
  EXPECT_NE(midiPortUuid(QStringLiteral("alsa:Synth:Port 1")), midiPortUuid(QStringLiteral("alsa:Synth:Port 2")));
  // A SHA-1 identifier is a hash of the name, with nothing random in it, which is why the same
  // name gives the same port in another run.
  EXPECT_EQ(midiPortUuid(QStringLiteral("x")).version(), QUuid::Sha1);
  EXPECT_NE(LoopbackPortPair::inputId(), LoopbackPortPair::outputId());
}

TEST(HostMidiPorts, FindsPortsByIdentifierNumberOrName)
{
  QStringList log;
  HostMidiPorts ports(withoutSequencer(&log));
  ports.start();
  const QUuid out = LoopbackPortPair::outputId();
  // The second argument picks the direction: true searches the outputs, false the inputs.
  EXPECT_EQ(ports.findPort(out.toString(), true)->id, out);
  EXPECT_EQ(ports.findPort(out.toString(QUuid::WithoutBraces), true)->id, out);
  // Numbers count from 1 in each direction separately, so 1 is the output here although the
  // loopback input is number 1 too.
  EXPECT_EQ(ports.findPort(QStringLiteral("1"), true)->id, out);
  // Names match regardless of case.
  EXPECT_EQ(ports.findPort(QStringLiteral("tovra4k loopback out"), true)->id, out);
  EXPECT_FALSE(ports.findPort(QStringLiteral("2"), true));
  EXPECT_FALSE(ports.findPort(out.toString(), false));  // not an input
  EXPECT_FALSE(ports.findPort(QString(), false));
}

TEST(HostMidiPorts, LoopbackCarriesMessagesFromTheOutputToTheInput)
{
  QStringList log;
  HostMidiPorts ports(withoutSequencer(&log));
  Inbox inbox;
  ports.setMessageHandler(inbox.handler());
  ports.start();
  EXPECT_FALSE(ports.send(LoopbackPortPair::outputId(), kDump));  // not open yet
  ASSERT_TRUE(ports.open(LoopbackPortPair::inputId(), false));
  ASSERT_TRUE(ports.open(LoopbackPortPair::outputId(), true));
  EXPECT_TRUE(ports.send(LoopbackPortPair::outputId(), kDump));
  EXPECT_TRUE(ports.send(LoopbackPortPair::outputId(), QByteArray("\x90\x3C\x64", 3)));
  // Delivery happens on another thread, so the test has to wait for both messages; they must
  // arrive in the order sent.
  const QList<Inbox::Message> got = inbox.waitFor(2);
  ASSERT_EQ(got.size(), 2);
  EXPECT_EQ(got[0].bytes, kDump);
  EXPECT_EQ(got[0].port, LoopbackPortPair::inputId());
  EXPECT_EQ(got[0].number, 1u);
  EXPECT_NE(got[0].thread, QThread::currentThread());  // delivered on the pair's thread
  EXPECT_EQ(got[1].bytes, QByteArray("\x90\x3C\x64", 3));
}

TEST(HostMidiPorts, AFarEndTakesTheOutputAndAnswersOnTheInput)
{
  QStringList log;
  HostMidiPorts ports(withoutSequencer(&log));
  Inbox inbox;
  ports.setMessageHandler(inbox.handler());
  LoopbackPortPair& pair = ports.loopback();
  // With a far end set, the output's bytes go to this function, and what reaches the input is what
  // it sends back.
  pair.setFarEnd([&pair](const QByteArray& request) {
    // A copy, because the request is const; writing to the reply detaches it and leaves the
    // request as it was.
    QByteArray reply = request;
    reply[1] = '\x44';  // a device answers with a changed byte
    pair.sendFromFarEnd(reply);
  });
  ports.start();
  ports.open(LoopbackPortPair::inputId(), false);
  ports.open(LoopbackPortPair::outputId(), true);
  ports.send(LoopbackPortPair::outputId(), kDump);
  const QList<Inbox::Message> got = inbox.waitFor(1);
  ASSERT_EQ(got.size(), 1);
  // 0x44 and not the 0x43 that was sent: the first message in is the reply, not the request looped
  // back.
  EXPECT_EQ(static_cast<quint8>(got[0].bytes[1]), 0x44);
}

// A source whose ports a test adds and removes, announcing each change.
class FakeSource : public MidiPortSource {
public:
  bool start() override { return true; }
  void stop() override {}
  QList<MidiPortEntry> inputs() const override
  {
    QMutexLocker locker(&m_mutex);
    return m_inputs;
  }
  QList<MidiPortEntry> outputs() const override { return {}; }
  bool openInput(const QUuid& id) override
  {
    QMutexLocker locker(&m_mutex);
    // Counts the host's calls for each port, so a test can see a port being opened again after it
    // came back.
    ++opens[id];
    return true;
  }
  void closeInput(const QUuid&) override {}
  bool openOutput(const QUuid&) override { return false; }
  void closeOutput(const QUuid&) override {}
  bool send(const QUuid&, const QByteArray&) override { return false; }

  void setInputs(QList<MidiPortEntry> inputs)
  {
    {
      // The lock ends with this block, before the announcement: a host that answers by calling
      // inputs() on this thread needs the same mutex.
      QMutexLocker locker(&m_mutex);
      m_inputs = std::move(inputs);
    }
    announcePortsChanged();
  }
  // Plays the driver: hands over bytes for any identifier, open or not, on the calling thread.
  // Whether they reach the handler is the host's decision.
  void receive(const QUuid& id, const QByteArray& bytes) { deliver(id, bytes); }

  QHash<QUuid, int> opens;

private:
  mutable TMutex m_mutex;
  QList<MidiPortEntry> m_inputs;
};

TEST(HostMidiPorts, PortsChangedRefreshesTheListsAndKeepsNumbers)
{
  QStringList log;
  HostMidiPorts ports(withoutSequencer(&log));
  auto owned = std::make_unique<FakeSource>();
  // Ownership moves to the ports below; this pointer stays usable as long as they live.
  FakeSource* source = owned.get();
  ports.addSource(std::move(owned));
  int changes = 0;
  ports.setPortsChangedHandler([&] { ++changes; });
  Inbox inbox;
  ports.setMessageHandler(inbox.handler());
  ports.start();

  const MidiPortEntry synth{midiPortUuid(QStringLiteral("test:Synth")), QStringLiteral("Synth")};
  const MidiPortEntry keys{midiPortUuid(QStringLiteral("test:Keys")), QStringLiteral("Keys")};
  source->setInputs({synth, keys});
  // One announcement gives one call, made before setInputs() returns; start() added none.
  EXPECT_EQ(changes, 1);
  // The loopback input is number 1, and the two new ports follow it as 2 and 3.
  ASSERT_EQ(ports.inputs().size(), 3);
  EXPECT_EQ(ports.portById(synth.id, false)->number, 2u);
  EXPECT_EQ(ports.portById(keys.id, false)->number, 3u);
  ASSERT_TRUE(ports.open(keys.id, false));

  source->setInputs({synth});  // the keyboard is unplugged
  EXPECT_FALSE(ports.portById(keys.id, false));
  source->receive(keys.id, QByteArray("\xF0\x01\xF7", 3));  // a gone port delivers nothing

  // The order is reversed on purpose: the keyboard now comes first in the list but must get its
  // old number 3 back, so numbers follow the identifier and not the position.
  source->setInputs({keys, synth});  // and comes back
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(ports.portById(keys.id, false)->number, 3u);
  // One open came from the test and one from the host when the port returned: being open outlasts
  // the unplugging.
  EXPECT_EQ(source->opens.value(keys.id), 2);  // opened again at its source
  source->receive(keys.id, QByteArray("\xF0\x02\xF7", 3));
  const QList<Inbox::Message> got = inbox.waitFor(1);
  ASSERT_EQ(got.size(), 1);
  EXPECT_EQ(got[0].number, 3u);
  EXPECT_EQ(got[0].bytes, QByteArray("\xF0\x02\xF7", 3));
}

TEST(HostMidiPorts, OpensAreCountedAndAClosedInputDeliversNothing)
{
  QStringList log;
  HostMidiPorts ports(withoutSequencer(&log));
  auto owned = std::make_unique<FakeSource>();
  FakeSource* source = owned.get();
  ports.addSource(std::move(owned));
  Inbox inbox;
  ports.setMessageHandler(inbox.handler());
  ports.start();
  const MidiPortEntry synth{midiPortUuid(QStringLiteral("test:Synth")), QStringLiteral("Synth")};
  source->setInputs({synth});

  source->receive(synth.id, QByteArray("\xF0\x01\xF7", 3));  // never opened
  ports.open(synth.id, false);
  ports.open(synth.id, false);
  // Two opens less one close leave one, so the port still delivers; the next close brings it to
  // none.
  ports.close(synth.id, false);
  EXPECT_TRUE(ports.isOpen(synth.id, false));
  source->receive(synth.id, QByteArray("\xF0\x02\xF7", 3));
  ports.close(synth.id, false);
  EXPECT_FALSE(ports.isOpen(synth.id, false));
  source->receive(synth.id, QByteArray("\xF0\x03\xF7", 3));  // closed again
  ports.close(synth.id, false);  // one close too many: ignored
  EXPECT_FALSE(ports.open(QUuid::createUuid(), false));

  // The fake source delivers on the calling thread, so everything it gave is in by now.
  const QList<Inbox::Message> got = inbox.waitFor(0);
  // Of the three messages, just the one received between the first and the second close counts.
  ASSERT_EQ(got.size(), 1);
  EXPECT_EQ(got[0].bytes, QByteArray("\xF0\x02\xF7", 3));
}

}  // namespace
