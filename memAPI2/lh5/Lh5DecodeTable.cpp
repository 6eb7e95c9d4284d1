/*
 * Turns code lengths into a lookup table: it counts the lengths, derives where each length's codes
 * start, then hands codes out in symbol order. HuffmanBuilder::makeCodes numbers codes the same
 * way, so lengths alone are enough to rebuild them.
 */
#include "memAPI2/lh5/Lh5DecodeTable.h"

namespace lh5 {

namespace {
constexpr quint16 kEmpty = 0xFFFF;
}

bool makeDecodeTable(int n, const quint8* len, int tableBits, quint16* table, DecodeTree& tree)
{
  quint32 count[kMaxCodeLen + 1] = {};
  for (int i = 0; i < n; ++i) {
    if (len[i] > kMaxCodeLen)
      return false;
    ++count[len[i]];
  }
  quint32 start[kMaxCodeLen + 2];
  start[1] = 0;
  // Starts are held as left-aligned 16-bit codes: lengths 1, 2, 2 give starts 0 and 0x8000 and an
  // end of 0x10000, which is complete.
  for (int i = 1; i <= kMaxCodeLen; ++i)
    start[i + 1] = start[i] + (count[i] << (kMaxCodeLen - i));
  if (start[kMaxCodeLen + 1] != (1u << kMaxCodeLen))
    return false;  // over-subscribed or incomplete

  const int jutBits = kMaxCodeLen - tableBits;
  quint32 weight[kMaxCodeLen + 1];
  for (int i = 1; i <= kMaxCodeLen; ++i) {
    if (i <= tableBits) {
      // Short codes are rescaled to table indexes: with tableBits 8, a length of 3 fills 32
      // entries.
      start[i] >>= jutBits;
      weight[i] = 1u << (tableBits - i);
    } else {
      weight[i] = 1u << (kMaxCodeLen - i);
    }
  }

  const quint32 tableSize = 1u << tableBits;
  for (quint32 i = 0; i < tableSize; ++i)
    table[i] = kEmpty;

  int avail = n;
  const quint32 mask = 1u << (15 - tableBits);
  for (int ch = 0; ch < n; ++ch) {
    const int l = len[ch];
    if (l == 0)
      continue;
    const quint32 nextCode = start[l] + weight[l];
    if (l <= tableBits) {
      for (quint32 i = start[l]; i < nextCode; ++i)
        table[i] = static_cast<quint16>(ch);
    } else {
      quint32 k = start[l];
      quint16* p = &table[k >> jutBits];
      for (int i = l - tableBits; i != 0; --i) {
        if (*p == kEmpty) {
          if (avail >= 2 * kNC - 1)
            return false;
          tree.left[avail] = kEmpty;
          tree.right[avail] = kEmpty;
          *p = static_cast<quint16>(avail++);
        } else if (*p < n) {
          return false;  // a shorter code is a prefix of this one
        }
        // The mask picks the first bit after the table index, and shifting k brings up the next
        // one; lookupSymbol must branch the same way.
        p = (k & mask) ? &tree.right[*p] : &tree.left[*p];
        k <<= 1;
      }
      if (*p != kEmpty)
        return false;
      *p = static_cast<quint16>(ch);
    }
    start[l] = nextCode;
  }
  return true;
}

}  // namespace lh5
