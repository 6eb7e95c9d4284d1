// mem_Lh5Comp: the encoder's main loop over the text window with the lazy-match rule.
#include "memAPI2/lh5/Lh5BlockEncoder.h"
#include "memAPI2/lh5/Lh5Codec.h"
#include "memAPI2/lh5/Lh5MatchFinder.h"
#include "memAPI2/lh5/Lh5Params.h"

#include <QtEndian>

#include <new>

namespace {

using namespace lh5;

// The encoder's one work area for a call.
struct MEM_LH5_COMP_WORK {
  const quint8* input = nullptr;
  quint32 inputLeft = 0;  // input bytes not yet copied into the window
  int lookAhead = 0;  // bytes in the window not yet coded
  MatchFinder finder;
  BlockEncoder coder;

  int readInput(int at, int maxCount)
  {
    const int n = static_cast<int>(qMin<quint32>(inputLeft, static_cast<quint32>(maxCount)));
    mem_copy_byte(input, &finder.text[at], static_cast<quint32>(n));
    input += n;
    inputLeft -= static_cast<quint32>(n);
    return n;
  }

  // One step forward: slide the window when it is used up, then replace the string 1024
  // positions back by the string at the new position.
  void advance()
  {
    if (++finder.pos == 2 * kDicSize) {
      mem_copy_byte(&finder.text[kDicSize], &finder.text[0], kDicSize + kMaxMatch);
      lookAhead += readInput(kDicSize + kMaxMatch, kDicSize);
      finder.pos = kDicSize;
    }
    finder.deleteNode();
    finder.insertNode();
  }

  void clipMatch()
  {
    if (finder.matchLength > lookAhead)
      finder.matchLength = lookAhead;
  }
};

}  // namespace

quint32 mem_Lh5CompBound(quint32 length)
{
  // Under 15 bits a byte, plus the length tables of each block (a block codes at least 1799 bytes
  // unless it is the last), plus the header and the closing bytes; with a wide margin.
  const quint64 bound = 2ull * length + 2048ull * (length / 1024u + 1u) + 16u;
  return bound > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<quint32>(bound);
}

qint32 mem_Lh5Comp(const void* source, qint32 length, void* destination, quint32 capacity)
{
  if (length < 0 || destination == nullptr || capacity < kHeaderSize || (length > 0 && source == nullptr))
    return -1;
  auto* out = static_cast<quint8*>(destination);
  qToBigEndian<quint32>(static_cast<quint32>(length), out);
  if (length == 0)
    return 0;

  auto* work = new (std::nothrow) MEM_LH5_COMP_WORK();
  if (work == nullptr)
    return -1;
  work->input = static_cast<const quint8*>(source);
  work->inputLeft = static_cast<quint32>(length);
  work->coder.start(out, capacity, kHeaderSize);
  MatchFinder& f = work->finder;
  f.init();

  f.pos = kDicSize + kMaxMatch;
  mem_fill_byte(&f.text[f.pos], kDicSize, kFillByte);
  work->lookAhead = work->readInput(f.pos, kDicSize);
  f.matchLength = 0;
  f.insertNode();

  BitWriter& bits = work->coder.bits();
  while (work->lookAhead > 0 && !bits.overflow()) {
    int lastLength = f.matchLength;
    const int lastPosition = f.matchPosition;
    --work->lookAhead;
    work->advance();
    work->clipMatch();
    if (f.matchLength > lastLength || lastLength < kThreshold) {
      work->coder.put(f.text[f.pos - 1], 0);
    } else {
      work->coder.put(lastLength + (256 - kThreshold), (f.pos - lastPosition - 2) & (kDicSize - 1));
      work->lookAhead -= lastLength - 1;
      while (--lastLength > 0)
        work->advance();
      work->clipMatch();
    }
  }
  if (!bits.overflow())
    work->coder.finish();

  const bool overflow = bits.overflow();
  const quint32 written = bits.count();
  delete work;
  if (overflow || written > 0x7FFFFFFFu)
    return -1;
  return static_cast<qint32>(written);
}
