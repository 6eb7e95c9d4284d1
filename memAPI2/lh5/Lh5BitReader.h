// Reads bit fields most significant bit first from a bounded input. Past the input's end it yields
// zero bits without touching memory, and records that bits beyond the input were consumed.
#pragma once

#include <QtGlobal>

namespace lh5 {

class BitReader {
public:
  void start(const quint8* in, quint32 size)
  {
    in_ = in;
    size_ = size;
    next_ = 0;
    acc_ = 0;
    bits_ = 0;
    consumed_ = 0;
    refill();
  }

  // The next 16 bits, without consuming them.
  quint32 peek16()
  {
    if (bits_ < 16)
      refill();
    return static_cast<quint32>(acc_ >> 48);
  }

  void skip(int n)
  {
    if (bits_ < n)
      refill();
    acc_ <<= n;
    bits_ -= n;
    consumed_ += static_cast<quint64>(n);
  }

  // Reads an n-bit field (n at most 16).
  quint32 get(int n)
  {
    if (n == 0)
      return 0;
    const quint32 x = peek16() >> (16 - n);
    skip(n);
    return x;
  }

  // True once more bits were consumed than the input holds.
  bool overrun() const { return consumed_ > static_cast<quint64>(size_) * 8u; }

private:
  void refill()
  {
    while (bits_ <= 56) {
      const quint64 byte = next_ < size_ ? in_[next_] : 0u;
      if (next_ < size_)
        ++next_;
      acc_ |= byte << (56 - bits_);
      bits_ += 8;
    }
  }

  const quint8* in_ = nullptr;
  quint32 size_ = 0;
  quint32 next_ = 0;
  quint64 acc_ = 0;
  int bits_ = 0;
  quint64 consumed_ = 0;
};

}  // namespace lh5
