// The System Exclusive formats of bulk dumps: the bulk request, the bulk dump (header, 8-to-7
// packed data, checksum), the category letters of the library kinds and the checks of a dump
// that came from the device.
#pragma once

#include <QtGlobal>

namespace NS_Bulk {

constexpr int kDeviceNameLength = 8;
// The device name of requests and dumps when the caller gives none.
constexpr const char* kDefaultDeviceName = "LM  8D11";
constexpr int kRequestLength = 16;
// Header lengths: every category, 'a' (automix) and 'N'.
constexpr int kHeaderLength = 19;
constexpr int kHeaderLengthAutomix = 21;
constexpr int kHeaderLengthN = 25;
// The part of the count before the data is the header length minus the first six bytes.
constexpr int kCountStart = 6;
// At most this many 8-bit bytes travel in one dump message.
constexpr int kDataBlockSize = 3072;
constexpr int kMaxCount = (1 << 14) - 1;
constexpr int kConsoleTxRxBufferSize = 4096;
// Room for a request when fetching, for a full dump message when sending.
constexpr int kFinalLimitFetch = 32;
constexpr int kFinalLimitSend = 3639;
// Bulk indexes of current (edit) data and of the alternative current data.
constexpr int kCurrentDataIndex = 256;
constexpr int kAlternativeIndex = 8192;
// The largest count convert7to8 and convert8to7 accept.
constexpr int kMaxCodecBytes = 32767;

// The header length of a category letter (19, 21 or 25).
int headerLength(unsigned char letter);
// The header length minus the six bytes before the count's range (13, 15 or 19).
inline int headerSkipBytes(unsigned char letter)
{
  return headerLength(letter) - kCountStart;
}

// (-(sum of the bytes)) & 0x7F; 0 for no bytes or a null pointer.
quint8 checksum(const quint8* data, long nBytes);

// The fields of a bulk dump from the device, all checked against the message.
struct TBulkDumpFields {
  int device = 0;  // n of the status byte
  unsigned char letter = 0;
  int wireIndex = 0;  // the index as it travels
  int count = 0;  // bytes from byte 6 up to the checksum
  int currentBlock = 0;
  int lastBlock = 0;
  int dataOffset = 0;  // first packed data byte
  int dataCount = 0;  // packed data bytes (count - headerSkipBytes)
  bool checksumGood = false;
};

// Reads and checks the header of a bulk dump of `length` bytes: F0 43 0n 7E, a count whose
// checksum byte and closing F7 lie inside the message (F7 right after the checksum), a count that
// covers the header of its letter. Fills `fields` and returns true; false (fields unspecified) for
// a message that is not such a dump. The checksum is reported, not required.
// Unpacking fields.dataCount bytes from fields.dataOffset stays inside the message, and in place
// the unpacked bytes never pass the packed ones.
bool parseBulkDump(const quint8* message, int length, TBulkDumpFields& fields);

// The category letter of a library kind; 0 for a kind without one.
unsigned char categoryLetterOfKind(int libKind);

}  // namespace NS_Bulk
