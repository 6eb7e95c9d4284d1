/*
 * Makes file addresses and derives new ones from them, leaving the source address unchanged. Each
 * new address goes through newFileURL, which tidies the path. Only the conversions from and to an
 * FSRef ask the file system what is there; the other calls work on the text and take the folder
 * flag from the caller or the source address.
 */
#include "platform/cf/CFURL.h"

#include "platform/files/NativeName.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// What is at the path (a link followed), the bytes of its name kept whatever they are.
bool urlTargetStat(const QString& path, struct stat* info)
{
  return ::stat(nativeName(path).constData(), info) == 0;
}

CFURLRef newFileURL(const QString& path, bool isDirectory)
{
  auto* url = new __CFURL;
  // Works on the text alone: "/a/./b/" becomes "/a/b", and ".." is resolved without following
  // links.
  url->path = QDir::cleanPath(path);
  url->isDirectory = isDirectory;
  return url;
}

}  // namespace

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef, const FSRef& file)
{
  if (file.path.isEmpty())
    return nullptr;
  struct stat info {};
  // When nothing is at the path there is still an address, marked as no folder.
  return newFileURL(QFileInfo(file.path).absoluteFilePath(), urlTargetStat(file.path, &info) && S_ISDIR(info.st_mode));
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
  // In "/a/b.bundle" the slash is at 2 and the dot at 4, so the name is cut to "/a/b"; in "/a/.b"
  // the dot at 3 is not past 3, so it stays. A dot in a parent folder lies before the slash and
  // does not count.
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
  struct stat info {};
  if (!url || !file || !urlTargetStat(url->path, &info))
    return false;
  file->path = url->path;
  return true;
}

QString CFURLGetPath(CFURLRef url)
{
  return url ? url->path : QString();
}
