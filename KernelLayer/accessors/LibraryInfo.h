// The descriptor of one library that takes part in a synchronisation: its category letter, its
// place in the order, its data accessor, the bulk indexes it owns and their transfer rules, its
// progress text and reply time-out, and the store in which a dump of several blocks is put
// together again.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

class TGetSetDataInterface;

// One range of bulk indexes of a descriptor; a list ends with a record whose m_start is negative.
struct TIndexRange {
  // Transfer rules.
  enum : int {
    kFlagNoEffect = 0x01,
    kFlagFull = 0x02,  // with kFlagFullToo: may be moved in a full synchronisation
    kFlagAlways = 0x04,  // moved in a full synchronisation even without all libraries
    kFlagNeverFull = 0x08,
    kFlagFullToo = 0x10,
  };
  // The single alternative index.
  static constexpr int kAlternativeStart = 8192;

  int m_start;  // first index; 8192 marks the single alternative index 8192
  int m_end;  // last index (inclusive); -1 for the 8192 record
  int m_offset;  // subtracted to give the module index; 256 and above: current (edit) data
  int m_flags;
};

class TLibraryInfo {
public:
  // Takes ownership of the accessor; `ranges` is a constant list ending with a negative m_start.
  TLibraryInfo(int baseNumber, quint8 order, quint8 documentOrder, quint8 recordKind, unsigned char letter,
               TGetSetDataInterface* accessor, qint8 functionCode, int libKind, const TIndexRange* ranges,
               const QString& name, int timeout);
  ~TLibraryInfo();
  TLibraryInfo(const TLibraryInfo&) = delete;
  TLibraryInfo& operator=(const TLibraryInfo&) = delete;

  // True for library entries, false for current (edit) data; true for an index no range holds.
  bool setDataCase(int index) const;
  bool setDataCase(const TIndexRange& range) const;
  // The library number the accessors take: the index for library entries, the bank for current
  // data; an index no range holds is returned unchanged (with an assertion).
  int normalize(int index) const;
  // The index minus its range's offset; the index itself when no range holds it.
  int moduleIndex(int index) const;
  unsigned char libraryIdentifier() const { return m_letter; }
  // Empties the block store.
  void reset() const;

  // The range that holds the index, or null.
  const TIndexRange* rangeOf(int index) const;

  int baseNumber() const { return m_baseNumber; }
  quint8 order() const { return m_order; }
  quint8 documentOrder() const { return m_documentOrder; }
  quint8 recordKind() const { return m_recordKind; }
  qint8 functionCode() const { return m_functionCode; }
  int libKind() const { return m_libKind; }
  TGetSetDataInterface* accessor() const { return m_accessor; }
  const QString& name() const { return m_name; }
  int timeout() const { return m_timeout; }
  // The reply time-out; settable for tests.
  void setTimeout(int milliseconds) { m_timeout = milliseconds; }

  const TIndexRange* m_editRangeVector;
  // Reassembly of a dump of several blocks: the bytes so far and the number of the next block.
  mutable QByteArray m_storage;
  mutable int m_storageIndex = 0;

private:
  const int m_baseNumber;
  const quint8 m_order;
  const quint8 m_documentOrder;
  const quint8 m_recordKind;
  const unsigned char m_letter;
  TGetSetDataInterface* const m_accessor;
  const qint8 m_functionCode;
  const int m_libKind;
  const QString m_name;
  std::atomic<int> m_timeout;
};
