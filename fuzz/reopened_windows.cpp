// Fuzz target of the reopening of a session's saved windows: any bytes as the window records of a
// session's user-interface block, read as a load reads them and reopened in the editor's workspace
// through the window manager, each window of identifiers 1 to 20 opened, placed in its saved frame
// and given its saved view data (the library, equaliser and reverb windows read theirs), and the
// stereo tool (identifier 22) opened in its dock and given its saved place (edge, floating state,
// frame: KernelLayer/document/DockPlacement.h), from which the call its load posts through the
// application server's dispatcher lays the dock out in the tool's main window; the toolkit's layout
// beside it is never read. Whatever is open then saves as records that read back whole, the stereo
// tool's as a place, a floating dock's frame on a screen.
// The application server is made as the host's plug-in makes it (it makes the application); the
// windows are closed after every input; the server, its shown workspace and the application are
// made once and kept for the whole run, as under a fuzzer.
#include "FuzzApplication.h"
#include "KernelLayer/document/DockPlacement.h"
#include "KernelLayer/document/EditorUIState.h"
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "WindowManager/EditorWindowManager.h"
#include "forms/StereoTool.h"
#include "support/EditorWorkspace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

TMemAPI& server()
{
  static TMemAPI* instance = [] {
    // The application server, its application and the GUI thread as the plug-in's first component
    // sets them up in the host: a call posted through the server's dispatcher arrives.
    NS_Fuzz::drawOffScreen();
    CompIMPInitialise::InitializeFramework();
    NS_WindowManager::install();
    auto* s = new TMemAPI(nullptr);
    // The host's main window with the editor's workspace, shown as in the host.
    static EditorWorkspace* workspace = new EditorWorkspace(s);
    (void)workspace;
    QCoreApplication::sendPostedEvents();
    return s;
  }();
  return *instance;
}

// Delivers what the reopening and the windows post through the GUI thread's queue: the closing of
// what is open, then the windows, then what a window does with its view data (the stereo tool's
// layout).
void deliverPosted()
{
  for (int round = 0; round < 4; ++round)
    QCoreApplication::sendPostedEvents();
}

// The stereo tool, when it is open, saves a place that reads back, and its dock, when it floats,
// lies with its corner on a screen.
void checkStereoTool(TMemAPI& s)
{
  auto* tool = qobject_cast<StereoTool*>(NS_EditorWindows::stereoPanel(s.editors()));
  if (!tool || !tool->dockWindow())
    return;
  QVariant saved;
  tool->ppd_save(saved);
  TDockPlacement placement;
  if (NS_DockPlacement::placementOf(saved, placement) != NS_DockPlacement::EKept::kPlacement)
    std::abort();
  if (!tool->dockWindow()->isFloating())
    return;
  const QPoint corner = tool->dockWindow()->geometry().topLeft();
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(corner))
      return;
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  TMemAPI& s = server();
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QDataStream input(bytes);
  input.setVersion(NS_VariantStream::kStoredVersion);
  QByteArray records;
  TEditorUIState::readRecords(input, records);
  s.uiState().takeRecords(records);
  if (s.triggerSavedUILoading())
    deliverPosted();
  checkStereoTool(s);
  s.updateUIState();
  QDataStream saved(s.uiState().records());
  saved.setVersion(NS_VariantStream::kStoredVersion);
  QByteArray copy;
  if (!TEditorUIState::readRecords(saved, copy))
    std::abort();
  s.window_closeAll(0);
  EditorWorkspace::flushDeletes();
  return 0;
}
