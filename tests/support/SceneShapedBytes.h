// Seeded bytes shaped like a scene record, for the codec's tests and benchmarks: runs of one 16-bit
// big-endian parameter value over the channels, mostly defaults, now and then a changed value and
// a channel name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<uint8_t> sceneShapedBytes(size_t n, uint32_t seed)
{
  std::mt19937 rng(seed);
  std::vector<uint8_t> out;
  out.reserve(n);
  while (out.size() < n) {
    const uint16_t value = static_cast<uint16_t>(rng() % 4 == 0 ? rng() % 1024 : (rng() % 3) * 64);
    const int channels = 1 + static_cast<int>(rng() % 48);
    for (int c = 0; c < channels; ++c) {
      const uint16_t v = rng() % 23 == 0 ? static_cast<uint16_t>(rng()) : value;
      out.push_back(static_cast<uint8_t>(v >> 8));
      out.push_back(static_cast<uint8_t>(v));
    }
    if (rng() % 40 == 0) {
      static const char name[] = "CH NAME ";
      out.insert(out.end(), name, name + 8);
    }
  }
  out.resize(n);
  return out;
}
