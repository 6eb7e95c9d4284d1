/*
 * Answers a few Core services calls through Qt's file queries and standard paths, keeping no state
 * between calls. The file calls and the selector query report failure as a result code.
 */
#include "platform/cf/CoreServices.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

OSErr FSFindFolder(short, OSType folderType, bool createFolder, FSRef* folder)
{
  if (!folder)
    return paramErr;
  if (folderType != kApplicationSupportFolderType)
    return fnfErr;
  const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (path.isEmpty())
    return fnfErr;
  // An existing folder passes at once; a missing one is made, parents included, only when
  // createFolder is set.
  if (!QFileInfo(path).isDir() && !(createFolder && QDir().mkpath(path)))
    return fnfErr;
  folder->path = path;
  return noErr;
}

OSErr FSpGetFInfo(const FSRef& file, FInfo* info)
{
  if (!info)
    return paramErr;
  *info = FInfo{};
  return QFileInfo::exists(file.path) ? OSErr(noErr) : fnfErr;
}

OSErr FSpSetFInfo(const FSRef& file, const FInfo&)
{
  return QFileInfo::exists(file.path) ? OSErr(noErr) : fnfErr;
}

OSErr Gestalt(OSType selector, SInt32* response)
{
  if (!response)
    return paramErr;
  if (selector != gestaltSystemVersion)
    return gestaltUndefSelectorErr;
  *response = kPlatformSystemVersion;
  return noErr;
}

SInt32 OTAtomicAdd32(SInt32 amount, SInt32* value)
{
  // fetch_add gives the value before the addition, so the amount is added again: 5 with amount 3
  // stores 8 and returns 8.
  return std::atomic_ref<SInt32>(*value).fetch_add(amount) + amount;
}
