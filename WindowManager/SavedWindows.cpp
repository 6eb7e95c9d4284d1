// The window side of the saved windows: a record of every shown editor window for the session
// document (identifier text, frame rectangle, private view data, effect unit), and the reopening of
// the windows of records read back, each opened and placed where it was: the library, effect and
// effect-unit windows in the workspace, and the master section in its dock as its layout says.
#include "WindowManager/EditorWindowManager.h"

#include "KernelLayer/document/PersistPrivateData.h"
#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/AssertSources.h"
#include "WindowManager/WindowPlacement.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr int kRecordValues = 4;

// How far from the workspace's origin a saved frame's edges may lie: far beyond any screen, and near
// enough that the frame's size and every place worked out from it are counted without overflow.
constexpr int kFarthestEdge = 1 << 20;

// A saved frame that can place a window; none beyond kFarthestEdge.
bool placeableFrame(const QVariant& value)
{
  if (value.typeId() != QMetaType::QRect)
    return false;
  const QRect frame = value.toRect();
  for (const int edge : {frame.left(), frame.top(), frame.right(), frame.bottom()})
    if (edge < -kFarthestEdge || edge > kFarthestEdge)
      return false;
  return true;
}

// Hidden windows are not saved: a window that is hidden itself, or whose frame is.
bool hiddenWindow(QWidget* window)
{
  if (window->isHidden())
    return true;
  QWidget* parent = window->parentWidget();
  const bool framed = qobject_cast<QMdiSubWindow*>(parent) || qobject_cast<QDockWidget*>(parent);
  return framed && parent->isHidden();
}

// One record of the window; nothing for a null or hidden window.
void saveEditorWindowInfo(IEditorWindowKinds& windows, QWidget* window, QDataStream& stream)
{
  if (!window || hiddenWindow(window))
    return;
  QString name = window->objectName();
  if (!SYS_ASSERT(!name.isEmpty(), "w->name()"))
    name = QStringLiteral("how bizare;0");
  const int semicolon = name.indexOf(QLatin1Char(';'));
  const QString identifier = semicolon < 0 ? name : name.mid(semicolon + 1);
  QWidget* parent = window->parentWidget();
  QRect frame = parent ? parent->geometry() : window->geometry();
  if (windows.isStereoPanel(window)) {
    const int place = windows.dockedWidth(window);
    // Without its dock window the stereo tool keeps its own rectangle.
    if (SYS_ASSERT(place >= 0, "dw"))
      frame.setWidth(place);
  }
  QVariant data;
  if (auto* persist = dynamic_cast<IPersistPrivateData*>(window))
    persist->ppd_save(data);
  if (!NS_VariantStream::storable(data))
    data = QVariant();
  QVariant unit = window->property("effectUnitId");
  if (!NS_VariantStream::storable(unit))
    unit = QVariant();
  NS_VariantStream::writeVariant(stream, QVariant(identifier));
  NS_VariantStream::writeVariant(stream, QVariant(frame));
  NS_VariantStream::writeVariant(stream, data);
  NS_VariantStream::writeVariant(stream, unit);
}

}  // namespace

void TEditorWindowManager::writeOpenWindowRecords(TMemAPIBasic& server, QDataStream& stream)
{
  if (auto* workspace = qobject_cast<QMdiArea*>(server.mainWidget())) {
    // Bottom-most first, topmost last.
    for (QMdiSubWindow* frame : workspace->subWindowList(QMdiArea::StackingOrder))
      saveEditorWindowInfo(*this, frame->widget(), stream);
    saveEditorWindowInfo(*this, NS_EditorWindows::stereoPanel(server.editors()), stream);
  }
}

void TEditorWindowManager::reopenWindows(TMemAPIBasic& server, const QList<QVariant>& pending)
{
  if (!server.mainWidget())
    return;
  // In saved order: the topmost window of the snapshot opens last and ends on top.
  for (qsizetype at = 0; at + kRecordValues <= pending.size(); at += kRecordValues) {
    bool number = false;
    const int identifier = pending[at].toString().toInt(&number, 10);
    const QVariant& frameValue = pending[at + 1];
    const QRect frame = frameValue.toRect();
    const QVariant& data = pending[at + 2];
    const int unit = pending[at + 3].isNull() ? -1 : pending[at + 3].toInt();
    // A frame that can place no window opens it where a new window opens.
    QWidget* window = server.open_any_editor(TMemAPIBasic::EEditorIdentifier(number ? identifier : 0),
                                             placeableFrame(frameValue) ? &frame : nullptr, unit);
    if (auto* persist = dynamic_cast<IPersistPrivateData*>(window))
      persist->ppd_load(data);
  }
}

QWidget* TEditorWindowManager::openPlacedEditor(TMemAPIBasic& server, int identifier, const QRect* frame, int unit)
{
  using LibraryOpener = QWidget* (TMemAPIBasic::*)(int);
  using UnitOpener = QWidget* (TMemAPIBasic::*)(int, int);
  static constexpr LibraryOpener kLibraries[] = {
      &TMemAPIBasic::editor_SceneLibrary_helper,    &TMemAPIBasic::editor_ChannelLibrary_helper,
      &TMemAPIBasic::editor_GateLibrary_helper,     &TMemAPIBasic::editor_CompLibrary_helper,
      &TMemAPIBasic::editor_EqLibrary_helper,       &TMemAPIBasic::editor_InPatchLibrary_helper,
      &TMemAPIBasic::editor_OutPatchLibrary_helper, &TMemAPIBasic::editor_EffectLibrary_helper,
      &TMemAPIBasic::editor_GEQLibrary_helper,      &TMemAPIBasic::editor_AutomixLibrary_helper};
  static constexpr UnitOpener kUnitEditors[] = {
      &TMemAPIBasic::editor_reel_vane_helper,   &TMemAPIBasic::editor_veq_helper,
      &TMemAPIBasic::editor_tolk60_helper,      &TMemAPIBasic::editor_tolk60s_helper,
      &TMemAPIBasic::editor_sscomp_helper,      &TMemAPIBasic::editor_sscomps_helper,
      &TMemAPIBasic::editor_reverb_hall_helper, &TMemAPIBasic::editor_reverb_room_helper,
      &TMemAPIBasic::editor_reverb_plate_helper};

  using S = TMemAPIBasic;
  unit = TServerValues::validateEffectUnitId(unit);
  const int id = identifier;
  // Guarded: the window may be deleted while pending events are processed.
  QPointer<QWidget> window;
  if (id >= S::kEditorSceneLibrary && id <= S::kEditorAutomixLibrary)
    window = (server.*kLibraries[id - S::kEditorSceneLibrary])(NS_EditorWindows::kOpenOrRaise);
  else if (id == S::kEditorGeneric)
    window = server.editor_generic_helper(NS_EditorWindows::kOpenOrRaise, unit);
  else if (id >= S::kEditorReelvane && id <= S::kEditorReverbPlate)
    window = (server.*kUnitEditors[id - S::kEditorReelvane])(NS_EditorWindows::kOpenOrRaise, unit);
  else if (id == S::kEditorStereo)
    // The master section comes back in its dock; its saved layout, not the frame, places it.
    window = server.editor_stereo_helper(NS_EditorWindows::kOpenOrRaise);
  // The new window is laid out before it is placed.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (window && frame) {
    window->updateGeometry();
    if (id != S::kEditorStereo) {
      QWidget* pw = window->parentWidget();
      if (SYS_ASSERT_IN(NS_AssertSources::kBasicMemAPI, pw, "pw")) {
        if (id != S::kEditorVeq && id != S::kEditorSelectedChannel && id != S::kEditorTimecode)
          pw->resize(frame->size());
        // A saved place lies inside the visible workspace, which may be smaller than it was.
        auto* workspace = qobject_cast<QMdiArea*>(server.mainWidget());
        const QRect saved(frame->topLeft(), pw->size());
        pw->move(workspace && qobject_cast<QMdiSubWindow*>(pw)
                     ? NS_WindowPlacement::keepInside(NS_WindowPlacement::visibleArea(*workspace), saved).topLeft()
                     : frame->topLeft());
      }
    }
  }
  return window.data();
}
