// One disk of the Library window's file list: the entries of one library kind, the file they came
// from and the disk category of every library kind.
#pragma once

#include <QMap>
#include <QString>

#include <vector>

class LibItemData;

class LibraryDisk {
public:
  using Entries = std::vector<LibItemData*>;

  // A disk of the kind with count entries without data.
  LibraryDisk(int kind, int count);
  ~LibraryDisk();
  LibraryDisk(const LibraryDisk&) = delete;
  LibraryDisk& operator=(const LibraryDisk&) = delete;

  Entries* operator->() { return &m_entries; }
  Entries& operator*() { return m_entries; }
  const Entries& entries() const { return m_entries; }

  int libId() const { return m_kind; }
  unsigned int libCatId() const { return m_categories.value(m_kind, 0); }

  // The full path of the file last read or written (null when none), and the part after its last
  // "/" ("No File" when there is no file name).
  void setFileName(const QString& name);
  QString filename() const { return m_fileName; }
  QString displayname() const { return m_displayName; }

private:
  Entries m_entries;
  int m_kind;
  QString m_fileName;
  QString m_displayName;
  QMap<int, unsigned int> m_categories;
};
