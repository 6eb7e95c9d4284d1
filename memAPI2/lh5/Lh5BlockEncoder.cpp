/*
 * Buffers codes and turns each filled buffer into one block of bits. The put method records a code
 * and counts its symbols; sendBlock, run from put or finish, builds code tables from those counts
 * and replays the buffer through them. Counts are cleared after each block, so every block carries
 * its own tables.
 */
#include "memAPI2/lh5/Lh5BlockEncoder.h"

namespace lh5 {

namespace {

// How many of the n code lengths there are up to the last one in use.
int usedLengths(const quint8* lengths, int n)
{
  while (n > 0 && lengths[n - 1] == 0)
    --n;
  return n;
}

// Walks n code lengths: a run of unused symbols (zero lengths) is handed to zeroRun as its count,
// every other length to length.
template <typename ZeroRun, typename Length>
void walkCodeLengths(const quint8* lengths, int n, ZeroRun zeroRun, Length length)
{
  int i = 0;
  while (i < n) {
    const int k = lengths[i++];
    if (k == 0) {
      int count = 1;
      while (i < n && lengths[i] == 0) {
        ++i;
        ++count;
      }
      zeroRun(count);
    } else {
      length(k);
    }
  }
}

}  // namespace

void BlockEncoder::start(quint8* out, quint32 capacity, quint32 written)
{
  bits_.start(out, capacity, written);
  outputPos_ = 0;
  outputMask_ = 0;
  flagPos_ = 0;
  buf_[0] = 0;
  for (quint16& f : cFreq_)
    f = 0;
  for (quint16& f : pFreq_)
    f = 0;
}

void BlockEncoder::put(int symbol, int positionValue)
{
  // One flag byte precedes up to eight codes, its top bit belonging to the first; when the mask
  // runs out, a new byte is reserved and filled in as matches arrive.
  outputMask_ >>= 1;
  if (outputMask_ == 0) {
    outputMask_ = 0x80;
    // Eight more codes take at most 8 x 3 bytes: send the block before the buffer could overflow.
    if (outputPos_ >= kBufSize - 3 * 8) {
      sendBlock();
      outputPos_ = 0;
    }
    flagPos_ = outputPos_++;
    buf_[flagPos_] = 0;
  }
  // Only the low byte is kept; for a match the flag bit restores the missing 256.
  buf_[outputPos_++] = static_cast<quint8>(symbol);
  ++cFreq_[symbol];
  if (symbol >= 256) {
    buf_[flagPos_] = static_cast<quint8>(buf_[flagPos_] | outputMask_);
    buf_[outputPos_++] = static_cast<quint8>(positionValue >> 8);
    buf_[outputPos_++] = static_cast<quint8>(positionValue);
    ++pFreq_[positionCode(static_cast<unsigned>(positionValue))];
  }
}

void BlockEncoder::finish()
{
  sendBlock();
  // The padding pushes out a partly filled last byte: with 3 bits pending, 19 bits give two whole
  // bytes and drop 3 zeros.
  bits_.put(16, 0);
}

// The case limits here must stay equal to those in writeCLen, or a symbol could be written that
// has no code.
void BlockEncoder::countTFreq()
{
  for (int i = 0; i < kNT; ++i)
    tFreq_[i] = 0;
  const auto zeroRun = [this](int count) {
    if (count <= 2)
      tFreq_[0] = static_cast<quint16>(tFreq_[0] + count);
    else if (count <= 18)
      ++tFreq_[1];
    else if (count == 19) {
      // The extra field of symbol 1 covers 3 to 18 and that of symbol 2 starts at 20, so 19 is
      // split into 1 + 18.
      ++tFreq_[0];
      ++tFreq_[1];
    } else
      ++tFreq_[2];
  };
  walkCodeLengths(cLen_, usedLengths(cLen_, kNC), zeroRun, [this](int k) { ++tFreq_[k + 2]; });
}

void BlockEncoder::writePtLen(int n, int nbit, int special)
{
  n = usedLengths(ptLen_, n);
  bits_.put(nbit, static_cast<quint32>(n));
  int i = 0;
  while (i < n) {
    const int k = ptLen_[i++];
    if (k <= 6)
      bits_.put(3, static_cast<quint32>(k));
    else
      bits_.put(k - 3, (1u << (k - 3)) - 2u);  // k - 4 one-bits and a zero bit
    // After the third length a 2-bit count replaces the zeros at indexes 3 to 5; passing -1 turns
    // this off, since i is at least 1 here.
    if (i == special) {
      while (i < 6 && ptLen_[i] == 0)
        ++i;
      bits_.put(2, static_cast<quint32>(i - 3) & 3u);
    }
  }
}

void BlockEncoder::writeCLen()
{
  const int n = usedLengths(cLen_, kNC);
  bits_.put(kCBit, static_cast<quint32>(n));
  const auto zeroRun = [this](int count) {
    if (count <= 2) {
      for (int r = 0; r < count; ++r)
        bits_.put(ptLen_[0], ptCode_[0]);
    } else if (count <= 18) {
      bits_.put(ptLen_[1], ptCode_[1]);
      bits_.put(4, static_cast<quint32>(count - 3));
    } else if (count == 19) {
      bits_.put(ptLen_[0], ptCode_[0]);
      bits_.put(ptLen_[1], ptCode_[1]);
      bits_.put(4, 15);
    } else {
      bits_.put(ptLen_[2], ptCode_[2]);
      bits_.put(kCBit, static_cast<quint32>(count - 20));
    }
  };
  walkCodeLengths(cLen_, n, zeroRun, [this](int k) { bits_.put(ptLen_[k + 2], ptCode_[k + 2]); });
}

void BlockEncoder::encodeP(int p)
{
  const int c = positionCode(static_cast<unsigned>(p));
  bits_.put(ptLen_[c], ptCode_[c]);
  // The code gives the bit count, so the leading one is implied: p = 5 has code 3 and adds only
  // the low bits 01.
  if (c > 1)
    bits_.put(c - 1, static_cast<quint32>(p));
}

void BlockEncoder::sendBlock()
{
  int root = huffman_.build(kNC, cFreq_, cLen_, cCode_);
  // The root's frequency is the sum over all symbols, hence the number of codes in the block.
  const int size = cFreq_[root];
  bits_.put(16, static_cast<quint32>(size));
  if (root >= kNC) {
    countTFreq();
    root = huffman_.build(kNT, tFreq_, ptLen_, ptCode_);
    if (root >= kNT) {
      writePtLen(kNT, kTBit, 3);
    } else {
      bits_.put(kTBit, 0);
      bits_.put(kTBit, static_cast<quint32>(root));
    }
    writeCLen();
  } else {
    // One symbol only: it is coded with zero bits.
    bits_.put(kTBit, 0);
    bits_.put(kTBit, 0);
    bits_.put(kCBit, 0);
    bits_.put(kCBit, static_cast<quint32>(root));
  }
  // The ptLen_ and ptCode_ arrays are reused here, so writeCLen must already have finished with
  // the previous tables.
  root = huffman_.build(kNP, pFreq_, ptLen_, ptCode_);
  if (root >= kNP) {
    writePtLen(kNP, kPBit, -1);
  } else {
    bits_.put(kPBit, 0);
    bits_.put(kPBit, static_cast<quint32>(root));
  }

  int pos = 0;
  int flags = 0;
  for (int i = 0; i < size; ++i) {
    if (i % 8 == 0)
      flags = buf_[pos++];
    else
      flags <<= 1;
    if (flags & 0x80) {
      encodeC(buf_[pos++] + 256);
      const int p = (buf_[pos] << 8) | buf_[pos + 1];
      pos += 2;
      encodeP(p);
    } else {
      encodeC(buf_[pos++]);
    }
  }
  for (quint16& f : cFreq_)
    f = 0;
  for (quint16& f : pFreq_)
    f = 0;
}

}  // namespace lh5
