// Bundles of the CoreFoundation stand-in: a folder with Contents/Info.plist (the description),
// Contents/Linux/<executable>.so (the loadable module) and Contents/Resources/.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFURL.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

struct __CFBundle : __CFType {
  QString path;
  QVariantMap info;
  void* handle = nullptr;  // the loaded module
  bool registered = false;  // known by folder and identifier
  ~__CFBundle() override;
};
using CFBundleRef = __CFBundle*;
using CFPlugInRef = CFBundleRef;

// Reads the bundle's description and makes the bundle known by its identifier and its factories. The same folder
// asked for again gives the same bundle, retained once more. Null when the folder holds no
// readable description. The caller releases the bundle.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, const QString& bundlePath);
// The same; when it gives null, the sentence in *why says what is wrong: "no plug-in bundle at DIR"
// when no folder is there, else what keeps its Info.plist from being read.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, const QString& bundlePath, QString* why);
CFPlugInRef CFPlugInCreate(CFAllocatorRef allocator, const QString& bundlePath);
CFPlugInRef CFPlugInCreate(CFAllocatorRef allocator, CFURLRef bundleURL);

// A bundle made known by CFBundleCreate and still alive, or null. Not retained for the caller.
CFBundleRef CFBundleGetBundleWithIdentifier(const QString& identifier);
// The folder of the running program, with no description. Never released.
CFBundleRef CFBundleGetMainBundle();

QString CFBundleGetIdentifier(CFBundleRef bundle);
QString CFBundleGetBundlePath(CFBundleRef bundle);
// Absolute path of Contents/Resources (of the folder itself for the main bundle).
QString CFBundleCopyResourcesDirectoryPath(CFBundleRef bundle);
// Absolute path of the loadable module named by CFBundleExecutable; empty when none is named.
QString CFBundleCopyExecutablePath(CFBundleRef bundle);
QVariantMap CFBundleGetInfoDictionary(CFBundleRef bundle);
QVariant CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, const QString& key);

// Loads the module (once); false and the reason in *error when it cannot be loaded: what is wrong
// with the executable's name its Info.plist gives (none, or a name outside the bundle), the
// loader's own words, or what the look at the module found (ModuleFileCheck.h): a module that is no
// file, cannot be read, is cut short or changed while it was read is never given to the loader.
bool CFBundleLoadExecutable(CFBundleRef bundle, QString* error = nullptr);
bool CFBundleIsExecutableLoaded(CFBundleRef bundle);
// An exported symbol of the loaded module, or null.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, const char* name);
// The live bundles whose description offers the factory (CFPlugInFactories), in the order they
// were made known, each retained for the caller; found without looking at any other bundle.
QList<CFBundleRef> CFBundlesOfferingFactoryRetained(const QUuid& factory);
