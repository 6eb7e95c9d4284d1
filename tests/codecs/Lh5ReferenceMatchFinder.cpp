#include "Lh5ReferenceMatchFinder.h"

namespace lh5ref {

void ReferenceMatchFinder::init()
{
  for (int i = kDicSize; i < kDicSize + 256; ++i) {
    level_[i] = 1;
    position_[i] = kNil;
  }
  for (int i = kDicSize; i < 2 * kDicSize; ++i)
    parent_[i] = kNil;
  avail_ = 1;
  for (int i = 1; i < kDicSize - 1; ++i)
    next_[i] = static_cast<quint16>(i + 1);
  next_[kDicSize - 1] = kNil;
  for (int i = 2 * kDicSize; i <= kMaxHashValue; ++i)
    next_[i] = kNil;
}

int ReferenceMatchFinder::child(int q, int c)
{
  int r = next_[hash(q, c)];
  parent_[kNil] = static_cast<quint16>(q);  // sentinel: the walk ends at the chain's end
  while (parent_[r] != q)
    r = next_[r];
  return r;
}

void ReferenceMatchFinder::makeChild(int q, int c, int r)
{
  const int h = hash(q, c);
  const int t = next_[h];
  next_[h] = static_cast<quint16>(r);
  next_[r] = static_cast<quint16>(t);
  prev_[t] = static_cast<quint16>(r);
  prev_[r] = static_cast<quint16>(h);
  parent_[r] = static_cast<quint16>(q);
  ++childCount_[q];
}

void ReferenceMatchFinder::split(int old)
{
  const int fresh = avail_;
  avail_ = next_[fresh];
  childCount_[fresh] = 0;
  int t = prev_[old];
  prev_[fresh] = static_cast<quint16>(t);
  next_[t] = static_cast<quint16>(fresh);
  t = next_[old];
  next_[fresh] = static_cast<quint16>(t);
  prev_[t] = static_cast<quint16>(fresh);
  parent_[fresh] = parent_[old];
  level_[fresh] = static_cast<quint16>(matchLength);
  position_[fresh] = static_cast<quint16>(pos);
  makeChild(fresh, text[matchPosition + matchLength], old);
  makeChild(fresh, text[pos + matchLength], pos);
}

void ReferenceMatchFinder::insertNode()
{
  int q;
  int r;
  if (matchLength >= 4) {
    // The string at pos shares at least matchLength - 1 bytes with the one after the last match:
    // start below the deepest node of that string that is shorter than this.
    --matchLength;
    r = (matchPosition + 1) | kDicSize;
    while ((q = parent_[r]) == kNil)
      r = next_[r];  // a leaf replaced after a full-length match links to its successor
    while (level_[q] >= matchLength) {
      r = q;
      q = parent_[q];
    }
    for (int t = q; t < kDicSize; t = parent_[t])
      position_[t] = static_cast<quint16>(pos);
  } else {
    q = text[pos] + kDicSize;
    const int c = text[pos + 1];
    r = child(q, c);
    if (r == kNil) {
      makeChild(q, c, pos);
      matchLength = 1;
      return;
    }
    matchLength = 2;
  }

  for (;;) {
    int limit;
    if (r >= kDicSize) {
      limit = kMaxMatch;
      matchPosition = r;
    } else {
      limit = level_[r];
      matchPosition = position_[r];
    }
    if (matchPosition >= pos)
      matchPosition -= kDicSize;
    const quint8* a = &text[pos + matchLength];
    const quint8* b = &text[matchPosition + matchLength];
    while (matchLength < limit) {
      if (*a != *b) {
        split(r);
        return;
      }
      ++matchLength;
      ++a;
      ++b;
    }
    if (matchLength >= kMaxMatch)
      break;
    position_[r] = static_cast<quint16>(pos);
    q = r;
    r = child(q, *a);
    if (r == kNil) {
      makeChild(q, *a, pos);
      return;
    }
    ++matchLength;
  }

  // A full-length match: the new leaf takes the old leaf's place, which keeps a link to it.
  int t = prev_[r];
  prev_[pos] = static_cast<quint16>(t);
  next_[t] = static_cast<quint16>(pos);
  t = next_[r];
  next_[pos] = static_cast<quint16>(t);
  prev_[t] = static_cast<quint16>(pos);
  parent_[pos] = static_cast<quint16>(q);
  parent_[r] = kNil;
  next_[r] = static_cast<quint16>(pos);
}

void ReferenceMatchFinder::deleteNode()
{
  if (parent_[pos] == kNil)
    return;
  int r = prev_[pos];
  int s = next_[pos];
  next_[r] = static_cast<quint16>(s);
  prev_[s] = static_cast<quint16>(r);
  r = parent_[pos];
  parent_[pos] = kNil;
  if (r >= kDicSize || --childCount_[r] > 1)
    return;

  // The inner node r has one child left: that child takes r's place and r is freed.
  int t = position_[r];
  if (t >= pos)
    t -= kDicSize;
  s = child(r, text[t + level_[r]]);
  t = prev_[s];
  int u = next_[s];
  next_[t] = static_cast<quint16>(u);
  prev_[u] = static_cast<quint16>(t);
  t = prev_[r];
  next_[t] = static_cast<quint16>(s);
  prev_[s] = static_cast<quint16>(t);
  t = next_[r];
  prev_[t] = static_cast<quint16>(s);
  next_[s] = static_cast<quint16>(t);
  parent_[s] = parent_[r];
  parent_[r] = kNil;
  next_[r] = static_cast<quint16>(avail_);
  avail_ = r;
}

}  // namespace lh5ref
