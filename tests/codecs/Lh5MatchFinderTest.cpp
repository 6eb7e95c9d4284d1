// The encoder's match finder against the plain meaning of a match: driven through the window
// step by step as the encoder drives it, at every insertion it must give the longest run of bytes
// (at most 255) that any string still in the dictionary shares with the one at the insertion, and
// the newest such string; when no string shares the first two bytes, a length of 1. The expected
// match is searched for the brute way, every string in the window looked at (hash chains only
// choose the order and skip strings that cannot share enough).
#include "CodecTestData.h"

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
  int position;  // in the window; not compared for a length of 1
  bool operator==(const Found& o) const { return length == o.length && (length == 1 || position == o.position); }
};

// Every string inserted so far, by its place in the whole input; a string is in the dictionary
// while it is one of the kDicSize - 1 before the one inserted.
class Dictionary {
public:
  explicit Dictionary(size_t inputSize) : m_before2(inputSize + 1, -1), m_before8(inputSize + 1, -1) {}

  // `at` is the string's first byte in the window.
  void add(int place, const quint8* at)
  {
    m_before2[size_t(place)] = m_newest2[key2(at)];
    m_newest2[key2(at)] = place;
    m_before8[size_t(place)] = m_newest8[key8(at)];
    m_newest8[key8(at)] = place;
  }

  // The longest match of the string at `place` among the strings in the dictionary, and the
  // newest string that shares that many bytes.
  Found longest(int place, const quint8* window, int windowStart) const
  {
    const quint8* at = window + (place - windowStart);
    const int oldest = place - kDicSize + 1;
    auto shared = [&](int other) {
      const quint8* b = window + (other - windowStart);
      int n = 0;
      while (n < kMaxMatch && at[n] == b[n])
        ++n;
      return n;
    };
    Found best{1, 0};
    // Strings that share 8 bytes or more first: the newest of the longest wins, and a newer string
    // only replaces the best when it shares more.
    for (int other = m_newest8[key8(at)]; other >= oldest; other = m_before8[size_t(other)]) {
      const quint8* b = window + (other - windowStart);
      if (best.length > 1 && b[best.length] != at[best.length])
        continue;
      const int n = shared(other);
      if (n > best.length) {
        best = {n, other - windowStart};
        if (n == kMaxMatch)
          return best;
      }
    }
    if (best.length >= 8)
      return best;
    best = {1, 0};
    for (int other = m_newest2[key2(at)]; other >= oldest; other = m_before2[size_t(other)]) {
      if (best.length > 1 && window[other - windowStart + best.length] != at[best.length])
        continue;
      const int n = shared(other);
      if (n > best.length)
        best = {n, other - windowStart};
    }
    return best;
  }

private:
  static int key2(const quint8* at) { return at[0] << 8 | at[1]; }
  static int key8(const quint8* at)
  {
    quint32 h = 2166136261u;
    for (int i = 0; i < 8; ++i)
      h = (h ^ at[i]) * 16777619u;
    return int(h & 0xFFFF);
  }

  std::vector<int> m_newest2 = std::vector<int>(1 << 16, -1);
  std::vector<int> m_newest8 = std::vector<int>(1 << 16, -1);
  std::vector<int> m_before2;
  std::vector<int> m_before8;
};

// The encoder's main loop (window fill, slide, lazy-match skipping and clipping); what the finder
// found after each insertion and what the dictionary says it should have found.
struct Walk {
  std::vector<Found> found;
  std::vector<Found> expected;
};

Walk walkThrough(const Bytes& in)
{
  Walk walk;
  auto f = std::make_unique<lh5::MatchFinder>();
  Dictionary dictionary(in.size() + 2 * kDicSize);
  size_t next = 0;
  int lookAhead = 0;
  int windowStart = 0;  // the place in the input of the window's first byte
  auto readInput = [&](int at, int maxCount) {
    const int n = int(std::min<size_t>(in.size() - next, size_t(maxCount)));
    std::memcpy(&f->text[at], in.data() + next, size_t(n));
    next += size_t(n);
    return n;
  };
  auto insert = [&] {
    const int place = windowStart + f->pos;
    walk.expected.push_back(dictionary.longest(place, f->text, windowStart));
    f->insertNode();
    walk.found.push_back({f->matchLength, f->matchPosition});
    dictionary.add(place, &f->text[f->pos]);
  };
  auto advance = [&] {
    if (++f->pos == 2 * kDicSize) {
      std::memmove(&f->text[0], &f->text[kDicSize], kDicSize + kMaxMatch);
      lookAhead += readInput(kDicSize + kMaxMatch, kDicSize);
      f->pos = kDicSize;
      windowStart += kDicSize;
    }
    f->deleteNode();
    insert();
  };
  auto clip = [&] { f->matchLength = std::min(f->matchLength, lookAhead); };
  if (in.empty())
    return walk;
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
  return walk;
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

void expectLongestMatches(const Bytes& in, const char* what, size_t index)
{
  const Walk walk = walkThrough(in);
  ASSERT_EQ(walk.found.size(), walk.expected.size()) << what << " " << index;
  const auto first = std::mismatch(walk.found.begin(), walk.found.end(), walk.expected.begin());
  if (first.first != walk.found.end()) {
    const size_t at = size_t(first.first - walk.found.begin());
    FAIL() << what << " " << index << " (" << in.size() << " bytes): insertion " << at << " found length "
           << first.first->length << " at " << first.first->position << ", the dictionary holds length "
           << first.second->length << " at " << first.second->position;
  }
}

}  // namespace

TEST(Lh5MatchFinder, FindsTheLongestNewestMatchInEveryKindOfInput)
{
  const std::pair<const char*, Bytes (*)(size_t, uint32_t)> kinds[] = {
      {"random", randomBytes}, {"text", textLike}, {"scene", sceneLike}};
  size_t index = 0;
  for (const auto& kind : kinds)
    for (const size_t n : {1u, 2u, 3u, 257u, 1023u, 1024u, 1025u, 1279u, 2048u, 2303u, 5332u, 9000u}) {
      expectLongestMatches(kind.second(n, uint32_t(n * 31 + index)), kind.first, index);
      ++index;
    }
  for (const size_t n : {1u, 4u, 255u, 256u, 300u, 1024u, 3000u}) {
    expectLongestMatches(equalBytes(n, 0), "equal", index);
    ++index;
  }
}

TEST(Lh5MatchFinder, FindsTheLongestNewestMatchInSeededMixtures)
{
  std::mt19937 rng(20261217);
  for (size_t i = 0; i < 300; ++i) {
    const size_t n = i % 10 == 0 ? 4000 + rng() % 12000 : rng() % 6000;
    expectLongestMatches(mixture(n, rng), "mixture", i);
  }
}
