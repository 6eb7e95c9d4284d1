// While the editor is not online, the host window's title says why (" - [Offline: ...]"), from the
// moment a workspace is there and until the device answers; and an edit made while not online is
// marked there as the cable's doubt is, until a synchronisation of the whole memory ends done (a
// library command's entries sent are none). Online with such edits the title says so (" - [Online:
// edits made offline ...]") in place of the cable's note, until then: one note says that the
// device may lack what the editor shows.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/serverdecl/EditorHostTitle.h"
#include "KernelLayer/support/Utilities.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// How often the reason is read again while the editor waits (ports chosen, the time of waiting).
constexpr int kWatchInterval = 1000;

}  // namespace

void TMemAPIBasic::noteEditNotOnline() const
{
  auto* self = const_cast<TMemAPIBasic*>(this);
  m_offlineEdits = true;
  self->noteCableFailure();
}

void TMemAPIBasic::watchOfflineReason()
{
  if (!NS_Utilities::mainThreadRunning() || closingDown())
    return;
  if (!m_offlineWatch) {
    m_offlineWatch = new QTimer(this);
    m_offlineWatch->setInterval(kWatchInterval);
    // The ports as the transport names them now, should a choice have gone unsaid.
    connect(m_offlineWatch, &QTimer::timeout, this, &TServerValues::notePortsChosen);
    connect(m_offlineWatch, &QTimer::timeout, this, &TMemAPIBasic::showOfflineReason);
    connect(this, &TServerValues::onlineStateChanged, this, &TMemAPIBasic::onlineStateShown);
    connect(this, &TServerValues::onlineChanged, this, &TMemAPIBasic::showOfflineReason);
    m_offlineWatch->start();
  }
  showOfflineReason();
}

void TMemAPIBasic::showOfflineReason()
{
  if (!NS_Utilities::mainThreadRunning() || closingDown() || !m_mainWidget)
    return;
  // Online with edits made while it was not, the title says so in the same place, until a
  // synchronisation ends done: never in a box, which would stop whatever runs.
  QString now = offlineReason();
  const bool offlineEditsOnline = now.isEmpty() && m_offlineEdits.load();
  if (offlineEditsOnline)
    now = QCoreApplication::translate("TMemAPIBasic", "Online: edits made offline have not reached the Tovra4000");
  IEditorHostTitle& title = NS_EditorWindows::hostTitle();
  if (now != m_offlineNote) {
    title.showOfflineNote(m_mainWidget.data(), m_offlineNote, now);
    m_offlineNote = now;
  }
  // The cable's note says the same as the note of edits made offline: only one of them is shown.
  const bool cable = m_cableDoubt.load() && !offlineEditsOnline;
  if (cable != m_cableNoteShown) {
    m_cableNoteShown = cable;
    title.showCableNote(m_mainWidget.data(), cable);
  }
}

void TMemAPIBasic::onlineStateShown(bool)
{
  showOfflineReason();
}

void TMemAPIBasic::offlineReasonChanged()
{
  showOfflineReason();
}
