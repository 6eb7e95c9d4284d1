// The plug-in in the stand-in host, online with the simulator, for the tests of the window audit:
// one for the whole program, taken down when the tests end (WindowAuditTest.cpp registers that).
#pragma once

#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/serverdecl/ServerLock.h"
#include "KernelLayer/values/ServerValues.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/effects/FxTypeNumbers.h"
#include "memAPI2/effects/fx_chkRclValidity.h"
#include "platform/cf/CFBundle.h"
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"
#include "support/RunUntil.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <memory>

namespace NS_WindowAudit {

constexpr int kEffectTypeParam = 49;
constexpr int kFirstAddOnType = FxType::kFirstAddOn;
constexpr int kLastEffectType = FxType::kLast;
inline const char* const kPanelFamilies[] = {"Mixorra Dot Font 1", "Mixorra Dot Font 3", "Mixorra Big Font"};

// Whether the page has registered every panel font from the bundle's resources.
inline bool panelFontsKnown()
{
  const QStringList families = QFontDatabase::families();
  for (const char* family : kPanelFamilies)
    if (!families.contains(QString::fromLatin1(family)))
      return false;
  return true;
}

// The plug-in in the stand-in host, online with the simulator, its bundle known (so that the page
// loads the panel fonts from the bundle's resources, waited for here), and a workspace for its windows. One for the
// whole program (going online is the slow part), taken down when the tests end.
struct OnlineEditor {
  CFBundleRef bundle = nullptr;
  std::unique_ptr<HostWithSimulator> host;
  std::unique_ptr<EditorWorkspace> workspace;

  static OnlineEditor*& current()
  {
    static OnlineEditor* editor = nullptr;
    return editor;
  }
  static OnlineEditor& instance()
  {
    OnlineEditor*& e = current();
    if (!e) {
      e = new OnlineEditor;
      e->bundle = CFBundleCreate(kCFAllocatorDefault, qEnvironmentVariable("TOVRA_BUNDLE_DIR"));
      e->host = std::make_unique<HostWithSimulator>(200);
      if (e->host->connected()) {
        e->workspace = std::make_unique<EditorWorkspace>(e->host->server());
        // Named as the host names its window: the captions of the editor's boxes begin with it.
        e->workspace->main->setWindowTitle(QStringLiteral("Mixorra 2 - Tovra4000"));
        // Every add-on present, as on a fully equipped device.
        for (int type = kFirstAddOnType; type <= kLastEffectType; ++type)
          e->host->server()->setIndParam(Elem::kEffectAddOnEnable, 0, type, 1L, TServerValues::dirtyAllFlags(),
                                         kPostToDevice);
        // The page registers the panel fonts once it is made: every test measures its texts in them,
        // whichever test runs first.
        runUntil(&panelFontsKnown);
      }
    }
    return *e;
  }
  static void release()
  {
    OnlineEditor*& e = current();
    if (!e)
      return;
    e->workspace.reset();
    e->host.reset();
    if (e->bundle)
      CFRelease(e->bundle);
    delete e;
    e = nullptr;
  }
  TMemAPI* server() const { return host->server(); }
  void loadEffectType(int type) const
  {
    server()->setIndParam(Elem::kEffect, kEffectTypeParam, 0, long(type), TServerValues::dirtyAllFlags(),
                          kPostToDevice);
  }
  bool unitZeroAccepts(int type) const
  {
    TServerLock<TMemAPI> lock(*server());
    return fx_chkRclValidity(0, quint8(type), 0, 0, server()->elements()) == 0;
  }
};

}  // namespace NS_WindowAudit
