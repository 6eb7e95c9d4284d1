// The kinds of device message the server's reader refuses (DeviceInputRefusalData.cpp holds what
// each one says). A refused message changes nothing; the reader counts it and logs the first of
// each kind under tovra.midi (platform/diagnostics/InputRefusals.h).
#pragma once

namespace NS_DeviceInput {

enum TRefusal : int {
  kAccepted = 0,
  kNotForThisDevice,  // another maker, model or device number
  kNotFramed,  // not F0 to a single F7 at its end
  kEightBitByte,  // a byte above 7F between F0 and F7
  kWrongLength,  // too short, or of another length than its kind has
  kUnknownKind,  // a kind of message the editor does not read
  kUnknownElement,  // an element beyond the model's
  kValueCount,  // values that do not fit the parameters and channels named
  kBadChecksum,  // a bulk dump whose checksum is wrong
  kDumpFraming,  // a bulk dump whose count or block numbers do not fit its bytes
  kDumpEntry,  // a bulk dump of an entry outside its library's entries
  kUnknownLibrary,  // a dump or function reply of a library the editor does not keep
  kBlockOutOfOrder,  // a block that does not follow the block received before
  kIndexTableSize,  // an index table larger than a table can be
  kUnaskedDump,  // a bulk dump that no request waits for (a late reply among them)
  kRefusalKinds
};

// What was wrong with a refused message of each kind, for the log.
extern const char* const s_refusalSentences[kRefusalKinds];

}  // namespace NS_DeviceInput
