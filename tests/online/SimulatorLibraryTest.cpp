// The device simulator's effect library on its one memory: its answers to the editor's function, undo and compare
// requests, what it refuses, and the presence switch of its port.
#include "OnlineFixtures.h"

#include "KernelLayer/EffectDisp/fx_tables.h"
#include "SimulatorBulkStore.h"
#include "SimulatorEffectLibrary.h"
#include "SimulatorEffectRecord.h"
#include "SimulatorPortSource.h"
#include "TovraSimulator.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/library/CLibraryBase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Entry = SimulatorEffectLibrary::Entry;
using Address = TovraSimulator::Address;

// Puts the index into two 7-bit bytes (140 becomes 0x01 0x0C) and the device number into the low
// four bits of the status. The payload goes in as given, with no check of length or top bits, so
// the refusal test can build faulty requests with it too.
QByteArray functionRequest(int function, int code, int index, QByteArray payload, int device = 0)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10 | device, 0x1E, 0x09, function, code, (index >> 7) & 0x7F, index & 0x7F});
  m.append(payload);
  m.append(char(0xF7));
  return m;
}

QByteArray recall(int entry, int unit)
{
  return functionRequest(0x10, 0x04, entry, bytes({unit >> 7, unit & 0x7F}));
}

// Mind the order of the arguments: source first, then target. A store goes from a unit to an
// entry, a recall from an entry to a unit.
QByteArray store(int unit, int entry)
{
  return functionRequest(0x10, 0x24, entry, bytes({unit >> 7, unit & 0x7F}));
}

// The same bytes the editor's postUndoRequest() and postCompareRequest() send for device number 0.
const QByteArray kUndo = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x24, 0x00, 0x00, 0x00, 0x00, 0xF7});
const QByteArray kCompare = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x11, 0x44, 0x00, 0x00, 0x00, 0x00, 0xF7});

// The reply of an answered request is the request itself; a refused one has none.
void expectAnswered(TovraSimulator& device, const QByteArray& request, bool answered)
{
  // The request is handled once and really changes the device, so the calls in a test build on
  // each other.
  const QList<QByteArray> replies = device.handle(request);
  if (answered)
    EXPECT_EQ(hexList(replies), hexList({request})) << request.toHex(' ').constData();
  else
    EXPECT_TRUE(replies.isEmpty()) << request.toHex(' ').constData();
}

TEST(SimulatorLibrary, RecallAndStoreMoveEntriesThroughTheEditBuffer)
{
  TovraSimulator device(0);
  // A copy taken before the requests, to compare with afterwards.
  const Entry hall = device.library().entry(1);
  ASSERT_TRUE(hall.valid);
  expectAnswered(device, recall(1, 0), true);
  // A recall shows in three places: the unit's edit buffer, the library's note of the recalled
  // entry, and the parameter the editor can ask for.
  EXPECT_EQ(device.editBuffer(0).words, hall.words);
  EXPECT_EQ(device.library().recalled(0), 1);
  EXPECT_EQ(device.value(TovraSimulator::kRecalledEntry), 1);

  expectAnswered(device, store(0, 130), true);
  const Entry stored = device.library().entry(130);
  EXPECT_TRUE(stored.valid);
  // Entry 1 is protected, but a store takes over program and title without the protection, so the
  // new entry can be overwritten.
  EXPECT_FALSE(stored.protect);
  EXPECT_EQ(stored.words, hall.words);
  EXPECT_EQ(stored.title, hall.title);
  // Storing also makes the target the recalled entry: the parameter moves from 1 to 130.
  EXPECT_EQ(device.value(TovraSimulator::kRecalledEntry), 130);

  // Unit 2 of a recall, and a store from it.
  expectAnswered(device, recall(130, 2), true);
  EXPECT_EQ(device.library().recalled(2), 130);
  // Counts the two recalls and the store.
  EXPECT_EQ(device.functionsAnswered(), 3);
}

TEST(SimulatorLibrary, TitleClearProtectAndColour)
{
  TovraSimulator device(0);
  ASSERT_FALSE(device.handle(recall(2, 0)).isEmpty());
  // Fills entry 140, since an empty one refuses to be protected.
  ASSERT_FALSE(device.handle(store(0, 140)).isEmpty());

  // Exactly 16 characters; a shorter title is refused.
  const QByteArray name("Big Hall Reverb!");
  expectAnswered(device, functionRequest(0x10, 0x44, 140, name), true);
  EXPECT_EQ(device.library().entry(140).title, name);

  // The colour is set before the protection is switched on below.
  expectAnswered(device, functionRequest(0x14, 0x64, 140, bytes({0x00, 0x05})), true);
  EXPECT_EQ(device.library().entry(140).colour, 5);

  expectAnswered(device, functionRequest(0x14, 0x04, 140, bytes({0x00, 0x01})), true);
  EXPECT_TRUE(device.library().entry(140).protect);
  // Protected: no store, title or clear.
  expectAnswered(device, store(0, 140), false);
  expectAnswered(device, functionRequest(0x10, 0x44, 140, QByteArray("Other title     ")), false);
  expectAnswered(device, functionRequest(0x10, 0x64, 140, {}), false);
  EXPECT_EQ(device.library().entry(140).title, name);

  // Taking the protection off is still accepted on a protected entry, and it has to come first for
  // the clear to succeed.
  expectAnswered(device, functionRequest(0x14, 0x04, 140, bytes({0x00, 0x00})), true);
  expectAnswered(device, functionRequest(0x10, 0x64, 140, {}), true);
  EXPECT_FALSE(device.library().entry(140).valid);

  // The edit entry (8192 on the wire) is the edit buffer of unit 0: clearing it takes its title and
  // colour, and the unit keeps its program.
  const Entry edit = device.editBuffer(0);
  // Index 8192 goes out as 0x40 0x00. The words are compared with the copy taken just before, the
  // title with 16 spaces.
  expectAnswered(device, functionRequest(0x10, 0x64, 8192, {}), true);
  EXPECT_EQ(device.editBuffer(0).title, QByteArray(16, ' '));
  EXPECT_EQ(device.editBuffer(0).words, edit.words);
}

TEST(SimulatorLibrary, RefusedAndForeignRequestsGetNoReply)
{
  TovraSimulator device(0);
  // Compared as a whole at the end, so a refused request that still altered the factory entry
  // would show.
  const Entry factory = device.library().entry(1);
  // clang-format off
  const QByteArray cases[] = {
      recall(170, 0),                                                 // an empty entry
      recall(8192, 0),                                                // the edit buffer into a unit
      store(0, 1),                                                    // a protected factory entry
      functionRequest(0x14, 0x04, 170, bytes({0x00, 0x01})),          // protect of an empty entry
      functionRequest(0x10, 0x05, 5, bytes({0x00, 0x00})),            // another library's code
      functionRequest(0x10, 0x04, 8193, bytes({0x00, 0x00})),         // past the edit entry
      functionRequest(0x14, 0x24, 1, bytes({0x00, 0x00})),            // the scene patch link
      functionRequest(0x10, 0x04, 1, bytes({0x00})),                  // too short
      functionRequest(0x10, 0x44, 1, QByteArray("short title")),      // title too short
      functionRequest(0x10, 0x04, 1, bytes({0x00, 0x00}), 3),         // another device
      functionRequest(0x10, 0x04, 1, bytes({0x00, 0x80})),            // 8-bit data
      functionRequest(0x14, 0x64, 1, bytes({0x02, 0x00})),            // colour beyond a byte
      kUndo,                                                          // nothing to undo yet
      kUndo.left(11),                                                 // no end byte
  };
  // clang-format on
  for (const QByteArray& m : cases)
    expectAnswered(device, m, false);
  // Neither counter may move, not even for a request that was well formed but not allowed.
  EXPECT_EQ(device.functionsAnswered(), 0);
  EXPECT_EQ(device.changesTaken(), 0);
  EXPECT_EQ(device.library().entry(1), factory);
}

TEST(SimulatorLibrary, UndoTakesBackTheLastRecallOrStore)
{
  TovraSimulator device(0);
  ASSERT_FALSE(device.handle(recall(3, 0)).isEmpty());
  ASSERT_FALSE(device.handle(store(0, 150)).isEmpty());
  expectAnswered(device, kUndo, true);
  EXPECT_FALSE(device.library().entry(150).valid) << "the store is undone";
  // There is one step of undo: after the store is taken back, nothing older can be undone until
  // another recall or store.
  expectAnswered(device, kUndo, false);

  // Undoing the store left entry 3 in the edit buffer, so undoing this recall of entry 1 must lead
  // back to 3, both in the words and in the recalled number.
  ASSERT_FALSE(device.handle(recall(1, 0)).isEmpty());
  expectAnswered(device, kUndo, true);
  EXPECT_EQ(device.editBuffer(0).words, device.library().entry(3).words) << "back to what was recalled before";
  EXPECT_EQ(device.library().recalled(0), 3);
}

TEST(SimulatorLibrary, CompareSwitchesTheCompareState)
{
  TovraSimulator device(0);
  // Each compare request flips the state, here 0 to 1 and below back to 0. It is answered although
  // nothing was recalled or edited before.
  expectAnswered(device, kCompare, true);
  EXPECT_TRUE(device.library().comparing());
  EXPECT_EQ(device.value(TovraSimulator::kCompareState), 1);
  // The editor asks for the compare state afterwards.
  const QList<QByteArray> reply = device.handle(bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x04, 0x4A, 0x00, 0x00, 0xF7}));
  // A parameter request is answered with a change message holding the current value.
  EXPECT_EQ(hexList(reply), hexList({device.changeMessage(TovraSimulator::kCompareState, 1)}));
  expectAnswered(device, kCompare, true);
  EXPECT_EQ(device.value(TovraSimulator::kCompareState), 0);
}

// The editor's own requests are answered: its bytes and the simulator's reading agree.
TEST(SimulatorLibrary, AnswersTheEditorsRequests)
{
  // Declared before the fixture, so it outlives the transport that points to it. Its device number
  // 0 matches the one in the editor's messages.
  TovraSimulator device(0);
  // Joins the two sides: whatever the server writes goes straight into the simulator, and the
  // replies are collected here and not passed back to the server.
  struct DeviceTransport : RecordingTransport {
    // Must be set before the transport is assigned, since write() uses it without a check.
    TovraSimulator* device;
    int write(int length, void const* data) override
    {
      // The base class records the message first, so messages() keeps working with this transport.
      // The array built below copies the data, which belongs to the caller.
      RecordingTransport::write(length, data);
      const QList<QByteArray> answers = device->handle(QByteArray(static_cast<const char*>(data), length));
      // Guards `replies`, which write() fills and replyCount() reads.
      QMutexLocker lock(&mutex);
      replies += answers;
      return 1;
    }
    int replyCount()
    {
      QMutexLocker lock(&mutex);
      return int(replies.size());
    }
    TMutex mutex;
    QList<QByteArray> replies;
  };
  ServerFixture f;
  auto* transport = new DeviceTransport;
  transport->device = &device;
  f.server->assignTransport(transport);
  // Points the fixture's own pointer at the new transport, as it would otherwise still name the
  // one just replaced.
  f.transport = transport;
  CLibraryBase* lib = f.server->mixer()->GetLibrary()[6];
  // Title, colour and protect requests read the editor's entry 160, so it is filled and named in
  // the editor first. The simulator's own entry 160 gets its data from the requests below.
  ASSERT_EQ(underServerLock(*f.server, [&] { return lib->Store(0, 0, 160, 4095); }), 0);
  ASSERT_EQ(underServerLock(*f.server,
                            [&] { return lib->SetTitle(160, reinterpret_cast<const quint8*>("Editor Title"), 4095); }),
            0);

  // The order counts: the recall loads the program that the store writes to 160, and the protect
  // request comes last because it needs a filled entry and a protected one takes no title.
  f.server->postFunctionRequest(6, 0, 0, 2, 0x1000);  // recall 2
  f.server->postFunctionRequest(6, 0, 0, 160, 0x1020);  // store into 160
  f.server->postFunctionRequest(6, 0, 0, 160, 0x1040);  // its title
  f.server->postFunctionRequest(6, 0, 0, 160, 0x1460);  // its colour
  f.server->postFunctionRequest(6, 0, 0, 160, 0x1400);  // its protect
  f.server->postCompareRequest();
  // Five function requests and the compare: one reply for each, and none for anything else.
  EXPECT_EQ(transport->replyCount(), 6);
  EXPECT_EQ(device.library().entry(160).title, QByteArray("Editor Title    "));
  EXPECT_EQ(device.library().entry(160).words, device.library().entry(2).words);
  EXPECT_TRUE(device.library().comparing());
  // Index 0 is the editor's edit entry and goes out as 8192, which the simulator takes as the edit
  // buffer of unit 0.
  f.server->postFunctionRequest(6, 0, 0, 0, 0x1060);  // clear the edit buffer
  EXPECT_EQ(device.editBuffer(0).title, QByteArray(16, ' '));
}

TEST(SimulatorPort, PresenceStopsAndStartsAgain)
{
  SimulatorPortSource port(0, 20);
  TMutex mutex;
  QList<QByteArray> received;
  // The handler can run on another thread, so `received` is touched only under the mutex, here and
  // in the waits below.
  port.setHandlers(
      [&](const QUuid&, const QByteArray& m) {
        QMutexLocker lock(&mutex);
        received.append(m);
      },
      [] {});
  ASSERT_TRUE(port.start());
  // Counts the messages that equal the presence reply byte for byte, so other traffic does not
  // disturb it.
  auto presenceCount = [&] {
    QMutexLocker lock(&mutex);
    return int(received.count(port.device().presenceReply()));
  };
  // Two replies show that the presence repeats, before the test stops it.
  ASSERT_TRUE(waitUntil([&] { return presenceCount() >= 2; }));
  port.setPresenceEnabled(false);
  EXPECT_FALSE(port.presenceEnabled());
  // Whatever was under way has gone out once a message sent after the switch comes back.
  const TovraSimulator::Address address{1, 27, 0, 2};
  // Serves as a marker behind the switch: once this change message has arrived, `silent` can be
  // read as a final count.
  port.changeValue(address, 33);
  const QByteArray change = port.device().changeMessage(address, 33);
  ASSERT_TRUE(waitUntil([&] {
    QMutexLocker lock(&mutex);
    return received.contains(change);
  }));
  const int silent = presenceCount();
  // Still answering while silent.
  ASSERT_TRUE(port.openOutput(SimulatorPortSource::outputId()));
  // Asks for the same address: its second number goes one higher on the wire, 27 as 0x1C (28).
  ASSERT_TRUE(
      port.send(SimulatorPortSource::outputId(), bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x01, 0x1C, 0x00, 0x02, 0xF7})));
  ASSERT_TRUE(waitUntil([&] {
    QMutexLocker lock(&mutex);
    // The first of the two came from changeValue(), the second is the answer to the request.
    return received.count(change) == 2;
  }));
  EXPECT_EQ(presenceCount(), silent);
  EXPECT_EQ(port.device().value(address), 33);

  port.setPresenceEnabled(true);
  ASSERT_TRUE(waitUntil([&] { return presenceCount() > silent; }));
  // The port is declared first and so destroyed last. It has to be stopped while the list and the
  // mutex its handler uses still exist.
  port.stop();
}

// The one memory: a parameter change, a library function and a bulk write each change it, and the
// parameter replies and the effect library's bulk dumps read it.

constexpr int kEditWire = 256;
constexpr int kWord = 3;  // a parameter word every program has

// What the device dumps when the editor asks for the effect library's image at a wire index.
QByteArray dumped(TovraSimulator& device, int wire)
{
  QByteArray request = bytes({0xF0, 0x43, 0x20, 0x7E});
  request.append("LM  8D11");
  request.append(bytes({'E', (wire >> 7) & 0x7F, wire & 0x7F, 0xF7}));
  QByteArray image;
  // Cuts off the first 19 bytes and the last 2 before unpacking: a message of 121 bytes leaves 100
  // bytes of packed data.
  for (const QByteArray& m : device.handle(request))
    image.append(SimulatorBulkStore::unpack(m.mid(19, m.size() - 21)));
  return image;
}

// A dump from the editor of an image at a wire index.
void write(TovraSimulator& device, int wire, const QByteArray& image)
{
  // This store serves only to build the message; the write itself takes place in `device`.
  SimulatorBulkStore bulk(0);
  device.handle(bulk.dumpMessage('E', wire, 0, 0, image));
}

// Wire indices count from 0 and entries from 1, so entry 123 is dumped at index 122. The edit
// buffer is kEditWire. An image that cannot be read is reported, and the test goes on with what is
// in `e`.
Entry dumpedEntry(TovraSimulator& device, int wire)
{
  Entry e;
  EXPECT_TRUE(SimulatorEffectRecord::entry(dumped(device, wire), e)) << "wire index " << wire;
  return e;
}

// The address of program word `w` in the parameter memory, counted from kFirstWord; kWord is the
// one used throughout.
Address word(int w)
{
  return TovraSimulator::effectAddress(TovraSimulator::kFirstWord + w, 0);
}

void change(TovraSimulator& device, const Address& a, qint32 value)
{
  // Goes in as a message, like a change made in the editor, so the device may refuse a value
  // outside the range. The replies are dropped.
  device.handle(device.changeMessage(a, value));
}

TEST(SimulatorOneMemory, EveryMessageReadsWhatTheOthersWrote)
{
  // `act` alters the memory by one kind of message and `check` mostly reads it by another, so the
  // two agree only if there is a single memory behind them.
  struct Case {
    const char* name;
    std::function<void(TovraSimulator&)> act;
    std::function<void(TovraSimulator&)> check;
  };
  const Case cases[] = {
      {"a parameter change is in the edit buffer's dump",
       [](TovraSimulator& d) { change(d, word(kWord), d.value(word(kWord)) + 3); },
       [](TovraSimulator& d) { EXPECT_EQ(dumpedEntry(d, kEditWire).words[kWord], d.value(word(kWord))); }},
      {"an edit of the program sets the edit flag, a recall and a store clear it",
       [](TovraSimulator& d) {
         // Edits twice, because the recall has already cleared the flag when the store comes;
         // without the second edit the store would have nothing to clear.
         change(d, word(kWord), d.value(word(kWord)) + 1);
         EXPECT_EQ(d.value(TovraSimulator::kEditFlag), 1);
         ASSERT_FALSE(d.handle(recall(2, 0)).isEmpty());
         EXPECT_EQ(d.value(TovraSimulator::kEditFlag), 0);
         change(d, word(kWord), d.value(word(kWord)) + 1);
         ASSERT_FALSE(d.handle(store(0, 123)).isEmpty());
       },
       [](TovraSimulator& d) { EXPECT_EQ(d.value(TovraSimulator::kEditFlag), 0); }},
      {"a recall loads the entry into the parameter memory",
       [](TovraSimulator& d) { ASSERT_FALSE(d.handle(recall(2, 0)).isEmpty()); },
       [](TovraSimulator& d) {
         const Entry p2 = d.library().entry(2);
         const int type = p2.words[SimulatorEffectLibrary::kTypeWord];
         // An entry holds raw words, while the parameter memory holds the values that wordValue()
         // makes of them for the effect type; hence the conversion before comparing.
         EXPECT_EQ(d.value(word(kWord)), FxTables::wordValue(type, kWord, p2.words[kWord]));
         EXPECT_EQ(d.value(TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0)), type);
         EXPECT_EQ(dumpedEntry(d, kEditWire).title, p2.title);
         EXPECT_EQ(d.value(TovraSimulator::kRecalledEntry), 2);
       }},
      {"a store writes the edit buffer into the entry",
       [](TovraSimulator& d) {
         change(d, word(kWord), d.value(word(kWord)) + 1);
         ASSERT_FALSE(d.handle(store(0, 123)).isEmpty());
       },
       [](TovraSimulator& d) {
         // Entry 123 sits at wire index 122. A word keeps the low 14 bits of the value: -1, for
         // example, would be kept as 16383.
         EXPECT_EQ(dumpedEntry(d, 122).words[kWord], d.value(word(kWord)) & 0x3FFF);
         EXPECT_EQ(dumpedEntry(d, 122).words, d.editBuffer(0).words);
       }},
      {"compare shows the recalled entry, and again the edit kept apart",
       [](TovraSimulator& d) {
         ASSERT_FALSE(d.handle(recall(2, 0)).isEmpty());
         // Down, within the range of the parameter (the device refuses a word outside it).
         change(d, word(kWord), d.value(word(kWord)) - 4);
         // The first compare puts the recalled entry into the edit buffer and sets the edit aside;
         // the second brings the edit back, so the value is again 4 below the entry's.
         ASSERT_FALSE(d.handle(kCompare).isEmpty());
         EXPECT_EQ(dumpedEntry(d, kEditWire).words, d.library().entry(2).words);
         ASSERT_FALSE(d.handle(kCompare).isEmpty());
       },
       [](TovraSimulator& d) {
         const Entry p2 = d.library().entry(2);
         EXPECT_EQ(d.value(word(kWord)),
                   FxTables::wordValue(p2.words[SimulatorEffectLibrary::kTypeWord], kWord, p2.words[kWord]) - 4);
         EXPECT_EQ(d.value(TovraSimulator::kCompareState), 0);
       }},
      {"compare of the power-on program gives the edit back",
       [](TovraSimulator& d) {
         change(d, word(kWord), d.value(word(kWord)) + 2);
         // Nothing was recalled here, so the program the device started with is the one compared
         // against. A new simulator in the check supplies the untouched word, and the edit must
         // still be 2 above it.
         d.handle(kCompare);
         d.handle(kCompare);
       },
       [](TovraSimulator& d) {
         EXPECT_EQ(d.editBuffer(0).words[kWord], TovraSimulator(0).editBuffer(0).words[kWord] + 2);
       }},
      {"a bulk write of an entry is the entry its dump and its functions read",
       [](TovraSimulator& d) {
         Entry e = d.library().entry(10);
         e.title = "Written in bulk ";
         // Entry 10 serves as a template; its copy is written without protection.
         e.protect = false;
         // Wire index 130 is entry 131, the number the recall below uses.
         write(d, 130, SimulatorEffectRecord::record(e));
         ASSERT_FALSE(d.handle(recall(131, 0)).isEmpty());
       },
       [](TovraSimulator& d) {
         EXPECT_EQ(dumpedEntry(d, 130).title, QByteArray("Written in bulk "));
         EXPECT_EQ(d.editBuffer(0).title, QByteArray("Written in bulk "));
       }},
      {"a bulk write of the edit buffer sets the parameter memory",
       [](TovraSimulator& d) {
         Entry e = d.editBuffer(0);
         // Changes the copy alone; the device learns of the 5 and of the title through the bulk
         // write.
         e.words[kWord] += 5;
         e.title = "Edited elsewhere";
         write(d, kEditWire, SimulatorEffectRecord::record(e));
       },
       [](TovraSimulator& d) {
         EXPECT_EQ(d.value(word(kWord)) & 0x3FFF, TovraSimulator(0).editBuffer(0).words[kWord] + 5);
         EXPECT_EQ(dumpedEntry(d, kEditWire).title, QByteArray("Edited elsewhere"));
       }},
      {"title, colour and protect are in the entry's dump, a clear empties it",
       [](TovraSimulator& d) {
         // Entry 125 gets its title before the protection, which would refuse it afterwards. Entry
         // 126 is filled so that the clear has something to remove.
         ASSERT_FALSE(d.handle(store(0, 125)).isEmpty());
         ASSERT_FALSE(d.handle(functionRequest(0x10, 0x44, 125, QByteArray("New Title       "))).isEmpty());
         ASSERT_FALSE(d.handle(store(0, 126)).isEmpty());
         ASSERT_FALSE(d.handle(functionRequest(0x14, 0x64, 125, bytes({0, 2}))).isEmpty());
         ASSERT_FALSE(d.handle(functionRequest(0x14, 0x04, 125, bytes({0, 1}))).isEmpty());
         ASSERT_FALSE(d.handle(functionRequest(0x10, 0x64, 126, {})).isEmpty());
       },
       [](TovraSimulator& d) {
         // Wire index 124 is entry 125, the one with title, colour and protection.
         const Entry e = dumpedEntry(d, 124);
         EXPECT_EQ(e.title, QByteArray("New Title       "));
         EXPECT_EQ(e.colour, 2);
         EXPECT_TRUE(e.protect);
         // Index 125 is entry 126, the cleared one, and not the entry 125 of the requests above.
         EXPECT_TRUE(dumped(d, 125).isEmpty());
       }},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure's output, since the same lines run for each case.
    SCOPED_TRACE(c.name);
    TovraSimulator device(0);
    // An ASSERT inside a lambda leaves only that lambda, so `check` still runs after a failed
    // `act` and may report further errors.
    c.act(device);
    c.check(device);
  }
}

TEST(SimulatorOneMemory, FactoryProgramsAreTheModelsOwn)
{
  TovraSimulator device(0);
  EXPECT_EQ(device.library().entry(1).title, QByteArray("ZOLAN LARGE HALL"));
  // Shorter titles are filled with spaces to 16 characters, which the comparison has to include.
  EXPECT_EQ(device.library().entry(2).title, QByteArray("ZOLAN MED HALL  "));
  EXPECT_TRUE(device.library().entry(2).protect);
  EXPECT_TRUE(dumped(device, 200).isEmpty()) << "a user entry is empty at power-on";
  // The power-on edit buffer's dump is the model's own current data.
  EXPECT_EQ(dumpedEntry(device, kEditWire).title, QByteArray("ZOLAN LARGE HALL"));
}

}  // namespace
