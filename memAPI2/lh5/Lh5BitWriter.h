// Writes bit fields most significant bit first; completed bytes go to a bounded output.
#pragma once

#include <QtGlobal>

namespace lh5 {

class BitWriter {
public:
  void start(quint8* out, quint32 capacity, quint32 written)
  {
    out_ = out;
    capacity_ = capacity;
    count_ = written;
    acc_ = 0;
    bits_ = 0;
    overflow_ = false;
  }

  // Writes the low n bits of x (n at most 16).
  void put(int n, quint32 x)
  {
    if (n == 0)
      return;
    acc_ = (acc_ << n) | (x & ((1u << n) - 1u));
    bits_ += n;
    while (bits_ >= 8) {
      bits_ -= 8;
      putByte(static_cast<quint8>(acc_ >> bits_));
    }
    acc_ &= (1u << bits_) - 1u;
  }

  // Bytes written so far (completed bytes only); the incomplete byte is never written.
  quint32 count() const { return count_; }
  bool overflow() const { return overflow_; }

private:
  void putByte(quint8 byte)
  {
    if (count_ < capacity_)
      out_[count_++] = byte;
    else
      overflow_ = true;
  }

  quint8* out_ = nullptr;
  quint32 capacity_ = 0;
  quint32 count_ = 0;
  quint32 acc_ = 0;
  int bits_ = 0;
  bool overflow_ = false;
};

}  // namespace lh5
