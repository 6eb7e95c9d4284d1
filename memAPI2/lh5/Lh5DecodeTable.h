// Builds a decoder's look-up table from code lengths: codes up to the table width fill every entry
// they prefix; longer codes hang off their first table-width bits as a tree of nodes numbered from
// the alphabet's size up. Only complete codes (Kraft sum exactly one) are accepted.
#pragma once

#include "memAPI2/lh5/Lh5Params.h"

#include <QtGlobal>

namespace lh5 {

struct DecodeTree {
  quint16 left[2 * kNC - 1];
  quint16 right[2 * kNC - 1];
};

// n symbols with lengths len[0..n) (each at most 16), a table of 2^tableBits entries. Returns false,
// leaving the table unusable, when the lengths do not form a complete prefix code.
bool makeDecodeTable(int n, const quint8* len, int tableBits, quint16* table, DecodeTree& tree);

// Decodes one symbol of a table made by makeDecodeTable from the next 16 bits of the stream; gives
// the symbol (below n) whose code length the caller then consumes.
inline int lookupSymbol(int n, int tableBits, const quint16* table, const DecodeTree& tree, quint32 bits16)
{
  int j = table[bits16 >> (16 - tableBits)];
  if (j >= n) {
    quint32 mask = 1u << (15 - tableBits);
    do {
      j = (bits16 & mask) ? tree.right[j] : tree.left[j];
      mask >>= 1;
    } while (j >= n);
  }
  return j;
}

}  // namespace lh5
