// Collects the codes of one block (literals and matches) with their frequencies and sends each block
// as Huffman-coded lh5 data: code count, the three code-length tables, then the codes.
#pragma once

#include "memAPI2/lh5/Lh5BitWriter.h"
#include "memAPI2/lh5/Lh5HuffmanBuilder.h"
#include "memAPI2/lh5/Lh5Params.h"

#include <QtGlobal>

namespace lh5 {

class BlockEncoder {
public:
  void start(quint8* out, quint32 capacity, quint32 written);

  // One code: a literal byte (symbol below 256), or a match (symbol 256 + length - 3) with its
  // position value (distance - 1). A block is sent when its buffer is nearly full.
  void put(int symbol, int positionValue);

  // Sends the last block and the 16 closing zero bits.
  void finish();

  BitWriter& bits() { return bits_; }

private:
  void sendBlock();
  void countTFreq();
  void writePtLen(int n, int nbit, int special);
  void writeCLen();
  void encodeC(int c) { bits_.put(cLen_[c], cCode_[c]); }
  void encodeP(int p);

  BitWriter bits_;
  HuffmanBuilder huffman_;
  quint8 buf_[kBufSize] = {};
  int outputPos_ = 0;
  int outputMask_ = 0;
  int flagPos_ = 0;
  quint16 cFreq_[2 * kNC - 1] = {};
  quint16 pFreq_[2 * kNP - 1] = {};
  quint16 tFreq_[2 * kNT - 1] = {};
  quint8 cLen_[kNC] = {};
  quint16 cCode_[kNC] = {};
  quint8 ptLen_[kNPT] = {};
  quint16 ptCode_[kNPT] = {};
};

// Number of significant bits of a position value: its position code.
inline int positionCode(unsigned p)
{
  int c = 0;
  while (p != 0) {
    p >>= 1;
    ++c;
  }
  return c;
}

}  // namespace lh5
