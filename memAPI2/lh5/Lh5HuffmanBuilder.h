// Builds the Huffman code of one alphabet from its symbol frequencies, with the stream's tie rules:
// a min-heap by frequency filled in symbol order, the left child taken on equal frequencies, lengths
// handed out longest first in the order the symbols left the heap, then canonical codes.
#pragma once

#include "memAPI2/lh5/Lh5Params.h"

#include <QtGlobal>

namespace lh5 {

class HuffmanBuilder {
public:
  // n symbols; freq has room for 2n - 1 entries (the tree's inner nodes are numbered n, n + 1, ...).
  // Fills len[0..n) and code[0..n) (codes right-aligned in len bits) and returns the root: a symbol
  // below n when fewer than two symbols occur (that symbol, or 0, with length 0), else a node >= n.
  int build(int n, quint16* freq, quint8* len, quint16* code);

private:
  void siftDown(int i);
  void countLengths(int root);
  void makeLengths(int root);
  void makeCodes();

  int n_ = 0;
  int heapSize_ = 0;
  quint16* freq_ = nullptr;
  quint8* len_ = nullptr;
  quint16* code_ = nullptr;
  qint16 heap_[kNC + 1] = {};
  quint16 left_[2 * kNC - 1] = {};
  quint16 right_[2 * kNC - 1] = {};
  quint16 lenCount_[kMaxCodeLen + 1] = {};
};

}  // namespace lh5
