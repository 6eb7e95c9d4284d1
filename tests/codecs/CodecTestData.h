// Seeded test inputs for the codec tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace codectest {

using Bytes = std::vector<uint8_t>;

Bytes randomBytes(size_t n, uint32_t seed);
Bytes equalBytes(size_t n, uint8_t value);
Bytes textLike(size_t n, uint32_t seed);
// Something like a scene record: 16-bit big-endian values per channel, mostly defaults, some names.
Bytes sceneLike(size_t n, uint32_t seed);

Bytes compress(const Bytes& in);
// Expands a stream with the codec; ok false when it reports a failure.
Bytes expand(const Bytes& stream, bool* ok);

Bytes readFile(const std::string& path);
std::string fixtureDir();

}  // namespace codectest
