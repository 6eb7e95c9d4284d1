// The preferences inside the device server: the document's dirty state, the device number of the
// messages, the selection sent to the device, and the preferences in the session document with the
// MIDI ports they select.
#include "server/ServerFixtures.h"

#include "KernelLayer/document/VariantStream.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

namespace {

// Element and parameter numbers as setIndParam and getIndParam take them: 264 is passed as the
// element, 23 and 24 as parameters within it.
constexpr unsigned long kKeySelect = 264;
constexpr unsigned long kKeySelectLayer = 23;
constexpr unsigned long kKeySelectSelCh = 24;

// A transport that also records the ports the server selects.
class PortRecordingTransport : public RecordingTransport {
public:
  // The pair is recorded before the call is passed on, so a selection counts here whatever the
  // base class returns. The order is input first, then output, and the tests compare against
  // qMakePair in that order.
  int selectPorts(QUuid const& input, QUuid const& output) override
  {
    selections.append(qMakePair(input, output));
    return RecordingTransport::selectPorts(input, output);
  }
  QList<QPair<QUuid, QUuid>> selections;
};

// The base fixture is built first, so the server already exists when the constructor body hands it
// the recording transport. The inherited transport pointer must be moved to the same object, or
// code that reads it would look at the transport that was replaced.
struct PortServerFixture : ServerFixture {
  PortRecordingTransport* ports = new PortRecordingTransport;
  PortServerFixture()
  {
    server->assignTransport(ports);
    transport = ports;
  }
};

// Saves into memory with the stream version that loadDocument also sets; the two must stay equal
// for the bytes to read back. A failed save is reported as a test failure, but the bytes written
// so far are still returned. The tests pass kind -1 for a session and 0 for a document file.
QByteArray saveDocument(TMemAPIBasic& server, int kind)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(server.saveViaStream(out, kind), S_OK);
  return bytes;
}

// The result is returned unchecked because one test expects the load to fail; each caller checks
// it.
HRESULT loadDocument(TMemAPIBasic& server, const QByteArray& bytes, int kind)
{
  QDataStream in(bytes);
  in.setVersion(NS_VariantStream::kStoredVersion);
  return server.loadViaStream(in, kind);
}

TEST(ServerPreferences, ReachableFromTheServerAndToldTheirServer)
{
  ServerFixture f;
  TMemAPI& server = *f.server;
  EXPECT_EQ(server.prefs().docServer(), &server);
  // Nothing has been set yet, so these three are the values a fresh server starts with.
  EXPECT_TRUE(server.prefs().channelSelect_console2pc());
  EXPECT_TRUE(server.prefs().layerSelect_console2pc());
  EXPECT_TRUE(server.prefs().windowControlFromConsole());
  // The const reference picks the const overload of prefs(), which must give the same object and
  // not a copy.
  const TMemAPIBasic& constServer = server;
  EXPECT_EQ(&constServer.prefs(), &server.prefs());
}

TEST(ServerPreferences, AChangeMarksTheDocumentDirtyAnEqualValueOrALoadDoesNot)
{
  ServerFixture f;
  TSystemPreferences& prefs = f.server->prefs();
  f.server->setDocumentDirty(false);
  EXPECT_EQ(prefs.setProperty(kPref_ConfirmLibraryRecall, 1), 0);
  EXPECT_TRUE(f.server->documentDirty());

  f.server->setDocumentDirty(false);
  // The return value is 0 here as well, so it does not tell a change from a repeat; only the dirty
  // state does.
  EXPECT_EQ(prefs.setProperty(kPref_ConfirmLibraryRecall, 1), 0);
  EXPECT_FALSE(f.server->documentDirty()) << "the stored value again";
  // The first set of a selector always counts, even to its default.
  EXPECT_EQ(prefs.setProperty(kPref_ConfirmLibraryStore, 1), 0);
  EXPECT_TRUE(f.server->documentDirty());

  f.server->setDocumentDirty(false);
  // Both sides are cast to quint32 so that the error code compares by its bits, whatever the
  // signedness of the two types. A refused selector must not dirty the document.
  EXPECT_EQ(quint32(prefs.setProperty(99, 1)), quint32(E_INVALIDARG));
  EXPECT_FALSE(f.server->documentDirty());

  // A load of preferences, alone or with a whole document, leaves the dirty state.
  QByteArray block;
  {
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(NS_VariantStream::kStoredVersion);
    // These preferences stand alone, with no server assigned to them in this test. They serve only
    // to produce a block whose values differ from those in the server.
    TSystemPreferences other;
    other.setProperty(kPref_ConsoleId, 6);
    other.setProperty(kPref_ConfirmPatchChange, 1);
    other.saveViaStream(out, false);
  }
  QDataStream in(block);
  in.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(prefs.loadViaStream(in, false), 0);
  // Shows that the load really took effect, so the clean state checked next is not that of a load
  // that did nothing.
  EXPECT_EQ(prefs.consoleDeviceId(), 6);
  EXPECT_FALSE(f.server->documentDirty());
}

TEST(ServerPreferences, DeviceNumberReachesTheStatusByteOfEveryMessage)
{
  ServerFixture f;
  f.server->prefs().setProperty(kPref_ConsoleId, 7);
  EXPECT_EQ(f.server->midiCommunicationChannel(), 7);
  EXPECT_EQ(f.server->postParamChangeMIDImsg(87, 49, 0, 5), 1);
  EXPECT_EQ(f.server->postParamRequestMIDImsg(291, 0, 0), 1);

  // The setter of the device number stores the preference, in range only.
  f.server->setDeviceNumber(12);
  EXPECT_EQ(f.server->prefs().getProperty(kPref_ConsoleId), QVariant(12));
  // 16 is just past the range 0-15, so the setter ignores it and 12 stays. Unlike setProperty,
  // which stores 0x23 further down, the setter checks the range.
  f.server->setDeviceNumber(16);
  EXPECT_EQ(f.server->prefs().consoleDeviceId(), 12);
  EXPECT_EQ(f.server->postParamChangeMIDImsg(87, 49, 0, 5), 1);

  // A stored number outside 0-15 keeps to the low nibble of the status byte.
  f.server->prefs().setProperty(kPref_ConsoleId, 0x23);
  EXPECT_EQ(f.server->midiCommunicationChannel(), 3);
  EXPECT_EQ(f.server->postParamChangeMIDImsg(87, 49, 0, 5), 1);

  const QList<QByteArray> sent = f.transport->messages();
  ASSERT_EQ(sent.size(), 4);
  // The third byte carries the device number in its low nibble: 0x10 + 7 gives 0x17 for a
  // parameter change, and 0x30 + 7 gives 0x37 for the request below. The later changes give 0x1C
  // for 12 and 0x13 for 0x23, whose low nibble is 3.
  EXPECT_EQ(sent[0].toHex(' '),
            bytes({0xF0, 0x43, 0x17, 0x1E, 0x09, 0x01, 0x58, 0x31, 0x00, 0x00, 0x00, 0x00, 0x05, 0xF7}).toHex(' '));
  EXPECT_EQ(quint8(sent[1].at(2)), 0x37);
  EXPECT_EQ(quint8(sent[2].at(2)), 0x1C);
  EXPECT_EQ(quint8(sent[3].at(2)), 0x13);
}

TEST(ServerPreferences, SelectionsAreSentOnlyWhileTheirPreferenceIsOn)
{
  ServerFixture f;
  TSystemPreferences& prefs = f.server->prefs();
  // Returns how many messages this one write caused: the transport is cleared first, and the
  // server must settle before the count is read. Successive calls for a parameter use different
  // values, so a count of 0 cannot come from writing the same value again.
  auto write = [&](unsigned long param, long value) {
    f.transport->clear();
    EXPECT_EQ(
        f.server->setIndParam(int(kKeySelect), int(param), 0, value, TServerValues::dirtyAllFlags(), kPostToDevice), 0);
    EXPECT_TRUE(f.settle());
    return f.transport->count();
  };
  EXPECT_EQ(write(kKeySelectSelCh, 3), 1);
  EXPECT_EQ(write(kKeySelectLayer, 1), 1);

  prefs.setProperty(kPref_ChannelSelectPc2Console, 0);
  EXPECT_EQ(write(kKeySelectSelCh, 4), 0);
  EXPECT_EQ(f.server->getIndParam(kKeySelect, kKeySelectSelCh, 0), 4) << "the model still changes";
  EXPECT_EQ(write(kKeySelectLayer, 2), 1) << "the layer has a preference of its own";

  prefs.setProperty(kPref_LayerSelectPc2Console, 0);
  EXPECT_EQ(write(kKeySelectLayer, 0), 0);

  prefs.setProperty(kPref_ChannelSelectPc2Console, 1);
  prefs.setProperty(kPref_LayerSelectPc2Console, 1);
  EXPECT_EQ(write(kKeySelectSelCh, 5), 1);
  EXPECT_EQ(write(kKeySelectLayer, 1), 1);
}

TEST(ServerPreferences, SessionRoundTripKeepsThePreferencesAndSelectsTheirPorts)
{
  // Fresh random ids, so a match after the load can only come from the saved bytes.
  const QUuid in = QUuid::createUuid(), out = QUuid::createUuid();
  QByteArray session;
  {
    ServerFixture a;
    TSystemPreferences& prefs = a.server->prefs();
    prefs.setProperty(kPref_ConsoleId, 4);
    prefs.setProperty(kPref_ConfirmLibraryStore, 0);
    prefs.setProperty(kPref_InputPort, in.toString());
    prefs.setProperty(kPref_OutputPort, out.toString());
    prefs.setProperty(kPref_InputPortName, QStringLiteral("3;Desk In"));
    prefs.setProperty(kPref_SurroundMode, 1);
    session = saveDocument(*a.server, -1);
  }

  PortServerFixture b;
  b.server->setDocumentDirty(false);
  ASSERT_EQ(loadDocument(*b.server, session, -1), S_OK);
  const TSystemPreferences& prefs = b.server->prefs();
  EXPECT_EQ(prefs.consoleDeviceId(), 4);
  EXPECT_EQ(b.server->midiCommunicationChannel(), 4);
  EXPECT_EQ(prefs.getProperty(kPref_ConfirmLibraryStore), QVariant(0));
  EXPECT_EQ(prefs.getProperty(kPref_InputPortName).toString(), QStringLiteral("3;Desk In"));
  EXPECT_TRUE(prefs.surroundModeActive());
  // getGUID(false) gives the input port and getGUID(true) the output port.
  EXPECT_EQ(prefs.getGUID(false), in);
  EXPECT_EQ(prefs.getGUID(true), out);
  EXPECT_FALSE(b.server->documentDirty());
  // The session's ports are selected on the transport.
  ASSERT_EQ(b.ports->selections.size(), 1);
  EXPECT_EQ(b.ports->selections.first(), qMakePair(in, out));
  // What was loaded saves to a session that loads back to the same bytes (the first load marks a
  // few values of the scene's current data as edited).
  const QByteArray again = saveDocument(*b.server, -1);
  PortServerFixture c;
  ASSERT_EQ(loadDocument(*c.server, again, -1), S_OK);
  EXPECT_EQ(saveDocument(*c.server, -1), again);
}

TEST(ServerPreferences, DocumentFileKeepsThePortsInUse)
{
  const QUuid docIn = QUuid::createUuid(), docOut = QUuid::createUuid();
  QByteArray document;
  {
    ServerFixture a;
    a.server->prefs().setProperty(kPref_ConsoleId, 2);
    a.server->prefs().setProperty(kPref_InputPort, docIn.toString());
    a.server->prefs().setProperty(kPref_OutputPort, docOut.toString());
    // The ports are written even with kind 0, since loading these same bytes with kind -1 below
    // brings them back. The kind given to the load decides whether they are taken.
    document = saveDocument(*a.server, 0);
  }
  PortServerFixture b;
  const QUuid mineIn = QUuid::createUuid(), mineOut = QUuid::createUuid();
  b.server->prefs().setProperty(kPref_InputPort, mineIn.toString());
  b.server->prefs().setProperty(kPref_OutputPort, mineOut.toString());
  ASSERT_EQ(loadDocument(*b.server, document, 0), S_OK);
  EXPECT_EQ(b.server->prefs().consoleDeviceId(), 2);
  EXPECT_EQ(b.server->prefs().getGUID(false), mineIn);
  EXPECT_EQ(b.server->prefs().getGUID(true), mineOut);
  // The list is empty although two port preferences were set above, so setting them through
  // setProperty does not select ports on the transport either.
  EXPECT_TRUE(b.ports->selections.isEmpty()) << "the ports in use are not touched";

  // The same document as a session brings its ports.
  ASSERT_EQ(loadDocument(*b.server, document, -1), S_OK);
  EXPECT_EQ(b.server->prefs().getGUID(false), docIn);
  ASSERT_EQ(b.ports->selections.size(), 1);
  EXPECT_EQ(b.ports->selections.first(), qMakePair(docIn, docOut));
}

TEST(ServerPreferences, DocumentWithABadPreferenceBlockIsRefusedWhole)
{
  ServerFixture a;
  a.server->prefs().setProperty(kPref_ConsoleId, 9);
  // A second value outside the preferences, 4 here and 1 in the receiving server, shows whether a
  // refused load changed the rest of the document.
  a.server->setIndParam(301, 0, 0, 4, TServerValues::dirtyAllFlags(), kPostNone);
  QByteArray document = saveDocument(*a.server, -1);

  // The selector of the one stored preference becomes 15: header (variant of the version string),
  // two invalid variants (8 bytes each), the count (8), the value (8), then the selector.
  QDataStream probe(document);
  probe.setVersion(NS_VariantStream::kStoredVersion);
  QVariant header;
  // Reading the header moves the probe past it, so the offset does not depend on the length of the
  // version string.
  ASSERT_TRUE(NS_VariantStream::readVariant(probe, header));
  const qsizetype selectorAt = probe.device()->pos() + 8 + 8 + 8 + 8;
  // Guards the computed offset: if the layout changes, the test stops here instead of altering
  // some other byte. The selector is stored big-endian, so its low byte is the one at +3.
  ASSERT_EQ(document.mid(selectorAt, 4), QByteArray::fromHex("00000001"));
  document[selectorAt + 3] = 15;

  PortServerFixture b;
  b.server->prefs().setProperty(kPref_ConsoleId, 3);
  b.server->setIndParam(301, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
  EXPECT_TRUE(FAILED(loadDocument(*b.server, document, -1)));
  // The receiver held 3 and 1 while the document held 9 and 4. Finding 3 and 1 again, with no port
  // selection, shows that nothing was applied before the refusal.
  EXPECT_EQ(b.server->prefs().consoleDeviceId(), 3);
  EXPECT_EQ(b.server->prefs().getProperty(kPref_ConsoleId), QVariant(3));
  EXPECT_EQ(b.server->getIndParam(301, 0, 0), 1);
  EXPECT_TRUE(b.ports->selections.isEmpty());
}

}  // namespace
