// Raw MIDI bytes that make no message: each kind refused, counted and logged once under
// tovra.midi, with no assertion report; what is whole behind them is still delivered. Several
// messages in one buffer are no fault at all.

#include "EventCollector.h"
#include "TransportLayer/MIDIEventPushThread.h"
#include "TransportLayer/MIDITransport.h"
#include "support/ByteList.h"
#include "support/PrintedLines.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace NS_RawInput;

struct RawCase {
  const char* what;
  QList<QByteArray> buffers;
  TRefusal kind;  // kAccepted: nothing is refused
};

const QByteArray kNoteOn = bytes({0x90, 0x3C, 0x64});
const QByteArray kSysEx = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x7F, 0xF7});

QList<RawCase> rawCases()
{
  QByteArray megabyte(TMIDITransport::kMaxSysExBytes, 0x11);
  megabyte[0] = char(0xF0);
  return {
      {"data bytes without a status byte", {bytes({0x3C, 0x64, 0x01})}, kStrayDataBytes},
      {"channel message cut by the end of its buffer", {bytes({0x90, 0x3C})}, kChannelCutShort},
      {"channel message cut by a status byte", {bytes({0x90, 0x3C, 0xF8})}, kChannelCutShort},
      {"message longer than 1 MB", {megabyte, bytes({0x01, 0x02, 0xF7})}, kSysExTooLong},
      {"several messages in one buffer", {kSysEx + kSysEx + kNoteOn}, kAccepted},
      {"bytes after the end of a message", {bytes({0xF0, 0x43, 0xF7, 0x01})}, kStrayDataBytes},
  };
}

TEST(RawRefusal, EachKindIsRefusedCountedAndLoggedOnceAndWholeMessagesStillArrive)
{
  PrintedLines printed;
  EventCollector reader;
  TMIDITransport transport(nullptr);
  transport.registerMIDIobserver(&reader);
  transport.startPusherThread();
  std::set<int> kinds;
  int delivered = 0;
  for (int round = 0; round < 3; ++round) {
    for (const RawCase& c : rawCases()) {
      const quint64 before = transport.refusals().count(c.kind);
      const quint64 total = transport.refusals().total();
      for (const QByteArray& buffer : c.buffers)
        EXPECT_EQ(transport.read(int(buffer.size()), buffer.constData()), 0) << c.what;
      const quint64 refused = c.kind == kAccepted ? 0 : 1;
      EXPECT_EQ(transport.refusals().total(), total + refused) << c.what;
      if (c.kind != kAccepted) {
        EXPECT_EQ(transport.refusals().count(c.kind), before + 1) << c.what;
        kinds.insert(c.kind);
      }
      // A whole message behind the garbage.
      transport.read(int(kSysEx.size()), kSysEx.constData());
      transport.read(int(kNoteOn.size()), kNoteOn.constData());
      delivered += 2;
    }
  }
  // The buffer of several messages brings three more each round; the one that ends early one.
  delivered += 3 * (3 + 1);
  const QList<SeenEvent> seen = reader.waitFor(delivered);
  transport.stopPusherThread();
  EXPECT_EQ(seen.size(), delivered);
  int wholeSysEx = 0;
  for (const SeenEvent& e : seen)
    wholeSysEx += e.kind == 0x10000 && e.data == kSysEx.mid(1) ? 1 : 0;
  EXPECT_EQ(wholeSysEx, 3 * (int(rawCases().size()) + 2));
  EXPECT_EQ(printed.countIn(QStringLiteral("tovra.midi")), int(kinds.size())) << printed.summary();
  for (int kind : kinds)
    EXPECT_EQ(printed.countIn(QStringLiteral("tovra.midi"), transport.refusals().sentence(kind)), 1)
        << printed.summary();
  EXPECT_EQ(printed.count(QStringLiteral("ASSERT:")), 0) << printed.summary();
}

}  // namespace
