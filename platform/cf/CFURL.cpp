#include "platform/cf/CFURL.h"

#include <QDir>
#include <QFileInfo>

namespace {

CFURLRef newFileURL(const QString& path, bool isDirectory)
{
  auto* url = new __CFURL;
  url->path = QDir::cleanPath(path);
  url->isDirectory = isDirectory;
  return url;
}

}  // namespace

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef, const FSRef& file)
{
  if (file.path.isEmpty())
    return nullptr;
  return newFileURL(QFileInfo(file.path).absoluteFilePath(), QFileInfo(file.path).isDir());
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url, const QString& component, bool isDirectory)
{
  if (!url || component.isEmpty())
    return nullptr;
  return newFileURL(url->path + QLatin1Char('/') + component, isDirectory);
}

CFURLRef CFURLCreateCopyDeletingPathExtension(CFAllocatorRef, CFURLRef url)
{
  if (!url)
    return nullptr;
  const qsizetype slash = url->path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = url->path.lastIndexOf(QLatin1Char('.'));
  const bool hasExtension = dot > slash + 1;
  return newFileURL(hasExtension ? url->path.left(dot) : url->path, url->isDirectory);
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle)
{
  if (!url)
    return nullptr;
  return CFStringCreateWithCharacters(kCFAllocatorDefault, reinterpret_cast<const UniChar*>(url->path.utf16()),
                                      CFIndex(url->path.size()));
}

bool CFURLGetFSRef(CFURLRef url, FSRef* file)
{
  if (!url || !file || !QFileInfo::exists(url->path))
    return false;
  file->path = url->path;
  return true;
}

QString CFURLGetPath(CFURLRef url)
{
  return url ? url->path : QString();
}
