#include "memAPI2/lh5/Lh5MatchFinder.h"

namespace lh5 {

void MatchFinder::init()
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
  for (int c = 0; c < 256; ++c)
    deferredNode_[c] = kNil;
}

// The kept walks' steps are part of every insertion: written inline into it.
inline void MatchFinder::setPositions(int q, int position)
{
  for (int t = q; t < kDicSize; t = parent_[t])
    position_[t] = static_cast<quint16>(position);
}

inline void MatchFinder::writeDeferred(int firstByte)
{
  const int q = deferredNode_[firstByte];
  if (q == kNil)
    return;
  deferredNode_[firstByte] = kNil;
  setPositions(q, deferredPosition_[firstByte]);
}

inline void MatchFinder::deferPositions(int q, int firstByte)
{
  int kept = deferredNode_[firstByte];
  if (kept != kNil) {
    // Both walks end at the same root: the kept one writes its position up to the first node
    // the walk from q passes too; from there on the walk from q writes the newer one.
    const quint16 keptPosition = deferredPosition_[firstByte];
    int other = q;
    while (kept != other) {
      if (level_[kept] >= level_[other]) {
        position_[kept] = keptPosition;
        if (level_[kept] == level_[other])
          other = parent_[other];
        kept = parent_[kept];
      } else {
        other = parent_[other];
      }
    }
    deferredNode_[firstByte] = kNil;
  }
  if (q >= kDicSize)
    return;  // a root: there is nothing to write
  deferredNode_[firstByte] = static_cast<quint16>(q);
  deferredPosition_[firstByte] = static_cast<quint16>(pos);
}

int MatchFinder::child(int q, int c)
{
  int r = next_[hash(q, c)];
  parent_[kNil] = static_cast<quint16>(q);  // sentinel: the walk ends at the chain's end
  while (parent_[r] != q)
    r = next_[r];
  return r;
}

void MatchFinder::makeChild(int q, int c, int r)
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

void MatchFinder::split(int old)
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

void MatchFinder::insertNode()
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
    deferPositions(q, text[pos]);
  } else {
    // The walk down from the root reads the positions of this first byte's nodes.
    writeDeferred(text[pos]);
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

void MatchFinder::deleteNode()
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

  // The inner node r has one child left: that child takes r's place and r is freed. The leaf
  // taken out is the string 1024 positions back; its first byte names r's root, whose kept walk
  // may pass r: then r's position is the kept one, and the walk loses r but stays whole.
  const int firstByte = text[pos - kDicSize];
  int t = position_[r];
  const int kept = deferredNode_[firstByte];
  if (kept != kNil) {
    int on = kept;
    while (on < kDicSize && level_[on] > level_[r])
      on = parent_[on];
    if (on == r) {
      t = deferredPosition_[firstByte];
      if (kept == r)
        deferredNode_[firstByte] = static_cast<quint16>(parent_[r] < kDicSize ? parent_[r] : kNil);
    }
  }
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

}  // namespace lh5
