#include "platform/cf/CFPlugIn.h"
#include "platform/threads/TMutex.h"

#include <QHash>
#include <QMutexLocker>

namespace {

TMutex& countMutex()
{
  static TMutex mutex;
  return mutex;
}

QHash<QUuid, long>& instanceCounts()
{
  static QHash<QUuid, long> counts;
  return counts;
}

bool typeListsFactory(const QVariantMap& info, const QUuid& type, const QUuid& factory)
{
  const QVariantMap types = info.value(QStringLiteral("CFPlugInTypes")).toMap();
  if (types.isEmpty())
    return true;  // a bundle that lists no types offers every factory for any type
  for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
    if (QUuid(it.key()) != type)
      continue;
    for (const QVariant& f : it.value().toList())
      if (QUuid(f.toString()) == factory)
        return true;
  }
  return false;
}

}  // namespace

void CFPlugInAddInstanceForFactory(CFUUIDRef factoryID)
{
  if (!factoryID)
    return;
  QMutexLocker lock(&countMutex());
  ++instanceCounts()[uuidFromBytes(factoryID->bytes)];
}

void CFPlugInRemoveInstanceForFactory(CFUUIDRef factoryID)
{
  if (!factoryID)
    return;
  QMutexLocker lock(&countMutex());
  auto it = instanceCounts().find(uuidFromBytes(factoryID->bytes));
  if (it != instanceCounts().end() && --it.value() <= 0)
    instanceCounts().erase(it);
}

long CFPlugInInstanceCountForFactory(CFUUIDRef factoryID)
{
  if (!factoryID)
    return 0;
  QMutexLocker lock(&countMutex());
  return instanceCounts().value(uuidFromBytes(factoryID->bytes));
}

// Declared by the bundle registry; walks every known bundle.
QList<CFBundleRef> knownBundlesRetained();

void* CFPlugInInstanceCreate(CFAllocatorRef allocator, CFUUIDRef factoryUUID, CFUUIDRef typeUUID)
{
  if (!factoryUUID || !typeUUID)
    return nullptr;
  const QUuid factory = uuidFromBytes(factoryUUID->bytes);
  const QUuid type = uuidFromBytes(typeUUID->bytes);
  void* instance = nullptr;
  const QList<CFBundleRef> bundles = knownBundlesRetained();
  for (CFBundleRef bundle : bundles) {
    if (instance)
      break;
    const QVariantMap info = CFBundleGetInfoDictionary(bundle);
    const QVariantMap factories = info.value(QStringLiteral("CFPlugInFactories")).toMap();
    for (auto it = factories.constBegin(); it != factories.constEnd(); ++it) {
      if (QUuid(it.key()) != factory || !typeListsFactory(info, type, factory))
        continue;
      if (!CFBundleLoadExecutable(bundle))
        break;
      const QByteArray name = it.value().toString().toLatin1();
      auto function =
          reinterpret_cast<CFPlugInFactoryFunction>(CFBundleGetFunctionPointerForName(bundle, name.constData()));
      if (function)
        instance = function(allocator, typeUUID);
      break;
    }
  }
  for (CFBundleRef bundle : bundles)
    CFRelease(bundle);
  return instance;
}
