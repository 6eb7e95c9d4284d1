// A category of data records, or a root of categories (kind 0), of the container writer. Its
// children (data records, or categories for a root) are chained through their next links and owned.
#pragma once

#include "memAPI2/container/CSmtRecHdr.h"

class CSmtFile : public CSmtRecHdr {
public:
  CSmtFile(quint8 kind, quint16 streamId);
  ~CSmtFile() override;

  bool IsRoot() const { return m_cat.flags == smt::kFlagRoot; }

  // Appends a data record with the stored key as the last child.
  void AddData(quint16 key, const void* data, quint32 size) override;

  // Adds one record of a kind and index: a root opens a new category whenever the kind differs
  // from the kind it opened last; a category takes only its own kind. Returns the size, or 0 when
  // the record is rejected.
  quint32 AddRecord(quint8 kind, quint16 index, const void* data, quint32 size);

  _cat_rec_hdr m_cat;
  CSmtRecHdr* m_first = nullptr;
  CSmtRecHdr* m_last = nullptr;
  quint8 m_lastKind = 0;

protected:
  quint32 OwnSize() override;
  quint32 AssembleOwn(quint8* out, quint32 position) override;

private:
  bool Append(CSmtRecHdr* child);
};
