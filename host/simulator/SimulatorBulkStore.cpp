/*
 * Holds the images and index tables in hashes and speaks the device's message format for both.
 * handle() sorts the messages: index tables are served on the spot, a dump goes to takeDump(),
 * which joins blocks into an image, and a bulk request has its image cut into blocks for
 * dumpMessage(). pack() and unpack() stand between the eight-bit data and the seven-bit bytes a
 * MIDI message may carry. An answer of true means that the message was this device's, even when it
 * was broken and changed nothing.
 */
#include "SimulatorBulkStore.h"

#include "SimulatorSysEx.h"

namespace {

using SimulatorSysEx::at;
using SimulatorSysEx::kBulkModel;
using SimulatorSysEx::kMaker;
using SimulatorSysEx::kModel;
using SimulatorSysEx::kSubModel;
constexpr quint8 kDumpStatus = 0x00;
constexpr quint8 kRequestStatus = 0x20;
constexpr int kNameLength = 8;
constexpr int kRequestLength = 16;
// F0 43 0n 7E, count (2), name (8), letter, index (2), last block, block.
constexpr int kHeaderLength = 19;
// The count and the checksum both start at the name, so the header adds 19 - 6 = 13 to the count
// of a dump.
constexpr int kCountStart = 6;
constexpr char kDeviceName[] = "LM  8D11";

// The value that brings the sum to a multiple of 128: a sum of 300 gives 84, as 384 is 3 * 128.
quint8 checksum(const QByteArray& m, int from, int count)
{
  int sum = 0;
  for (int i = from; i < from + count; ++i)
    sum += at(m, i);
  return quint8((-sum) & 0x7F);
}

}  // namespace

SimulatorBulkStore::SimulatorBulkStore(int deviceNumber) : m_device(deviceNumber & 0x0F) {}

// Letter 'A' (0x41) with index 5 gives 0x410005. The cast to quint8 keeps a negative char from
// spreading its sign over the upper bits.
quint32 SimulatorBulkStore::key(char letter, int wireIndex)
{
  return (quint32(quint8(letter)) << 16) | quint32(wireIndex & 0xFFFF);
}

void SimulatorBulkStore::setImage(char letter, int wireIndex, const QByteArray& image)
{
  m_images.insert(key(letter, wireIndex), image);
}

QByteArray SimulatorBulkStore::image(char letter, int wireIndex) const
{
  return m_images.value(key(letter, wireIndex));
}

bool SimulatorBulkStore::hasImage(char letter, int wireIndex) const
{
  return m_images.contains(key(letter, wireIndex));
}

void SimulatorBulkStore::setIndexTable(int code, const QByteArray& table)
{
  m_indexTables.insert(code, table);
}

QByteArray SimulatorBulkStore::indexTable(int code) const
{
  return m_indexTables.value(code);
}

// Each group of up to seven bytes is led by one that holds their top bits, the first byte's at
// 0x40. So 80 01 FF becomes 50 00 01 7F.
QByteArray SimulatorBulkStore::pack(const QByteArray& data8)
{
  QByteArray out;
  for (int rp = 0; rp < data8.size(); rp += 7) {
    const int group = qMin(int(data8.size()) - rp, 7);
    quint8 header = 0;
    for (int k = 0; k < group; ++k)
      if (quint8(data8.at(rp + k)) & 0x80)
        header |= quint8(0x40 >> k);
    out.append(char(header));
    for (int k = 0; k < group; ++k)
      out.append(char(quint8(data8.at(rp + k)) & 0x7F));
  }
  return out;
}

// The reverse of pack(): shifting the header by k + 1 brings byte k's bit to 0x80. A short last
// group yields one byte less than it has, a lone header nothing.
QByteArray SimulatorBulkStore::unpack(const QByteArray& data7)
{
  QByteArray out;
  for (int rp = 0; rp < data7.size(); rp += 8) {
    const int group = qMin(int(data7.size()) - rp, 8);
    const quint8 header = quint8(data7.at(rp));
    for (int k = 0; k < group - 1; ++k)
      out.append(char(quint8(data7.at(rp + 1 + k)) | ((header << (k + 1)) & 0x80)));
  }
  return out;
}

QByteArray SimulatorBulkStore::dumpMessage(char letter, int wireIndex, int block, int lastBlock,
                                           const QByteArray& data8) const
{
  const QByteArray packed = pack(data8);
  // A full block of 3072 bytes packs into 439 groups, 3511 bytes, so the count is 3524 and travels
  // as 27 and 68.
  const int count = kHeaderLength - kCountStart + int(packed.size());
  QByteArray m;
  m.append(char(0xF0)).append(char(kMaker)).append(char(kDumpStatus | m_device)).append(char(kBulkModel));
  m.append(char((count >> 7) & 0x7F)).append(char(count & 0x7F));
  m.append(kDeviceName, kNameLength);
  m.append(char(letter & 0x7F)).append(char((wireIndex >> 7) & 0x7F)).append(char(wireIndex & 0x7F));
  m.append(char(lastBlock & 0x7F)).append(char(block & 0x7F));
  m.append(packed);
  m.append(char(checksum(m, kCountStart, count)));
  m.append(char(0xF7));
  return m;
}

bool SimulatorBulkStore::takeDump(const QByteArray& m)
{
  if (m.size() < kHeaderLength + 2)
    return true;
  const int count = (at(m, 4) << 7) | at(m, 5);
  // The six bytes before the name, the counted ones, the checksum and F7 must make up the whole
  // message; this also keeps the reads below within it.
  if (count < kHeaderLength - kCountStart || kCountStart + count + 2 != m.size())
    return true;
  if (checksum(m, kCountStart, count) != at(m, kCountStart + count))
    return true;
  const char letter = char(at(m, 14));
  const int wireIndex = (at(m, 15) << 7) | at(m, 16);
  const int lastBlock = at(m, 17);
  const int block = at(m, 18);
  const QByteArray data = unpack(m.mid(kHeaderLength, count - (kHeaderLength - kCountStart)));
  const quint32 k = key(letter, wireIndex);
  // Block 0 starts the dump afresh and drops what an unfinished one left under the same key.
  if (block == 0) {
    m_incoming.insert(k, QByteArray());
    m_nextBlock.insert(k, 0);
  }
  // Without a block 0 the lookup gives -1, which no block number equals. After a stray block the
  // awaited one can still follow.
  if (m_nextBlock.value(k, -1) != block)
    return true;  // a block out of order belongs to no dump
  m_incoming[k].append(data);
  m_nextBlock[k] = block + 1;
  // Until the last block is in, image() goes on giving the old image. A dump of one block has 0
  // for both numbers and gets here at once.
  if (block == lastBlock) {
    m_images.insert(k, m_incoming.take(k));
    m_nextBlock.remove(k);
    m_lastTaken = {letter, wireIndex};
    ++m_dumpsTaken;
  }
  return true;
}

bool SimulatorBulkStore::handle(const QByteArray& m, QList<QByteArray>& replies)
{
  if (m.size() < 8 || at(m, 0) != 0xF0 || at(m, 1) != kMaker || at(m, m.size() - 1) != 0xF7)
    return false;
  // Between F0 and F7 a top bit would be a status byte, so such a message is turned away before
  // its fields are read.
  for (int i = 1; i < m.size() - 1; ++i)
    if (at(m, i) & 0x80)
      return false;
  const quint8 status = at(m, 2);
  // The library index tables: request and set.
  if (m.size() >= 8 && at(m, 3) == 0x1E && at(m, 4) == 0x09 && at(m, 5) == 0x13) {
    const int code = at(m, 6);
    if (status == (0x30 | m_device) && m.size() == 8) {
      if (m_faults.silent)
        return true;
      ++m_requests;
      // The first seven bytes of the request serve as the reply's head, with only the status
      // changed. An unknown code is answered with an empty table.
      QByteArray reply = m.left(7);
      reply[2] = char(0x10 | m_device);
      reply.append(pack(m_indexTables.value(code)));
      reply.append(char(0xF7));
      replies.append(reply);
      return true;
    }
    if (status == (0x10 | m_device)) {
      // Seven bytes of head and the F7 are left out; this form has no checksum.
      m_indexTables.insert(code, unpack(m.mid(7, m.size() - 8)));
      return true;
    }
    return false;
  }
  if (at(m, 3) != kBulkModel)
    return false;
  if (status == (kDumpStatus | m_device))
    return takeDump(m);
  // A request to this device with a wrong length is claimed but neither answered nor counted.
  if (status != (kRequestStatus | m_device) || m.size() != kRequestLength)
    return status == (kDumpStatus | m_device) || status == (kRequestStatus | m_device);
  if (m_faults.silent)
    return true;
  const char letter = char(at(m, 12));
  const int wireIndex = (at(m, 13) << 7) | at(m, 14);
  ++m_requests;
  const QByteArray data = image(letter, wireIndex);
  // Rounded up: 3072 bytes give last block 0, 3073 give 1. No data still makes one block, so the
  // request gets its empty dump.
  const int lastBlock = data.isEmpty() ? 0 : int((data.size() + kBlockSize - 1) / kBlockSize) - 1;
  for (int b = 0; b <= lastBlock; ++b) {
    // The other blocks keep their numbers and the same last block, so the gap shows to the
    // receiver.
    if (b == m_faults.lostBlock)
      continue;
    QByteArray dump = dumpMessage(letter, wireIndex, b, lastBlock, data.mid(b * kBlockSize, kBlockSize));
    // The checksum stands just before F7. One more, kept to seven bits, makes it wrong while the
    // message stays well formed.
    if (b == m_faults.badChecksumBlock)
      dump[dump.size() - 2] = char((at(dump, int(dump.size()) - 2) + 1) & 0x7F);
    replies.append(dump);
  }
  return true;
}
