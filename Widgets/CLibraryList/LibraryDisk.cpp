/*
 * Fills the disk with entries it owns and loads the kind-to-category map that libCatId searches.
 */
#include "Widgets/CLibraryList/LibraryDisk.h"

#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"

LibraryDisk::LibraryDisk(int kind, int count) : m_kind(kind)
{
  for (int i = 0; i < LibraryDiskTables::s_numKinds; ++i)
    m_categories.insert(LibraryDiskTables::s_kinds[i].kind, LibraryDiskTables::s_kinds[i].category);
  for (int i = 0; i < count; ++i)
    m_entries.push_back(new LibItemData(false));
  setFileName(QString());
}

LibraryDisk::~LibraryDisk()
{
  for (LibItemData* entry : m_entries)
    delete entry;
}

void LibraryDisk::setFileName(const QString& name)
{
  m_fileName = name;
  // Only a null name counts as no file. Without a slash lastIndexOf gives -1, so mid starts at 0
  // and keeps the whole name.
  if (name.isNull())
    m_displayName = QStringLiteral("No File");
  else
    m_displayName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}
