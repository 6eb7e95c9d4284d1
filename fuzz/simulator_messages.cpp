// Fuzz target of the device simulator's reader of the editor's messages, as the host's simulator
// port hands them on: through the faulty cable towards the device, then to the meters and to the
// device (parameter memory, effect library, bulk store).
//
// The input: four bytes of the cable's seed (big-endian), a byte each for the rates of its cut and
// corrupt faults (n / 255), then the messages, each a two-byte big-endian length followed by that
// many bytes. Every message takes a millisecond of the meters' clock, and the replies due then are
// made. Every reply the simulator makes must be a whole message of 7-bit data (F0 .. F7), as a
// device sends it: one that is not aborts the run.
#include "SimulatorCable.h"
#include "SimulatorMeters.h"
#include "TovraSimulator.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kHeaderBytes = 6;
constexpr double kRateSteps = 255.0;

void checkReply(const QByteArray& reply)
{
  bool whole = reply.size() >= 2 && quint8(reply.front()) == 0xF0 && quint8(reply.back()) == 0xF7;
  for (qsizetype i = 1; whole && i < reply.size() - 1; ++i)
    whole = (quint8(reply.at(i)) & 0x80) == 0;
  if (whole)
    return;
  std::fprintf(stderr, "the simulator made a reply that is no message of the device: %s\n",
               reply.toHex(' ').constData());
  std::abort();
}

void checkReplies(const QList<QByteArray>& replies)
{
  for (const QByteArray& reply : replies)
    checkReply(reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < size_t(kHeaderBytes))
    return 0;
  SimulatorCableFaults faults;
  faults.seed = quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3];
  faults.cut = data[4] / kRateSteps;
  faults.corrupt = data[5] / kRateSteps;
  // A cut or a corruption keeps a message's time: every message is due at once.
  SimulatorCable cable(faults, 0, [] { return qint64(0); });
  TovraSimulator device(0);
  SimulatorMeters meters(0);
  qint64 now = 0;
  size_t at = kHeaderBytes;
  while (at < size) {
    size_t length = size_t(data[at]) << 8;
    if (++at < size)
      length |= data[at++];
    const size_t take = length < size - at ? length : size - at;
    cable.enqueue(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(take)));
    at += take;
    for (QByteArray m = cable.takeDue(); !m.isEmpty(); m = cable.takeDue()) {
      ++now;
      if (!meters.handle(m, now))
        checkReplies(device.handle(m));
      checkReplies(meters.due(now));
    }
  }
  return 0;
}
