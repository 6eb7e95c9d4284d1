#include "platform/cf/CFBundle.h"

#include "platform/cf/PropertyList.h"
#include "platform/threads/TMutex.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>

#include <dlfcn.h>

namespace {

TMutex& registryMutex()
{
  static TMutex mutex;
  return mutex;
}

// Bundles by identifier and by folder; entries are removed when their bundle dies.
QHash<QString, __CFBundle*>& byIdentifier()
{
  static QHash<QString, __CFBundle*> table;
  return table;
}

QHash<QString, __CFBundle*>& byPath()
{
  static QHash<QString, __CFBundle*> table;
  return table;
}

// Takes a reference unless the last one is already being given back.
bool retainIfAlive(__CFBundle* bundle)
{
  int count = bundle->retainCount.load();
  while (count > 0)
    if (bundle->retainCount.compare_exchange_weak(count, count + 1))
      return true;
  return false;
}

QString identifierOf(const __CFBundle* bundle)
{
  return bundle->info.value(QStringLiteral("CFBundleIdentifier")).toString();
}

}  // namespace

__CFBundle::~__CFBundle()
{
  QMutexLocker lock(&registryMutex());
  if (registered) {
    const QString id = identifierOf(this);
    if (byIdentifier().value(id) == this)
      byIdentifier().remove(id);
    if (byPath().value(path) == this)
      byPath().remove(path);
  }
  // The module stays mapped: plug-ins keep statics that must not be reset behind their back.
}

CFBundleRef CFBundleCreate(CFAllocatorRef, const QString& bundlePath)
{
  const QString path = QDir(bundlePath).canonicalPath();
  if (path.isEmpty())
    return nullptr;
  QMutexLocker lock(&registryMutex());
  if (__CFBundle* known = byPath().value(path)) {
    if (retainIfAlive(known))
      return known;
    byPath().remove(path);
    const QString id = identifierOf(known);
    if (byIdentifier().value(id) == known)
      byIdentifier().remove(id);
    known->registered = false;
  }
  const QVariant info = readPropertyList(path + QStringLiteral("/Contents/Info.plist"));
  if (info.typeId() != QMetaType::QVariantMap)
    return nullptr;
  auto* bundle = new __CFBundle;
  bundle->path = path;
  bundle->info = info.toMap();
  bundle->registered = true;
  byPath().insert(path, bundle);
  const QString id = identifierOf(bundle);
  if (!id.isEmpty() && !byIdentifier().contains(id))
    byIdentifier().insert(id, bundle);
  return bundle;
}

CFPlugInRef CFPlugInCreate(CFAllocatorRef allocator, const QString& bundlePath)
{
  return CFBundleCreate(allocator, bundlePath);
}

CFPlugInRef CFPlugInCreate(CFAllocatorRef allocator, CFURLRef bundleURL)
{
  return bundleURL ? CFBundleCreate(allocator, CFURLGetPath(bundleURL)) : nullptr;
}

CFBundleRef CFBundleGetBundleWithIdentifier(const QString& identifier)
{
  QMutexLocker lock(&registryMutex());
  return byIdentifier().value(identifier);
}

CFBundleRef CFBundleGetMainBundle()
{
  static __CFBundle* main = [] {
    auto* bundle = new __CFBundle;
    bundle->path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    bundle->path = QFileInfo(bundle->path).absolutePath();
    return bundle;
  }();
  return main;
}

QString CFBundleGetIdentifier(CFBundleRef bundle)
{
  return bundle ? identifierOf(bundle) : QString();
}

QString CFBundleGetBundlePath(CFBundleRef bundle)
{
  return bundle ? bundle->path : QString();
}

QString CFBundleCopyResourcesDirectoryPath(CFBundleRef bundle)
{
  if (!bundle)
    return QString();
  if (bundle == CFBundleGetMainBundle())
    return bundle->path;
  return bundle->path + QStringLiteral("/Contents/Resources");
}

QString CFBundleCopyExecutablePath(CFBundleRef bundle)
{
  const QString name = CFBundleGetValueForInfoDictionaryKey(bundle, QStringLiteral("CFBundleExecutable")).toString();
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
    return QString();
  return bundle->path + QStringLiteral("/Contents/Linux/") + name + QStringLiteral(".so");
}

QVariantMap CFBundleGetInfoDictionary(CFBundleRef bundle)
{
  return bundle ? bundle->info : QVariantMap();
}

QVariant CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, const QString& key)
{
  return bundle ? bundle->info.value(key) : QVariant();
}

bool CFBundleLoadExecutable(CFBundleRef bundle, QString* error)
{
  if (!bundle)
    return false;
  QMutexLocker lock(&registryMutex());
  if (bundle->handle)
    return true;
  const QString module = CFBundleCopyExecutablePath(bundle);
  if (module.isEmpty()) {
    if (error)
      *error = QStringLiteral("the bundle names no executable");
    return false;
  }
  bundle->handle = dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!bundle->handle) {
    if (error)
      *error = QString::fromLocal8Bit(dlerror());
    return false;
  }
  return true;
}

bool CFBundleIsExecutableLoaded(CFBundleRef bundle)
{
  QMutexLocker lock(&registryMutex());
  return bundle && bundle->handle;
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, const char* name)
{
  QMutexLocker lock(&registryMutex());
  if (!bundle || !bundle->handle || !name)
    return nullptr;
  return dlsym(bundle->handle, name);
}

// Every known bundle, each retained for the caller.
QList<CFBundleRef> knownBundlesRetained()
{
  QMutexLocker lock(&registryMutex());
  QList<CFBundleRef> list;
  for (__CFBundle* bundle : byPath())
    if (retainIfAlive(bundle))
      list.append(bundle);
  return list;
}
