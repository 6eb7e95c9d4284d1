// The scene codec: an LZ77 + static-Huffman stream of the lh5 kind behind a 32-bit big-endian length.
//
//   stream = u32 big-endian uncompressed length, then lh5 blocks (1024-byte dictionary, matches of
//            3..255 bytes), then 16 zero bits of which only completed bytes are written.
//
// Both functions check every byte they touch against the sizes given: the encoder never writes past
// its destination, the decoder never reads past its source nor writes past its destination.
#pragma once

#include <QtGlobal>

// Compresses length bytes of source into destination (capacity bytes of room). Returns the stream's
// length in bytes, header included; for a length of 0 the 4-byte header is written and 0 returned.
// Returns -1, with the destination's contents unspecified, when the stream does not fit, when the
// length is negative or when the work area cannot be had.
qint32 mem_Lh5Comp(const void* source, qint32 length, void* destination, quint32 capacity);

// Room that is always enough for the stream of length input bytes.
quint32 mem_Lh5CompBound(quint32 length);

// Expands the stream of sourceLength bytes at source into destination (capacity bytes of room).
// Returns the uncompressed length from the header, or -1 when the stream is truncated or corrupt or
// its length exceeds the capacity; on failure the destination is left untouched.
qint32 mem_Lh5Decomp(const void* source, quint32 sourceLength, void* destination, quint32 capacity);

// Reads the uncompressed length from the header of a stream; false when fewer than 4 bytes are given.
bool mem_Lh5StreamLength(const void* source, quint32 sourceLength, quint32* length);

// The codec's fill and copy (source first); the copy runs from the lowest address up.
void mem_fill_byte(void* destination, quint32 count, quint8 value);
void mem_copy_byte(const void* source, void* destination, quint32 count);
