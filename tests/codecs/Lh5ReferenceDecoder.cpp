/*
 * Turns a bit stream back into bytes, block by block, and logs the block sizes and the literals
 * and matches it meets. A block opens with a 16-bit code count and three prefix codes read in a
 * fixed order: the first decodes the lengths of the second, which covers literals and match
 * lengths, and the third gives match positions. All reads share one bit cursor, so a field skipped
 * or read twice shifts everything after it. A failure returns early with ok still false and the
 * output so far.
 */
#include "Lh5ReferenceDecoder.h"

#include <array>
#include <cstddef>

namespace lh5ref {

namespace {

constexpr int NC = 510;
constexpr int NP = 14;
constexpr int NT = 19;
constexpr int kWindow = 8192;

class Bits {
public:
  explicit Bits(const std::vector<uint8_t>& in) : in_(in) {}
  int bit()
  {
    const size_t byte = pos_ / 8;
    // Past the end this gives zero bits while the position keeps counting, so pastEnd can report
    // the overrun later.
    const int b = byte < in_.size() ? (in_[byte] >> (7 - pos_ % 8)) & 1 : 0;
    ++pos_;
    return b;
  }
  uint32_t field(int n)
  {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
      v = (v << 1) | static_cast<uint32_t>(bit());
    return v;
  }
  bool pastEnd() const { return pos_ > in_.size() * 8; }

private:
  const std::vector<uint8_t>& in_;
  size_t pos_ = 0;
};

// A canonical prefix code given by its lengths; a code with one symbol and no lengths takes 0 bits.
class Canonical {
public:
  bool setLengths(const std::vector<int>& lengths)
  {
    // The literal and position codes are refilled for every block; a single symbol left from the
    // last one would override the new lengths.
    single_ = -1;
    count_.fill(0);
    symbols_.clear();
    for (int len : lengths) {
      if (len < 0 || len > 16)
        return false;
      ++count_[len];
    }
    count_[0] = 0;
    long room = 1;
    for (int len = 1; len <= 16; ++len) {
      // Counts the unassigned codes of this length, and must end at exactly 0. Lengths 1, 2, 2
      // give 2-1=1, then 2-2=0; all-zero lengths leave room and are refused.
      room = room * 2 - count_[len];
      if (room < 0)
        return false;
    }
    if (room != 0)
      return false;
    for (int len = 1; len <= 16; ++len)
      for (size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] == len)
          symbols_.push_back(static_cast<int>(s));
    return true;
  }
  void setSingle(int symbol) { single_ = symbol; }
  int decode(Bits& bits) const
  {
    if (single_ >= 0)
      return single_;
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= 16; ++len) {
      code |= bits.bit();
      const int n = count_[len];
      // With lengths 2, 1, 2 the symbols are ordered 1, 0, 2. Bits 11 miss at length 1, then code
      // 3 less first 2 plus index 1 picks symbol 2.
      if (code - first < n)
        return symbols_[static_cast<size_t>(index + code - first)];
      index += n;
      first = (first + n) << 1;
      code <<= 1;
    }
    return -1;
  }

private:
  int single_ = -1;
  std::array<int, 17> count_{};
  std::vector<int> symbols_;
};

bool readSmallLengths(Bits& bits, int alphabet, int countBits, bool zeroRunAfterThird, Canonical& code)
{
  const int n = static_cast<int>(bits.field(countBits));
  if (n == 0) {
    const int symbol = static_cast<int>(bits.field(countBits));
    if (symbol >= alphabet)
      return false;
    code.setSingle(symbol);
    return true;
  }
  if (n > alphabet)
    return false;
  std::vector<int> lengths(static_cast<size_t>(alphabet), 0);
  int i = 0;
  while (i < n) {
    int len = static_cast<int>(bits.field(3));
    if (len == 7) {
      // A field of 7 goes on in unary: each 1 bit adds one, and a 0 bit ends it.
      while (bits.bit() == 1) {
        if (++len > 16)
          return false;
      }
    }
    lengths[static_cast<size_t>(i++)] = len;
    if (zeroRunAfterThird && i == 3) {
      const int zeros = static_cast<int>(bits.field(2));
      i += zeros;
      if (i > alphabet)
        return false;
    }
  }
  return code.setLengths(lengths);
}

bool readLiteralLengths(Bits& bits, const Canonical& tcode, Canonical& code)
{
  const int n = static_cast<int>(bits.field(9));
  if (n == 0) {
    const int symbol = static_cast<int>(bits.field(9));
    if (symbol >= NC)
      return false;
    code.setSingle(symbol);
    return true;
  }
  if (n > NC)
    return false;
  std::vector<int> lengths(NC, 0);
  int i = 0;
  while (i < n) {
    const int t = tcode.decode(bits);
    if (t < 0)
      return false;
    int zeros = 0;
    if (t == 0)
      zeros = 1;
    else if (t == 1)
      zeros = static_cast<int>(bits.field(4)) + 3;
    else if (t == 2)
      zeros = static_cast<int>(bits.field(9)) + 20;
    else
      lengths[static_cast<size_t>(i++)] = t - 2;
    i += zeros;
    // A zero run may end exactly at the declared count but not cross it.
    if (i > n)
      return false;
  }
  return code.setLengths(lengths);
}

}  // namespace

Result decode(const std::vector<uint8_t>& body, uint32_t length)
{
  Result r;
  Bits bits(body);
  std::vector<uint8_t> window(kWindow, 0x20);
  size_t wpos = 0;
  Canonical ccode, pcode;
  int left = 0;
  while (r.data.size() < length) {
    if (left == 0) {
      left = static_cast<int>(bits.field(16));
      if (left == 0)
        return r;
      r.blockSizes.push_back(left);
      Canonical tcode;
      if (!readSmallLengths(bits, NT, 5, true, tcode) || !readLiteralLengths(bits, tcode, ccode) ||
          !readSmallLengths(bits, NP, 4, false, pcode))
        return r;
    }
    --left;
    const int c = ccode.decode(bits);
    if (c < 0)
      return r;
    if (c < 256) {
      r.codes.push_back({false, c, 0, 0});
      r.data.push_back(static_cast<uint8_t>(c));
      window[wpos++ % kWindow] = static_cast<uint8_t>(c);
      continue;
    }
    const int len = c - 253;
    const int k = pcode.decode(bits);
    if (k < 0)
      return r;
    int value = k;
    // Symbol 10 gives 512 plus 9 bits, so values 512 to 1023.
    if (k > 1)
      value = (1 << (k - 1)) + static_cast<int>(bits.field(k - 1));
    r.codes.push_back({true, 0, len, value + 1});
    for (int i = 0; i < len; ++i) {
      // Byte by byte, so a match may read bytes it has just written; before any output it reads
      // 0x20.
      const uint8_t b = window[(wpos + kWindow - static_cast<size_t>(value) - 1) % kWindow];
      r.data.push_back(b);
      window[wpos++ % kWindow] = b;
    }
  }
  if (bits.pastEnd())
    return r;
  // The last match may overshoot the length, so the surplus is cut here.
  r.data.resize(length);
  r.ok = true;
  return r;
}

Result decodeStream(const std::vector<uint8_t>& stream)
{
  if (stream.size() < 4)
    return {};
  const uint32_t length =
      (uint32_t(stream[0]) << 24) | (uint32_t(stream[1]) << 16) | (uint32_t(stream[2]) << 8) | stream[3];
  return decode(std::vector<uint8_t>(stream.begin() + 4, stream.end()), length);
}

}  // namespace lh5ref
