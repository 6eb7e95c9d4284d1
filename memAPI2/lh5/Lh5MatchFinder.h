// Finds, for each position of the encoder's text window, the longest earlier string (up to 255
// bytes, at most 1023 bytes back) that it starts with; on equal lengths the most recent one.
//
// The strings of the window are kept in a Patricia tree: nodes 1..1023 are inner nodes taken from a
// free list, nodes 1024..2047 the leaves (one per window position modulo 1024), and node 1024 + c the
// root of the strings starting with byte c. The children of node q are found through a hash of q and
// their next byte, whose chains are linked through next/prev.
#pragma once

#include "memAPI2/lh5/Lh5Params.h"

#include <QtGlobal>

namespace lh5 {

class MatchFinder {
public:
  static constexpr int kNil = 0;
  static constexpr int kMaxHashValue = 3 * kDicSize + (kDicSize / 512 + 1) * 255;  // 3837

  // Empties the tree: no leaf has a parent, inner nodes 1..1023 are free, hash heads are empty.
  void init();

  // Adds the string at the current position; sets matchLength and matchPosition for it.
  void insertNode();

  // Takes the leaf of the current position (the string 1024 positions earlier) out of the tree.
  void deleteNode();

  quint8 text[kTextSize] = {};
  int pos = 0;
  int matchLength = 0;
  int matchPosition = 0;

private:
  static int hash(int q, int c) { return q + (c << (kDicBits - 9)) + 2 * kDicSize; }
  int child(int q, int c);
  void makeChild(int q, int c, int r);
  void split(int old);

  // After the string at pos is added below node q, every inner node from q up to its root takes
  // pos as its position. That walk is kept back, one for each first byte: a later walk of the
  // same first byte writes the nodes the two share anew, so the kept one then writes only those
  // below them; a walk down from the root writes it first; a node taken out of the tree reads
  // its position from it and leaves it.
  void setPositions(int q, int position);
  void deferPositions(int q, int firstByte);
  void writeDeferred(int firstByte);

  int avail_ = 0;
  quint16 parent_[2 * kDicSize] = {};
  quint16 prev_[2 * kDicSize] = {};
  quint16 next_[kMaxHashValue + 1] = {};
  quint16 level_[kDicSize + 256] = {};
  quint16 childCount_[kDicSize + 256] = {};
  quint16 position_[kDicSize + 256] = {};
  quint16 deferredNode_[256] = {};  // kNil: no walk kept back for this first byte
  quint16 deferredPosition_[256] = {};
};

}  // namespace lh5
