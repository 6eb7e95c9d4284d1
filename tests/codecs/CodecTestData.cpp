/*
 * Builds repeatable inputs for the codec tests and wraps the lh5 calls so that they take and
 * return byte vectors. The generators depend only on size and seed or value. compress and expand
 * are meant as a pair: a stream carries its own length, which expand reads first to size its
 * output. Fixtures are read from a directory found through the environment.
 */
#include "CodecTestData.h"

#include "memAPI2/lh5/Lh5Codec.h"
#include "support/SceneShapedBytes.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace codectest {

Bytes randomBytes(size_t n, uint32_t seed)
{
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out)
    b = static_cast<uint8_t>(rng());
  return out;
}

Bytes equalBytes(size_t n, uint8_t value)
{
  return Bytes(n, value);
}

Bytes textLike(size_t n, uint32_t seed)
{
  static const char* const words[] = {
      "scene",  "channel", "fader", "mute",    "gate",  "compressor", "equaliser", "reverb", "delay", "pan",
      "stereo", "bus",     "aux",   "send",    "level", "on",         "off",       "the",    "of",    "and",
      "input",  "output",  "patch", "library", "store", "recall",     "title",     "Hall",   "Room",  "Plate"};
  std::mt19937 rng(seed);
  Bytes out;
  out.reserve(n);
  while (out.size() < n) {
    const std::string w = words[rng() % (sizeof words / sizeof *words)];
    out.insert(out.end(), w.begin(), w.end());
    const uint32_t r = rng() % 16;
    // One separator in sixteen is a newline and one a comma, on average; the rest are spaces.
    out.push_back(r == 0 ? '\n' : r == 1 ? ',' : ' ');
  }
  // The last word may run past n, so the surplus is cut off.
  out.resize(n);
  return out;
}

Bytes sceneLike(size_t n, uint32_t seed)
{
  return sceneShapedBytes(n, seed);
}

Bytes compress(const Bytes& in)
{
  Bytes out(mem_Lh5CompBound(static_cast<quint32>(in.size())));
  const qint32 n = mem_Lh5Comp(in.data(), static_cast<qint32>(in.size()), out.data(), static_cast<quint32>(out.size()));
  if (n < 0)
    return {};
  // An empty input always gives a stream of four bytes, whatever count came back.
  out.resize(in.empty() ? 4 : static_cast<size_t>(n));
  return out;
}

Bytes expand(const Bytes& stream, bool* ok)
{
  quint32 length = 0;
  // The 64 MiB limit is checked before allocating, so a damaged length cannot demand a huge
  // buffer.
  if (!mem_Lh5StreamLength(stream.data(), static_cast<quint32>(stream.size()), &length) || length > (64u << 20)) {
    *ok = false;
    return {};
  }
  Bytes out(length);
  const qint32 n = mem_Lh5Decomp(stream.data(), static_cast<quint32>(stream.size()), out.data(), length);
  *ok = n == static_cast<qint32>(length);
  return out;
}

Bytes readFile(const std::string& path)
{
  // A file that cannot be opened gives an empty vector, not an error.
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string fixtureDir()
{
  const char* src = std::getenv("TOVRA_SOURCE_DIR");
  return std::string(src ? src : ".") + "/tests/codecs/fixtures";
}

}  // namespace codectest
