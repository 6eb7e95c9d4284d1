// The encoder's match finder as it was before its ancestor walks were kept back: every insertion
// writes its position into all the ancestors of its node at once. Kept as the reference that the
// codec's finder must agree with, match for match.
#pragma once

#include "memAPI2/lh5/Lh5Params.h"

#include <QtGlobal>

namespace lh5ref {

class ReferenceMatchFinder {
public:
  static constexpr int kNil = 0;
  static constexpr int kDicBits = lh5::kDicBits;
  static constexpr int kDicSize = lh5::kDicSize;
  static constexpr int kMaxMatch = lh5::kMaxMatch;
  static constexpr int kMaxHashValue = 3 * kDicSize + (kDicSize / 512 + 1) * 255;

  void init();
  void insertNode();
  void deleteNode();

  quint8 text[lh5::kTextSize] = {};
  int pos = 0;
  int matchLength = 0;
  int matchPosition = 0;

private:
  static int hash(int q, int c) { return q + (c << (kDicBits - 9)) + 2 * kDicSize; }
  int child(int q, int c);
  void makeChild(int q, int c, int r);
  void split(int old);

  int avail_ = 0;
  quint16 parent_[2 * kDicSize] = {};
  quint16 prev_[2 * kDicSize] = {};
  quint16 next_[kMaxHashValue + 1] = {};
  quint16 level_[kDicSize + 256] = {};
  quint16 childCount_[kDicSize + 256] = {};
  quint16 position_[kDicSize + 256] = {};
};

}  // namespace lh5ref
