// A host-side tool as the bundle's discovery facility serves one: loads the bundle named on the
// command line, takes its three exported entries by name, lists the plug-ins of the host's plug-in
// folder (one line each: class identifier, name, type, icon address, bundle folder), makes the
// outer component of each listed one, connects it as the host does, asks it for its session and
// lets it go. Exit status 0 when every step answered; the test reads the lines.
#include "PlixPluginWrapper/PlugDescription.h"
#include "THostLoop.h"
#include "platform/cf/CFBundle.h"
#include "platform/com/InterfaceIds.h"
#include "platform/com/PluginInterfaces.h"
#include "plugin/SessionBytes.h"
#include "plugin/THostAsyncOutput.h"
#include "plugin/THostClient.h"
#include "plugin/TPluginHost.h"
#include "session/HostResultTexts.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <list>

namespace {

using PlugList = std::list<TPlugDescription*>;
using EnumFunction = PlugList* (*)(PlugList*&);
using DisposeFunction = void (*)(PlugList*&);
using LoadFunction = HRESULT (*)(IUnknown*&, const TPlugDescription&);

void say(const QString& line)
{
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

// Makes, connects, asks and lets go of one listed plug-in's outer component.
bool tryComponent(LoadFunction load, const TPlugDescription& description)
{
  IUnknown* unknown = nullptr;
  const HRESULT made = load(unknown, description);
  if (made != S_OK || !unknown) {
    say(QStringLiteral("load %1: %2").arg(description.name(), hostResultText(made)));
    return made == E_FAIL && !unknown;
  }
  IMPInitialise* component = nullptr;
  const HRESULT asked = unknown->QueryInterface(IID_IMPInitialise, reinterpret_cast<void**>(&component));
  unknown->Release();
  if (FAILED(asked) || !component) {
    say(QStringLiteral("load %1: no IMPInitialise").arg(description.name()));
    return false;
  }
  auto* client = new THostClient(nullptr);
  auto* output = new THostAsyncOutput(nullptr);
  ULONG flags = kMPConnectKeepFlag;
  const HRESULT connected =
      component->MPConnect(static_cast<IMPClientServices*>(client), output, MPINIT_NORMAL, 0, &flags);
  bool answered = SUCCEEDED(connected);
  say(QStringLiteral("connect %1: %2")
          .arg(description.name(), answered ? QStringLiteral("connected") : hostResultText(connected)));
  if (answered) {
    QByteArray session;
    const HRESULT saved = saveSessionBytes(component, &session);
    answered = SUCCEEDED(saved) && !session.isEmpty();
    say(QStringLiteral("session %1: %2 bytes").arg(description.name()).arg(session.size()));
    component->MPDisconnect();
  }
  component->Release();
  client->shutdown();
  client->Release();
  output->Release();
  return answered;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s BUNDLE\n", argv[0]);
    return 2;
  }
  THostLoop loop;
  TPluginHost::chooseWindowSystem();
  CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, QString::fromLocal8Bit(argv[1]));
  QString error;
  if (!bundle || !CFBundleLoadExecutable(bundle, &error)) {
    std::fprintf(stderr, "no loadable bundle at %s %s\n", argv[1], qPrintable(error));
    if (bundle)
      CFRelease(bundle);
    return 1;
  }
  auto enumerate = reinterpret_cast<EnumFunction>(CFBundleGetFunctionPointerForName(bundle, "EnumPlixPlugins"));
  auto dispose = reinterpret_cast<DisposeFunction>(CFBundleGetFunctionPointerForName(bundle, "DisposeEnumPlixPlugins"));
  auto load = reinterpret_cast<LoadFunction>(CFBundleGetFunctionPointerForName(bundle, "LoadPlixComponent"));
  if (!enumerate || !dispose || !load) {
    std::fprintf(stderr, "the bundle does not export the three entries\n");
    CFRelease(bundle);
    return 1;
  }
  PlugList* list = nullptr;
  enumerate(list);
  bool answered = true;
  if (list) {
    for (const TPlugDescription* d : *list)
      say(QStringList{d->classId().toString(), d->name(), QString::number(d->type(), 16), d->iconURL(),
                      CFBundleGetBundlePath(d->component())}
              .join(QLatin1Char('|')));
    for (const TPlugDescription* d : *list)
      answered = tryComponent(load, *d) && answered;
  } else {
    say(QStringLiteral("none"));
  }
  dispose(list);
  say(list ? QStringLiteral("kept") : QStringLiteral("disposed"));
  CFRelease(bundle);
  return answered ? 0 : 1;
}
