// The encoder's match finder against the reference finder that writes every ancestor's position
// at once: driven through the same window, step by step as the encoder drives it, both must find
// the same match length and position at every position of seeded inputs of many shapes.
#include "CodecTestData.h"
#include "Lh5ReferenceMatchFinder.h"

#include "memAPI2/lh5/Lh5MatchFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using namespace codectest;

namespace {

using lh5::kDicSize;
using lh5::kMaxMatch;

struct Found {
  int length;
  int position;
  bool operator==(const Found& o) const { return length == o.length && position == o.position; }
};

// The encoder's main loop (window fill, slide, lazy-match skipping and clipping) with a finder of
// either kind; returns what the finder found after each insertion.
template <class Finder>
std::vector<Found> findAll(const Bytes& in)
{
  auto f = std::make_unique<Finder>();
  std::vector<Found> found;
  size_t next = 0;
  int lookAhead = 0;
  auto readInput = [&](int at, int maxCount) {
    const int n = int(std::min<size_t>(in.size() - next, size_t(maxCount)));
    std::memcpy(&f->text[at], in.data() + next, size_t(n));
    next += size_t(n);
    return n;
  };
  auto insert = [&] {
    f->insertNode();
    found.push_back({f->matchLength, f->matchPosition});
  };
  auto advance = [&] {
    if (++f->pos == 2 * kDicSize) {
      std::memmove(&f->text[0], &f->text[kDicSize], kDicSize + kMaxMatch);
      lookAhead += readInput(kDicSize + kMaxMatch, kDicSize);
      f->pos = kDicSize;
    }
    f->deleteNode();
    insert();
  };
  auto clip = [&] { f->matchLength = std::min(f->matchLength, lookAhead); };
  if (in.empty())
    return found;
  f->init();
  f->pos = kDicSize + kMaxMatch;
  std::memset(&f->text[f->pos], 0x20, kDicSize);
  lookAhead = readInput(f->pos, kDicSize);
  f->matchLength = 0;
  insert();
  while (lookAhead > 0) {
    int lastLength = f->matchLength;
    --lookAhead;
    advance();
    clip();
    if (!(f->matchLength > lastLength || lastLength < lh5::kThreshold)) {
      lookAhead -= lastLength - 1;
      while (--lastLength > 0)
        advance();
      clip();
    }
  }
  return found;
}

// Inputs the tree finds deep or changing: long and short runs, runs with a period of 2 to 4
// bytes, copies of earlier stretches, 16-bit channel values, text and noise, in seeded mixtures.
Bytes mixture(size_t n, std::mt19937& rng)
{
  Bytes out;
  while (out.size() < n) {
    switch (rng() % 6) {
    case 0:
      out.insert(out.end(), 1 + rng() % 700, quint8(rng() % 3));
      break;
    case 1: {
      const int period = 2 + int(rng() % 3);
      quint8 unit[4];
      for (int i = 0; i < period; ++i)
        unit[i] = quint8(rng() % 5 == 0 ? rng() : rng() % 2);
      for (int k = int(1 + rng() % 300); k > 0; --k)
        out.insert(out.end(), unit, unit + period);
      break;
    }
    case 2:
      if (!out.empty()) {
        const size_t from = rng() % out.size();
        const size_t length = std::min<size_t>(1 + rng() % 400, out.size() - from);
        for (size_t i = 0; i < length; ++i)
          out.push_back(out[from + i]);
      }
      break;
    case 3: {
      const Bytes s = sceneLike(1 + rng() % 600, rng());
      out.insert(out.end(), s.begin(), s.end());
      break;
    }
    case 4: {
      const Bytes s = textLike(1 + rng() % 200, rng());
      out.insert(out.end(), s.begin(), s.end());
      break;
    }
    default: {
      const Bytes s = randomBytes(1 + rng() % 64, rng());
      out.insert(out.end(), s.begin(), s.end());
      break;
    }
    }
  }
  out.resize(n);
  return out;
}

void expectSameMatches(const Bytes& in, const char* what, size_t index)
{
  const std::vector<Found> ours = findAll<lh5::MatchFinder>(in);
  const std::vector<Found> reference = findAll<lh5ref::ReferenceMatchFinder>(in);
  ASSERT_EQ(ours.size(), reference.size()) << what << " " << index;
  const auto first = std::mismatch(ours.begin(), ours.end(), reference.begin());
  if (first.first != ours.end()) {
    const size_t at = size_t(first.first - ours.begin());
    FAIL() << what << " " << index << " (" << in.size() << " bytes): insertion " << at << " found length "
           << first.first->length << " at " << first.first->position << ", the reference length "
           << first.second->length << " at " << first.second->position;
  }
}

}  // namespace

TEST(Lh5MatchFinder, FindsWhatTheReferenceFindsInEveryKindOfInput)
{
  const std::pair<const char*, Bytes (*)(size_t, uint32_t)> kinds[] = {
      {"random", randomBytes}, {"text", textLike}, {"scene", sceneLike}};
  size_t index = 0;
  for (const auto& kind : kinds)
    for (const size_t n : {1u, 2u, 3u, 257u, 1023u, 1024u, 1025u, 1279u, 2048u, 2303u, 5332u, 9000u}) {
      expectSameMatches(kind.second(n, uint32_t(n * 31 + index)), kind.first, index);
      ++index;
    }
  for (const size_t n : {1u, 4u, 255u, 256u, 300u, 1024u, 3000u}) {
    expectSameMatches(equalBytes(n, 0), "equal", index);
    ++index;
  }
}

TEST(Lh5MatchFinder, FindsWhatTheReferenceFindsInSeededMixtures)
{
  std::mt19937 rng(20261217);
  for (size_t i = 0; i < 300; ++i) {
    const size_t n = i % 10 == 0 ? 4000 + rng() % 12000 : rng() % 6000;
    expectSameMatches(mixture(n, rng), "mixture", i);
  }
}
