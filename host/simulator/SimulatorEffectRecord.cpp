/*
 * Converts between a library entry and its fixed-size record by byte position. record() fills a
 * zeroed buffer field by field and seals it with the checksum; entry() tests size and checksum
 * before it reads a field. Both directions share the same offsets and halfword helpers, so a
 * layout change made in one place reaches both.
 */
#include "SimulatorEffectRecord.h"

#include "memAPI2/library/EffectLibraryTables.h"

namespace {

using Entry = SimulatorEffectLibrary::Entry;

constexpr int kVersionByte = 16;
constexpr int kAttributeByte = 18;
constexpr int kColourByte = 19;
constexpr int kFirstWordByte = 20;
constexpr int kParamWords = SimulatorEffectLibrary::kMixWord;
// The 32 parameter words take 64 bytes from byte 20, so the mix sits at byte 84 and the type at
// byte 85.
constexpr int kMixByte = kFirstWordByte + 2 * kParamWords;
constexpr int kTypeByte = kMixByte + 1;
constexpr int kCheckSumByte = int(kEffectRecordBytes) - 2;
constexpr quint8 kProtectBit = 0x01;

quint8 byteAt(const QByteArray& r, int i)
{
  // The cast keeps a byte of 0x80 or more from turning negative where char is signed, which would
  // spoil the shift and OR in halfwordAt().
  return quint8(r.at(i));
}

quint16 halfwordAt(const QByteArray& r, int i)
{
  return quint16((byteAt(r, i) << 8) | byteAt(r, i + 1));
}

void putHalfword(QByteArray& r, int i, quint16 v)
{
  r[i] = char(v >> 8);
  r[i + 1] = char(v & 0xFF);
}

// The complement of the sum of every halfword but the checksum's own.
quint16 checkSum(const QByteArray& r)
{
  // Carries above 16 bits are dropped at the end: 0xFFFF and 0x0002 add up to 0x10001, which
  // leaves 0x0001 and gives 0xFFFE.
  quint32 sum = 0;
  for (int i = 0; i < kCheckSumByte; i += 2)
    sum += halfwordAt(r, i);
  return quint16(~sum & 0xFFFFu);
}

}  // namespace

namespace SimulatorEffectRecord {

QByteArray record(const Entry& e)
{
  if (!e.valid)
    return {};
  QByteArray r(int(kEffectRecordBytes), '\0');
  r.replace(0, SimulatorEffectLibrary::kTitleLength, SimulatorEffectLibrary::paddedTitle(e.title));
  putHalfword(r, kVersionByte, e.version);
  r[kAttributeByte] = char(e.protect ? kProtectBit : 0);
  r[kColourByte] = char(e.colour);
  for (int w = 0; w < kParamWords; ++w)
    putHalfword(r, kFirstWordByte + 2 * w, quint16(e.words.value(w)));
  r[kMixByte] = char(e.words.value(SimulatorEffectLibrary::kMixWord));
  r[kTypeByte] = char(e.words.value(SimulatorEffectLibrary::kTypeWord));
  // Must come last, since the sum covers all the fields written above.
  putHalfword(r, kCheckSumByte, checkSum(r));
  return r;
}

bool entry(const QByteArray& r, Entry& out)
{
  // The size is tested first because the halfword reads index the record without a bounds check of
  // their own.
  if (r.size() != int(kEffectRecordBytes) || halfwordAt(r, kCheckSumByte) != checkSum(r))
    return false;
  Entry e;
  e.valid = true;
  e.title = r.left(SimulatorEffectLibrary::kTitleLength);
  e.version = halfwordAt(r, kVersionByte);
  e.protect = (byteAt(r, kAttributeByte) & kProtectBit) != 0;
  e.colour = byteAt(r, kColourByte);
  for (int w = 0; w < kParamWords; ++w)
    e.words[w] = halfwordAt(r, kFirstWordByte + 2 * w);
  e.words[SimulatorEffectLibrary::kMixWord] = byteAt(r, kMixByte);
  e.words[SimulatorEffectLibrary::kTypeWord] = byteAt(r, kTypeByte);
  out = e;
  return true;
}

}  // namespace SimulatorEffectRecord
