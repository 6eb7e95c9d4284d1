// What the device server asks of the window manager about the windows saved with the session: the
// records of the shown windows written into the session document, and the windows of records read
// back reopened. The server reaches the window manager through this interface and its siblings alone
// (EditorWindowOpening.h names them); until a window manager is installed no window is recorded and
// none reopens.
#pragma once

#include <QList>
#include <QVariant>

class QDataStream;
class TMemAPIBasic;

class ISavedEditorWindows {
public:
  virtual ~ISavedEditorWindows() = default;

  // A record of every shown window into the stream, bottom-most first; and the windows of records
  // read back (four values a record) opened in that order.
  virtual void writeOpenWindowRecords(TMemAPIBasic& server, QDataStream& stream) = 0;
  virtual void reopenWindows(TMemAPIBasic& server, const QList<QVariant>& values) = 0;
};

// The stand-in while no window manager is installed: no window is recorded, none reopens. A test
// that records what the server asks starts from it.
class TNoSavedEditorWindows : public ISavedEditorWindows {
public:
  void writeOpenWindowRecords(TMemAPIBasic&, QDataStream&) override {}
  void reopenWindows(TMemAPIBasic&, const QList<QVariant>&) override {}
};

namespace NS_EditorWindows {

// Puts the window manager's saved windows in place for every server of the process; null withdraws
// them.
void installSavedWindows(ISavedEditorWindows* saved);
// The installed saved windows, else ones that record nothing and reopen nothing.
ISavedEditorWindows& savedWindows();

}  // namespace NS_EditorWindows
