/*
 * Walks one folder by taking a sorted snapshot of its items and handing it out in batches.
 * FSOpenIterator checks the path and allocates the iterator, but the folder is read only by the
 * first valid FSGetCatalogInfoBulk call. Later calls move an index through the stored items, so
 * changes on disk go unseen. FSCloseIterator frees the snapshot with the iterator.
 */
#include "platform/cf/FolderIterator.h"

#include "platform/files/NativeName.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

struct OpaqueFSIterator {
  // Absolute, so a later change of the working directory affects neither the first read nor the
  // references handed out.
  QString folder;
  // Set even when reading fails: the error stays in readResult and each later step returns it
  // without another try.
  bool read = false;
  OSErr readResult = noErr;
  struct Item {
    QString name;
    bool isFolder;
  };
  std::vector<Item> items;
  // Index of the first item not yet handed out.
  std::size_t next = 0;
};

namespace {

OSErr folderErrorOf(int error)
{
  switch (error) {
  case EACCES:
  case EPERM:
    return afpAccessDenied;
  case ENOENT:
    return fnfErr;
  case ENOTDIR:
    return errFSNotAFolder;
  default:
    return ioErr;
  }
}

// Whether an item of the folder is a folder itself: the entry's own type where the file system
// gives one, a link followed to what it names.
bool entryIsFolder(const QByteArray& folder, const dirent& entry)
{
  if (entry.d_type == DT_DIR)
    return true;
  // Only a link or an entry of unknown type needs the stat below; the other types already tell
  // that it is no folder.
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
    return false;
  struct stat info {};
  const QByteArray path = folder + '/' + QByteArray(entry.d_name);
  // A link whose target is gone makes stat fail and counts as no folder.
  return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

void readFolder(OpaqueFSIterator& it)
{
  it.read = true;
  const QByteArray folder = nativeName(it.folder);
  DIR* dir = ::opendir(folder.constData());
  if (!dir) {
    it.readResult = folderErrorOf(errno);
    return;
  }
  // readdir returns null both at the end and on an error, and only errno tells the two apart, so
  // it is cleared before each call.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    // The name's bytes kept, whatever they are: a name that is no UTF-8 text names its own item.
    const QString name = nameFromNative(QByteArray(entry->d_name));
    if (name != QLatin1String(".") && name != QLatin1String(".."))
      it.items.push_back({name, entryIsFolder(folder, *entry)});
    // The stat of a dangling link leaves ENOENT behind, which would otherwise pass for a read
    // error at the end of the folder.
    errno = 0;
  }
  // Must come before closedir, which may change errno.
  if (errno != 0)
    it.readResult = folderErrorOf(errno);
  ::closedir(dir);
  // readdir promises no order. QString's comparison goes by code unit, so "B" comes before "a".
  std::sort(it.items.begin(), it.items.end(),
            [](const OpaqueFSIterator::Item& a, const OpaqueFSIterator::Item& b) { return a.name < b.name; });
}

}  // namespace

OSErr FSOpenIterator(const FSRef& container, FSIteratorFlags flags, FSIterator* iterator)
{
  if (!iterator)
    return paramErr;
  *iterator = nullptr;
  if (flags != kFSIterateFlat)
    return paramErr;
  struct stat info {};
  // For an empty path stat never ran, so errno says nothing about it.
  if (container.path.isEmpty() || ::stat(nativeName(container.path).constData(), &info) != 0)
    return container.path.isEmpty() ? fnfErr : folderErrorOf(errno);
  if (!S_ISDIR(info.st_mode))
    return errFSNotAFolder;
  *iterator = new OpaqueFSIterator;
  (*iterator)->folder = QFileInfo(container.path).absoluteFilePath();
  return noErr;
}

OSErr FSCloseIterator(FSIterator iterator)
{
  if (!iterator)
    return paramErr;
  delete iterator;
  return noErr;
}

OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maxObjects, ItemCount* actualObjects, bool* containerChanged,
                           FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos, FSRef* refs)
{
  if (actualObjects)
    *actualObjects = 0;
  if (containerChanged)
    *containerChanged = false;
  if (!iterator || !actualObjects || maxObjects == 0)
    return paramErr;
  if (!iterator->read)
    readFolder(*iterator);
  if (iterator->readResult != noErr)
    return iterator->readResult;
  ItemCount count = 0;
  while (count < maxObjects && iterator->next < iterator->items.size()) {
    const OpaqueFSIterator::Item& item = iterator->items[iterator->next++];
    if (catalogInfos && (whichInfo & kFSCatInfoNodeFlags))
      catalogInfos[count].nodeFlags = item.isFolder ? kFSNodeIsDirectoryMask : 0;
    if (refs)
      refs[count].path = iterator->folder + QLatin1Char('/') + item.name;
    ++count;
  }
  *actualObjects = count;
  // Five items read two at a time give 2 and 2 with noErr, then 1 with errFSNoMoreItems. The last
  // batch can thus carry items along with that code, so a caller must use the count before it
  // stops.
  return iterator->next < iterator->items.size() ? OSErr(noErr) : errFSNoMoreItems;
}
