#include "platform/cf/CFBundle.h"

#include "platform/cf/BundleDescription.h"
#include "platform/files/ModuleFileCheck.h"
#include "platform/files/NativeName.h"
#include "platform/threads/TMutex.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QPair>
#include <QUuid>

#include <cstdlib>

#include <dlfcn.h>
#include <sys/stat.h>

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

// Bundles by the factories their description offers (CFPlugInFactories), in the order they were
// made known: the one making an instance finds its bundle without looking at any other.
QHash<QUuid, QList<__CFBundle*>>& byFactory()
{
  static QHash<QUuid, QList<__CFBundle*>> table;
  return table;
}

// The canonical path of what is at the path (links and "." and ".." resolved), empty when nothing
// is there; the bytes of the name kept whatever they are.
QString canonicalBundlePath(const QString& path)
{
  char* resolved = ::realpath(nativeName(path).constData(), nullptr);
  if (!resolved)
    return QString();
  const QString canonical = nameFromNative(QByteArray(resolved));
  std::free(resolved);
  return canonical;
}

// The modules loaded, by the file each is (its device and inode): the system's loader gives a file
// loaded once before under another name the handle it has, after it compared the new name with
// every name of every module it holds and added it to them; a bundle whose module is a file already
// loaded (a link to one module, a copy of a bundle) is given that handle without asking it.
QHash<QPair<quint64, quint64>, void*>& loadedModules()
{
  static QHash<QPair<quint64, quint64>, void*> table;
  return table;
}

// How long the look at a module is waited for before its load is refused.
constexpr int kModuleAnswerBoundMs = 10000;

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

QList<QUuid> factoriesOf(const __CFBundle* bundle)
{
  QList<QUuid> factories;
  const QVariantMap offered = bundle->info.value(QStringLiteral("CFPlugInFactories")).toMap();
  for (auto it = offered.constBegin(); it != offered.constEnd(); ++it)
    if (const QUuid factory(it.key()); !factory.isNull())
      factories.append(factory);
  return factories;
}

// Whether a folder is at the path (its name taken as the bytes it is).
bool isFolder(const QString& path)
{
  struct stat info {};
  return ::stat(nativeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QString executableName(CFBundleRef bundle)
{
  return CFBundleGetValueForInfoDictionaryKey(bundle, QStringLiteral("CFBundleExecutable")).toString();
}

// A module's name stays inside the bundle's module folder: no folder in it, no "." or ".." (nor any
// hidden name).
bool isModuleName(const QString& name)
{
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.'));
}

// Forgets a bundle in every table that holds it (the registry's lock held).
void forget(__CFBundle* bundle)
{
  const QString id = identifierOf(bundle);
  if (byIdentifier().value(id) == bundle)
    byIdentifier().remove(id);
  if (byPath().value(bundle->path) == bundle)
    byPath().remove(bundle->path);
  for (const QUuid& factory : factoriesOf(bundle)) {
    const auto offering = byFactory().find(factory);
    if (offering == byFactory().end())
      continue;
    offering->removeOne(bundle);
    if (offering->isEmpty())
      byFactory().erase(offering);
  }
  bundle->registered = false;
}

}  // namespace

__CFBundle::~__CFBundle()
{
  QMutexLocker lock(&registryMutex());
  if (registered)
    forget(this);
  // The module stays mapped: plug-ins keep statics that must not be reset behind their back.
}

CFBundleRef CFBundleCreate(CFAllocatorRef allocator, const QString& bundlePath)
{
  return CFBundleCreate(allocator, bundlePath, nullptr);
}

CFBundleRef CFBundleCreate(CFAllocatorRef, const QString& bundlePath, QString* why)
{
  const QString path = canonicalBundlePath(bundlePath);
  if (path.isEmpty() || !isFolder(path)) {
    if (why)
      *why = QStringLiteral("no plug-in bundle at %1").arg(bundlePath);
    return nullptr;
  }
  QMutexLocker lock(&registryMutex());
  if (__CFBundle* known = byPath().value(path)) {
    if (retainIfAlive(known))
      return known;
    forget(known);
  }
  QVariantMap info;
  QString problem;
  if (!readBundleDescription(path, &info, &problem)) {
    if (why)
      *why = QStringLiteral("the bundle at %1 has no readable Info.plist: %2").arg(bundlePath, problem);
    return nullptr;
  }
  auto* bundle = new __CFBundle;
  bundle->path = path;
  bundle->info = info;
  bundle->registered = true;
  byPath().insert(path, bundle);
  const QString id = identifierOf(bundle);
  if (!id.isEmpty() && !byIdentifier().contains(id))
    byIdentifier().insert(id, bundle);
  // Appended: the first bundle made known for a factory is the first asked.
  for (const QUuid& factory : factoriesOf(bundle))
    byFactory()[factory].append(bundle);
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
  const QString name = executableName(bundle);
  if (!isModuleName(name))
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
    const QString name = executableName(bundle);
    if (error)
      *error = name.isEmpty() ? QStringLiteral("its Info.plist names no executable")
                              : QStringLiteral("its Info.plist names the executable \"%1\", which is not a file name "
                                               "inside the bundle")
                                    .arg(name);
    return false;
  }
  // The loader waits on what is no file and maps a module cut short past its end: it is given
  // only the file that was looked at, as it was.
  const ModuleFileLook look = lookAtModuleFile(module, kModuleAnswerBoundMs);
  QString refused;
  if (!look.loadable())
    refused = look.reason();
  else if (!isModuleFileLookedAt(look, module))
    refused = QStringLiteral("it changed while it was read (a copy still under way may not be through yet)");
  if (!refused.isEmpty()) {
    if (error)
      *error = QStringLiteral("the module %1 is not loaded: %2").arg(nameShown(module), refused);
    return false;
  }
  const QPair<quint64, quint64> file{quint64(look.device), quint64(look.inode)};
  const bool known = look.answer == ModuleFileAnswer::Loadable;
  if (void* loaded = known ? loadedModules().value(file) : nullptr) {
    bundle->handle = loaded;
    return true;
  }
  bundle->handle = dlopen(nativeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!bundle->handle) {
    if (error)
      *error = QString::fromLocal8Bit(dlerror());
    return false;
  }
  if (known)
    loadedModules().insert(file, bundle->handle);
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

QList<CFBundleRef> CFBundlesOfferingFactoryRetained(const QUuid& factory)
{
  QMutexLocker lock(&registryMutex());
  QList<CFBundleRef> list;
  for (__CFBundle* bundle : byFactory().value(factory))
    if (retainIfAlive(bundle))
      list.append(bundle);
  return list;
}
