// A data record of the container writer: its stored key and its own copy of the payload, padded
// with a zero byte to an even length.
#pragma once

#include "memAPI2/container/CSmtRecHdr.h"

class CSmtMemRec : public CSmtRecHdr {
public:
  CSmtMemRec(quint16 key, const void* data, quint32 size);
  ~CSmtMemRec() override;

  // False when the payload could not be copied.
  bool IsValid() const { return m_data != nullptr || m_hdr.length == 0; }

  // Appends a new data record at the end of this record's sibling chain.
  void AddData(quint16 key, const void* data, quint32 size) override;

protected:
  quint32 OwnSize() override;
  quint32 AssembleOwn(quint8* out, quint32 position) override;

private:
  quint8* m_data = nullptr;
};
