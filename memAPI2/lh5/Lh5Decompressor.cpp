// mem_Lh5Decomp: expands a stream, checking every count, code length, symbol and match against the
// stream and the declared length.
#include "memAPI2/lh5/Lh5BitReader.h"
#include "memAPI2/lh5/Lh5Codec.h"
#include "memAPI2/lh5/Lh5DecodeTable.h"
#include "memAPI2/lh5/Lh5Params.h"

#include <QtEndian>

#include <new>

namespace {

using namespace lh5;

// The decoder's one work area for a call; the expanded bytes are staged behind a 1024-byte window of
// 0x20 and handed to the caller only once the whole stream has been read.
struct MEM_LH5_DECOMP_WORK {
  BitReader in;
  quint8 cLen[kNC] = {};
  quint8 ptLen[kNPT] = {};
  quint16 cTable[1 << kCTableBits] = {};
  quint16 ptTable[1 << kPTTableBits] = {};
  DecodeTree tree = {};
  quint32 blockLeft = 0;  // codes left in the current block

  void fillTable(quint16* table, int bits, int symbol)
  {
    for (int i = 0; i < (1 << bits); ++i)
      table[i] = static_cast<quint16>(symbol);
  }

  // Length of the NT or NP alphabet: a 3-bit field, 7 and up continued by one-bits and a zero bit.
  bool readPtLength(int* length)
  {
    int c = static_cast<int>(in.get(3));
    if (c == 7) {
      while (in.get(1) == 1) {
        if (++c > kMaxCodeLen)
          return false;
      }
    }
    *length = c;
    return true;
  }

  bool readPtLen(int nn, int nbit, int special)
  {
    const int n = static_cast<int>(in.get(nbit));
    if (n > nn)
      return false;
    if (n == 0) {
      const int c = static_cast<int>(in.get(nbit));
      if (c >= nn)
        return false;
      for (int i = 0; i < nn; ++i)
        ptLen[i] = 0;
      fillTable(ptTable, kPTTableBits, c);
      return true;
    }
    int i = 0;
    while (i < n) {
      int length = 0;
      if (!readPtLength(&length))
        return false;
      ptLen[i++] = static_cast<quint8>(length);
      if (i == special) {
        int zeros = static_cast<int>(in.get(2));
        if (i + zeros > nn)
          return false;
        while (zeros-- > 0)
          ptLen[i++] = 0;
      }
    }
    while (i < nn)
      ptLen[i++] = 0;
    return makeDecodeTable(nn, ptLen, kPTTableBits, ptTable, tree);
  }

  bool readCLen()
  {
    const int n = static_cast<int>(in.get(kCBit));
    if (n > kNC)
      return false;
    if (n == 0) {
      const int c = static_cast<int>(in.get(kCBit));
      if (c >= kNC)
        return false;
      for (int i = 0; i < kNC; ++i)
        cLen[i] = 0;
      fillTable(cTable, kCTableBits, c);
      return true;
    }
    int i = 0;
    while (i < n) {
      const int c = lookupSymbol(kNT, kPTTableBits, ptTable, tree, in.peek16());
      in.skip(ptLen[c]);
      if (c <= 2) {
        int run;
        if (c == 0)
          run = 1;
        else if (c == 1)
          run = static_cast<int>(in.get(4)) + 3;
        else
          run = static_cast<int>(in.get(kCBit)) + 20;
        if (i + run > n)
          return false;
        while (run-- > 0)
          cLen[i++] = 0;
      } else {
        cLen[i++] = static_cast<quint8>(c - 2);
      }
    }
    while (i < kNC)
      cLen[i++] = 0;
    return makeDecodeTable(kNC, cLen, kCTableBits, cTable, tree);
  }

  bool startBlock()
  {
    blockLeft = in.get(16);
    if (blockLeft == 0)
      return false;
    if (!readPtLen(kNT, kTBit, 3) || !readCLen() || !readPtLen(kNP, kPBit, -1))
      return false;
    return !in.overrun();
  }

  // The next literal-or-length symbol, or -1 on a corrupt block header.
  int decodeC()
  {
    if (blockLeft == 0 && !startBlock())
      return -1;
    --blockLeft;
    const int j = lookupSymbol(kNC, kCTableBits, cTable, tree, in.peek16());
    in.skip(cLen[j]);
    return j;
  }

  int decodeP()
  {
    int j = lookupSymbol(kNP, kPTTableBits, ptTable, tree, in.peek16());
    in.skip(ptLen[j]);
    if (j > 1)
      j = (1 << (j - 1)) + static_cast<int>(in.get(j - 1));
    return j;
  }
};

}  // namespace

bool mem_Lh5StreamLength(const void* source, quint32 sourceLength, quint32* length)
{
  if (source == nullptr || sourceLength < kHeaderSize)
    return false;
  *length = qFromBigEndian<quint32>(source);
  return true;
}

qint32 mem_Lh5Decomp(const void* source, quint32 sourceLength, void* destination, quint32 capacity)
{
  quint32 length = 0;
  if (!mem_Lh5StreamLength(source, sourceLength, &length))
    return -1;
  if (length > capacity || length > 0x7FFFFFFFu)
    return -1;
  if (length == 0)
    return 0;
  if (destination == nullptr)
    return -1;

  auto* work = new (std::nothrow) MEM_LH5_DECOMP_WORK();
  auto* staging = new (std::nothrow) quint8[kDicSize + static_cast<size_t>(length)];
  if (work == nullptr || staging == nullptr) {
    delete work;
    delete[] staging;
    return -1;
  }
  work->in.start(static_cast<const quint8*>(source) + kHeaderSize, sourceLength - kHeaderSize);
  mem_fill_byte(staging, kDicSize, kFillByte);
  quint8* const begin = staging + kDicSize;
  quint8* out = begin;
  quint8* const end = begin + length;

  bool ok = true;
  while (out < end) {
    const int c = work->decodeC();
    if (c < 0) {
      ok = false;
      break;
    }
    if (c < 256) {
      *out++ = static_cast<quint8>(c);
      continue;
    }
    const int matchLength = c - (256 - kThreshold);
    const int p = work->decodeP();
    if (matchLength > end - out) {
      ok = false;  // the last match runs past the declared length
      break;
    }
    // A distance of at most 1024 never reaches before the window of 0x20 in front.
    const quint8* from = out - p - 1;
    for (int i = 0; i < matchLength; ++i)
      *out++ = *from++;
    if (work->in.overrun()) {
      ok = false;
      break;
    }
  }
  if (ok && work->in.overrun())
    ok = false;  // the stream was cut short
  if (ok)
    mem_copy_byte(begin, destination, length);
  delete[] staging;
  delete work;
  return ok ? static_cast<qint32>(length) : -1;
}
