// Sessions whose only window is the master section, with a record of the test's making as its
// private data: made by a run of the plug-in in the stand-in host with the master section open in
// its dock, its saved windows replaced for the save by that one record. And the damage of the
// report: the toolkit's layout of the main window with its first dock area moved past the four.
#pragma once

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/EditorWindowKinds.h"
#include "KernelLayer/serverdecl/SavedEditorWindows.h"
#include "SessionBytes.h"
#include "forms/StereoTool.h"
#include "support/ActivePage.h"
#include "support/HostWithSimulator.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QVariant>

#include <functional>

namespace NS_MasterSectionSessions {

// The layout with its first dock area past the four there are: the toolkit's reader takes the
// area's number unchecked and writes that area's rectangle out of bounds. The layout as saveState
// gives it: the version marker and version, the dock areas' marker, their count, then the first
// area's number. Empty for a layout of another shape.
inline QByteArray layoutWithAnAreaPastTheFour(const QByteArray& layout)
{
  QByteArray bad = layout;
  constexpr int kFirstArea = 13;
  if (bad.size() < kFirstArea + 4 || quint8(bad[8]) != 0xfd)
    return QByteArray();
  bad[kFirstArea] = char(0x00);
  bad[kFirstArea + 1] = char(0x10);
  return bad;
}

// An edge's name, for the tests' messages.
inline const char* edgeName(Qt::DockWidgetArea edge)
{
  switch (edge) {
  case Qt::LeftDockWidgetArea:
    return "left";
  case Qt::RightDockWidgetArea:
    return "right";
  case Qt::TopDockWidgetArea:
    return "top";
  case Qt::BottomDockWidgetArea:
    return "bottom";
  default:
    return "none";
  }
}

// The saved windows of a save: the master section's record alone, its frame's width its dock's
// place (0 docked) as every version writes it, its private data the record given.
class OneMasterSectionRecord : public ISavedEditorWindows {
public:
  explicit OneMasterSectionRecord(const QVariant& data) : m_data(data) {}
  void writeOpenWindowRecords(TMemAPIBasic&, QDataStream& stream) override
  {
    NS_VariantStream::writeVariant(stream, QVariant(QStringLiteral("22")));
    NS_VariantStream::writeVariant(stream, QVariant(QRect(0, 0, 0, 650)));
    NS_VariantStream::writeVariant(stream, m_data);
    NS_VariantStream::writeVariant(stream, QVariant());
  }
  void reopenWindows(TMemAPIBasic&, const QList<QVariant>&) override {}

private:
  QVariant m_data;
};

// The session, its master section's private data made from the main window's layout with the
// master section open; empty when the run could not make it.
inline QByteArray sessionWithMasterRecord(const std::function<QVariant(const QByteArray& layout)>& data)
{
  HostWithSimulator host(50, HostWithSimulator::simulatorChoice());
  if (!host.connected())
    return QByteArray();
  ActivePage page(host);
  if (!page.activated())
    return QByteArray();
  TMemAPIBasic& server = *host.server();
  server.editor_stereo();
  auto* tool = qobject_cast<StereoTool*>(NS_EditorWindows::stereoPanel(server.editors()));
  if (!tool || !tool->mainWindow())
    return QByteArray();
  ISavedEditorWindows& windowManager = NS_EditorWindows::savedWindows();
  OneMasterSectionRecord one(data(tool->mainWindow()->saveState()));
  NS_EditorWindows::installSavedWindows(&one);
  QByteArray session;
  const bool saved = saveSessionBytes(host.outer(), &session) == S_OK;
  NS_EditorWindows::installSavedWindows(&windowManager);
  return saved ? session : QByteArray();
}

}  // namespace NS_MasterSectionSessions
