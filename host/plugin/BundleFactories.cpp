/*
 * Finds in a bundle's info dictionary which factory makes a component type, and asks a factory for
 * an instance through the CFPlugIn calls.
 */
#include "BundleFactories.h"

#include "platform/cf/CFPlugIn.h"
#include "platform/cf/CFUUID.h"

#include <QUuid>
#include <QVariant>

QString factoryForType(__CFBundle* bundle, const CFUUIDBytes& type)
{
  const QVariantMap types = CFBundleGetValueForInfoDictionaryKey(bundle, QStringLiteral("CFPlugInTypes")).toMap();
  // Keys are compared as parsed UUIDs, so letter case makes no difference. A matching entry with
  // an empty factory list counts as no match.
  for (auto it = types.constBegin(); it != types.constEnd(); ++it)
    if (QUuid(it.key()) == uuidFromBytes(type)) {
      const QVariantList factories = it.value().toList();
      if (!factories.isEmpty())
        return factories.first().toString();
    }
  return QString();
}

IUnknown* createInstanceOfType(const QString& factory, const CFUUIDBytes& type)
{
  CFUUIDRef factoryId = CFUUIDCreateFromString(kCFAllocatorDefault, factory);
  CFUUIDRef typeId = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, type);
  auto* unknown = static_cast<IUnknown*>(CFPlugInInstanceCreate(kCFAllocatorDefault, factoryId, typeId));
  // Both identifiers were created here and are released here; only the instance passes to the
  // caller.
  CFRelease(typeId);
  CFRelease(factoryId);
  return unknown;
}
