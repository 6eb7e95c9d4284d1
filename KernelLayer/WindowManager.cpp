// The window manager of the device server: the workspace of the editor windows, opening the default
// or the saved windows, closing them, and what the server knows of the host window around them.
//
// The editor windows themselves join as they are built; until then opening one finds no window of
// that kind and opens nothing.
#include "BasicMemAPI.h"

#include "CAppServer.h"
#include "CForeignWindowWrapper.h"
#include "CMarshallDispatcher.h"
#include "SystemAssert.h"
#include "TMarshallEvent.h"
#include "Utilities.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutexLocker>

namespace {

constexpr const char* kAssertSource = "KernelLayer/WindowManager";
constexpr int kDefaultEditorWidth = 996;
constexpr int kDefaultEditorHeight = 716;

// The effect element, its effect-type parameter, and the add-on reverb types.
constexpr int kEffectElement = 87;
constexpr int kEffectTypeParam = 49;
constexpr long kHallReverbType = 52;
constexpr long kRoomReverbType = 53;
constexpr long kPlateReverbType = 54;

// Editor kinds of editor_generic_helper's second argument.
constexpr int kEffectEditorKind = -1;
constexpr int kHallReverbKind = 1;
constexpr int kRoomReverbKind = 2;
constexpr int kPlateReverbKind = 3;
// How many effect editor requests are kept.
constexpr int kKeptEffectEditorRequests = 32;

void reopenSavedEditorWindows_bridge(QObject* target)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(target))
    server->reopenSavedEditorWindows();
}

}  // namespace

void TMemAPIBasic::assignContext(QMdiArea* workspace)
{
  QMutexLocker lock(&m_lock);
  if (m_mainWidget.data() == workspace)
    return;
  m_mainWidget = workspace;
  m_automixRunning = false;
  m_savedTitle.clear();
}

int TMemAPIBasic::editor_generic_helper(int, int)
{
  // No editor window can be built yet: nothing opens, with or without a workspace.
  return m_mainWidget ? 0 : -1;
}

void TMemAPIBasic::activateEffectUnitEditor(bool open, int unit)
{
  if (!mainThreadRunning()) {
    if (!closingDown())
      postToGuiThread(new TMarshallEvent(this, &TMemAPIBasic::activateEffectUnitEditor_bridge, open ? 1 : 0, unit, 0));
    return;
  }
  if (closingDown())
    return;
  {
    QMutexLocker lock(&m_lock);
    m_effectEditorRequests.append({open, unit});
    // The newest few are kept: the list is for looking back, not a queue.
    while (m_effectEditorRequests.size() > kKeptEffectEditorRequests)
      m_effectEditorRequests.removeFirst();
  }
  // The effect editor of the unit opens (or comes to the front) here once it exists.
  if (open)
    editor_generic_helper(unit, kEffectEditorKind);
}

void TMemAPIBasic::activateEffectUnitEditor_bridge(QObject* object, int open, int unit, int)
{
  if (auto* server = qobject_cast<TMemAPIBasic*>(object))
    server->activateEffectUnitEditor(open != 0, unit);
}

QList<TMemAPIBasic::TEffectEditorRequest> TMemAPIBasic::effectEditorRequests() const
{
  QMutexLocker lock(&m_lock);
  return m_effectEditorRequests;
}

int TMemAPIBasic::editor_defaultWindow()
{
  const int result = editor_generic_helper(-1, kEffectEditorKind);
  switch (getIndParam(kEffectElement, kEffectTypeParam, 0)) {
  case kHallReverbType:
    editor_generic_helper(0, kHallReverbKind);
    break;
  case kRoomReverbType:
    editor_generic_helper(0, kRoomReverbKind);
    break;
  case kPlateReverbType:
    editor_generic_helper(0, kPlateReverbKind);
    break;
  default:
    break;
  }
  return result;
}

int TMemAPIBasic::savedEditorWindowCount() const
{
  QMutexLocker lock(&m_lock);
  return int(m_ui.windowRecords.size());
}

bool TMemAPIBasic::triggerSavedUILoading()
{
  if (savedEditorWindowCount() == 0)
    return false;
  CMarshallDispatcher* dispatcher = CAppServer::MS();
  if (!SYS_ASSERT(dispatcher, "CAppServer::MS()"))
    return false;
  QCoreApplication::postEvent(dispatcher, new TMarshallEvent(this, &reopenSavedEditorWindows_bridge));
  return true;
}

void TMemAPIBasic::reopenSavedEditorWindows()
{
  QList<QVariantList> records;
  {
    QMutexLocker lock(&m_lock);
    if (!m_mainWidget)
      return;
    records = m_ui.windowRecords;
  }
  // Each record names an editor kind and its place; the kinds are opened as their windows exist.
  for (const QVariantList& record : records)
    if (!record.isEmpty())
      editor_generic_helper(-1, record.first().toInt());
}

void TMemAPIBasic::window_closeAll(int)
{
  QPointer<QMdiArea> workspace = qobject_cast<QMdiArea*>(m_mainWidget.data());
  if (!workspace)
    return;
  // Guarded: closing one window may delete others with it.
  QList<QPointer<QMdiSubWindow>> windows;
  for (QMdiSubWindow* window : workspace->subWindowList())
    windows.append(window);
  for (const QPointer<QMdiSubWindow>& window : windows)
    if (window)
      window->close();
}

void TMemAPIBasic::closeAllEditors()
{
  window_closeAll(0);
}

QString TMemAPIBasic::componentName() const
{
  QMutexLocker lock(&m_lock);
  QString name;
  if (QWidget* workspace = m_mainWidget.data()) {
    // The wrapper of a native host window may sit inside a frame: look for it among the ancestors.
    CForeignWindowWrapper* wrapper = nullptr;
    for (QWidget* w = workspace; w && !wrapper; w = w->parentWidget())
      wrapper = qobject_cast<CForeignWindowWrapper*>(w);
    if (wrapper && wrapper->nativeWindow())
      name = wrapper->getForeignWindowTitle();
    else
      name = workspace->window()->windowTitle();
  }
  return name.isEmpty() ? QStringLiteral("Tovra4000") : name;
}

void TMemAPIBasic::change_editor_mixer_size(const QSize& size)
{
  m_editorSize = size;
}

QSize TMemAPIBasic::editor_mixer_size() const
{
  return m_editorSize.isValid() ? m_editorSize : QSize(kDefaultEditorWidth, kDefaultEditorHeight);
}
