// An independent decoder of the published lh5 block format (8192-byte dictionary, 510 literal-and-
// length codes, 14 position codes), decoding canonical codes bit by bit without look-up tables. The
// tests run the codec's streams through it with the 4-byte length word taken off, and read from it
// the block sizes and the codes of a stream.
#pragma once

#include <cstdint>
#include <vector>

namespace lh5ref {

struct Code {
  bool match = false;
  int literal = 0;  // for a literal
  int length = 0;  // for a match: 3..256
  int distance = 0;  // for a match: 1..8192
};

struct Result {
  bool ok = false;
  std::vector<uint8_t> data;
  std::vector<int> blockSizes;
  std::vector<Code> codes;
};

// Decodes blocks from body (the bit stream behind the length word) until length bytes are out.
Result decode(const std::vector<uint8_t>& body, uint32_t length);

// Convenience: takes a whole codec stream, header included.
Result decodeStream(const std::vector<uint8_t>& stream);

}  // namespace lh5ref
