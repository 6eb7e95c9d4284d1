/*
 * Makes plug-in instances from the known bundles and, separately, counts instances by factory.
 * Creation walks the retained bundles offering the factory, passes over those whose type lists
 * rule it out, loads the module of the first that fits, then finds and calls the function its
 * description names. It leaves the counts alone: they change only through the add and remove
 * calls, under one mutex.
 */
#include "platform/cf/CFPlugIn.h"

#include "platform/files/NativeName.h"
#include "platform/threads/TMutex.h"

#include <QHash>
#include <QMutexLocker>

Q_LOGGING_CATEGORY(lcTovraPlugIns, "tovra.plugins")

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
  // Keys are compared as parsed UUIDs instead of being looked up as text, so letter case and
  // braces make no difference.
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
  // A factory without an entry is ignored, and an entry goes when its count reaches zero, so no
  // count turns negative: 2 becomes 1, and 1 becomes no entry, which reads back as 0.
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

void* CFPlugInInstanceCreate(CFAllocatorRef allocator, CFUUIDRef factoryUUID, CFUUIDRef typeUUID)
{
  if (!factoryUUID || !typeUUID)
    return nullptr;
  const QUuid factory = uuidFromBytes(factoryUUID->bytes);
  const QUuid type = uuidFromBytes(typeUUID->bytes);
  void* instance = nullptr;
  // Each bundle in the list carries a reference, so none is destroyed while its module loads or
  // its function runs. The loop is left by break, not return, so that the releases below are
  // reached.
  const QList<CFBundleRef> bundles = CFBundlesOfferingFactoryRetained(factory);
  for (CFBundleRef bundle : bundles) {
    const QVariantMap& info = bundle->info;
    if (!typeListsFactory(info, type, factory))
      continue;
    QString why;
    if (!CFBundleLoadExecutable(bundle, &why)) {
      qCWarning(lcTovraPlugIns).noquote() << QStringLiteral("The plug-in bundle %1 cannot make the factory %2: %3.")
                                                 .arg(nameShown(bundle->path), factory.toString(), why);
      // The first bundle that fits settles the outcome: after a failed load no later one is tried.
      break;
    }
    QByteArray name;
    const QVariantMap factories = info.value(QStringLiteral("CFPlugInFactories")).toMap();
    for (auto it = factories.constBegin(); it != factories.constEnd() && name.isEmpty(); ++it)
      if (QUuid(it.key()) == factory)
        name = it.value().toString().toLatin1();
    auto function =
        reinterpret_cast<CFPlugInFactoryFunction>(CFBundleGetFunctionPointerForName(bundle, name.constData()));
    // The count mutex is not held here, so the factory function can itself call
    // CFPlugInAddInstanceForFactory.
    if (function)
      instance = function(allocator, typeUUID);
    else
      qCWarning(lcTovraPlugIns).noquote()
          << QStringLiteral("The plug-in bundle %1 names the function %2 for the factory %3, and its module has none.")
                 .arg(nameShown(bundle->path), QString::fromLatin1(name), factory.toString());
    break;
  }
  for (CFBundleRef bundle : bundles)
    CFRelease(bundle);
  return instance;
}
