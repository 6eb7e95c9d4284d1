// Parameters of the scene codec's lh5 stream: a 1024-byte dictionary and matches of 3 to 255 bytes.
#pragma once

namespace lh5 {

constexpr int kDicBits = 10;
constexpr int kDicSize = 1 << kDicBits;  // 1024: distances 1..1024
constexpr int kMaxMatch = 255;  // longest match
constexpr int kThreshold = 3;  // shortest match
constexpr int kNC = 256 + kMaxMatch + 1 - kThreshold;  // 509 literal-and-length codes
constexpr int kNP = kDicBits + 1;  // 11 position codes
constexpr int kNT = 16 + 3;  // 19 codes of the code-length coding
constexpr int kNPT = kNT;  // shared length/code arrays of the NT and NP alphabets
constexpr int kCBit = 9;  // width of the NC length count
constexpr int kTBit = 5;  // width of the NT length count
constexpr int kPBit = 4;  // width of the NP length count
constexpr int kMaxCodeLen = 16;

constexpr int kTextSize = 2 * kDicSize + kMaxMatch;  // 2303: the encoder's text window
constexpr int kBufSize = 2048;  // pending-code buffer of one block
constexpr int kHeaderSize = 4;  // big-endian uncompressed length in front
constexpr int kFillByte = 0x20;  // contents of the window before the first byte

constexpr int kCTableBits = 12;  // decoder look-up widths
constexpr int kPTTableBits = 8;

}  // namespace lh5
