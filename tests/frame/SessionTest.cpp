// The session blob: its bytes, the round trip, the dirty flag and the streams that are refused.
#include "FrameFixtures.h"

#include "KernelLayer/document/SystemPreferences.h"
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/values/ServerValues.h"
#include "support/PrintedLines.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

namespace {

// The tests save a connected component's session through IPersistStream into a stream in memory
// and feed whole, cut or patched blobs back through Load. The fixture gives each test its own
// component and connection, and its save and load helpers handle the streams. What a load changed
// is read from the parameters of the server behind the component. The function here builds the
// four-byte count that leads a blob: 0x01000001 becomes the bytes 01 00 00 01.
QByteArray bigEndian(quint32 v)
{
  const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  return QByteArray(bytes, 4);
}

// Holds one connected component for each test. Taking it down goes in the reverse order of setting
// it up: first the persist interface, then the connection, then the component's own reference.
class Session : public ::testing::Test {
protected:
  void SetUp() override
  {
    outer = createOuter();
    ASSERT_EQ(host.connect(outer), S_OK);
    persist = queryAs<IPersistStream>(static_cast<IMPInitialise*>(outer), IID_IPersistStream);
    ASSERT_NE(persist, nullptr);
  }
  void TearDown() override
  {
    persist->Release();
    outer->MPDisconnect();
    static_cast<IMPInitialise*>(outer)->Release();
  }
  // Gives null when the component's memapi is not a TMemAPI, so it is of use only after SetUp has
  // connected.
  TMemAPI* server() const { return dynamic_cast<TMemAPI*>(outer->memapi()); }

  // Returns the bytes whatever Save answered; a caller that cares about the outcome passes a place
  // for the result.
  QByteArray save(bool clearDirty = false, HRESULT* result = nullptr)
  {
    auto* stream = new THostMemoryStream;
    const HRESULT hr = persist->Save(stream, clearDirty);
    if (result)
      *result = hr;
    // The bytes are taken before Release, which gives up the test's reference and with it any
    // right to use the stream.
    const QByteArray bytes = stream->bytes();
    stream->Release();
    return bytes;
  }
  HRESULT load(const QByteArray& bytes)
  {
    auto* stream = new THostMemoryStream(bytes);
    const HRESULT hr = persist->Load(stream);
    stream->Release();
    return hr;
  }

  HostConnection host;
  CompIMPInitialise* outer = nullptr;
  IPersistStream* persist = nullptr;
};

}  // namespace

TEST_F(Session, BlobIsTheBigEndianCountThenTheDocument)
{
  // Starts as a failure, so the S_OK below must come from Save.
  HRESULT hr = E_FAIL;
  const QByteArray blob = save(false, &hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_GE(blob.size(), 4);
  // The count covers what follows it and not itself: a blob of 100 bytes starts with 96.
  EXPECT_EQ(blob.left(4), bigEndian(quint32(blob.size() - 4)));

  // The document begins with its version header, a stored string variant.
  QByteArray document = blob.mid(4);
  QDataStream in(document);
  // The layout of a QDataStream depends on its version, so the version is set before the first
  // read.
  in.setVersion(NS_VariantStream::kStoredVersion);
  QVariant header;
  ASSERT_TRUE(NS_VariantStream::readVariant(in, header));
  EXPECT_EQ(header.toString(), QStringLiteral("Version;1.00;Console;Tovra4000"));
  EXPECT_EQ(document.left(4), bigEndian(3)) << "a string variant of the stored layout";
}

TEST_F(Session, RoundTripRestoresTheDocument)
{
  // Three different values, so that parameters mixed up on the way would show. The first two are
  // the knob line and the control change, which end the document.
  server()->setIndParam(301, 0, 0, 7, TServerValues::dirtyAllFlags(), kPostNone);
  server()->setIndParam(334, 1, 0, 2, TServerValues::dirtyAllFlags(), kPostNone);
  server()->setIndParam(87, 49, 0, 12, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray blob = save();

  // A second component with its own connection: the values read from it have come through the
  // blob, not from the server they were set on.
  HostConnection otherHost;
  CompIMPInitialise* other = createOuter();
  ASSERT_EQ(otherHost.connect(other), S_OK);
  auto* otherPersist = queryAs<IPersistStream>(static_cast<IMPInitialise*>(other), IID_IPersistStream);
  auto* stream = new THostMemoryStream(blob);
  EXPECT_EQ(otherPersist->Load(stream), S_OK);
  stream->Release();
  auto* otherServer = dynamic_cast<TMemAPI*>(other->memapi());
  EXPECT_EQ(otherServer->getIndParam(301, 0, 0), 7);
  EXPECT_EQ(otherServer->getIndParam(334, 1, 0), 2);
  EXPECT_EQ(otherServer->getIndParam(87, 49, 0), 12);
  // What was loaded saves again and loads back (the byte-exact round trip of the device memory
  // part is a test of the document's own).
  auto* again = new THostMemoryStream;
  EXPECT_EQ(otherPersist->Save(again, false), S_OK);
  auto* reload = new THostMemoryStream(again->bytes());
  EXPECT_EQ(otherPersist->Load(reload), S_OK);
  reload->Release();
  EXPECT_EQ(otherServer->getIndParam(301, 0, 0), 7);
  again->Release();
  otherPersist->Release();
  other->MPDisconnect();
  // The fixture takes down just its own component, so this one is released, disconnected and
  // released by hand.
  static_cast<IMPInitialise*>(other)->Release();
}

TEST_F(Session, DirtyFlagFollowsTheSave)
{
  outer->setDocumentDirty(true);
  EXPECT_EQ(persist->IsDirty(), S_OK);
  save(false);
  EXPECT_EQ(persist->IsDirty(), S_OK) << "Save without clearing keeps the flag";
  save(true);
  // A clean document answers E_FAIL and a dirty one S_OK. Both sides are cast so that the codes
  // compare as plain 32-bit numbers.
  EXPECT_EQ(quint32(persist->IsDirty()), quint32(E_FAIL));
}

TEST_F(Session, SaveIntoAFullStreamKeepsTheDocumentDirty)
{
  outer->setDocumentDirty(true);
  // Capacities 0 and 2 end before or inside the count, 4 ends right behind it, and 10 ends inside
  // the document.
  for (qint64 capacity : {0, 2, 4, 10}) {
    auto* stream = new THostMemoryStream;
    stream->setCapacity(capacity);
    // Save is asked to clear the flag here, so a flag cleared before the write is known to have
    // succeeded would show below.
    EXPECT_TRUE(FAILED(persist->Save(stream, true))) << "capacity " << capacity;
    stream->Release();
    EXPECT_EQ(persist->IsDirty(), S_OK) << "the host's stream did not take every byte (capacity " << capacity << ")";
  }
}

TEST_F(Session, LoadRefusesStreamsThatDoNotHoldTheirDocument)
{
  // The blob holds 5 while the live document goes on to 9, so the parameter tells which of the two
  // is in place after a load.
  server()->setIndParam(301, 0, 0, 5, TServerValues::dirtyAllFlags(), kPostNone);
  const QByteArray blob = save();
  server()->setIndParam(301, 0, 0, 9, TServerValues::dirtyAllFlags(), kPostNone);

  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // The first byte of the header's type number is overwritten: 00 00 00 03 becomes 7F 00 00 03.
  QByteArray header = blob.mid(4);
  header[0] = 0x7F;  // the header variant of an unknown type
  // The limit is passed by one byte, since 16 MiB is 0x01000000. In the case of the count shorter
  // than the document, count and data agree at size - 10, so the document itself breaks off, six
  // bytes before its end.
  const Case cases[] = {
      {"empty stream", QByteArray()},
      {"inside the count", blob.left(3)},
      {"shorter than its count", blob.left(blob.size() - 1)},
      {"count over 16 MiB", bigEndian(0x01000001) + blob.mid(4)},
      {"count of 4 GiB", bigEndian(0xFFFFFFFFu)},
      {"count shorter than the document", bigEndian(quint32(blob.size() - 10)) + blob.mid(4, blob.size() - 10)},
      {"corrupt header", bigEndian(quint32(header.size())) + header},
  };
  for (const Case& c : cases) {
    server()->setIndParam(290, 0, 0, 1, TServerValues::dirtyAllFlags(),
                          kPostNone);  // the word clock of 2-track input 1 locks
    server()->setIndParam(162, 0, 0, 7, TServerValues::dirtyAllFlags(), kPostNone);
    // Set to 1 again in each round because the load before has left it at 3; the 3 checked below
    // is then the work of this load, though it fails.
    server()->setIndParam(291, 0, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
    EXPECT_TRUE(FAILED(load(c.bytes))) << c.name;
    EXPECT_EQ(server()->getIndParam(301, 0, 0), 9) << c.name << ": nothing of the document was taken over";
    EXPECT_EQ(server()->getIndParam(291, 0, 0), 3) << c.name << ": the sampling rate is set up in every case";
  }
  // The whole blob still loads after all the refusals, and replaces the 9.
  EXPECT_EQ(load(blob), S_OK);
  EXPECT_EQ(server()->getIndParam(301, 0, 0), 5);
}

TEST_F(Session, DocumentWithAnotherVersionIsRefused)
{
  // The count is right and the header reads as a string, but it says 2.10 where a saved document
  // says 1.00.
  QByteArray document;
  {
    QDataStream out(&document, QIODevice::WriteOnly);
    out.setVersion(NS_VariantStream::kStoredVersion);
    NS_VariantStream::writeVariant(out, QVariant(QStringLiteral("Version;2.10;Console;Tovra4000")));
  }
  EXPECT_EQ(quint32(load(bigEndian(quint32(document.size())) + document)), quint32(E_FAIL));
}

// The selections a session keeps beside its device part (the effect unit, the current channel, the
// knob line and the control change) are taken only when they lie in their parameters' ranges: a
// damaged one leaves its parameter as the rest of the session has it, with no assertion report.
TEST_F(Session, DamagedSelectionsAreLeftOutOfTheLoad)
{
  const QByteArray blob = save();
  const QByteArray document = blob.mid(4);
  // Where the fields are: the selections follow the header, two values and the preferences; the knob
  // line and the control change are the two stored integers that end the document.
  QDataStream in(document);
  in.setVersion(NS_VariantStream::kStoredVersion);
  QVariant value;
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(NS_VariantStream::readVariant(in, value));
  TSystemPreferences::TStoredValues preferences;
  ASSERT_TRUE(TSystemPreferences::readStoredValues(in, preferences));
  // The position counts from the start of the document; the 4 added for the count makes it an
  // offset into the blob.
  const qint64 selections = 4 + in.device()->pos();
  const qint64 end = blob.size();
  // A stored integer takes eight bytes, type number and value, so the last two start at end - 16
  // and end - 8. Reading them back here makes a changed layout fail before wrong bytes are
  // patched.
  for (const qint64 at : {end - 16, end - 8}) {
    QDataStream tail(blob.mid(at));
    tail.setVersion(NS_VariantStream::kStoredVersion);
    ASSERT_TRUE(NS_VariantStream::readVariant(tail, value));
    ASSERT_EQ(value.typeId(), QMetaType::Int);
  }
  struct Case {
    const char* name;
    // Offset in the blob of the bare 32-bit value. The effect unit and the channel lie side by
    // side without type numbers; for the two at the end the type number is skipped, giving end -
    // 12 and end - 4.
    qint64 at;
    qint32 bad;
    int element, param;
  };
  const Case cases[] = {
      {"effect unit far past the last", selections, 99, 264, 5},
      {"negative effect unit", selections, -7, 264, 5},
      {"current channel far past the last", selections + 4, 1 << 20, 264, 24},
      {"negative current channel", selections + 4, -1000, 264, 24},
      {"knob line past its range", end - 4 - 8, 1 << 30, 301, 0},
      {"control change past its range", end - 4, -(1 << 30), 334, 1},
  };
  for (const Case& c : cases) {
    // The undamaged session is loaded first in each round, so the value kept is the session's and
    // not a leftover of the case before.
    ASSERT_EQ(load(blob), S_OK);
    const long kept = server()->getIndParam(quint32(c.element), quint32(c.param), 0);
    QByteArray damaged = blob;
    QDataStream patch(&damaged, QIODevice::ReadWrite);
    patch.device()->seek(c.at);
    // Overwrites four bytes in place in big-endian order; the blob keeps its size, so its count
    // stays right.
    patch << c.bad;
    // Created after the clean load, so that it counts the lines of the damaged load alone.
    PrintedLines printed;
    EXPECT_EQ(load(damaged), S_OK) << c.name;
    EXPECT_EQ(printed.count(QStringLiteral("ASSERT:")), 0) << c.name << "\n" << printed.summary();
    EXPECT_EQ(server()->getIndParam(quint32(c.element), quint32(c.param), 0), kept) << c.name;
  }
}
