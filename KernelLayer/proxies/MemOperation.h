// One request to a bound object, decoded once from the arguments of process(data, operation,
// flags): what is asked, the record stream a paste reads and a copy writes, the bytes an update
// brought (the meters' levels, the time code), and the flags.
#pragma once

#include "KernelLayer/proxies/MemProxyBasic.h"

class QDataStream;

class TMemOperation {
public:
  TMemOperation(const UINT8* data, int operation, UInt32 flags = 0);

  // The operation as it was given, known or not.
  int code() const { return m_code; }
  UInt32 flags() const { return m_flags; }
  bool is(TMemProxyBasic::EOperation kind) const { return m_code == kind; }
  // One of the five operations of a bound object (0 to 4).
  bool known() const;
  // The operation 0 of a model change: re-read and show the model.
  bool isRegular() const { return m_code == TMemProxyBasic::ERegularCase; }

  // Paste and copy: the record stream given as data (null when none was given). Any other
  // operation carries no stream.
  QDataStream* stream() const;
  // The other operations: the bytes given as data (null when none were given). A paste or a copy
  // carries no bytes.
  const UINT8* bytes() const;

private:
  const UINT8* m_data;
  int m_code;
  UInt32 m_flags;
};
