// A small file system in memory: numbered files whose contents lie in fixed-size sectors chained
// through a 16-bit allocation table (next sector, 0xFFFE last sector of a file, 0xFFFF free). All
// memory is taken at Initialize; every operation works in place. The store takes no lock.
#pragma once

#include "memAPI2/memfile/MemFileResults.h"

#include <QtGlobal>

class CMemFileAllocator;

class CMemFile {
public:
  static constexpr quint32 kMemoryKind = 0x60000000;
  static constexpr quint16 kEndOfChain = 0xFFFE;
  static constexpr quint16 kFreeSector = 0xFFFF;
  static constexpr quint8 kModeClosed = 0;
  static constexpr quint8 kModeRead = 1;
  static constexpr quint8 kModeWrite = 2;
  static constexpr quint8 kAttrReadOnly = 1;

  explicit CMemFile(CMemFileAllocator* allocator);
  CMemFile(const CMemFile&) = delete;
  CMemFile& operator=(const CMemFile&) = delete;
  virtual ~CMemFile();

  qint16 Initialize(quint16 sectorSize, quint16 sectorCount, quint16 fileCount, quint8 clear);
  void Terminate();

  quint32 FreeMem() const;
  quint32 GetSizeOnFile(quint32 byteCount) const;

  qint16 Open(quint16 file, quint8 mode);
  qint16 Close(quint16 file);
  qint16 SetFPos(quint16 file, quint32 position);
  qint16 GetFPos(quint16 file, quint32* position);
  qint16 GetEOF(quint16 file, quint32* length, quint8 wholeSectors);
  qint16 SetEOF(quint16 file, quint32 length);
  qint16 Read(quint16 file, quint32* count, void* destination);
  qint16 Write(quint16 file, quint32* count, const void* source);
  qint16 SetAttribute(quint16 file, quint8 attribute);
  qint16 GetAttribute(quint16 file, quint8* attribute);
  qint16 GetNumSectorsForFile(quint16 file, quint16* sectors);
  qint16 GetSectorFromFilePosition(quint16 file, quint16* sector, quint16* offset);
  qint16 AppendSectorForFile(quint16 file);

private:
  struct Entry {
    quint32 length;
    quint32 position;
    quint16 firstSector;
    quint8 mode;
    quint8 attribute;
  };
  static_assert(sizeof(Entry) == 12, "a directory entry is one 12-byte block");

  qint16 CheckFile(quint16 file) const;
  // The file's check, then a missing answer is out of range; else *answer = read(entry).
  template <typename T, typename Reader>
  qint16 Answer(quint16 file, T* answer, Reader read) const;
  // What refuses a change of the file's contents: closed, opened for reading, read only; else kOk.
  static qint16 CheckWritable(const Entry& e);
  void ClearTables();
  void Release();
  quint16 CountSectors(const Entry& e) const;
  quint16 SectorAt(const Entry& e, quint32 position) const;
  quint16 FreeSectorCount() const;
  void FreeChain(quint16 first);
  qint16 Append(Entry& e);

  CMemFileAllocator* m_allocator = nullptr;
  quint16 m_fileCount = 0;
  quint16 m_sectorSize = 0;
  quint16 m_sectorCount = 0;
  Entry** m_directory = nullptr;
  quint16* m_fat = nullptr;
  quint8** m_sectors = nullptr;
  quint8 m_initialized = 0;
};
