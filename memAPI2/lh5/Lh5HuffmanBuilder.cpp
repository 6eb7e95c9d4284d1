#include "memAPI2/lh5/Lh5HuffmanBuilder.h"

namespace lh5 {

void HuffmanBuilder::siftDown(int i)
{
  const int k = heap_[i];
  int j;
  while ((j = 2 * i) <= heapSize_) {
    if (j < heapSize_ && freq_[heap_[j]] > freq_[heap_[j + 1]])
      ++j;
    if (freq_[k] <= freq_[heap_[j]])
      break;
    heap_[i] = heap_[j];
    i = j;
  }
  heap_[i] = static_cast<qint16>(k);
}

void HuffmanBuilder::countLengths(int root)
{
  // Depth-first walk, left before right; a depth above 16 counts as 16.
  struct Frame {
    quint16 node;
    quint16 depth;
  };
  Frame stack[2 * kNC];
  int top = 0;
  stack[top++] = {static_cast<quint16>(root), 0};
  while (top > 0) {
    const Frame f = stack[--top];
    if (f.node < n_) {
      ++lenCount_[f.depth < kMaxCodeLen ? f.depth : kMaxCodeLen];
    } else {
      const quint16 d = static_cast<quint16>(f.depth + 1);
      stack[top++] = {right_[f.node], d};
      stack[top++] = {left_[f.node], d};
    }
  }
}

void HuffmanBuilder::makeLengths(int root)
{
  for (quint16& c : lenCount_)
    c = 0;
  countLengths(root);

  // A block holds at most 1800 codes, so no code is longer than 15 bits and this loop never runs;
  // it keeps the code complete should a depth above 16 ever be counted.
  quint32 cum = 0;
  for (int i = kMaxCodeLen; i > 0; --i)
    cum += static_cast<quint32>(lenCount_[i]) << (kMaxCodeLen - i);
  while (cum > (1u << kMaxCodeLen)) {
    --lenCount_[kMaxCodeLen];
    for (int i = kMaxCodeLen - 1; i > 0; --i) {
      if (lenCount_[i] != 0) {
        --lenCount_[i];
        lenCount_[i + 1] += 2;
        break;
      }
    }
    --cum;
  }

  // The symbols were noted into code_ in the order they left the heap: least frequent first.
  const quint16* sorted = code_;
  for (int i = kMaxCodeLen; i > 0; --i) {
    for (int k = lenCount_[i]; k > 0; --k)
      len_[*sorted++] = static_cast<quint8>(i);
  }
}

void HuffmanBuilder::makeCodes()
{
  quint16 start[kMaxCodeLen + 2];
  start[0] = 0;
  start[1] = 0;
  for (int i = 1; i <= kMaxCodeLen; ++i)
    start[i + 1] = static_cast<quint16>((start[i] + lenCount_[i]) << 1);
  for (int i = 0; i < n_; ++i)
    code_[i] = len_[i] == 0 ? 0 : start[len_[i]]++;
}

int HuffmanBuilder::build(int n, quint16* freq, quint8* len, quint16* code)
{
  n_ = n;
  freq_ = freq;
  len_ = len;
  code_ = code;
  heapSize_ = 0;
  heap_[1] = 0;
  for (int i = 0; i < n; ++i) {
    len[i] = 0;
    if (freq[i] != 0)
      heap_[++heapSize_] = static_cast<qint16>(i);
  }
  if (heapSize_ < 2) {
    for (int i = 0; i < n; ++i)
      code[i] = 0;
    return heap_[1];
  }
  for (int i = heapSize_ / 2; i >= 1; --i)
    siftDown(i);

  quint16* noted = code;
  int avail = n;
  int k = 0;
  do {
    const int i = heap_[1];
    if (i < n)
      *noted++ = static_cast<quint16>(i);
    heap_[1] = heap_[heapSize_--];
    siftDown(1);
    const int j = heap_[1];
    if (j < n)
      *noted++ = static_cast<quint16>(j);
    k = avail++;
    freq[k] = static_cast<quint16>(freq[i] + freq[j]);
    heap_[1] = static_cast<qint16>(k);
    siftDown(1);
    left_[k] = static_cast<quint16>(i);
    right_[k] = static_cast<quint16>(j);
  } while (heapSize_ > 1);

  makeLengths(k);
  makeCodes();
  return k;
}

}  // namespace lh5
